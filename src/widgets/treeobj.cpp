// The list widgets: problem-list tree, artwork grid and its painter, count badge and spinner.
#include "treeobj.h"

#include "appInfo.h"
#include "appguide.h"
#include "commonui.h"
#include "coverloader.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimeLine>

namespace {

// Truncates instead of rounding: 5 at a scale of 1.5 gives 7, not 8.
int scaled(double px)
{
    return static_cast<int>(px * g_dscale);
}

} // namespace

// ---- context menu

CListMenu::CListMenu(QObject* receiver) : m_pMenu(std::make_unique<QMenu>())
{
    QMenu* m = m_pMenu.get();
    all = m->addAction(QString());
    unAll = m->addAction(QString());
    sep1 = m->addSeparator();
    select = m->addAction(QString());
    unSelect = m->addAction(QString());
    sep2 = m->addSeparator();
    reveal = m->addAction(QString());
    // The receiver is a plain QObject, so the slots are found by name at run time. A receiver
    // class has to declare all five as slots; a missing or renamed one compiles and only gives a
    // warning when the menu is built.
    QObject::connect(all, SIGNAL(triggered()), receiver, SLOT(AllItem()));
    QObject::connect(unAll, SIGNAL(triggered()), receiver, SLOT(UnAllItem()));
    QObject::connect(select, SIGNAL(triggered()), receiver, SLOT(SelectItem()));
    QObject::connect(unSelect, SIGNAL(triggered()), receiver, SLOT(UnSelectItem()));
    QObject::connect(reveal, SIGNAL(triggered()), receiver, SLOT(ShowInFinder()));
}

// Defined here because the header only forward declares QMenu, and unique_ptr needs the full type
// to delete it.
CListMenu::~CListMenu() = default;

void CListMenu::SetTexts(const QString& allText, const QString& unAllText, const QString& selectText,
                         const QString& unSelectText, const QString& revealText)
{
    all->setText(allText);
    unAll->setText(unAllText);
    select->setText(selectText);
    unSelect->setText(unSelectText);
    reveal->setText(revealText);
}

// The actions keep their visibility between two calls, so both branches set all five that can be
// hidden. A path that left one out would show it as the previous right click had it.
void CListMenu::Compose(bool any, int selected, int checked, bool revealable)
{
    if (selected == 0) {
        all->setEnabled(true);
        unAll->setEnabled(true);
        for (QAction* a : {sep1, select, unSelect, sep2, reveal})
            a->setVisible(false);
        return;
    }
    sep2->setVisible(revealable);
    reveal->setVisible(revealable);
    sep1->setVisible(true);
    all->setEnabled(any);
    unAll->setEnabled(any);
    // Both commands show for a mixed selection: with 3 selected and 1 checked, 1 < 3 and 1 > 0.
    // With 3 of 3 checked only unSelect stays, with 0 of 3 only select.
    select->setVisible(checked < selected);
    unSelect->setVisible(checked > 0);
}

// ---- problem-list tree

CFailedTreeWidget::CFailedTreeWidget(QWidget* parent) : QTreeWidget(parent), m_menu(this)
{
    loadLanguage();
}

CFailedTreeWidget::~CFailedTreeWidget() = default;

void CFailedTreeWidget::SetActionsEnabled(bool enabled)
{
    // The flag is what mousePressEvent tests before it opens the menu; ComposeMenu still runs
    // while it is false.
    m_bActions = enabled;
    m_menu.menu()->setEnabled(enabled);
}

void CFailedTreeWidget::loadLanguage()
{
    m_menu.SetTexts(tr("Check All"), tr("Uncheck All"), tr("Check selected"),
                    tr("Uncheck selected"), tr("Show in Folder"));
}

QMenu* CFailedTreeWidget::ContextMenu() const
{
    return m_menu.menu();
}

void CFailedTreeWidget::ComposeMenu()
{
    // Texts are fetched again here, so a language changed since the last right click shows in the
    // menu without a separate call.
    loadLanguage();
    const QList<QTreeWidgetItem*> chosen = selectedItems();
    int checked = 0;
    int selected = 0;
    for (QTreeWidgetItem* item : chosen) {
        if (!item)
            continue;
        ++selected;
        checked += item->checkState(0) == Qt::Checked ? 1 : 0;
    }
    bool reveal = false;
    if (selected == 1) {
        // A row that is not a CTreeItem carries no path, so the cast gives null and the folder
        // command stays hidden, as it does for an empty path.
        const auto* row = dynamic_cast<const CTreeItem*>(chosen.constFirst());
        reveal = row && !row->GetPath().isEmpty();
    }
    m_menu.Compose(topLevelItemCount() > 0, selected, checked, reveal);
}

void CFailedTreeWidget::mousePressEvent(QMouseEvent* event)
{
    // The base class runs first because it moves the selection to the pressed row, and ComposeMenu
    // counts the selected rows. The other order would set the menu up for the previous selection.
    QTreeWidget::mousePressEvent(event);
    if (event->button() != Qt::RightButton)
        return;
    ComposeMenu();
    if (m_bActions)
        m_menu.menu()->popup(event->globalPosition().toPoint());
}

void CFailedTreeWidget::CheckAll(Qt::CheckState state)
{
    // Walks the top-level rows only. The whole change is announced by one signal after the loop, 0
    // for checked and 1 for unchecked, and not row by row as in CheckSelected.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (QTreeWidgetItem* row = topLevelItem(i))
            row->setCheckState(0, state);
    }
    Q_EMIT SetAllUnchecked(state == Qt::Checked ? 0 : 1);
}

void CFailedTreeWidget::CheckSelected(Qt::CheckState state)
{
    // The loop runs over a list taken beforehand, so a slot may change the selection while it
    // runs. A slot must not delete rows, since the list holds plain pointers.
    const QList<QTreeWidgetItem*> chosen = selectedItems();
    for (QTreeWidgetItem* row : chosen) {
        if (!row)
            continue;
        // The state is set before the signal because the receiver reads the new check state from
        // the row.
        row->setCheckState(0, state);
        Q_EMIT SetUnchecked(row, 0);
    }
}

void CFailedTreeWidget::AllItem()
{
    CheckAll(Qt::Checked);
}

void CFailedTreeWidget::UnAllItem()
{
    CheckAll(Qt::Unchecked);
}

void CFailedTreeWidget::SelectItem()
{
    CheckSelected(Qt::Checked);
}

void CFailedTreeWidget::UnSelectItem()
{
    CheckSelected(Qt::Unchecked);
}

void CFailedTreeWidget::ShowInFinder()
{
    // Works on the current row, not on the selection; a right click normally makes the pressed row
    // both. The path is tested again because the slot can also be called without the menu.
    if (const auto* row = dynamic_cast<const CTreeItem*>(currentItem())) {
        if (!row->GetPath().isEmpty())
            OpenFileInWindows(row->GetPath());
    }
}

// ---- artwork grid

CListWidget::CListWidget(QWidget* owner)
    : QListWidget(owner), m_menu(this), m_pCovers(new CCoverLoader(this))
{
    loadLanguage();
    if (g_pMovie && g_pMovie->state() != QMovie::Running)
        g_pMovie->start();
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        // Busy labels are placed by their cells' rectangles in viewport coordinates, which change
        // with each scroll step. PushFlash takes an int so that it fits this signal, and ignores
        // the value.
        connect(bar, &QScrollBar::valueChanged, this, &CListWidget::PushFlash);
        connect(bar, &QScrollBar::valueChanged, m_pCovers, &CCoverLoader::DropHidden);
    }
}

CListWidget::~CListWidget()
{
    // The loader is a child and would be deleted only by the QObject base destructor, after this
    // class's members are gone. Stopping it here ends its work while the grid is still whole.
    m_pCovers->Stop();
}

void CListWidget::loadLanguage()
{
    m_menu.SetTexts(tr("Check All"), tr("Uncheck All"), tr("Check selected"),
                    tr("Uncheck selected"), tr("Show in Folder"));
    PushFlash();
}

QMenu* CListWidget::ContextMenu() const
{
    return m_menu.menu();
}

void CListWidget::ComposeMenu()
{
    const QList<QListWidgetItem*> chosen = selectedItems();
    int checked = 0;
    int selected = 0;
    for (QListWidgetItem* item : chosen) {
        // Items that are not CListItem count neither as selected nor as checked, so a selection
        // made up of them gives the same menu as no selection.
        if (const auto* cell = dynamic_cast<const CListItem*>(item)) {
            ++selected;
            checked += cell->GetCheckState() == Qt::Checked ? 1 : 0;
        }
    }
    // The folder command is offered for any single cell, whatever its path; ShowInFinder does
    // nothing when that path is empty.
    m_menu.Compose(count() > 0, selected, checked, selected == 1);
}

QRect CListWidget::CheckArea(const QRect& r)
{
    // QRect built from two points includes both corners, so the area is 14 wide and 15 high. A
    // cell whose top left is (0, 0) answers at x 10 to 23 and y 20 to 34. CListDelegate::paint
    // draws the box at left + 8, top + 20, so move the two together.
    return QRect(QPoint(r.left() + 10, r.top() + 20), QPoint(r.left() + 23, r.top() + 34));
}

QRect CListWidget::CandidateArea(const QRect& r)
{
    // Measured from the bottom right corner, 24 x 24 with both corners included. A 120 x 140 cell
    // at (0, 0) has right() 119 and bottom() 139, so the area covers x 94 to 117 and y 104 to 127.
    return QRect(QPoint(r.right() - 25, r.bottom() - 35), QPoint(r.right() - 2, r.bottom() - 12));
}

void CListWidget::mousePressEvent(QMouseEvent* event)
{
    qDebug() << "--MousePressEvent";
    QListWidget::mousePressEvent(event);
    // A slot of the signals below may run its own event loop, for example for a popup, and a
    // second press can then arrive inside the first. The base class has already handled that
    // press; the flag keeps it from flipping a check box or opening another menu.
    if (m_bInPress)
        return;
    m_bInPress = true;
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (auto* cell = dynamic_cast<CListItem*>(itemAt(at))) {
            const QRect r = visualItemRect(cell);
            if (CheckArea(r).contains(at)) {
                const Qt::CheckState flipped =
                    cell->GetCheckState() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
                cell->SetCheckState(flipped, cell->GetItemSate() != CListItem::eNone);
                // Sent after the flip, so the receiver reads the new state. The cell is not
                // touched again afterwards.
                Q_EMIT SendCheckState(cell);
            } else if (CandidateArea(r).contains(at) && parentWidget() && cell->GetListButShow()
                       && cell->GetItemSate() == CListItem::eFixed) {
                Q_EMIT SelectArtworkList(cell);
            }
        }
    } else if (event->button() == Qt::RightButton) {
        ComposeMenu();
        m_menu.menu()->popup(event->globalPosition().toPoint());
    }
    // Reached by all paths that set the flag. A return added in between would have to clear it, or
    // the grid would stop answering clicks on its check boxes and buttons.
    m_bInPress = false;
}

void CListWidget::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    // A new width can change how many cells fit in a line, so cells may move and their labels have
    // to follow.
    PushFlash();
}

void CListWidget::CheckAll(Qt::CheckState state)
{
    for (int i = 0; i < count(); ++i) {
        auto* cell = dynamic_cast<CListItem*>(item(i));
        // Working and failed cells show no check box, so they keep the state they had.
        if (!cell || cell->GetItemSate() == CListItem::eWorking
            || cell->GetItemSate() == CListItem::eFailed)
            continue;
        cell->SetCheckState(state, cell->GetItemSate() != CListItem::eNone);
    }
    Q_EMIT SetAllUnchecked(state == Qt::Checked ? 0 : 1);
    // Cells in state eNone were changed above without asking for a repaint although their picture
    // depends on the check state. This one update covers them.
    viewport()->update();
}

void CListWidget::CheckSelected(Qt::CheckState state)
{
    const QList<QListWidgetItem*> chosen = selectedItems();
    for (QListWidgetItem* item : chosen) {
        auto* cell = dynamic_cast<CListItem*>(item);
        if (!cell)
            continue;
        if (cell->GetItemSate() != CListItem::eWorking && cell->GetItemSate() != CListItem::eFailed)
            cell->SetCheckState(state, cell->GetItemSate() != CListItem::eNone);
        // Sent for working and failed cells as well, although their check state was left alone;
        // the receiver has to read the state from the cell instead of assuming it changed.
        Q_EMIT SetUnchecked(cell);
    }
    viewport()->update();
}

void CListWidget::AllItem()
{
    CheckAll(Qt::Checked);
}

void CListWidget::UnAllItem()
{
    CheckAll(Qt::Unchecked);
}

void CListWidget::SelectItem()
{
    CheckSelected(Qt::Checked);
}

void CListWidget::UnSelectItem()
{
    CheckSelected(Qt::Unchecked);
}

void CListWidget::ShowInFinder()
{
    if (const auto* cell = dynamic_cast<const CListItem*>(currentItem())) {
        if (!cell->GetPath().isEmpty())
            OpenFileInWindows(cell->GetPath());
    }
}

void CListWidget::PlaceLabel(QLabel* label, QListWidgetItem* cell)
{
    const QRect r = visualItemRect(cell);
    // right() is the last column inside the rectangle, so the + 1 gives the true width. The label
    // is scaled(32) wide and half of it is taken off: in a cell 120 wide at left 0 and scale 1, x
    // is 60 - 16 = 44.
    label->move(r.left() + (r.right() - r.left() + 1) / 2 - scaled(16),
                r.top() + (r.bottom() - r.top() + 1) / 2 - scaled(16));
}

void CListWidget::SetArtWorkMovie(int row, QListWidgetItem* cell, bool on)
{
    if (!on) {
        // Freed with its cell's result: a hidden label kept would pile up pass after pass.
        if (QLabel* label = m_mapLabels.take(row)) {
            label->hide();
            label->deleteLater();
        }
        return;
    }
    if (!cell)
        return;
    // The labels sit on the viewport so that they scroll with the cells they cover.
    auto* label = new QLabel(viewport());
    label->setFixedSize(scaled(32), scaled(32));
    // Without this the label would swallow clicks on the middle of the cell, and the grid would
    // neither select the cell nor open its menu there.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (g_pMovie) {
        // All labels share the one movie, and QLabel does not take it over, so deleting a label
        // leaves the animation to the others.
        label->setMovie(g_pMovie);
        if (g_pMovie->state() != QMovie::Running)
            g_pMovie->start();
    }
    // The map holds one label per row. An older one is released before insert() overwrites its
    // pointer; otherwise it would stay on the viewport, out of reach of StopFlash. The key is the
    // row number, so rows must not be inserted, removed or reordered while labels are up.
    if (QLabel* old = m_mapLabels.value(row, nullptr))
        old->deleteLater();
    m_mapLabels.insert(row, label);
    PlaceLabel(label, cell);
    label->show();
}

void CListWidget::ChangeWorkStatus()
{
    // The movie is global, so pausing it freezes the labels of every grid at once. A movie that
    // was stopped is started instead of resumed.
    if (!g_pMovie)
        return;
    if (g_pMovie->state() == QMovie::Running)
        g_pMovie->setPaused(true);
    else if (g_pMovie->state() == QMovie::Paused)
        g_pMovie->setPaused(false);
    else
        g_pMovie->start();
}

void CListWidget::StopFlash()
{
    // Removes the labels but leaves the shared movie in its state. The map is cleared afterwards
    // so that PushFlash cannot reach a label waiting for deletion.
    for (QLabel* label : std::as_const(m_mapLabels)) {
        label->hide();
        label->deleteLater();
    }
    m_mapLabels.clear();
}

void CListWidget::PushFlash(int)
{
    for (auto it = m_mapLabels.cbegin(); it != m_mapLabels.cend(); ++it) {
        // isVisible() is also false while the grid itself is hidden, so labels are not moved then.
        // item() gives null for a row that no longer exists, and its label stays where it is.
        if (it.value()->isVisible() && item(it.key()))
            PlaceLabel(it.value(), item(it.key()));
    }
}

// ---- grid painter

QPixmap framedPixmap(const QPixmap& picture)
{
    // Needs a picture that is not null, since a painter cannot start on an empty pixmap; paint
    // tests this before calling. The white fill shows at the corners outside the rounded frame.
    QPixmap out(picture.size());
    out.fill(Qt::white);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QLinearGradient gradient(0, 0, 0, out.height());
    gradient.setColorAt(0, QColor(103, 180, 255));
    gradient.setColorAt(1, QColor(20, 120, 218));
    p.setBrush(gradient);
    p.drawRoundedRect(out.rect(), 8, 8);
    // Source and target are the same rectangle, so the picture is not shrunk; the frame replaces
    // its outer 4 pixels. A 100 x 100 picture keeps its middle 92 x 92.
    const QRect inner(4, 4, out.width() - 8, out.height() - 8);
    p.drawPixmap(inner, picture, inner);
    return out;
}

QString ElideTitle(const QString& text, const QFontMetrics& metrics, int width, int reserve)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // With 10 pixels per character, width 100 and reserve 40, a title of 12 characters is too wide
    // at 120. The limit is 60: 5 characters measure 50, 6 reach 60, so 6 characters and "..."
    // remain. A text of fewer than 5 characters that is still too wide is kept whole and gets the
    // dots too.
    qsizetype n = 5;
    while (n < text.size() && metrics.horizontalAdvance(text.left(n)) < width - reserve)
        ++n;
    return text.left(n) + QStringLiteral("...");
}

// The reserve is measured once from the grid's font, so set the font before creating the delegate.
// A null grid is accepted and gives 10; paint then draws nothing.
CListDelegate::CListDelegate(QListWidget* grid, QObject* parent)
    : QStyledItemDelegate(parent), m_pGrid(grid),
      m_iReserve(grid ? QFontMetrics(grid->font()).horizontalAdvance(QStringLiteral("...")) + 10 : 10)
{
}

QPixmap CListDelegate::OnBackground(const QPixmap& picture) const
{
    if (picture.isNull() || !picture.hasAlphaChannel())
        return picture;
    const QWidget* viewport = m_pGrid->viewport();
    const QColor base = viewport->palette().color(viewport->backgroundRole());
    // A background that is partly transparent cannot be baked in, because what lies under it would
    // be missing from the stored copy.
    if (base.alpha() != 255)
        return picture;
    // operator[] adds an empty slot for a new picture, and its null pixmap leads into the branch
    // below. The stored colour is compared too, so a palette change rebuilds the copy. paint is
    // const, which is why the hash is mutable.
    std::pair<QRgb, QPixmap>& slot = m_onBackground[picture.cacheKey()];
    if (slot.second.isNull() || slot.first != base.rgba()) {
        QPixmap out(picture.size());
        // Set before painting so that both pixmaps use the same logical size; a 200-pixel picture
        // at ratio 2 then covers the 200-pixel copy exactly.
        out.setDevicePixelRatio(picture.devicePixelRatio());
        out.fill(base);
        QPainter p(&out);
        p.drawPixmap(0, 0, picture);
        // The painter has to let go of the pixmap before it is copied into the slot.
        p.end();
        slot = {base.rgba(), out};
    }
    return slot.second;
}

// Draws in layers: the picture chosen by the cell's state, for a fixed cover also the check box
// and the candidate button with its number, and the title last. An item that is not a CListItem
// gets none of these, not even its title.
void CListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const
{
    if (!m_pGrid)
        return;
    auto* cell = dynamic_cast<CListItem*>(m_pGrid->item(index.row()));
    if (!cell)
        return;
    const bool selected = option.state & QStyle::State_Selected;
    const QRect rect = option.rect;
    // The fixed pictures (placeholder, failed, to-do) carry alpha. Blended as they are, each
    // ~100-row picture is handed by Qt's raster engine to helper threads that the GUI thread
    // waits for (long waits on a busy machine); composited onto the grid's plain background once,
    // they are only copied. The cell holds nothing else below them.
    const auto drawCentred = [&](const QPixmap& picture, bool fixed = false) {
        // Selection wins over the background copy: framedPixmap already fills its own ground, so
        // its result needs no compositing.
        const QPixmap shown = selected ? framedPixmap(picture) : fixed ? OnBackground(picture) : picture;
        const QSize size = shown.deviceIndependentSize().toSize();
        QRect target(QPoint(0, 0), size);
        target.moveCenter(rect.center());
        painter->drawPixmap(target, shown);
    };

    const QPixmap* picture = nullptr;
    switch (cell->GetItemSate()) {
    case CListItem::eNone:
        picture = cell->GetCheckState() == Qt::Checked ? g_pimgArLoad : g_pimgUncheckLoad;
        break;
    case CListItem::eWorking:
        picture = g_xDefX;
        break;
    case CListItem::eFixed:
        // A fixed cell without an artwork path shows the failed picture. With a path, picture
        // stays null and the branch for covers takes over.
        if (cell->GetArtworkPath().isEmpty())
            picture = g_xFailedX;
        break;
    case CListItem::eFailed:
        picture = g_xFailedX;
        break;
    }

    if (cell->GetItemSate() == CListItem::eFixed && !cell->GetArtworkPath().isEmpty()) {
        // The grid's covers come from its loader: a cover still being decoded shows the default
        // picture until it arrives.
        QPixmap cover;
        const auto* grid = qobject_cast<const CListWidget*>(m_pGrid);
        // A grid that is not a CListWidget has no loader, so the cell decodes on the spot and the
        // comma expression reports the cover as known. The loader's false means that the cover is
        // not ready.
        const bool known = grid ? grid->CoverLoader()->Cover(cell->GetArtworkPath(), scaled(100),
                                                             index, cover)
                                : (cover = cell->Cover(scaled(100)), true);
        if (!known) {
            // A cover that is known but null draws no picture at all, while the box, the button
            // and the title still appear.
            if (g_xDefX && !g_xDefX->isNull())
                drawCentred(*g_xDefX, true);
        } else if (!cover.isNull()) {
            drawCentred(cover);
        }
        // A partially checked cell matches neither test and gets no box.
        const QPixmap* box = cell->GetCheckState() == Qt::Checked     ? g_pimgCheck.get()
                             : cell->GetCheckState() == Qt::Unchecked ? g_pimgUnCheck.get()
                                                                      : nullptr;
        if (box && !box->isNull())
            painter->drawPixmap(rect.left() + 8, rect.top() + 20, *box);
        if (cell->GetListButShow() && g_pimgSelectBut && !g_pimgSelectBut->isNull()) {
            // right and bottom are the last pixels of the button. At scale 1 a 120 x 140 cell at
            // (0, 0) gives -1 + 118 = 117 and -1 + 128 = 127, the corner of CandidateArea, and a
            // 24 x 24 picture starts at (94, 104). Change the offsets here and there together.
            const int right = rect.left() - 1 + static_cast<int>((rect.right() - 1 - rect.left()) * g_dscale);
            const int bottom = rect.top() - 1 + static_cast<int>((rect.bottom() - 11 - rect.top()) * g_dscale);
            const QSize but = g_pimgSelectBut->deviceIndependentSize().toSize();
            painter->drawPixmap(right - but.width() + 1, bottom - but.height() + 1, *g_pimgSelectBut);
            // The title below is drawn with the painter's current font and pen, so the bold font
            // and black pen set for the number must not outlast it.
            painter->save();
            QFont font = QApplication::font();
            font.setPixelSize(scaled(12));
            font.setWeight(QFont::Bold);
            painter->setFont(font);
            painter->setPen(QColor(0, 0, 0, 255));
            painter->drawText(QRect(QPoint(right - 20, bottom - 24), QPoint(right, bottom)),
                              Qt::AlignCenter, QString::number(cell->GetCandidateCount()));
            painter->restore();
        }
    } else if (picture && !picture->isNull()) {
        drawCentred(*picture, true);
    }

    QRect textRect = rect;
    // setTop has to come first because the bottom is derived from the new top. With rect.bottom()
    // 139 at scale 1 the title runs from 134 to 149, so it reaches below the cell's own rectangle.
    textRect.setTop(static_cast<int>(rect.bottom() - 5 * g_dscale));
    textRect.setBottom(static_cast<int>(textRect.top() + 15 * g_dscale));
    const QString title = ElideTitle(index.data(Qt::DisplayRole).toString(),
                                     QFontMetrics(m_pGrid->font()),
                                     textRect.right() - textRect.left() + 1, m_iReserve);
    QStyle* style = m_pGrid->style();
    // NoRole keeps the painter's pen, so a selected cell's title is not recoloured; the frame
    // alone marks the selection.
    style->drawItemText(painter, textRect, Qt::AlignHCenter | Qt::AlignTop, option.palette, true,
                        title, QPalette::NoRole);
}

// ---- spinner

CRotation::CRotation(const QString& picture, int width, int height, QWidget* parent)
    : QWidget(parent), m_iWidth(width), m_iHeight(height)
{
    m_pView = new QGraphicsView(this);
    m_pView->setStyleSheet(QStringLiteral("border:0px; background-color:rgba(0,0,0,0);"));
    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScene = new QGraphicsScene(m_pView);
    // A fixed scene rectangle of the view's size keeps the picture in place. Left to itself the
    // scene would grow with the corners of the turning picture and the view would shift.
    m_pScene->setSceneRect(0, 0, width, height);
    const int side = scaled(16);
    m_pItem = new CPixmapItem(QPixmap(picture).scaled(side, side, Qt::IgnoreAspectRatio,
                                                      Qt::FastTransformation));
    m_pScene->addItem(m_pItem);
    m_pView->setScene(m_pScene);
    m_pView->setFixedSize(width, height);
    setFixedSize(width, height);

    m_pTimeLine = new QTimeLine(500, this);
    m_pTimeLine->setFrameRange(0, 360);
    // The default curve slows down at both ends, which would make the spinner hesitate once per
    // turn.
    m_pTimeLine->setEasingCurve(QEasingCurve::Linear);
    connect(m_pTimeLine, &QTimeLine::frameChanged, this, &CRotation::Rotation);
    // Restarting at the end of a run makes the turning endless. QTimeLine::stop() does not emit
    // finished, so Stop() is not undone by this connection.
    connect(m_pTimeLine, &QTimeLine::finished, this, &CRotation::Start);
}

CRotation::~CRotation()
{
    if (m_pTimeLine->state() == QTimeLine::Running)
        m_pTimeLine->stop();
}

void CRotation::Start()
{
    // A running time line is left alone, so calling Start twice does not throw the picture back to
    // angle 0.
    if (m_pTimeLine->state() == QTimeLine::NotRunning)
        m_pTimeLine->start();
    else if (m_pTimeLine->state() == QTimeLine::Paused)
        m_pTimeLine->resume();
}

void CRotation::Stop()
{
    // The picture stays at its last angle; the next Start begins again from 0.
    if (m_pTimeLine->state() != QTimeLine::NotRunning)
        m_pTimeLine->stop();
}

void CRotation::Rotation(int angle)
{
    QTransform t;
    // Read from the last call to the first: move the centre to the origin, turn, move back. With
    // 16 x 16 and 90 degrees, the corner (0, 0) becomes (-8, -8), then (8, -8), then (16, 0).
    // setTransform replaces the previous turn, so angles do not add up.
    t.translate(m_iWidth / 2, m_iHeight / 2);
    t.rotate(angle, Qt::ZAxis);
    t.translate(-(m_iWidth / 2), -(m_iHeight / 2));
    m_pItem->setTransform(t);
}

// ---- count badge

namespace {

QString badgeStyle(const char* colours, int radius)
{
    // These arg calls run one after another, each filling the lowest number left, so colours must
    // not contain a "%" followed by a digit. At scale 1.25 the font becomes 15px.
    return QStringLiteral("QLabel{%1 border-radius: %2; font: %3px}")
        .arg(QLatin1String(colours))
        .arg(radius)
        .arg(12 * g_dscale, 0, 'g', 6);
}

} // namespace

CQuantityWidget::CQuantityWidget(int count, QWidget* parent) : QWidget(parent)
{
    m_pStack = new QStackedWidget(this);
    m_pCount = new QLabel(m_pStack);
    m_pCount->setAlignment(Qt::AlignCenter);
    m_pCount->setStyleSheet(badgeStyle("background-color: #94a9c8; color: #ffffff;", 9));
    // SetMusicNum writes to the label and sets the stack's width, so both must exist by now.
    SetMusicNum(count);
    m_pDone = new QLabel(m_pStack);
    if (g_pOK)
        m_pDone->setPixmap(g_pOK->pixmap(scaled(16), scaled(16), QIcon::Normal, QIcon::Off));
    m_pDone->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pSpinner = new CRotation(QStringLiteral(":res/res/mac/list/fixing.png"), scaled(16),
                               scaled(16), m_pStack);
    // The order of these calls gives the page numbers used by SetCurrentlabel: 0 count, 1 done, 2
    // spinner. The first one added is also the page shown at the start.
    m_pStack->addWidget(m_pCount);
    m_pStack->addWidget(m_pDone);
    m_pStack->addWidget(m_pSpinner);
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, scaled(9), scaled(5), scaled(9));
    box->addWidget(m_pStack);
    box->addStretch();
}

CQuantityWidget::~CQuantityWidget() = default;

void CQuantityWidget::SetMusicNum(int count)
{
    const QString text = QString::number(count);
    m_pCount->setText(text);
    // Never narrower than its digits in the badge's font (60000 is not cut to 600).
    QFont font = m_pCount->font();
    // Measured at the size that badgeStyle writes into the sheet, since the label's own font may
    // not carry that size yet.
    font.setPixelSize(qRound(12 * g_dscale));
    const int needed = QFontMetrics(font).horizontalAdvance(text) + scaled(10);
    // At scale 1, "60000" asks for 5 * 5 + 20 = 45; with digits 8 pixels wide it needs 40 + 10 =
    // 50, so 50 is used. The width belongs to the stack and so holds for all three pages.
    m_pStack->setFixedWidth(std::max(scaled(text.size() * 5 + 20), needed));
}

void CQuantityWidget::SetCurrentlabel(int page)
{
    // A page outside the stack is ignored and the current one stays. Showing the spinner page does
    // not set it turning; that takes SetMovieState.
    if (page >= 0 && page < m_pStack->count())
        m_pStack->setCurrentIndex(page);
}

int CQuantityWidget::CurrentLabel() const
{
    return m_pStack->currentIndex();
}

void CQuantityWidget::SetMovieState(bool run)
{
    if (run)
        m_pSpinner->Start();
    else
        m_pSpinner->Stop();
}

void CQuantityWidget::SetSelected(bool selected)
{
    // Both sheets use the same font size, so the width worked out in SetMusicNum stays valid when
    // the selection changes.
    m_pCount->setStyleSheet(selected ? badgeStyle("background-color: #FFFFFF; color: #000000;", 7)
                                     : badgeStyle("background-color: #94a9c8; color: #ffffff;", 7));
}

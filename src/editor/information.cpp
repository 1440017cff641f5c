/*
 * Shows a track's load-time tags beside editable ones and writes the differences back through the
 * engine facade. Binding a track fills both columns from two engine records; a save reads the
 * right column, compares it with a freshly fetched current record and passes the changed values on
 * in one call. A dropped picture travels from the label by signal to the panel, which reads,
 * decodes and stores it and then holds its path until the next save. A save that passes its checks
 * unbinds the track before it writes, so code that needs the binding afterwards must keep its own
 * copy. The preview player, its callback pair and the message hook are file-wide and shared by the
 * labels, so the label registered last receives the callbacks.
 */
#include "information.h"

#include "playunit.h"

#include "appInfo.h"
#include "config.h"
#include "musiclink.h"
#include "stylesheet.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QIntValidator>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The real player takes a callback of its own state type: the label's pair is kept here and
// relayed (the player keeps one pair at a time as well).
struct PlayerPair {
    CPreviewPlayer::Callback callback = nullptr;
    void* user = nullptr;
};
PlayerPair g_pair;

// The player is given the address of g_pair, not a copy of it, so replacing the pair's contents
// redirects later callbacks without a new registration.
int RelayPlayState(tagPlayUnitState state, void* user)
{
    const auto* pair = static_cast<const PlayerPair*>(user);
    return pair && pair->callback ? pair->callback(state, pair->user) : 0;
}

CPreviewPlayer RealPlayer()
{
    return CPreviewPlayer{
        [](CPreviewPlayer::Callback callback, void* user) {
            // Filled before the player is given its address: a callback that comes at once then
            // already finds the new pair.
            g_pair = PlayerPair{callback, user};
            return PlayUnit_Create(&RelayPlayState, &g_pair);
        },
        [](const QByteArray& utf8Path) { return PlayUnit_SetMediaFile(utf8Path.constData()); },
        &PlayUnit_Start, &PlayUnit_Pause, &PlayUnit_Stop, &PlayUnit_Destroy};
}

CPreviewPlayer g_player = RealPlayer();
EditorMessage g_message;

constexpr int kAllocationLimitMb = 64;

// Scales a design size to the display and truncates: with g_dscale 1.5, px(110) is 165 and px(5)
// is 7, not 8.
int px(double n)
{
    return static_cast<int>(n * g_dscale);
}

void showMessage(QWidget* parent, bool warning, const QString& text)
{
    if (g_message) {
        g_message(parent, warning, text);
        return;
    }
    if (warning)
        QMessageBox::warning(parent, QString(), text, QMessageBox::Ok);
    else
        QMessageBox::information(parent, QString(), text, QMessageBox::Ok);
}

// The label's preview callback: the end of a playback resets the label that started it.
int PlayCallBrakPlay(int state, void* user)
{
    // State 5 becomes the label's own state 2. Other states are ignored because PlayMusic records
    // playing and paused itself.
    if (state == 5 && user)
        emit static_cast<CLabelArtwork*>(user)->PlayStateChange(2);
    return 0;
}

QPixmap scaled110(const QImage& image)
{
    // The aspect ratio is given up on purpose of the square: a 400 by 200 cover is squeezed to the
    // same square as a 400 by 400 one. A null image gives a null pixmap.
    return QPixmap::fromImage(image.scaled(px(110), px(110), Qt::IgnoreAspectRatio,
                                           Qt::FastTransformation));
}

QPixmap resource110(const char* path)
{
    return scaled110(QImage(QLatin1String(path)));
}

// A wordless tag-editor picture with its words in the interface language, written below the
// play button that sits in the middle of the label; the font shrinks until they fit.
QPixmap wordedArtwork(const char* path, const QString& words)
{
    QPixmap pixmap = resource110(path);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRect box(px(3), px(80), px(104), px(28));
    QFont font = p.font();
    font.setBold(true);
    // Tries 11, 10, 9, 8 and 7, each scaled. Wrapping keeps the width inside the box unless a
    // single word is wider, hence the test of both sides. If none fits, the loop ends with size 7
    // set and the words are drawn with it.
    for (int size = 11; size >= 7; --size) {
        font.setPixelSize(px(size));
        const QRect need = QFontMetrics(font).boundingRect(box, Qt::AlignHCenter | Qt::TextWordWrap, words);
        if (need.height() <= box.height() && need.width() <= box.width())
            break;
    }
    p.setFont(font);
    p.setPen(QColor(0x1f, 0x3b, 0x57));
    p.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, words);
    return pixmap;
}

// The field of the record that a row edits, in row order.
const QString& field(const tagMMusicInfo& info, int row)
{
    // Returns a reference into the record, so it is valid only as long as the record is. A row
    // outside 0 to 3 gives the genre.
    switch (row) {
    case 0: return info.Name;
    case 1: return info.Artist;
    case 2: return info.Album;
    case 3: return info.Year;
    default: return info.Genre;
    }
}

// Must keep the row order of field() and of the captions in loadLanguage: Save uses one row number
// for the text, the record's field and the bit.
const int kBits[CModifyMusicInfo::kFields] = {MM_ATTR_NAME, MM_ATTR_ARTIST, MM_ATTR_ALBUM, MM_ATTR_YEAR, MM_ATTR_GENRE};

} // namespace

EPictureRead ReadPictureFile(const QString& path, qint64 cap, QByteArray& bytes)
{
    // Emptied here and again on the later failures, so bytes holds data only with ePictureRead. An
    // empty file is also ePictureRead, with no bytes; the caller has to test for that.
    bytes.clear();
    // Opened without blocking (a named pipe with no writer would hold the GUI thread), then
    // checked on the open descriptor itself, so the file read is the file checked.
    const QByteArray local = QFile::encodeName(path);
    const int fd = ::open(local.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return ePictureUnreadable;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // A folder opens for reading without an error and is turned away here. The difference from
        // ePictureUnreadable matters to OpenFileImg, which tells the user about a refused drop but
        // stays silent about an unreadable one.
        return ePictureRefused;
    }
    // At most the cap and one byte more: a file that grows past its size is still refused.
    bytes.resize(static_cast<qsizetype>(std::min<qint64>(st.st_size, cap) + 1));
    qsizetype got = 0;
    // The spare byte lets an unchanged file end in a read of 0: for 1000 bytes the buffer is 1001,
    // the first read can bring 1000 and the next brings 0. If the buffer fills, the file has
    // grown, and the buffer doubles up to cap + 1. Once cap + 1 bytes are in, it no longer grows
    // and the loop ends.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            bytes.clear();
            return ePictureUnreadable;
        }
        if (n == 0)
            break;
        got += n;
        if (got == bytes.size() && got <= cap)
            bytes.resize(std::min<qsizetype>(got * 2, cap + 1));
    }
    ::close(fd);
    // Cuts off the unused tail; without this the decoder would get the spare byte as part of the
    // picture.
    bytes.resize(got);
    if (got > cap) {
        bytes.clear();
        return ePictureRefused;
    }
    return ePictureRead;
}

void SetPreviewPlayer(const CPreviewPlayer& player)
{
    // A player counts as given when it has create or setMediaFile; one with neither is treated as
    // empty. Labels look at g_player on each call, so a change also reaches labels that already
    // exist.
    g_player = player.create || player.setMediaFile ? player : RealPlayer();
}

void SetEditorMessage(EditorMessage show)
{
    g_message = std::move(show);
}

// ---- CLineEdit ------------------------------------------------------------------------------

CLineEdit::CLineEdit(QWidget* parent) : QLineEdit(parent)
{
    m_iDotWidth = fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16;
    connect(this, &QLineEdit::textChanged, this, &CLineEdit::TextChanged);
}

// Hides QLineEdit's setText, which is not virtual, as text() hides its namesake. A call through a
// QLineEdit pointer reaches the base version and, without focus, the next paint replaces its text
// with m_strText.
void CLineEdit::setText(const QString& text)
{
    m_strText = text;
    if (m_bFocus)
        QLineEdit::setText(text);   // being edited: show it whole at once
    update();
}

void CLineEdit::TextChanged(const QString& text)
{
    // Without focus the change comes from paintEvent putting in the shortened text. Taking it over
    // would replace the full text with the one ending in dots, and a save would then write that.
    if (m_bFocus)
        m_strText = text;
}

bool CLineEdit::event(QEvent* e)
{
    // Set before the base class handles the event. The full text returns in the next paint, which
    // m_bRestore asks for. The left column's edits are disabled and cannot take focus, so they
    // stay in the shortened form.
    if (e->type() == QEvent::FocusIn) {
        m_bFocus = true;
        m_bRestore = true;
    } else if (e->type() == QEvent::FocusOut) {
        m_bFocus = false;
    }
    return QLineEdit::event(e);
}

void CLineEdit::paintEvent(QPaintEvent* e)
{
    if (!m_bFocus) {
        const QFontMetrics fm = fontMetrics();
        QString shown = m_strText;
        // Example with 8 pixels a letter, width 100 and m_iDotWidth 28: 20 letters need 160, so
        // the text is cut. The count starts at 6 and rises while the prefix is under 72, stopping
        // at 9 letters, then the dots. The start is limited to the text's length, so left() is
        // never asked for more than there is.
        if (fm.horizontalAdvance(m_strText) + 6 > width()) {
            int n = std::min<int>(6, static_cast<int>(m_strText.size()));
            while (n < m_strText.size()
                   && fm.horizontalAdvance(m_strText.left(n)) < width() - m_iDotWidth)
                ++n;
            shown = m_strText.left(n) + QStringLiteral("...");
        }
        QLineEdit::setText(shown);
    } else if (m_bRestore) {
        // Done once for each gain of focus: setText moves the cursor to the end, so repeating it
        // in later paints would disturb the typing.
        m_bRestore = false;
        QLineEdit::setText(m_strText);
    }
    QLineEdit::paintEvent(e);
}

// ---- CLabelArtwork --------------------------------------------------------------------------

CLabelArtwork::CLabelArtwork(QWidget* parent) : QLabel(parent), m_pPlayBut(new QPushButton(this))
{
    if (g_player.create)
        g_player.create(&PlayCallBrakPlay, this);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
    setAcceptDrops(true);
    setAutoFillBackground(true);
    m_pPlayBut->setFocusPolicy(Qt::NoFocus);
    m_pPlayBut->setObjectName(QStringLiteral("PlayMusicBut"));
    SkinButton(QStringLiteral("musicplay"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_pPlayBut, 0, Qt::AlignCenter);
    layout->addStretch();
    // Shown only while the pointer rests on the artwork, so it never covers the hint to drag a
    // picture here.
    m_pPlayBut->hide();
    connect(m_pPlayBut, &QPushButton::clicked, this, &CLabelArtwork::PlayMusic);
    connect(this, &CLabelArtwork::PlayStateChange, this, &CLabelArtwork::SetPlayState);
}

CLabelArtwork::~CLabelArtwork()
{
    if (g_player.destroy)
        g_player.destroy();
}

void CLabelArtwork::SkinButton(const QString& image)
{
    m_pPlayBut->setStyleSheet(PushButtonStyle(QStringLiteral("PlayMusicBut"), image, px(48),
                                              px(48), QStringLiteral("#000000"), px(12)));
}

void CLabelArtwork::SetCurrentFilename(const QString& path)
{
    if (path.isEmpty())
        return;
    m_strFilename = path;
    // The pause picture appears only when the track shown is the one playing. Binding another
    // track does not stop the playback: while a.mp3 plays, b.mp3 shows the play button, and going
    // back to a.mp3 shows pause again.
    SkinButton(path == m_strPlayFile && m_iPlayState == 0 ? QStringLiteral("musicpause")
                                                           : QStringLiteral("musicplay"));
}

void CLabelArtwork::PlayMusic()
{
    // m_strFilename is the track shown, m_strPlayFile the one last started. Pause and resume apply
    // only when they agree; if another track is shown, the click loads that one even while the
    // state is 0 or 1.
    const bool same = !m_strFilename.isEmpty() && m_strFilename == m_strPlayFile;
    if (m_iPlayState == 0 && same) {
        SkinButton(QStringLiteral("musicplay"));
        if (g_player.pause)
            g_player.pause();
        m_iPlayState = 1;
        return;
    }
    if (m_iPlayState == 1 && same) {
        SkinButton(QStringLiteral("musicpause"));
        if (g_player.start)
            g_player.start();
        m_iPlayState = 0;
        return;
    }
    // A path ending in .m4p is not handed to the player; it goes straight to the failure message,
    // as an empty path does.
    if (!m_strFilename.isEmpty() && !m_strFilename.endsWith(QLatin1String(".m4p"))
        && g_player.setMediaFile && g_player.start) {
        // Registered again before each new file, since the player keeps one callback pair and
        // another user of it may have replaced this label's.
        if (g_player.create)
            g_player.create(&PlayCallBrakPlay, this);
        // start is called only after the file was taken, and the file name and state change only
        // when both calls return 0.
        if (g_player.setMediaFile(m_strFilename.toUtf8()) == 0 && g_player.start() == 0) {
            SkinButton(QStringLiteral("musicpause"));
            m_strPlayFile = m_strFilename;
            m_iPlayState = 0;
            return;
        }
    }
    showMessage(this, false, tr("Playback failed."));
}

void CLabelArtwork::SetPlayState(int state)
{
    // Acts on stopped alone; playing and paused are set in PlayMusic. Clearing m_strPlayFile makes
    // the next click load the file anew instead of resuming it.
    if (state != 2)
        return;
    SkinButton(QStringLiteral("musicplay"));
    m_strPlayFile.clear();
    if (g_player.stop)
        g_player.stop();
    m_iPlayState = 2;
}

void CLabelArtwork::dragEnterEvent(QDragEnterEvent* e)
{
    m_pPlayBut->hide();
    setBackgroundRole(QPalette::Highlight);
    // Accepts whatever is dragged in; dropEvent looks at the content. Of several dropped files it
    // takes the first.
    e->acceptProposedAction();
}

void CLabelArtwork::dragMoveEvent(QDragMoveEvent* e)
{
    e->acceptProposedAction();
}

void CLabelArtwork::dragLeaveEvent(QDragLeaveEvent* e)
{
    e->accept();
}

void CLabelArtwork::dropEvent(QDropEvent* e)
{
    const QList<QUrl> urls = e->mimeData() ? e->mimeData()->urls() : QList<QUrl>();
    if (urls.isEmpty())
        return;
    // Only files of this machine: a remote address is never fetched.
    if (!urls.first().isLocalFile())
        return;
    emit DropImg(urls.first().toLocalFile(), true);
    setBackgroundRole(QPalette::Dark);
    e->acceptProposedAction();
}

// ---- CModifyMusicInfo -----------------------------------------------------------------------

CModifyMusicInfo::CModifyMusicInfo(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags),
      m_pHideBut(new QPushButton(this)),
      m_pContent(new QWidget(this)),
      m_pLeftArt(new QLabel(m_pContent)),
      m_pRightArt(new CLabelArtwork(m_pContent))
{
    m_pHideBut->setObjectName(QStringLiteral("InfoHideBut"));
    m_pHideBut->setFocusPolicy(Qt::NoFocus);
    m_pHideBut->setStyleSheet(PushButtonStyle(QStringLiteral("InfoHideBut"),
                                              QStringLiteral("infoshow"), px(52), px(12),
                                              QStringLiteral("#000000"), px(12)));
    m_pHideBut->installEventFilter(this);

    m_pLeftArt->setFixedSize(px(110), px(110));
    m_pLeftArt->setPixmap(resource110(":/res/res/mac/label/noartwork.png"));
    m_pRightArt->setFixedSize(px(110), px(110));
    m_pRightArt->setFocusPolicy(Qt::WheelFocus);

    QGridLayout* left = BuildColumn(m_pLeftTitle, m_pLeftLabels, m_pLeft, m_pLeftArt);
    QGridLayout* right = BuildColumn(m_pRightTitle, m_pRightLabels, m_pRight, m_pRightArt);
    for (CLineEdit* edit : m_pLeft)
        edit->setEnabled(false);
    // Row 3 is the year. The validator restricts typing only; text set by the program, such as a
    // stored year, is not checked by it.
    m_pRight[3]->setValidator(new QIntValidator(0, 9999, m_pRight[3]));

    auto* line = new QFrame(m_pContent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* content = new QHBoxLayout(m_pContent);
    content->setContentsMargins(0, 0, 0, 0);
    content->addSpacing(30);
    content->addLayout(left);
    content->addWidget(line);
    content->addLayout(right);
    content->addSpacing(30);

    auto* panel = new QVBoxLayout(this);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(m_pHideBut, 0, Qt::AlignHCenter);
    panel->addWidget(m_pContent);
    panel->addStretch();

    connect(m_pRightArt, &CLabelArtwork::DropImg, this, &CModifyMusicInfo::OpenFileImg);
    m_pRightArt->installEventFilter(this);
    // The panel starts collapsed. The visibility of m_pContent is the only record of that state,
    // and the fixed height must change together with it, as EditHide does.
    m_pContent->hide();
    setFixedHeight(px(12));
    loadLanguage();
}

// The title fills grid row 0, the picture columns 0 and 1 of rows 1 to 5, and field row n sits in
// grid row n + 1. The grid is returned without a parent; adding it to the content layout gives it
// an owner.
QGridLayout* CModifyMusicInfo::BuildColumn(QLabel*& title, QLabel** labels, CLineEdit** edits,
                                           QLabel* art)
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(5);
    title = new QLabel(m_pContent);
    title->setStyleSheet(QStringLiteral("QLabel{font: bold %1px;}").arg(px(16)));
    grid->addWidget(title, 0, 0, 1, 5, Qt::AlignLeft);
    grid->addWidget(art, 1, 0, 5, 2, Qt::AlignCenter);
    for (int row = 0; row < kFields; ++row) {
        labels[row] = new QLabel(m_pContent);
        edits[row] = new CLineEdit(m_pContent);
        // Room for a short title; a longer one is shortened. Wider, the two columns overlap the
        // artwork (and its hint to drag a picture here) in a window of the default size.
        edits[row]->setMinimumWidth(px(100));
        grid->addWidget(labels[row], row + 1, 2, Qt::AlignCenter);
        grid->addWidget(edits[row], row + 1, 3, 1, 2, Qt::AlignLeft);
    }
    return grid;
}

void CModifyMusicInfo::loadLanguage()
{
    const QString texts[kFields] = {tr("Name:"), tr("Artist:"), tr("Album:"), tr("Year:"),
                                    tr("Genre:")};
    for (int row = 0; row < kFields; ++row) {
        m_pLeftLabels[row]->setText(texts[row]);
        m_pRightLabels[row]->setText(texts[row]);
    }
    m_pLeftTitle->setText(tr("Original Tag"));
    m_pRightTitle->setText(tr("New Tag"));
    // Redraws the worded picture in the new language. With 0 it clears only the tool tip and
    // leaves the artwork shown.
    SetArtworkWords(m_iArtWords);
}

void CModifyMusicInfo::EditHide()
{
    if (m_pContent->isHidden()) {
        m_pHideBut->setStyleSheet(PushButtonStyle(QStringLiteral("InfoHideBut"),
                                                  QStringLiteral("infohide"), px(52), px(12),
                                                  QStringLiteral("#000000"), px(12)));
        m_pContent->show();
        setFixedHeight(px(170));
        // A track bound while the panel was collapsed was only remembered by SetItem; its tags and
        // artwork are fetched now.
        if (m_pItem)
            GetMusicInfoInID(m_iAbsenceType, m_pItem);
        m_strImgPath.clear();
    } else {
        m_pHideBut->setStyleSheet(PushButtonStyle(QStringLiteral("InfoHideBut"),
                                                  QStringLiteral("infoshow"), px(52), px(12),
                                                  QStringLiteral("#000000"), px(12)));
        m_pContent->hide();
        setFixedHeight(px(12));
        if (m_pItem)
            ModifyMusic();
        m_strImgPath.clear();
    }
}

void CModifyMusicInfo::SetItem(int absenceType, void* item)
{
    // Collapsed, the binding is just replaced: nothing was typed for the earlier track, so there
    // is nothing to save, and the engine is not asked until the panel opens.
    if (m_pContent->isHidden()) {
        m_pItem = item;
        m_iAbsenceType = absenceType;
        return;
    }
    // Must come before the new track is loaded, while the fields still hold what was typed for the
    // old one.
    if (m_pItem)
        ModifyMusic();
    if (!item)
        return;
    m_strImgPath.clear();
    // Bound before loading, because a failed load calls HideModify to unbind. In the other order a
    // track without a current record would stay bound.
    m_pItem = item;
    m_iAbsenceType = 0;
    GetMusicInfoInID(absenceType, item);
}

// Hides no widget: it stops the preview and drops the binding and the pending picture without
// saving. Callers that want the edits kept must save first.
void CModifyMusicInfo::HideModify()
{
    m_pRightArt->SetPlayState(2);
    m_strImgPath.clear();
    m_pItem = nullptr;
    m_iAbsenceType = 0;
}

// Saves before unbinding. QWidget's setHidden is not virtual, so a call through a QWidget pointer
// skips this save.
void CModifyMusicInfo::setHidden(bool hidden)
{
    if (hidden) {
        if (m_pItem)
            ModifyMusic();
        m_strImgPath.clear();
        m_pItem = nullptr;
        m_iAbsenceType = 0;
    }
    QWidget::setHidden(hidden);
}

bool CModifyMusicInfo::isHidden() const
{
    // Answers whether the panel is collapsed, not whether the widget is hidden: an expanded panel
    // hidden with setHidden(true) still returns false.
    return m_pContent->isHidden();
}

void CModifyMusicInfo::GetMusicInfoInID(int absenceType, void* item)
{
    if (!m_pMusicLink)
        return;
    const tagMMusicInfo* loaded = nullptr;
    if (m_pMusicLink->GetMusicInfo(item, &loaded, MM_INFO_LOADTIME) == 0 && loaded) {
        for (int row = 0; row < kFields; ++row) {
            m_pLeft[row]->setText(field(*loaded, row));
            m_pLeft[row]->setToolTip(field(*loaded, row));
        }
    }
    const tagMMusicInfo* current = nullptr;
    // Without a current record there is nothing to compare a save with, so the track is unbound
    // and the texts on screen cannot be written to it.
    if (m_pMusicLink->GetMusicInfo(item, &current, MM_INFO_CURRENT) != 0 || !current) {
        HideModify();
        return;
    }
    for (int row = 0; row < kFields; ++row)
        m_pRight[row]->setText(field(*current, row));
    // Compares the two columns, so it has to follow the filling of both.
    ChangeFontColor();
    m_pRightArt->SetCurrentFilename(current->Location);

    void* bytes = nullptr;
    int length = 0;
    QImage picture;
    if (m_pMusicLink->GetiTunesArtwork(item, &bytes, length) == 0 && bytes) {
        // fromRawData does not copy: the picture must be decoded before the engine's buffer is
        // released below. The release also happens when the length is 0 or the decoding fails.
        if (length > 0)
            picture.loadFromData(QByteArray::fromRawData(static_cast<const char*>(bytes), length));
        m_pMusicLink->ReleaseiTunesArtwork(&bytes);
    }
    // This flag describes the track as it was reported, while the picture is what the engine
    // returns now. If both are set, artwork has been added since: the right side shows it and the
    // left still shows that there was none.
    const bool lacksArtwork = (absenceType & MM_ATTR_ARTWORK) != 0;
    if (!picture.isNull()) {
        SetArtworkWords(0);
        m_pRightArt->setPixmap(scaled110(picture));
        m_pLeftArt->setPixmap(lacksArtwork ? resource110(":/res/res/mac/label/noartwork.png")
                                           : scaled110(picture));
    } else if (lacksArtwork) {
        SetArtworkWords(1);
        m_pLeftArt->setPixmap(resource110(":/res/res/mac/label/noartwork.png"));
    } else {
        SetArtworkWords(2);
    }
}

// The worded pictures in the language shown (again after a language change).
void CModifyMusicInfo::SetArtworkWords(int which)
{
    // Remembered so loadLanguage can draw the same words again. Value 1 changes the right picture
    // only, so its caller sets the left one; value 2 sets both.
    m_iArtWords = which;
    if (m_iArtWords == 1) {
        const QString words = tr("Drag artwork here");
        m_pRightArt->setPixmap(wordedArtwork(":/res/res/mac/label/drag_artwork_here.png", words));
        m_pRightArt->setToolTip(words);
    } else if (m_iArtWords == 2) {
        const QString words = tr("Failed to load artwork");
        m_pRightArt->setPixmap(wordedArtwork(":/res/res/mac/label/Failed_load_artwork.png", words));
        m_pLeftArt->setPixmap(wordedArtwork(":/res/res/mac/label/Failed_load_artwork.png", words));
        m_pRightArt->setToolTip(words);
    } else {
        m_pRightArt->setToolTip(QString());
    }
}

void CModifyMusicInfo::ModifyMusic()
{
    Save(true);
}

void CModifyMusicInfo::Commit()
{
    if (m_pContent->isHidden() || !m_pItem)
        return;   // collapsed: nothing can have been typed
    // Save clears both members before it emits SendEditItem, so they are copied first to be put
    // back afterwards.
    void* item = m_pItem;
    const int absence = m_iAbsenceType;
    Save(false);
    // Still this track's panel, unless the report bound another one meanwhile.
    if (!m_pItem) {
        m_pItem = item;
        m_iAbsenceType = absence;
    }
}

void CModifyMusicInfo::Save(bool ask)
{
    void* item = m_pItem;
    const tagMMusicInfo* current = nullptr;
    if (!item || !m_pMusicLink || m_pMusicLink->GetMusicInfo(item, &current, MM_INFO_CURRENT) != 0
        || !current)
        return;
    QString texts[kFields];
    bool blank[kFields];
    for (int row = 0; row < kFields; ++row) {
        texts[row] = m_pRight[row]->text();
        // Blank means empty or made of spaces only. The spaces are removed from a copy for this
        // test, so " Blue " is compared and written with its spaces.
        blank[row] = QString(texts[row]).remove(QLatin1Char(' ')).isEmpty();
    }
    if (blank[0] && ask) {
        showMessage(this, true, tr("The song title cannot be empty."));
        // Asked for again, as the message box may have run an event loop since the first fetch.
        // Name, artist and album go back to the record; year and genre keep what was typed.
        // Nothing is written and the track stays bound.
        const tagMMusicInfo* again = nullptr;
        if (m_pMusicLink->GetMusicInfo(item, &again, MM_INFO_CURRENT) == 0 && again) {
            for (int row = 0; row < 3; ++row)
                m_pRight[row]->setText(field(*again, row));
        }
        m_pRight[0]->setFocus();
        m_pRight[0]->selectAll();
        return;
    }
    // Bits and values grow together, in row order with the picture last. If only artist and year
    // changed, the mask has those two bits and the list is artist, then year. An emptied album is
    // skipped, so it does not clear the stored one.
    int mask = 0;
    QList<QByteArray> values;
    for (int row = 0; row < kFields; ++row) {
        if (blank[row] || texts[row] == field(*current, row))
            continue;
        mask |= kBits[row];
        values.append(texts[row].toUtf8());
    }
    // Tested at save time: if the stored picture has disappeared since the drop, its bit is left
    // out and the other fields are still written.
    if (!m_strImgPath.isEmpty() && QFileInfo::exists(m_strImgPath)) {
        mask |= MM_ATTR_ARTWORK;
        values.append(m_strImgPath.toUtf8());
    }
    m_strImgPath.clear();
    // Cleared before the write and the signal: a slot that calls SetItem then finds no bound track
    // and does not start a second save. This also happens when nothing changed.
    m_pItem = nullptr;
    m_iAbsenceType = 0;
    if (mask == 0)
        return;
    // The pointers lead into the byte arrays in values, which must stay alive and unchanged until
    // the engine call returns.
    std::vector<const char*> pointers;
    for (const QByteArray& v : values)
        pointers.push_back(v.constData());
    // Typed by the person: an apply writes these as they are (the title included).
    m_pMusicLink->SetUserMusicInfo(item, mask | MM_ATTR_TYPED, pointers.data());
    if (mask & (MM_ATTR_NAME | MM_ATTR_ARTIST | MM_ATTR_ALBUM | MM_ATTR_ARTWORK))
        emit SendEditItem(item);
}

void CModifyMusicInfo::OpenFileImg(const QString& path, bool bDrop)
{
    if (isHidden())
        return;
    // The earlier pending picture is given up even if the new file turns out to be unusable.
    m_strImgPath.clear();
    const QFileInfo info(path);
    if (path.isEmpty() || info.isDir())
        return;   // a dropped folder, with or without its trailing slash
    QByteArray bytes;
    switch (ReadPictureFile(path, CLabelArtwork::kMaxDropBytes, bytes)) {
    case ePictureRead:
        break;
    case ePictureUnreadable:
        return;
    case ePictureRefused:
        if (bDrop)
            showMessage(this, false, tr("Sorry, the file you dragged in is not a valid image file."));
        return;
    }
    if (bytes.isEmpty())
        return;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The file size says little about the decoded size: 5000 by 5000 pixels at 4 bytes take about
    // 95 MB and are refused, 4000 by 4000 take about 61 MB and pass. The limit is static in Qt, so
    // it also applies to other readers in the process.
    reader.setAllocationLimit(kAllocationLimitMb);
    const QImage image = reader.read();
    if (image.isNull()) {
        if (bDrop)
            showMessage(this, false, tr("Sorry, the file you dragged in is not a valid image file."));
        return;
    }
    m_pRightArt->setPixmap(scaled110(image));
    // Without a drop the picture is only shown; no path is kept, so a save does not write it.
    if (!bDrop)
        return;
    // A picture already in the downloaded-covers folder is used where it is; any other is
    // copied there, so the engine never keeps a path into the user's own folders.
    const QString folder = QFileInfo(CConfig::instance()->GetDowndImgPath()).canonicalFilePath();
    // Canonical paths resolve links and "..", and the added slash keeps a neighbour such as
    // covers2 from passing as covers. If the folder does not exist yet, its canonical path is
    // empty and the picture is copied, which creates the folder.
    const QString canonical = info.canonicalFilePath();
    if (!folder.isEmpty() && canonical.startsWith(folder + QLatin1Char('/')))
        m_strImgPath = path;
    else
        m_strImgPath = SaveDroppedPicture(image);
}

QString CModifyMusicInfo::SaveDroppedPicture(const QImage& image)
{
    const QString folder = CConfig::instance()->GetDowndImgPath();
    // Failures in this method return an empty path, which Save takes as no new picture.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
    QFile file;
    for (int n = 0; n < 1000; ++n) {
        file.setFileName(folder + QLatin1Char('/') + stamp
                         + (n ? QLatin1Char('-') + QString::number(n) : QString())
                         + QStringLiteral(".jpg"));
        // NewOnly makes the test for an existing file and its creation one step. The names tried
        // are the stamp alone, then the stamp with -1, -2 and so on up to -999.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        // The open failed though no such file exists, so the cause is not the name, and further
        // names would fail too.
        if (!file.exists())
            return {};
    }
    if (!file.isOpen())
        return {};
    // Writes the decoded image anew as JPEG, whatever the source format was. A failed write
    // removes the partial file.
    if (!image.save(&file, "JPG")) {
        file.close();
        file.remove();
        return {};
    }
    file.close();
    return file.fileName();
}

void CModifyMusicInfo::ChangeFontColor()
{
    const QPalette same = palette();
    QPalette differs = palette();
    differs.setColor(QPalette::Text, QColor(238, 21, 21));
    // Uses CLineEdit's full texts, so shortening does not count as a difference. An equal field
    // gets the panel's palette back, which removes an earlier red.
    for (int row = 0; row < kFields; ++row)
        m_pRight[row]->setPalette(m_pRight[row]->text() == m_pLeft[row]->text() ? same : differs);
}

void CModifyMusicInfo::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int fixed = (width() - 400) / 2;
    // The selectors match line edits under a QWidget with the object name ModifyMusicinfo. The
    // field colours are set after the style sheet, because applying one restyles the children.
    setStyleSheet(QStringLiteral(
        "QWidget#ModifyMusicinfo QLineEdit{border:none; background:#eeeeee; fixed-width:%1px;}"
        "QWidget#ModifyMusicinfo QLineEdit:hover{border:1px solid #4e8ec1; border-radius:2px;"
        " background:#ffffff; fixed-width:%1px;}").arg(fixed));
    ChangeFontColor();
}

void CModifyMusicInfo::paintEvent(QPaintEvent*)
{
    // A plain QWidget subclass does not draw a style sheet background by itself; this draws it.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

bool CModifyMusicInfo::eventFilter(QObject* watched, QEvent* e)
{
    // Moving onto the play button, a child of the artwork, is not a Leave of the artwork, so the
    // button stays visible to be clicked. Events are passed on to the base filter, not swallowed
    // here.
    if (watched == m_pRightArt) {
        if (e->type() == QEvent::Enter)
            m_pRightArt->PlayButton()->show();
        else if (e->type() == QEvent::Leave)
            m_pRightArt->PlayButton()->hide();
    } else if (watched == m_pHideBut && e->type() == QEvent::MouseButtonRelease) {
        EditHide();
    }
    return QWidget::eventFilter(watched, e);
}

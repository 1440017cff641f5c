// Draws every picture of the compiled resources (or of a folder) on one sheet with its name:
//   melodrix_contact_sheet <sheet.png> [folder]
// Pictures are grouped by folder; a big picture is shown shrunk, with its real size in the label.
#include <QDirIterator>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QPainter>

int main(int argc, char** argv)
{
    // The platform plugin is chosen while QGuiApplication is constructed, so the variable has to
    // be set before it. Offscreen lets the tool run without a display, and a value the caller has
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object exists, because Qt removes the options it recognises
    // from argc and argv; what is left are the tool's own arguments.
    if (argc < 2) {
        fprintf(stderr, "usage: melodrix_contact_sheet <sheet.png> [folder]\n");
        return 2;
    }
    const QString root = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(":/res");
    // A QMap iterates in key order, so the folders come out sorted by path. The files in each
    // folder are sorted separately below, as QDirIterator promises no order.
    QMap<QString, QStringList> byFolder;
    QDirIterator it(root, {QStringLiteral("*.png"), QStringLiteral("*.gif")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        byFolder[QFileInfo(path).path()].append(path);
    }

    const int sheetWidth = 1800, pad = 12, maxSide = 200;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    QFont title = font;
    title.setPixelSize(15);
    title.setBold(true);
    const QFontMetrics fm(font);

    struct Cell { QString name; QImage image; QRect box; };
    QList<Cell> cells;
    QList<QPair<QString, int>> titles;
    int x = pad, y = pad, rowHeight = 0, count = 0;
    for (auto folder = byFolder.begin(); folder != byFolder.end(); ++folder) {
        // A folder starts on a fresh row. When x is still at the left margin no cell has been
        // placed on the current row, so there is nothing to step over.
        if (x > pad) {
            y += rowHeight + pad;
            x = pad;
            rowHeight = 0;
        }
        // The title is the path below the root: ":/res/res/mac/button" under ":/res" becomes
        // "/res/mac/button/".
        titles.append({folder.key().mid(root.size()) + QLatin1Char('/'), y});
        y += 24;
        QStringList files = folder.value();
        files.sort();
        for (const QString& path : files) {
            QImageReader reader(path);
            QImage img = reader.read();
            // Taken before any shrinking, so the label can give the real size.
            const QSize real = img.size();
            if (img.isNull())
                img = QImage(32, 32, QImage::Format_ARGB32);
            // The longer side ends at 200: a picture of 400 x 100 is drawn at 200 x 50.
            if (img.width() > maxSide || img.height() > maxSide)
                img = img.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            QString name = QFileInfo(path).fileName();
            if (real.width() > maxSide || real.height() > maxSide || reader.imageCount() > 1)
                name += QStringLiteral(" (%1x%2%3)").arg(real.width()).arg(real.height())
                            .arg(reader.imageCount() > 1 ? QStringLiteral(", %1 frames").arg(reader.imageCount()) : QString());
            // The wider of picture and name decides. A picture 24 wide with a name 90 wide gives a
            // cell of 90 + 24 = 114.
            const int w = std::max(img.width(), fm.horizontalAdvance(name)) + 2 * pad;
            const int h = img.height() + fm.height() + 3 * pad;
            // A cell that ends exactly at the sheet's width still fits; one pixel more moves it to
            // the next row.
            if (x + w > sheetWidth) {
                x = pad;
                y += rowHeight + pad;
                rowHeight = 0;
            }
            cells.append({name, img, QRect(x, y, w, h)});
            x += w + pad;
            rowHeight = std::max(rowHeight, h);
            ++count;
        }
    }
    // Adds the last row, which no wrap has counted. With no pictures at all the sheet is 12 + 0 +
    // 12 = 24 high and is still saved.
    y += rowHeight + pad;

    // Drawing waits until every cell is placed, because only then is the height known.
    QImage sheet(sheetWidth, y, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xe9, 0xec, 0xef));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(title);
    p.setPen(QColor(0x1f, 0x3b, 0x57));
    // drawText at a point takes the text's baseline, hence the 16 below the top of the 24 pixel
    // title strip.
    for (const auto& [text, ty] : titles)
        p.drawText(QPoint(pad, ty + 16), text);
    p.setFont(font);
    for (const Cell& c : cells) {
        p.fillRect(c.box, Qt::white);
        // A chequer under the picture shows its transparency.
        const QRect pic(c.box.x() + (c.box.width() - c.image.width()) / 2, c.box.y() + pad, c.image.width(), c.image.height());
        // Squares of 8 pixels are tinted where column plus row is odd, and the others keep the
        // white of the cell. Clipping to the picture's rectangle stops a square at the right or
        // lower edge from spilling over.
        for (int cy = pic.top(); cy < pic.bottom(); cy += 8)
            for (int cx = pic.left(); cx < pic.right(); cx += 8)
                if (((cx - pic.left()) / 8 + (cy - pic.top()) / 8) % 2)
                    p.fillRect(QRect(cx, cy, 8, 8).intersected(pic), QColor(0xf2, 0xf2, 0xf2));
        p.drawImage(pic.topLeft(), c.image);
        p.setPen(QColor(0x33, 0x33, 0x33));
        p.drawText(QRect(c.box.x(), pic.bottom() + pad / 2, c.box.width(), fm.height() + pad), Qt::AlignHCenter | Qt::AlignTop, c.name);
    }
    p.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    printf("%d pictures on %s\n", count, argv[1]);
    return 0;
}

/*
 * Turns style sheet text with size tokens into a sheet for the current display scale, and builds
 * the rules of single push buttons. LoadStyleSheet reads the resource and sends its text with
 * g_dscale through ScaleStyleSheet, while PushButtonStyle takes finished numbers and needs no
 * scaling pass. MirroredButtonFolder writes flipped pictures into a temporary folder whose path
 * fits PushButtonStyle's folder argument. That folder is the one thing that changes between calls.
 */
#include "stylesheet.h"

#include "appInfo.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

bool isSpace(QChar c)
{
    return c.isSpace();
}

} // namespace

QString ScaleStyleSheet(const QString& sheet, double scale)
{
    static const QString kToken = QStringLiteral("SIZE_");
    QString out = sheet;
    qsizetype i = 0;
    while (i < out.size()) {
        if (!out.mid(i, kToken.size()).startsWith(kToken)) {
            ++i;
            continue;
        }
        // Parse "SIZE_" [ws] ["-"] [ws] digits [digits or ws] "px".
        qsizetype j = i + kToken.size();
        while (j < out.size() && isSpace(out[j]))
            ++j;
        const bool negative = j < out.size() && out[j] == QLatin1Char('-');
        if (negative)
            ++j;
        while (j < out.size() && isSpace(out[j]))
            ++j;
        QString digits;
        while (j < out.size() && (out[j].isDigit() || isSpace(out[j]))) {
            // White space between digits is dropped, so "SIZE_1 2px" reads as 12.
            if (out[j].isDigit())
                digits.append(out[j]);
            ++j;
        }
        if (digits.isEmpty() || out.mid(j, 2) != QLatin1String("px")) {
            i += kToken.size();   // not a size token: leave it as it stands
            continue;
        }
        bool ok = false;
        const double number = digits.toDouble(&ok) * scale;
        if (!ok) {
            i += kToken.size();
            continue;
        }
        const QString value = (negative ? QStringLiteral("-") : QString()) + QString::number(number, 'g', 6);
        out.replace(i, j - i, value);
        // "SIZE_24px" at 1.5 has i = 0 and j = 7, becomes "36px", and the scan resumes at 4,
        // behind the text just written.
        i += value.size() + 2;   // past "px"
    }
    return out;
}

QString LoadStyleSheet()
{
    QFile file(QStringLiteral(":res/res/melodrix_mac.qss"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return ScaleStyleSheet(QString::fromUtf8(file.readAll()), g_dscale);
}

QString MirroredButtonFolder(const QString& image)
{
    // Made once per picture and process; the folder goes with the process.
    static QTemporaryDir folder;
    if (!folder.isValid())
        return {};
    for (const char* state : {"", "_on", "_down", "_disable"}) {
        const QString name = image + QLatin1String(state) + QStringLiteral(".png");
        const QString target = folder.filePath(name);
        if (QFile::exists(target))
            continue;
        const QImage picture(QStringLiteral(":/res/res/mac/button/") + name);
        // A button style names all four pictures, so one that is missing or cannot be saved fails
        // the call. Files already written stay and are skipped by a later call.
        if (picture.isNull() || !picture.mirrored(true, false).save(target, "PNG"))
            return {};
    }
    return folder.path() + QLatin1Char('/');
}

QString PushButtonStyle(const QString& objectName, const QString& image, double width, double height,
                        const QString& color, double fontPx, const QString& folder)
{
    // A single arg call with all the strings fills the places in one pass, so a "%2" inside a name
    // or folder is not replaced in turn.
    return QStringLiteral(
               "QPushButton#%1{border:0;  color:%5;  font: bold %6px;min-width:  %3;  max-width: %3;max-height: %4; "
               "min-height: %4;border-image: url(%7%2.png);}"
               "QPushButton#%1:hover{border-image: url(%7%2_on.png);}"
               "QPushButton#%1:pressed{border-image: url(%7%2_down.png);}"
               "QPushButton#%1:disabled{border-image: url(%7%2_disable.png);}")
        .arg(objectName, image, QString::number(width), QString::number(height), color, QString::number(fontPx),
             folder);
}

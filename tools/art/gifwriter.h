// A small GIF89a writer for the program's looping animations: one shared colour table for all
// frames (exact when the frames hold at most 255 colours, median cut otherwise), one transparent
// index, every frame replacing the previous one, and an endless loop. Qt reads GIF but does not
// write it, and the art must come from Debian packages only.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

namespace art {

struct GifFrame {
    QImage image;       // any format with alpha; all frames of one size
    int delayMs = 60;
};

// Pixels at least half opaque become opaque: their colour is blended over `matte`, the colour the
// animation is shown on, so the anti-aliased edges look right there. The rest is transparent.
bool writeGif(const QString& path, const QList<GifFrame>& frames, const QColor& matte);

} // namespace art

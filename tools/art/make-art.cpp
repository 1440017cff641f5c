// Draws every picture of the program with QPainter: one palette, one stroke, one corner radius.
//
//   make-art <output folder>     (tools/make-art.sh passes resources/)
//
// writes res/mac/... and res/win/... under the folder, and images.cmake listing them for the
// resource module. Every glyph is drawn on a 24-unit grid and scaled to its box, so a symbol
// looks the same on a 16 px list icon and on a 205 px start-page entry.
#include "gifwriter.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QtMath>

#include <functional>

namespace {

// ---- palette, stroke, radius

const QColor kInk(0x1f, 0x3b, 0x57);
const QColor kMuted(0x5f, 0x73, 0x87);
const QColor kAccent(0x2f, 0x86, 0xd6);
const QColor kAccentDark(0x1d, 0x64, 0xa8);
const QColor kAccentLight(0xe4, 0xf0, 0xfb);
const QColor kAccentPress(0xc8, 0xdf, 0xf5);
const QColor kFace(0xfa, 0xfb, 0xfc);
const QColor kBorder(0xc3, 0xce, 0xd9);
// These three disabled colours are used as a set by lightFace and solidFace. kDisabledInk also
// serves as the pale glyph colour on some placeholder pictures.
const QColor kDisabledFace(0xee, 0xf0, 0xf2);
const QColor kDisabledBorder(0xd9, 0xde, 0xe3);
const QColor kDisabledInk(0xb0, 0xb9, 0xc2);
const QColor kGreen(0x3a, 0x9e, 0x64);
const QColor kGreenLight(0xe1, 0xf3, 0xe8);
const QColor kRed(0xd6, 0x4f, 0x4a);
const QColor kRedLight(0xfb, 0xe4, 0xe3);
const QColor kAmber(0xe8, 0x9f, 0x2c);
const QColor kAmberLight(0xfc, 0xf0, 0xdb);
const QColor kPurple(0x76, 0x63, 0xc4);
const QColor kPurpleLight(0xec, 0xe9, 0xf8);
const QColor kWhite(0xff, 0xff, 0xff);

// Being in device pixels, this has to be divided by the box scale before it can be used as a pen
// width on the 24-unit grid. drawGlyph does that division.
constexpr qreal kStroke = 2.0;   // device pixels, for glyph boxes up to 32 px
constexpr qreal kRadius = 6.0;   // corner radius of every face, tile and chip

// Set once in main before anything is drawn. The picture writers and writeManifest build their
// paths from it.
QString g_root;
// Paths relative to g_root, appended after a file has been written successfully. writeManifest
// turns the list into images.cmake and main prints its length.
QStringList g_written;

QImage canvas(int w, int h)
{
    // A QImage built from a size holds uninitialised memory, so the fill is needed before drawing.
    // Without it, stray pixels would show wherever a glyph or a rounded corner leaves the
    // background open.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Render hints belong to the painter and not to the image. Each new QPainter therefore has to pass
// through here, even one opened on a picture that was already drawn with smoothing.
void begin(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

void save(const QImage& img, const QString& rel)
{
    const QString path = g_root + QLatin1Char('/') + rel;
    // Creates the missing folders on the way, so a caller may name a new subfolder such as
    // list/type/ without preparing it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A failed write ends the program through qFatal. The run stops before writeManifest, so no
    // list is written that names an absent picture.
    if (!img.save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
    g_written << rel;
}

// ---- glyphs on a 24-unit grid

using Glyph = std::function<void(QPainter&, const QColor&)>;

// Stroke in grid units for a box scale s: 2 px on small icons, a little heavier on big ones.
qreal g_unitStroke = kStroke;

// The width is taken from g_unitStroke at the moment of the call, so this gives the right weight
// inside a glyph function that drawGlyph is running. A factor of 0.75 makes finer detail lines,
// 1.5 a heavier one.
QPen pen(const QColor& c, qreal factor = 1.0)
{
    QPen p(c, g_unitStroke * factor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return p;
}

// Runs a glyph function with the painter mapped from grid units to the box and with pen and stroke
// width prepared. The scale comes from the width alone, so a box that is not square is filled as a
// square from its top left corner.
void drawGlyph(QPainter& p, const QRectF& box, const Glyph& g, const QColor& c)
{
    const qreal s = box.width() / 24.0;
    // Up to a scale of 1.34, about a 32 px box, the line stays 2 px wide. Above that it grows
    // slowly: an 80 px box has s = 3.33, which gives 2 + 1.99 * 0.75, about 3.5 px instead of the
    // 6.7 px that plain scaling would give.
    const qreal device = s <= 1.34 ? kStroke : kStroke + (s - 1.34) * 0.75;
    p.save();
    p.translate(box.topLeft());
    p.scale(s, s);
    const qreal saved = g_unitStroke;
    // Dividing by the scale cancels the painter's own scaling. For a 16 px box s is 0.667, so the
    // pen is 3 units wide and comes out as 2 px.
    g_unitStroke = device / s;
    // Clears whatever brush the caller used last, such as the one for the disc behind a start-page
    // picture. Otherwise outline glyphs would be filled with it.
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(c));
    g(p, c);
    // The stroke width is a global, so p.restore() does not bring it back. It has to be put back
    // by hand.
    g_unitStroke = saved;
    p.restore();
}

// The point called tip is not the front of the triangle: the front corner lies 0.55 * size beyond
// it and the base 0.45 * size behind it. In gApply, with tip (12, 14), direction (0, 1) and size
// 6.5, the head runs from y 11.1 to 17.6 and hides the end of the shaft at 12.5.
void arrowHead(QPainter& p, QPointF tip, QPointF dir, qreal size, const QColor& c)
{
    const qreal len = std::hypot(dir.x(), dir.y());
    // Normalising lets callers pass a direction of any length, such as (1, -0.9) in gReveal. The
    // direction must not be zero, since its length is the divisor.
    dir /= len;
    const QPointF n(-dir.y(), dir.x());
    QPolygonF tri;
    tri << tip + dir * size * 0.55 << tip - dir * size * 0.45 + n * size * 0.55
        << tip - dir * size * 0.45 - n * size * 0.55;
    p.save();
    // A thin outline in the fill colour, with round joins, takes the sharpness off the three
    // corners.
    p.setPen(QPen(c, g_unitStroke * 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPolygon(tri);
    p.restore();
}

// An arc from startDeg over spanDeg (Qt's angles: 0 at three o'clock, counter-clockwise) with an
// arrow head at its end.
void arcArrow(QPainter& p, QPointF centre, qreal r, qreal startDeg, qreal spanDeg, const QColor& c)
{
    const QRectF rect(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    QPainterPath path;
    // Places the path on the start of the arc. Without this, arcTo would first draw a line from
    // the path's origin to the arc.
    path.arcMoveTo(rect, startDeg);
    path.arcTo(rect, startDeg, spanDeg);
    p.drawPath(path);
    const qreal end = qDegreesToRadians(startDeg + spanDeg);
    // Qt's arc angles run counter-clockwise while the painter's y axis points down, hence the
    // minus on the sine. In gRetry the end angle is 120 - 290 = -170 degrees, which lies at the
    // left of the circle and slightly below its centre.
    const QPointF at = centre + QPointF(r * std::cos(end), -r * std::sin(end));
    // This is the direction of travel for a growing angle, the derivative of the point above. A
    // negative span travels clockwise, so the vector is then turned round to make the head point
    // forwards.
    QPointF tangent(-std::sin(end), -std::cos(end));
    if (spanDeg < 0)
        tangent = -tangent;
    arrowHead(p, at, tangent, 6.0, c);
}

// Fills a path with an outline of half the usual stroke, so small shapes such as note heads stay
// close to their given size. solidPolygon uses the full stroke and grows the shape more.
void fillPath(QPainter& p, const QPainterPath& path, const QColor& c)
{
    p.save();
    p.setPen(QPen(c, g_unitStroke * 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPath(path);
    p.restore();
}

// A filled shape whose corners are rounded by the stroke, like every outline glyph.
void solidPolygon(QPainter& p, const QPolygonF& shape, const QColor& c)
{
    p.save();
    // The full-width pen adds half a stroke on every side, so the visible shape is larger than the
    // polygon's points say.
    p.setPen(pen(c));
    p.setBrush(c);
    p.drawPolygon(shape);
    p.restore();
}

void gPause(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(7, 5, 3.6, 14), 1, 1);
    path.addRoundedRect(QRectF(13.4, 5, 3.6, 14), 1, 1);
    fillPath(p, path, c);
}

void gPlay(QPainter& p, const QColor& c)
{
    // The corners average out at x = 12, which puts the centre of mass of the triangle on the
    // middle of the grid although its left edge is at 8.5.
    solidPolygon(p, QPolygonF() << QPointF(8.5, 5) << QPointF(19, 12) << QPointF(8.5, 19), c);
}

// The colour is left unnamed in glyphs like this one because drawGlyph has already set the pen to
// it. It is needed where a shape is filled or a different pen is made.
void gCheck(QPainter& p, const QColor&)
{
    p.drawPolyline(QPolygonF() << QPointF(5, 12.5) << QPointF(10, 17) << QPointF(19, 7));
}

void gCross(QPainter& p, const QColor&)
{
    p.drawLine(QPointF(6.5, 6.5), QPointF(17.5, 17.5));
    p.drawLine(QPointF(17.5, 6.5), QPointF(6.5, 17.5));
}

void gRetry(QPainter& p, const QColor& c)
{
    // Starts at 120 degrees and goes 290 degrees clockwise, which leaves a 70 degree gap at the
    // upper left in front of the arrow head.
    arcArrow(p, QPointF(12, 12.5), 7, 120, -290, c);
}

void gUndo(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.moveTo(8, 9.5);
    path.lineTo(14, 9.5);
    path.cubicTo(18.5, 9.5, 20, 12.5, 20, 14.5);
    path.cubicTo(20, 17, 18, 19.5, 14, 19.5);
    path.lineTo(10, 19.5);
    p.drawPath(path);
    // The head covers x 3.7 to 9.7, so the start of the line at x 8 disappears under it.
    arrowHead(p, QPointF(7, 9.5), QPointF(-1, 0), 6, c);
}

void gMagnifier(QPainter& p, const QColor&)
{
    p.drawEllipse(QPointF(10.5, 10.5), 6, 6);
    // The handle starts at (15, 15), just outside the lens: on the diagonal the circle ends at
    // 10.5 + 6 * 0.707 = 14.7.
    p.drawLine(QPointF(15, 15), QPointF(20, 20));
}

void gHome(QPainter& p, const QColor&)
{
    p.drawPolyline(QPolygonF() << QPointF(3.5, 11.5) << QPointF(12, 4) << QPointF(20.5, 11.5));
    // The walls start at y 10, a little under the roof, which passes x 6 at about y 9.3. The roof
    // therefore overhangs by 2.5 units on both sides.
    p.drawPolyline(QPolygonF() << QPointF(6, 10) << QPointF(6, 20) << QPointF(18, 20) << QPointF(18, 10));
    p.drawPolyline(QPolygonF() << QPointF(10, 20) << QPointF(10, 14.5) << QPointF(14, 14.5) << QPointF(14, 20));
}

void gNote(QPainter& p, const QColor& c)
{
    QPainterPath heads;
    heads.addEllipse(QPointF(7.3, 17.2), 3.1, 2.5);
    heads.addEllipse(QPointF(16.3, 15.2), 3.1, 2.5);
    fillPath(p, heads, c);
    // The stems stand 2.9 units right of the centres of the heads, just inside their radius of
    // 3.1, so stem and head join without a gap.
    p.drawLine(QPointF(10.2, 17), QPointF(10.2, 6.5));
    p.drawLine(QPointF(19.2, 15), QPointF(19.2, 4.5));
    QPainterPath beam;
    // The beam follows the tops of the two stems: its upper edge runs from (10.2, 6.5) to (19.2,
    // 4.5). If a stem is moved, these points have to move with it.
    beam.moveTo(10.2, 6.5);
    beam.lineTo(19.2, 4.5);
    beam.lineTo(19.2, 7.3);
    beam.lineTo(10.2, 9.3);
    beam.closeSubpath();
    fillPath(p, beam, c);
}

void gFolder(QPainter& p, const QColor&)
{
    QPainterPath path;
    path.moveTo(3.5, 18);
    path.lineTo(3.5, 6.5);
    path.quadTo(3.5, 5.5, 4.5, 5.5);
    path.lineTo(9, 5.5);
    path.lineTo(11, 7.5);
    path.lineTo(19.5, 7.5);
    path.quadTo(20.5, 7.5, 20.5, 8.5);
    path.lineTo(20.5, 18);
    path.quadTo(20.5, 19, 19.5, 19);
    path.lineTo(4.5, 19);
    // The last curve ends on the starting point (3.5, 18), so the outline is complete without
    // closeSubpath.
    path.quadTo(3.5, 19, 3.5, 18);
    p.drawPath(path);
    p.drawLine(QPointF(3.5, 10), QPointF(20.5, 10));
}

void gTrash(QPainter& p, const QColor&)
{
    p.drawLine(QPointF(4.5, 7), QPointF(19.5, 7));
    p.drawPolyline(QPolygonF() << QPointF(9.5, 7) << QPointF(9.5, 4.5) << QPointF(14.5, 4.5) << QPointF(14.5, 7));
    p.drawPolyline(QPolygonF() << QPointF(6.5, 7) << QPointF(7.5, 20) << QPointF(16.5, 20) << QPointF(17.5, 7));
    p.drawLine(QPointF(10.2, 10.5), QPointF(10.2, 16.5));
    p.drawLine(QPointF(13.8, 10.5), QPointF(13.8, 16.5));
}

// The four curves use the centre itself as control point, which bends the sides inwards and leaves
// a star with four points at distance r.
void sparkle(QPainter& p, QPointF c, qreal r, const QColor& colour)
{
    QPainterPath s;
    s.moveTo(c.x(), c.y() - r);
    s.quadTo(c.x(), c.y(), c.x() + r, c.y());
    s.quadTo(c.x(), c.y(), c.x(), c.y() + r);
    s.quadTo(c.x(), c.y(), c.x() - r, c.y());
    s.quadTo(c.x(), c.y(), c.x(), c.y() - r);
    fillPath(p, s, colour);
}

void gWand(QPainter& p, const QColor& c)
{
    p.save();
    // The stick gets a heavier pen of its own. The save and restore around it keep that width away
    // from anything drawn afterwards.
    p.setPen(pen(c, 1.5));
    p.drawLine(QPointF(5, 19), QPointF(14, 10));
    p.restore();
    sparkle(p, QPointF(17.5, 6.5), 4, c);
    sparkle(p, QPointF(10.5, 4.5), 2.3, c);
    sparkle(p, QPointF(19.5, 13.5), 2.3, c);
}

void gApply(QPainter& p, const QColor& c)
{
    p.drawPolyline(QPolygonF() << QPointF(4, 14) << QPointF(4, 19.5) << QPointF(20, 19.5) << QPointF(20, 14));
    p.drawLine(QPointF(12, 4), QPointF(12, 12.5));
    arrowHead(p, QPointF(12, 14), QPointF(0, 1), 6.5, c);
}

// Kept apart from gCardFront because the duplicate animation moves the two cards separately.
// gCards draws both for the still pictures.
void gCardBack(QPainter& p, const QColor&)
{
    p.drawRoundedRect(QRectF(3.5, 3.5, 11, 13), 2, 2);
}

void gCardFront(QPainter& p, const QColor& c)
{
    p.save();
    // The white fill hides the corner of the back card that lies underneath, so the front card has
    // to be drawn second.
    p.setBrush(kWhite);
    p.drawRoundedRect(QRectF(9.5, 7.5, 11, 13), 2, 2);
    p.restore();
    QPainterPath head;
    head.addEllipse(QPointF(13.6, 16.6), 1.9, 1.5);
    fillPath(p, head, c);
    p.save();
    p.setPen(pen(c, 0.75));
    // The stem stands 1.8 units right of the centre of the head, inside its radius of 1.9, as in
    // gNote.
    p.drawLine(QPointF(15.4, 16.4), QPointF(15.4, 10.5));
    p.drawLine(QPointF(15.4, 10.5), QPointF(17.6, 11.6));
    p.restore();
}

void gCards(QPainter& p, const QColor& c)
{
    gCardBack(p, c);
    gCardFront(p, c);
}

void gDocumentUp(QPainter& p, const QColor& c)
{
    QPainterPath doc;
    doc.moveTo(5.5, 3.5);
    doc.lineTo(13.5, 3.5);
    doc.lineTo(18.5, 8.5);
    doc.lineTo(18.5, 20.5);
    doc.lineTo(5.5, 20.5);
    doc.closeSubpath();
    p.drawPath(doc);
    p.drawPolyline(QPolygonF() << QPointF(13.5, 3.5) << QPointF(13.5, 8.5) << QPointF(18.5, 8.5));
    // The shaft stops at y 12.5 and the head reaches from about 13.5 up to 8, so the two overlap
    // and read as one arrow.
    p.drawLine(QPointF(12, 17.5), QPointF(12, 12.5));
    arrowHead(p, QPointF(12, 11), QPointF(0, -1), 5.5, c);
}

void gGear(QPainter& p, const QColor&)
{
    QPainterPath gear;
    const QPointF c(12, 12);
    const int teeth = 8;
    // Four points make one tooth, 32 in all, at steps of 11.25 degrees.
    for (int i = 0; i < teeth * 4; ++i) {
        // The last term turns the outline back by half a step. Points 1 and 2, for example, fall
        // at 5.6 and 16.9 degrees.
        const qreal a = (i / qreal(teeth * 4)) * 2 * M_PI - M_PI / (teeth * 4);
        // Points 1 and 2 of a group lie on the outer radius, points 0 and 3 on the inner one. That
        // gives a flat tooth followed by a flat gap, and a shape that repeats after 45 degrees,
        // which the fixing animation relies on.
        const qreal r = (i % 4 == 1 || i % 4 == 2) ? 9.0 : 6.8;
        const QPointF pt = c + QPointF(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    p.drawPath(gear);
    p.drawEllipse(c, 2.8, 2.8);
}

void gFacebook(QPainter& p, const QColor&)
{
    QPainterPath f;
    f.moveTo(11.5, 20.5);
    f.lineTo(11.5, 8.5);
    f.cubicTo(11.5, 5.5, 13, 4.2, 16.5, 4.2);
    p.drawPath(f);
    p.drawLine(QPointF(8, 11), QPointF(15.5, 11));
}

// One closed outline of curves, filled with the glyph colour. It is traced from the tail at (3.5,
// 17) along the belly to the beak, over the head and back along the wing.
void gBird(QPainter& p, const QColor& c)
{
    QPainterPath b;
    b.moveTo(3.5, 17);
    b.quadTo(8, 20.5, 13.5, 18.5);
    b.quadTo(19.5, 16, 19.5, 8.8);
    b.lineTo(21.5, 6.5);
    b.lineTo(19.3, 7.2);
    b.quadTo(17.5, 4.8, 14.8, 6);
    b.quadTo(12.4, 7.2, 13, 10.3);
    b.quadTo(8, 10, 4.8, 6.3);
    b.quadTo(3.8, 9.6, 6.8, 12.3);
    b.quadTo(5.6, 12.3, 4.9, 11.9);
    b.quadTo(5.6, 15, 8.9, 15.7);
    b.quadTo(6.8, 17.3, 3.5, 17);
    b.closeSubpath();
    fillPath(p, b, c);
}

void gChevronUp(QPainter& p, const QColor&)
{
    p.drawPolyline(QPolygonF() << QPointF(6, 15) << QPointF(12, 9) << QPointF(18, 15));
}

void gChevronDown(QPainter& p, const QColor&)
{
    p.drawPolyline(QPolygonF() << QPointF(6, 9) << QPointF(12, 15) << QPointF(18, 9));
}

void gHistory(QPainter& p, const QColor& c)
{
    // Ends at 200 - 320 = -120 degrees, so the open 40 degrees and the arrow head are at the lower
    // left of the clock.
    arcArrow(p, QPointF(12.5, 12), 8, 200, -320, c);
    p.drawPolyline(QPolygonF() << QPointF(12.5, 7.5) << QPointF(12.5, 12) << QPointF(15.5, 14));
}

void gSliders(QPainter& p, const QColor& c)
{
    // Gives the height of a track and the position of its knob on it.
    for (const auto& [y, x] : {std::pair{6.5, 9.0}, std::pair{12.0, 15.5}, std::pair{17.5, 11.0}}) {
        p.drawLine(QPointF(4, y), QPointF(20, y));
        p.save();
        // The white filling covers the track that was just drawn under the knob. The order of line
        // first and knob second matters for that.
        p.setBrush(kWhite);
        p.drawEllipse(QPointF(x, y), 2.3, 2.3);
        p.restore();
    }
    Q_UNUSED(c);
}

void gPlus(QPainter& p, const QColor&)
{
    p.drawLine(QPointF(12, 5), QPointF(12, 19));
    p.drawLine(QPointF(5, 12), QPointF(19, 12));
}

void gMinus(QPainter& p, const QColor&)
{
    p.drawLine(QPointF(5, 12), QPointF(19, 12));
}

void gReveal(QPainter& p, const QColor& c)
{
    gFolder(p, c);
    p.drawLine(QPointF(10, 16.5), QPointF(14.5, 12.5));
    arrowHead(p, QPointF(15.8, 11.3), QPointF(1, -0.9), 5, c);
}

void gLibrary(QPainter& p, const QColor& c)
{
    p.drawEllipse(QPointF(12, 12), 9, 9);
    p.save();
    // Read these three from the last to the first: the point (12.5, 11.5) of the note goes to the
    // origin, is shrunk to 62 percent and lands on (12, 12), the middle of the disc.
    p.translate(12, 12);
    p.scale(0.62, 0.62);
    p.translate(-12.5, -11.5);
    gNote(p, c);
    p.restore();
}

void gWarning(QPainter& p, const QColor& c)
{
    solidPolygon(p, QPolygonF() << QPointF(12, 3.5) << QPointF(21, 19.5) << QPointF(3, 19.5), c);
    p.save();
    // The mark is white whatever the glyph colour is, because it is drawn on top of the filled
    // triangle.
    p.setPen(pen(kWhite));
    p.drawLine(QPointF(12, 9), QPointF(12, 14));
    // A point drawn with a round cap becomes a dot as wide as the pen, which serves as the dot of
    // the exclamation mark.
    p.drawPoint(QPointF(12, 17.2));
    p.restore();
}

void gGlobe(QPainter& p, const QColor&)
{
    p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
    p.drawEllipse(QPointF(12, 12), 3.8, 8.5);
    p.drawLine(QPointF(3.5, 12), QPointF(20.5, 12));
    p.save();
    // The colour is read back from the painter, as the parameter is not named here. The thinner
    // pen keeps the two parallels lighter than the outline.
    p.setPen(pen(p.pen().color(), 0.75));
    p.drawLine(QPointF(5, 7.5), QPointF(19, 7.5));
    p.drawLine(QPointF(5, 16.5), QPointF(19, 16.5));
    p.restore();
}

void gUpdate(QPainter& p, const QColor& c)
{
    p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
    p.drawLine(QPointF(12, 7), QPointF(12, 14));
    arrowHead(p, QPointF(12, 15.5), QPointF(0, 1), 6, c);
}

void gPicture(QPainter& p, const QColor& c)
{
    p.drawRoundedRect(QRectF(3.5, 5, 17, 14), 2, 2);
    p.drawPolyline(QPolygonF() << QPointF(5, 17.5) << QPointF(10, 12) << QPointF(13.5, 15) << QPointF(16, 13)
                               << QPointF(19, 16));
    QPainterPath sun;
    sun.addEllipse(QPointF(15.5, 9), 1.6, 1.6);
    fillPath(p, sun, c);
}

void gPerson(QPainter& p, const QColor&)
{
    p.drawEllipse(QPointF(12, 8.5), 3.8, 3.8);
    // The path is open at the bottom and no brush is set, so the shoulders are drawn as a curve
    // without a base line.
    QPainterPath body;
    body.moveTo(4.5, 20);
    body.cubicTo(4.5, 15, 8, 13.5, 12, 13.5);
    body.cubicTo(16, 13.5, 19.5, 15, 19.5, 20);
    p.drawPath(body);
}

void gDisc(QPainter& p, const QColor& c)
{
    p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
    p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
    p.save();
    p.setPen(pen(c, 0.75));
    QRectF r(6, 6, 12, 12);
    // drawArc counts in sixteenths of a degree, hence the factor 16. The second arc starts 180
    // degrees after the first, so the two reflections face each other.
    p.drawArc(r, 100 * 16, 60 * 16);
    p.drawArc(r, 280 * 16, 60 * 16);
    p.restore();
}

void gQuestion(QPainter& p, const QColor&)
{
    p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
    QPainterPath q;
    q.moveTo(9.3, 9.8);
    q.cubicTo(9.3, 7.5, 11, 6.8, 12.2, 6.8);
    q.cubicTo(14, 6.8, 15, 8, 15, 9.3);
    q.cubicTo(15, 11.5, 12.2, 11.6, 12.2, 13.8);
    p.drawPath(q);
    p.drawPoint(QPointF(12.2, 17));
}

void gMissingFile(QPainter& p, const QColor& c)
{
    // Two separate strokes form the page outline. The gap between (17.5, 11) and (11, 20.5) leaves
    // room for the cross at the lower right.
    QPainterPath doc;
    doc.moveTo(5.5, 3.5);
    doc.lineTo(13, 3.5);
    doc.lineTo(17.5, 8);
    doc.lineTo(17.5, 11);
    doc.moveTo(11, 20.5);
    doc.lineTo(5.5, 20.5);
    doc.lineTo(5.5, 3.5);
    p.drawPath(doc);
    p.drawPolyline(QPolygonF() << QPointF(13, 3.5) << QPointF(13, 8) << QPointF(17.5, 8));
    p.save();
    // The cross keeps its red in any glyph colour.
    p.setPen(pen(kRed));
    p.drawLine(QPointF(14, 14), QPointF(20, 20));
    p.drawLine(QPointF(20, 14), QPointF(14, 20));
    p.restore();
    Q_UNUSED(c);
}

void gFolderNote(QPainter& p, const QColor& c)
{
    gFolder(p, c);
    p.save();
    // Puts the point (13, 12) of the note on (12, 14.5), halfway down the front of the folder,
    // which reaches from y 10 to 19.
    p.translate(12, 14.5);
    p.scale(0.42, 0.42);
    p.translate(-13, -12);
    g_unitStroke /= 0.42;
    gNote(p, c);
    g_unitStroke *= 0.42;
    p.restore();
}

void gCleanNote(QPainter& p, const QColor& c)
{
    p.save();
    // Together these steps shrink the note to 85 percent and move it down by about 3.6 units. Its
    // beam, at y 4.5 on the plain glyph, then starts near 7.5 and leaves the upper left corner to
    // the larger sparkle.
    p.translate(-1.5, 1.5);
    p.scale(0.85, 0.85);
    p.translate(1.5, 2.5);
    gNote(p, c);
    p.restore();
    sparkle(p, QPointF(4.5, 5), 3, c);
    sparkle(p, QPointF(21, 17), 2.4, c);
}

void gDrop(QPainter& p, const QColor& c)
{
    p.drawLine(QPointF(12, 3), QPointF(12, 12));
    arrowHead(p, QPointF(12, 13.5), QPointF(0, 1), 6, c);
    p.drawPolyline(QPolygonF() << QPointF(4, 15) << QPointF(4, 20.5) << QPointF(20, 20.5) << QPointF(20, 15));
}

void gBrokenPicture(QPainter& p, const QColor& c)
{
    p.drawPolyline(QPolygonF() << QPointF(11, 5) << QPointF(3.5, 5) << QPointF(3.5, 19) << QPointF(9, 19));
    p.drawPolyline(QPolygonF() << QPointF(14, 5) << QPointF(20.5, 5) << QPointF(20.5, 19) << QPointF(13, 19));
    // The jagged line runs between the two half frames and ends at the bottom near the open ends
    // of both, so it reads as a tear.
    p.drawPolyline(QPolygonF() << QPointF(11, 5) << QPointF(13, 9) << QPointF(10.5, 12) << QPointF(13, 15)
                               << QPointF(11.5, 19));
    QPainterPath sun;
    sun.addEllipse(QPointF(16.8, 9), 1.5, 1.5);
    fillPath(p, sun, c);
}

// ---- faces

enum class State { Normal, Hover, Down, Disabled };
// The button and icon functions loop over this list and write one file per state. A further state
// needs an entry here, a suffix, and colours in lightFace and solidFace.
const State kStates[] = {State::Normal, State::Hover, State::Down, State::Disabled};

// Supplies the ending of the file name for a state. The normal picture has none, so pause gives
// pause.png, pause_on.png, pause_down.png and pause_disable.png.
QString suffix(State s)
{
    switch (s) {
    case State::Normal: return QString();
    case State::Hover: return QStringLiteral("_on");
    case State::Down: return QStringLiteral("_down");
    case State::Disabled: return QStringLiteral("_disable");
    }
    // Reached only by a value outside the enumeration. The switch has no default case, so a
    // compiler that warns about unhandled enumerators can point out a newly added state.
    return QString();
}

struct FaceColours {
    QColor face, border, glyph;
};

// Light buttons: the face tints on hover, deepens when pressed, greys out when disabled.
FaceColours lightFace(State s, const QColor& glyph)
{
    switch (s) {
    case State::Normal: return {kFace, kBorder, glyph};
    case State::Hover: return {kAccentLight, kAccent, glyph};
    // darker(125) divides the brightness by 1.25, so the pressed glyph has 80 percent of its
    // normal brightness and still stands out on the deeper face.
    case State::Down: return {kAccentPress, kAccentDark, glyph.darker(125)};
    case State::Disabled: return {kDisabledFace, kDisabledBorder, kDisabledInk};
    }
    return {};
}

// Small tiles: the face fills with the accent on hover and press, so the glyph turns white.
FaceColours solidFace(State s)
{
    switch (s) {
    case State::Normal: return {kFace, kBorder, kMuted};
    case State::Hover: return {kAccent, kAccent, kWhite};
    case State::Down: return {kAccentDark, kAccentDark, kWhite};
    case State::Disabled: return {kDisabledFace, kDisabledBorder, kDisabledInk};
    }
    return {};
}

// Draws a filled rounded rectangle with a border of one pixel.
void face(QPainter& p, const QRectF& r, const FaceColours& c, qreal radius = kRadius)
{
    p.save();
    p.setPen(QPen(c.border, 1));
    p.setBrush(c.face);
    // The border is centred on the path, so moving it in by half a pixel puts it on whole pixels
    // and keeps it inside the image. A 132 px wide button has its outline from 0.5 to 131.5.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

// Moves the glyph, not the face, down by one pixel while the button is pressed.
qreal pressShift(State s)
{
    return s == State::Down ? 1.0 : 0.0;
}

// A text-carrying button: face plus a glyph at the left (the texts keep leading blanks for it).
void actionButton(const QString& name, int w, int h, const Glyph& g, const QColor& glyphColour, qreal glyphSize,
                  qreal glyphX)
{
    for (State s : kStates) {
        QImage img = canvas(w, h);
        QPainter p(&img);
        begin(p);
        const FaceColours c = lightFace(s, glyphColour);
        face(p, QRectF(0, 0, w, h), c);
        const qreal d = pressShift(s);
        // Centres the glyph vertically but keeps it at a fixed x. With a height of 43 and a glyph
        // of 17 it starts at y 13, or 14 when pressed.
        drawGlyph(p, QRectF(glyphX, (h - glyphSize) / 2 + d, glyphSize, glyphSize), g, c.glyph);
        p.end();
        save(img, QStringLiteral("res/mac/button/") + name + suffix(s) + QStringLiteral(".png"));
    }
}

// A start-page entry: a card with its picture in the upper part; the text sits at the bottom.
void entryButton(const QString& name, const Glyph& g)
{
    const int w = 205, h = 195;
    for (State s : kStates) {
        QImage img = canvas(w, h);
        QPainter p(&img);
        begin(p);
        const FaceColours c = lightFace(s, kAccent);
        face(p, QRectF(0, 0, w, h), c);
        const qreal d = pressShift(s);
        // A soft disc behind the picture.
        p.setPen(Qt::NoPen);
        // The disc must differ from the face behind it. On hover the face itself turns
        // kAccentLight, so the disc changes to white, otherwise it would vanish.
        p.setBrush(s == State::Disabled ? kDisabledFace.darker(103)
                   : s == State::Normal ? kAccentLight : kWhite);
        // Disc and glyph box share the centre at y 78. The disc ends at 78 + 56 = 134, which
        // leaves about 60 px below it for the text.
        p.drawEllipse(QPointF(w / 2.0, 78 + d), 56, 56);
        drawGlyph(p, QRectF(w / 2.0 - 40, 38 + d, 80, 80), g, c.glyph);
        p.end();
        save(img, QStringLiteral("res/mac/button/") + name + suffix(s) + QStringLiteral(".png"));
    }
}

// Like actionButton, but with the glyph in the middle and the colours of solidFace. No glyph
// colour is passed because solidFace picks it by state.
void tileButton(const QString& name, int w, int h, const Glyph& g, qreal glyphSize)
{
    for (State s : kStates) {
        QImage img = canvas(w, h);
        QPainter p(&img);
        begin(p);
        const FaceColours c = solidFace(s);
        face(p, QRectF(0, 0, w, h), c);
        const qreal d = pressShift(s);
        // For the 32 x 26 tile with an 18 px glyph this starts at (7, 4).
        drawGlyph(p, QRectF((w - glyphSize) / 2, (h - glyphSize) / 2 + d, glyphSize, glyphSize), g, c.glyph);
        p.end();
        save(img, QStringLiteral("res/mac/button/") + name + suffix(s) + QStringLiteral(".png"));
    }
}

// List and toolbar icons (no face): plain glyph; "_on" (selected rows, drawn on the selection
// colour) a white glyph on an accent chip; "_down" (active) a deeper chip; disabled grey.
void listIcon(const QString& name, int size, const Glyph& g, const QColor& normal)
{
    for (State s : kStates) {
        QImage img = canvas(size, size);
        QPainter p(&img);
        begin(p);
        QColor glyph = normal;
        if (s == State::Hover || s == State::Down) {
            p.setPen(Qt::NoPen);
            // The two chips have opposite contrast: hover puts a white glyph on the strong accent,
            // pressed puts a dark glyph on the pale kAccentPress.
            p.setBrush(s == State::Hover ? kAccent : kAccentPress);
            // The radius follows the size here, with 24 px as the reference: a 16 px icon gets 4
            // px, a 24 px icon the full 6 px.
            p.drawRoundedRect(QRectF(0, 0, size, size), kRadius * size / 24.0, kRadius * size / 24.0);
            glyph = s == State::Hover ? kWhite : kAccentDark;
        } else if (s == State::Disabled) {
            glyph = kDisabledInk;
        }
        // The margin keeps the glyph away from the edge of the chip. It also applies without a
        // chip, so the glyph does not change size between states.
        const qreal inset = size * 0.08;
        drawGlyph(p, QRectF(inset, inset, size - 2 * inset, size - 2 * inset), g, glyph);
        p.end();
        save(img, QStringLiteral("res/mac/button/") + name + suffix(s) + QStringLiteral(".png"));
    }
}

// A coloured chip with a glyph: category and page icons.
QImage chip(int size, const QColor& back, const QColor& ink, const Glyph& g)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    begin(p);
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(QRectF(0, 0, size, size), kRadius * size / 24.0, kRadius * size / 24.0);
    // A 24 px chip leaves 2.88 px on each side, so the glyph is drawn in a box of about 18 px.
    const qreal inset = size * 0.12;
    drawGlyph(p, QRectF(inset, inset, size - 2 * inset, size - 2 * inset), g, ink);
    return img;
}

// A round disc with a white glyph. Besides the small list marks it also supplies the failed cover,
// the large tick label and the tick in the last fixing animation.
QImage badge(int size, const QColor& back, const Glyph& g)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    begin(p);
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    // Half a pixel is left free all round so that the smoothed edge is not cut off by the border
    // of the image.
    p.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
    const qreal inset = size * 0.18;
    drawGlyph(p, QRectF(inset, inset, size - 2 * inset, size - 2 * inset), g, kWhite);
    return img;
}

QFont uiFont(qreal px, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // A size in pixels does not depend on the screen resolution, so the text fits its fixed
    // picture. If the font family is not installed, Qt takes another one and the lettering
    // changes.
    f.setPixelSize(qRound(px));
    f.setBold(bold);
    return f;
}

// ---- pictures

void buttons()
{
    // The shared glyph size and left edge of the large buttons: the glyph takes x 10 to 27 and the
    // text has to start after that.
    const qreal g = 17, x = 10;
    actionButton(QStringLiteral("pause"), 132, 43, gPause, kAccent, g, x);
    actionButton(QStringLiteral("continue"), 132, 43, gPlay, kGreen, g, x);
    actionButton(QStringLiteral("fixallbut"), 132, 43, gWand, kAccent, g, x);
    actionButton(QStringLiteral("apply"), 132, 43, gApply, kAccent, g, x);
    actionButton(QStringLiteral("return"), 132, 43, gRetry, kAccent, g, x);
    actionButton(QStringLiteral("scan"), 132, 43, gMagnifier, kAccent, g, x);
    actionButton(QStringLiteral("remove"), 132, 43, gTrash, kRed, g, x);
    actionButton(QStringLiteral("home"), 112, 43, gHome, kAccent, g, x);
    // This button is only 26 px high, so the glyph goes closer to the edge, at x 5, and starts at
    // y 4.
    actionButton(QStringLiteral("removehistory"), 173, 26, gHistory, kAccent, 18, 5);
    tileButton(QStringLiteral("removeoption"), 32, 26, gSliders, 18);

    entryButton(QStringLiteral("cleanitunes"), gCleanNote);
    entryButton(QStringLiteral("musicfolder"), gFolderNote);
    entryButton(QStringLiteral("duplicates"), gCards);
    entryButton(QStringLiteral("loadsaved"), gDocumentUp);

    tileButton(QStringLiteral("setting"), 32, 32, gGear, 22);
    tileButton(QStringLiteral("facebook"), 32, 32, gFacebook, 22);
    tileButton(QStringLiteral("twitter"), 32, 32, gBird, 22);

    // The enlarged cover's close button: a round badge.
    for (State s : kStates) {
        QImage img = canvas(17, 17);
        QPainter p(&img);
        begin(p);
        const QColor back = s == State::Normal ? kMuted : s == State::Hover ? kAccent
                          : s == State::Down ? kAccentDark : kDisabledInk;
        p.setPen(Qt::NoPen);
        p.setBrush(back);
        p.drawEllipse(QRectF(0.5, 0.5, 16, 16));
        // Half of the usual press shift, since a whole pixel would be a large jump on a 17 px
        // picture.
        drawGlyph(p, QRectF(3, 3 + pressShift(s) * 0.5, 11, 11), gCross, kWhite);
        p.end();
        save(img, QStringLiteral("res/mac/button/enlargeclose") + suffix(s) + QStringLiteral(".png"));
    }

    // The tag editor's collapse tab, on the panel's top edge: show opens upwards, hide folds down.
    for (const auto& [name, glyph] : {std::pair{QStringLiteral("infoshow"), Glyph(gChevronUp)},
                                      std::pair{QStringLiteral("infohide"), Glyph(gChevronDown)}}) {
        for (State s : kStates) {
            QImage img = canvas(52, 12);
            QPainter p(&img);
            begin(p);
            const FaceColours c = lightFace(s, kMuted);
            // The path is left open at the bottom. The fill still covers the whole tab, but no
            // border is drawn along the lower edge, where it meets the panel.
            QPainterPath tab;
            tab.moveTo(0.5, 12);
            tab.lineTo(0.5, 4);
            tab.quadTo(0.5, 0.5, 4, 0.5);
            tab.lineTo(48, 0.5);
            tab.quadTo(51.5, 0.5, 51.5, 4);
            tab.lineTo(51.5, 12);
            p.setPen(QPen(c.border, 1));
            p.setBrush(s == State::Normal ? QColor(0xee, 0xee, 0xee) : c.face);
            p.drawPath(tab);
            // The box starts above the image on purpose. The chevron occupies grid rows 9 to 15,
            // which at half scale puts it at y 3.5 to 6.5, near the middle of the 12 px tab.
            drawGlyph(p, QRectF(20, -1 + pressShift(s), 12, 12), glyph, s == State::Normal ? kMuted : c.glyph);
            p.end();
            save(img, QStringLiteral("res/mac/button/") + name + suffix(s) + QStringLiteral(".png"));
        }
    }

    // The tag editor's preview button: a round play button.
    for (State s : kStates) {
        QImage img = canvas(48, 48);
        QPainter p(&img);
        begin(p);
        const QColor back = s == State::Normal ? kAccent : s == State::Hover ? kAccent.lighter(112)
                          : s == State::Down ? kAccentDark : kDisabledFace.darker(108);
        if (s == State::Hover) {
            p.setPen(Qt::NoPen);
            p.setBrush(kAccentLight);
            // The hover halo fills the whole 48 px and the button of 42 px is drawn on it, so a
            // pale ring of 3 px remains visible.
            p.drawEllipse(QRectF(0, 0, 48, 48));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(back);
        p.drawEllipse(QRectF(3, 3, 42, 42));
        drawGlyph(p, QRectF(13, 12 + pressShift(s), 24, 24), gPlay, s == State::Disabled ? kWhite : kWhite);
        p.end();
        save(img, QStringLiteral("res/mac/button/musicplay") + suffix(s) + QStringLiteral(".png"));
    }
    // Its pause face, while the preview plays.
    for (State s : kStates) {
        QImage img = canvas(48, 48);
        QPainter p(&img);
        begin(p);
        const QColor back = s == State::Normal ? kAccent : s == State::Hover ? kAccent.lighter(112)
                          : s == State::Down ? kAccentDark : kDisabledFace.darker(108);
        p.setPen(Qt::NoPen);
        // The halo has to be painted before the button disc, which would otherwise be covered by
        // it.
        if (s == State::Hover) {
            p.setBrush(kAccentLight);
            p.drawEllipse(QRectF(0, 0, 48, 48));
        }
        p.setBrush(back);
        p.drawEllipse(QRectF(3, 3, 42, 42));
        // Centred exactly at (24, 24), while the play triangle above is placed one pixel further
        // right.
        drawGlyph(p, QRectF(12, 12 + pressShift(s), 24, 24), gPause, kWhite);
        p.end();
        save(img, QStringLiteral("res/mac/button/musicpause") + suffix(s) + QStringLiteral(".png"));
    }

    // Icons of the lists and the source picker's toolbar.
    listIcon(QStringLiteral("playing"), 16, gPause, kAccent);
    listIcon(QStringLiteral("play"), 16, gPlay, kAccent);
    listIcon(QStringLiteral("reset"), 16, gUndo, kAccent);
    listIcon(QStringLiteral("open"), 16, gReveal, kMuted);
    listIcon(QStringLiteral("sit"), 24, gLibrary, kAccent);
    listIcon(QStringLiteral("add"), 24, gPlus, kGreen);
    listIcon(QStringLiteral("del"), 24, gMinus, kRed);
}

// Background for cover pictures: a rounded square with a border, to which the callers add a glyph
// with a painter of their own.
QImage artworkFrame(int size, const QColor& back, bool dashed = false)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    begin(p);
    QPen border(kBorder, 1);
    if (dashed) {
        border.setColor(kAccent);
        border.setStyle(Qt::DashLine);
        // Dash lengths count in pen widths. The pen is 1 wide here, so this means 4 px of line and
        // 3 px of gap.
        border.setDashPattern({4, 3});
    }
    p.setPen(border);
    p.setBrush(back);
    p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), kRadius, kRadius);
    return img;
}

// Used both for the separate check box pictures and for the box in the corner of the cover
// placeholders, so the two look alike.
void drawCheckBox(QPainter& p, const QRectF& r, bool checked)
{
    p.save();
    p.setPen(QPen(checked ? kAccent : kBorder.darker(115), 1));
    p.setBrush(checked ? kAccent : kWhite);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    // The tick is scaled by the width of the box. In a 14 x 15 rectangle it therefore takes a 12
    // px square measured from the top.
    if (checked)
        drawGlyph(p, r.adjusted(1, 1, -1, -1), gCheck, kWhite);
    p.restore();
}

void lists()
{
    const QString dir = QStringLiteral("res/mac/list/");
    // Draws the 100 px cover placeholder with its glyph in the middle. The extra step may be
    // empty; if present it paints on top of the glyph with the same painter.
    const auto cover = [&](const QString& name, const QColor& back, const QColor& ink, const Glyph& g,
                           std::function<void(QPainter&)> extra) {
        QImage img = artworkFrame(100, back);
        QPainter p(&img);
        begin(p);
        drawGlyph(p, QRectF(26, 26, 48, 48), g, ink);
        if (extra)
            extra(p);
        p.end();
        save(img, dir + name + QStringLiteral(".png"));
    };
    cover(QStringLiteral("artwork_def"), kAccentLight, kAccent.lighter(130), gDisc, nullptr);
    cover(QStringLiteral("artwork_failed"), QColor(0xf4, 0xf5, 0xf7), kDisabledInk, gNote, [](QPainter& p) {
        p.drawImage(QPointF(70, 70), badge(22, kRed, gCross));
    });
    cover(QStringLiteral("artwork_load"), kFace, kBorder.darker(110), gNote, [](QPainter& p) {
        drawCheckBox(p, QRectF(7, 7, 14, 15), true);
    });
    cover(QStringLiteral("artwork_load_uncheck"), kFace, kBorder.darker(110), gNote, [](QPainter& p) {
        drawCheckBox(p, QRectF(7, 7, 14, 15), false);
    });

    // The overlay label's background: a dark pill in three pieces.
    {
        const int h = 24;
        // Drawn in one go and cut afterwards, so the pieces fit together without a seam. With a
        // radius of 12 on a 24 px square the shape is a full circle.
        QImage whole = canvas(24, h);
        QPainter p(&whole);
        begin(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(kInk.red(), kInk.green(), kInk.blue(), 225));
        p.drawRoundedRect(QRectF(0, 0, 24, h), kRadius * 2, kRadius * 2);
        p.end();
        save(whole.copy(0, 0, 11, h), dir + QStringLiteral("label_bl.png"));
        // The cuts are 11 + 2 + 11 = 24 px. The middle piece is taken from the centre of the
        // circle, where top and bottom are almost flat, so it can be widened without a visible
        // step.
        save(whole.copy(11, 0, 2, h), dir + QStringLiteral("label_bc.png"));
        save(whole.copy(13, 0, 11, h), dir + QStringLiteral("label_br.png"));
    }

    save(badge(16, kGreen, gCheck), dir + QStringLiteral("complete.png"));
    save(badge(16, kRed, gCross), dir + QStringLiteral("failed.png"));

    for (bool checked : {true, false}) {
        QImage img = canvas(14, 15);
        QPainter p(&img);
        begin(p);
        // The box starts at y 1 and leaves an empty row at the top of the 15 px high picture.
        drawCheckBox(p, QRectF(0, 1, 14, 14), checked);
        p.end();
        save(img, dir + (checked ? QStringLiteral("check.png") : QStringLiteral("uncheck.png")));
    }

    // Candidate button of an artwork cell: opens the strip of candidates below it.
    {
        QImage img = canvas(24, 24);
        QPainter p(&img);
        begin(p);
        p.setPen(QPen(kWhite, 1.5));
        p.setBrush(kAccent);
        p.drawEllipse(QRectF(1, 1, 22, 22));
        drawGlyph(p, QRectF(5, 6, 14, 14), gChevronDown, kWhite);
        p.end();
        save(img, dir + QStringLiteral("expand.png"));
    }

    // The candidate strip: a white panel below a pointer mark, in pieces.
    {
        const int h = 156, top = 24, bottom = 150;
        // Draws one part of the strip. A side that joins a neighbour must show no edge, and only a
        // true left or right gives a border there.
        const auto piece = [&](int w, bool left, bool right) {
            QImage img = canvas(w, h);
            QPainter p(&img);
            begin(p);
            p.setPen(QPen(kBorder, 1));
            p.setBrush(kWhite);
            // An inner side is moved 20 px beyond the image, far enough to put the rounded corners
            // and the vertical border out of sight. What remains are the top and bottom lines
            // running straight through.
            const qreal x0 = left ? 0.5 : -20, x1 = right ? w - 0.5 : w + 20;
            p.drawRoundedRect(QRectF(x0, top + 0.5, x1 - x0, bottom - top), kRadius, kRadius);
            return img;
        };
        save(piece(20, true, false), dir + QStringLiteral("expandbg_left.png"));
        save(piece(4, false, false), dir + QStringLiteral("expandbg_center.png"));
        save(piece(40, false, true), dir + QStringLiteral("expandbg_right.png"));
        QImage mark = canvas(36, top + 2);
        QPainter p(&mark);
        begin(p);
        QPolygonF tri;
        // The white triangle reaches one pixel below the panel's top line at y 24.5. Laid over the
        // strip at the same height, it wipes out the line under the pointer and opens it towards
        // the panel.
        tri << QPointF(6, top + 1.5) << QPointF(18, top - 12) << QPointF(30, top + 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawPolygon(tri);
        p.setPen(QPen(kBorder, 1));
        // Only the two slanting sides get a line. Drawing a closed outline would put a border back
        // between pointer and panel.
        p.drawPolyline(QPolygonF() << QPointF(5, top + 0.5) << QPointF(18, top - 12) << QPointF(31, top + 0.5));
        p.end();
        save(mark, dir + QStringLiteral("expandbcl.png"));
    }

    // The category spinner's picture: an open ring that the list rotates.
    {
        QImage img = canvas(16, 16);
        QPainter p(&img);
        begin(p);
        p.setPen(QPen(kAccent, kStroke, Qt::SolidLine, Qt::RoundCap));
        // Starts at twelve o'clock and goes 270 degrees counter-clockwise to three o'clock, so the
        // upper right quarter stays open and makes the rotation visible.
        p.drawArc(QRectF(2, 2, 12, 12), 90 * 16, 270 * 16);
        p.end();
        save(img, dir + QStringLiteral("fixing.png"));
    }

    // Report categories.
    const QString type = dir + QStringLiteral("type/");
    save(chip(24, kAmberLight, kAmber.darker(115), gQuestion), type + QStringLiteral("unrecognized.png"));
    save(chip(24, kAccentLight, kAccent, gPicture), type + QStringLiteral("artwork.png"));
    save(chip(24, kGreenLight, kGreen, gPerson), type + QStringLiteral("artist.png"));
    save(chip(24, kPurpleLight, kPurple, gDisc), type + QStringLiteral("album.png"));
    save(chip(24, kRedLight, kMuted, gMissingFile), type + QStringLiteral("duplicate.png"));
}

QImage appIcon(int size)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    begin(p);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    // The corner radius is a share of the size, not kRadius, so the 80 px and 128 px icons have
    // the same shape.
    const qreal r = size * 0.22;
    p.drawRoundedRect(QRectF(0, 0, size, size), r, r);
    p.setBrush(kAccentDark);
    QPainterPath lower;
    lower.addRoundedRect(QRectF(0, 0, size, size), r, r);
    QPainterPath cut;
    cut.addRect(QRectF(0, size * 0.62, size, size));
    // Intersecting with the rounded square gives the darker lower band the same round corners as
    // the icon. The rectangle is taller than needed, but the intersection cuts off what lies
    // outside.
    p.drawPath(lower.intersected(cut));
    drawGlyph(p, QRectF(size * 0.16, size * 0.18, size * 0.66, size * 0.66), gCleanNote, kWhite);
    return img;
}

void labels()
{
    const QString dir = QStringLiteral("res/mac/label/");
    save(appIcon(80), dir + QStringLiteral("starticon.png"));
    save(appIcon(128), dir + QStringLiteral("icon.png"));

    // The maker's word mark.
    {
        QImage img = canvas(57, 15);
        QPainter p(&img);
        begin(p);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QRectF(1, 4, 7, 7));
        // Text is painted with the pen, so it has to be set again after the dot was drawn without
        // one.
        p.setPen(kInk);
        p.setFont(uiFont(12, true));
        p.drawText(QRectF(10, 0, 47, 15), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("vornik"));
        p.end();
        save(img, dir + QStringLiteral("vorniklogo.png"));
    }

    {
        QImage img = canvas(50, 50);
        QPainter p(&img);
        begin(p);
        drawGlyph(p, QRectF(1, 1, 48, 48), gWarning, kAmber);
        p.end();
        save(img, dir + QStringLiteral("msg_warning.png"));
    }

    {
        QImage img(798, 431, QImage::Format_ARGB32_Premultiplied);
        // The fill sets all pixels at once, so the clearing done by canvas() is not needed. An
        // alpha of 96 out of 255 lets about 62 percent of the page show through.
        img.fill(QColor(0x10, 0x1c, 0x28, 96));
        save(img, dir + QStringLiteral("blackmask.png"));
    }
    save(badge(60, kGreen, gCheck), dir + QStringLiteral("fixallok.png"));

    // Picture-box backgrounds of the run header, one tint per phase.
    const auto tile = [&](const QString& name, const QColor& tint, const Glyph& g, const QColor& ink) {
        QImage img = canvas(89, 89);
        QPainter p(&img);
        begin(p);
        p.setPen(QPen(tint.darker(108), 1));
        p.setBrush(tint);
        p.drawRoundedRect(QRectF(0.5, 0.5, 88, 88), kRadius, kRadius);
        // The plain backgrounds pass nullptr, which becomes an empty function. Calling it would
        // throw, and their ink colour is an invalid QColor that is never used.
        if (g)
            drawGlyph(p, QRectF(20, 20, 49, 49), g, ink);
        p.end();
        save(img, dir + name + QStringLiteral(".png"));
    };
    // The tints are the same as the mattes passed to animation() for the 89 px pictures of these
    // phases. If one is changed, change the other too, or the edges of the moving glyphs will not
    // match the tile.
    tile(QStringLiteral("scanned_bg"), kAccentLight, nullptr, QColor());
    tile(QStringLiteral("fix_bg"), kAmberLight, nullptr, QColor());
    tile(QStringLiteral("fix_end_bg"), kGreenLight, nullptr, QColor());
    tile(QStringLiteral("duplicate_bg"), kPurpleLight, nullptr, QColor());
    tile(QStringLiteral("duplicate"), kPurpleLight, gCards, kPurple);

    // Tag editor pictures, 110 x 110.
    {
        QImage img = artworkFrame(110, QColor(0xf4, 0xf5, 0xf7));
        QPainter p(&img);
        begin(p);
        drawGlyph(p, QRectF(29, 29, 52, 52), gNote, kDisabledInk);
        p.end();
        save(img, dir + QStringLiteral("noartwork.png"));
    }
    // No words in these two: the tag editor writes them in the interface language below the
    // play button, which sits in the middle; the glyph stays above it.
    const auto unworded = [&](const QString& name, bool dashed, const QColor& back, const Glyph& g,
                              const QColor& ink) {
        QImage img = artworkFrame(110, back, dashed);
        QPainter p(&img);
        begin(p);
        // The box ends at y 32, but the lowest line of gDrop at grid 20.5 comes out near y 28. A
        // 48 px button in the middle of 110 px starts at y 31, so the two do not touch.
        drawGlyph(p, QRectF(41, 4, 28, 28), g, ink);
        p.end();
        save(img, dir + name + QStringLiteral(".png"));
    };
    unworded(QStringLiteral("drag_artwork_here"), true, kAccentLight, gDrop, kAccent);
    unworded(QStringLiteral("Failed_load_artwork"), false, QColor(0xf4, 0xf5, 0xf7), gBrokenPicture, kRed);

    // Enlarged cover window.
    {
        QImage img = canvas(376, 376);
        QPainter p(&img);
        begin(p);
        p.setPen(QPen(kBorder, 1));
        p.setBrush(kWhite);
        p.drawRoundedRect(QRectF(0.5, 0.5, 375, 375), kRadius, kRadius);
        p.setPen(QPen(kAccentLight, 1));
        p.setBrush(Qt::NoBrush);
        // The inner frame leaves the same 30.5 px on all sides: 376 - 30.5 - 315 = 30.5.
        p.drawRoundedRect(QRectF(30.5, 30.5, 315, 315), kRadius, kRadius);
        p.end();
        save(img, dir + QStringLiteral("enlarge_bg.png"));
    }

    // Preferences pages.
    save(chip(32, kAccentLight, kAccent, gSliders), dir + QStringLiteral("genera_icon.png"));
    save(chip(32, kAccentLight, kAccent, gGlobe), dir + QStringLiteral("network_icon.png"));
    save(chip(32, kAccentLight, kAccent, gUpdate), dir + QStringLiteral("update_icon.png"));
}

void windowsLabels()
{
    const QString dir = QStringLiteral("res/win/label/");
    {
        QImage img = canvas(16, 16);
        QPainter p(&img);
        begin(p);
        drawGlyph(p, QRectF(0, 0, 16, 16), gFolder, kAccent);
        p.end();
        save(img, dir + QStringLiteral("folder.png"));
    }
    {
        QImage img = canvas(16, 16);
        QPainter p(&img);
        begin(p);
        drawGlyph(p, QRectF(0, 0, 16, 16), gNote, kAccent);
        p.end();
        save(img, dir + QStringLiteral("music.png"));
    }
    // The empty source list: an invitation to drop music and folders.
    {
        const int w = 360, h = 280;
        QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
        // Unlike most pictures here this one has a solid white background and no transparent
        // corners.
        img.fill(kWhite);
        QPainter p(&img);
        begin(p);
        QPen dash(kBorder, 2, Qt::DashLine, Qt::RoundCap);
        // With a pen 2 px wide these are dashes and gaps of 8 px. The round caps lengthen the
        // dashes by 1 px at both ends and shorten the gaps to match.
        dash.setDashPattern({4, 4});
        p.setPen(dash);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(14, 14, w - 28, h - 28), kRadius * 2, kRadius * 2);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccentLight);
        p.drawEllipse(QPointF(w / 2.0, h / 2.0), 70, 70);
        // The folder takes x 128 to 188 and y 80 to 140, the arrow with its tray x 178 to 230 and
        // y 134 to 186. They stand diagonally on the disc and their boxes overlap only at one
        // corner.
        drawGlyph(p, QRectF(w / 2.0 - 52, h / 2.0 - 60, 60, 60), gFolderNote, kAccent);
        drawGlyph(p, QRectF(w / 2.0 - 2, h / 2.0 - 6, 52, 52), gDrop, kAccent);
        p.end();
        save(img, dir + QStringLiteral("dragmusic.png"));
    }
}

// ---- animations

using Scene = std::function<void(QPainter&, qreal t)>;   // t in [0, 1), one loop

// Calls the scene once per frame on a fresh transparent image, collects the frames with the same
// delay and writes them as one GIF. With 32 frames of 50 ms a loop lasts 1.6 seconds.
void animation(const QString& rel, int size, int frames, int delayMs, const QColor& matte, const Scene& scene)
{
    QList<art::GifFrame> list;
    for (int i = 0; i < frames; ++i) {
        QImage img = canvas(size, size);
        QPainter p(&img);
        begin(p);
        // The last frame has t = (frames - 1) / frames and never 1. A scene that looks the same at
        // 0 and 1 therefore loops without showing one position twice.
        scene(p, i / qreal(frames));
        // Painting must end before the image goes into the list, because Qt makes a full copy of
        // an image that is still being painted on instead of sharing it.
        p.end();
        list.append({img, delayMs});
    }
    const QString path = g_root + QLatin1Char('/') + rel;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Same rule as in save(): a failure ends the program, and the path is recorded after the file
    // exists.
    if (!art::writeGif(path, list, matte))
        qFatal("cannot write %s", qPrintable(path));
    g_written << rel;
}

// One frame of a busy ring: a full circle as track and a 100 degree arc on it, turned by t.
void ringSpinner(QPainter& p, qreal size, qreal t, const QColor& track, const QColor& arc, qreal width)
{
    // Half the stroke lies outside the ellipse, so the margin is that half plus one pixel. For a
    // width of 3 it is 2.5 px.
    const qreal m = width / 2 + 1;
    const QRectF r(m, m, size - 2 * m, size - 2 * m);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(track, width, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(r);
    p.setPen(QPen(arc, width, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles counter-clockwise, so subtracting t makes the arc turn clockwise. At t = 0
    // its leading end is at twelve o'clock, at t = 0.25 at three o'clock.
    p.drawArc(r, int((90 - t * 360) * 16), 100 * 16);
}

void animations()
{
    const QString dir = QStringLiteral("res/mac/gif/");

    // Loading: a magnifier circles a note.
    animation(dir + QStringLiteral("scanning.gif"), 89, 32, 50, kAccentLight, [](QPainter& p, qreal t) {
        drawGlyph(p, QRectF(24, 24, 41, 41), gNote, kAccent.lighter(135));
        const qreal a = t * 2 * M_PI;
        // The lens moves on a circle of 13 px round the centre of the 89 px tile. As y points
        // down, a growing angle moves it clockwise.
        const QPointF c(44.5 + 13 * std::cos(a), 44.5 + 13 * std::sin(a));
        drawGlyph(p, QRectF(c.x() - 19, c.y() - 19, 38, 38), gMagnifier, kAccent);
    });
    // Preparing the report: bars rise and fall in a wave.
    animation(dir + QStringLiteral("scanned.gif"), 89, 32, 50, kAccentLight, [](QPainter& p, qreal t) {
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            // Each bar lags 0.18 of a loop behind the one to its left, which makes the wave travel
            // to the right. The sine repeats after one loop, so there is no jump at the end.
            const qreal phase = 2 * M_PI * (t - i * 0.18);
            // The height swings between 18 and 40 px. The rectangle below is measured up from y
            // 66, so the feet of the bars stay still.
            const qreal h = 18 + 22 * (0.5 + 0.5 * std::sin(phase));
            p.setBrush(i % 2 ? kAccent : kAccent.lighter(125));
            p.drawRoundedRect(QRectF(19 + i * 14, 66 - h, 10, h), 3, 3);
        }
        p.setPen(QPen(kAccentDark, kStroke, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(15, 68.5), QPointF(74, 68.5));
    });
    // Duplicate scan: the front copy slides off the back one and returns.
    animation(dir + QStringLiteral("duplicate.gif"), 89, 32, 50, kPurpleLight, [](QPainter& p, qreal t) {
        const qreal dx = 7 * std::sin(2 * M_PI * t);
        p.save();
        // The back card moves half as far in the opposite direction. At t = 0.25 it is 3.5 px to
        // the left while the front card is 7 px to the right.
        p.translate(-dx / 2, 0);
        drawGlyph(p, QRectF(18, 18, 53, 53), gCardBack, kPurple.lighter(130));
        p.restore();
        p.save();
        p.translate(dx, 0);
        drawGlyph(p, QRectF(18, 18, 53, 53), gCardFront, kPurple);
        p.restore();
    });
    // Fixing: a gear turns by one tooth per loop while the wand sparkles.
    animation(dir + QStringLiteral("fix.gif"), 89, 24, 50, kAmberLight, [](QPainter& p, qreal t) {
        p.save();
        p.translate(44.5, 44.5);
        // The gear has eight teeth and looks the same after 45 degrees, so turning by just one
        // tooth closes the loop. The translations around this line make it turn about the centre
        // of the tile.
        p.rotate(t * 45);
        p.translate(-44.5, -44.5);
        drawGlyph(p, QRectF(17, 17, 55, 55), gGear, kAmber.darker(112));
        p.restore();
        // Is 1 at the start of the loop and 0 in the middle, so the star shrinks from a radius of
        // 8 px to 5 px and grows again.
        const qreal glow = 0.5 + 0.5 * std::cos(2 * M_PI * t);
        {
            // The same curves as in sparkle(), but in pixels and without an outline, as this is
            // drawn outside drawGlyph and has no grid stroke to follow.
            QPainterPath s;
            const QPointF c(68, 20);
            const qreal r = 5 + 3 * glow;
            s.moveTo(c.x(), c.y() - r);
            s.quadTo(c.x(), c.y(), c.x() + r, c.y());
            s.quadTo(c.x(), c.y(), c.x(), c.y() + r);
            s.quadTo(c.x(), c.y(), c.x() - r, c.y());
            s.quadTo(c.x(), c.y(), c.x(), c.y() - r);
            p.setPen(Qt::NoPen);
            p.setBrush(kAmber);
            p.drawPath(s);
        }
    });
    // Fixing done: the tick stays, a ring pulses out from it (the first frame is the tick alone).
    animation(dir + QStringLiteral("fix_end.gif"), 89, 30, 50, kGreenLight, [](QPainter& p, qreal t) {
        // The ring fades into the tile's tint (GIF has no partial transparency).
        if (t > 0) {
            // Starts just outside the tick, whose radius is about 22 px, and reaches 40.4 px in
            // the last of 30 frames. With half the 3 px line added it still fits the 44.5 px
            // available.
            const qreal r = 23 + 18 * t;
            // Goes in a straight line from the first value to the second as t grows, so the ring
            // has almost the colour of the tile when it disappears.
            const auto mix = [t](int a, int b) { return int(a + (b - a) * t); };
            const QColor ring(mix(kGreen.red(), kGreenLight.red()), mix(kGreen.green(), kGreenLight.green()),
                              mix(kGreen.blue(), kGreenLight.blue()));
            p.setPen(QPen(ring, kStroke * 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(44.5, 44.5), r, r);
        }
        // Painted last, so the tick stays whole while the ring leaves from behind it.
        p.drawImage(QPointF(22.5, 22.5), badge(44, kGreen, gCheck));
    });
    // Busy overlay: twelve dots chase round, on the darkened page.
    const QColor dimmed(0xa3, 0xa8, 0xae);   // the page under the overlay's mask
    animation(dir + QStringLiteral("bigloading.gif"), 60, 12, 80, dimmed, [dimmed](QPainter& p, qreal t) {
        // Frame i has t = i / 12, and multiplying back may give a value slightly below i. Rounding
        // keeps the conversion to int from losing a step.
        const int head = int(std::round(t * 12)) % 12;
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 12; ++i) {
            // The quarter turn puts dot 0 at twelve o'clock.
            const qreal a = 2 * M_PI * i / 12 - M_PI / 2;
            // Counts how many places a dot is behind the head. Adding 12 keeps the remainder from
            // being negative: with the head at 0, dot 11 gives (0 - 11 + 12) % 12 = 1.
            const int behind = (head - i + 12) % 12;
            // The head is pure white. From nine places back the mix stays at 0.7, so the red part
            // ends at 255 - 92 * 0.7, about 190, and the tail never quite disappears.
            const qreal k = std::min(1.0, behind / 9.0) * 0.7;   // the tail fades towards the page
            const QColor c(int(255 + (dimmed.red() - 255) * k), int(255 + (dimmed.green() - 255) * k),
                           int(255 + (dimmed.blue() - 255) * k));
            p.setBrush(c);
            // The dots also shrink, from 4.4 px at the head to 3 px from the sixth place back.
            const qreal radius = 4.4 - 1.4 * std::min(1.0, behind / 6.0);
            p.drawEllipse(QPointF(30 + 21 * std::cos(a), 30 + 21 * std::sin(a)), radius, radius);
        }
    });
    // Artwork being fetched and list rows being identified: a turning arc.
    animation(dir + QStringLiteral("artwork_run.gif"), 32, 12, 60, kAccentLight, [](QPainter& p, qreal t) {
        ringSpinner(p, 32, t, kAccentPress, kAccent, 3);
    });
    animation(QStringLiteral("res/mac/list/samllloading.gif"), 16, 12, 60, kWhite, [](QPainter& p, qreal t) {
        ringSpinner(p, 16, t, kAccentLight.darker(106), kAccent, kStroke);
    });
}

void writeManifest()
{
    // Sorting makes the manifest independent of the order in which the pictures are drawn, so
    // moving code around does not change the file.
    g_written.sort();
    QFile f(g_root + QStringLiteral("/images.cmake"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        qFatal("cannot write images.cmake");
    // Declared after the file, so it is destroyed first and flushes its buffer while the file is
    // still open.
    QTextStream out(&f);
    out << "# Written by tools/make-art.sh: every picture of the resource module.\n";
    out << "set(MELODRIX_IMAGES\n";
    for (const QString& rel : g_written)
        out << "  " << rel << "\n";
    out << ")\n";
}

} // namespace

int main(int argc, char** argv)
{
    // The platform plugin is chosen when the application object is created, so this has to come
    // first. The offscreen plugin allows drawing on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // QGuiApplication removes the options it knows from argc and argv, so this check counts what
    // is left.
    if (argc != 2) {
        fprintf(stderr, "usage: make-art <resources folder>\n");
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    // Empties both folders so that pictures no longer drawn do not linger from an earlier run.
    // Anything placed in res/mac or res/win by hand is deleted as well.
    QDir(g_root + QStringLiteral("/res/mac")).removeRecursively();
    QDir(g_root + QStringLiteral("/res/win")).removeRecursively();
    // The five drawing functions do not depend on each other and may run in any order.
    // writeManifest has to follow them all, because it lists what they have recorded.
    buttons();
    lists();
    labels();
    windowsLabels();
    animations();
    writeManifest();
    // The type returned by size() differs between Qt versions, so the cast makes it match the
    // format.
    printf("%lld pictures written\n", static_cast<long long>(g_written.size()));
    return 0;
}

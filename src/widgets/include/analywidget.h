// CAnalyWidget: the overlay the main window lays over its page stack while a run phase works: a
// darkening mask with, in its middle, the loading animation (working) or the done picture.
//
// Thread: GUI thread. Owns its label, mask, animation and picture (the mask and the picture are
// decoded when first drawn: a window that never shows the overlay never pays for them); the
// covered widget is not owned.
#pragma once

#include <QColor>
#include <QWidget>

class QImage;
class QLabel;
class QMovie;
class QPixmap;

class CAnalyWidget : public QWidget {
public:
    // covered: the widget whose rectangle the overlay takes (a sibling under parent).
    CAnalyWidget(QWidget* covered, QWidget* parent);
    ~CAnalyWidget() override;

    // true: working (animation from its start); false: done (the done picture). Either way the
    // overlay takes the covered widget's rectangle and shows.
    void SetFash(bool working);
    void Start();
    void Stop();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Paints the mask picture over the whole overlay.
    void PaintMask(QPainter& painter);
    const QPixmap& Done();

    QWidget* m_pCovered;
    QLabel* m_pLabel;
    QImage* m_pMask = nullptr;   // kept only when the picture is not of one colour
    QColor m_maskColour;         // the picture's one colour, once read
    QMovie* m_pMovie;
    QPixmap* m_pDone = nullptr;
};

// Answers the next modal window that opens (a message box, a count-down question) from inside
// its own event loop: what a user would do, without a display.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace melodrix::test {

// Every 10 ms until a modal window shows: act(window) once, then stop.
inline void AnswerNextModal(std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}

} // namespace melodrix::test

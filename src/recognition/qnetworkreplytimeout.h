// CNetworkReplyTimeout: aborts a network reply that is still running after a given time.
//
// The guard is a child of the reply, so it goes away with it (and with it any pending timer).
// An aborted reply finishes with an error, normally without an HTTP status, and reaches its
// manager's finished slot like any other reply.
//
// Thread: the reply's thread; the timer runs on that thread's event loop.
#pragma once

#include <QObject>

class QNetworkReply;

class CNetworkReplyTimeout : public QObject {
    Q_OBJECT
public:
    // A reply that has already finished gets no timer. The reply must not be null.
    CNetworkReplyTimeout(QNetworkReply* reply, int milliseconds);

signals:
    void timeout();

private slots:
    void onTimeout();
};

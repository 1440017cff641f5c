// CACRrecognize: identifies one music file online.
//
// recognizeByFile takes a 12-second excerpt of the file (platform/acrextract), sends a signed
// identify request to the recognition service, reads title, album, artist, release date, genre
// and duration from the answer and, when the answer names a Spotify track, fetches an album
// image through the music web API (client-credentials token, track, image). The outcome is
// reported exactly once per identification: signalGetResult with the result map, then
// signalFinished. A result whose "message" is "Success" counts as identified.
//
// Result map keys: "identify" (int, the caller's id), "title", "album", "artist",
// "releaseDate", "genre", "message" (text), "duration" (int, seconds), "imageBuffer" (bytes),
// "networkError" (int, 0 none).
//
// Services come from services.conf (melodrix::ServicesConfig):
//   [recognition] host (name[:port]), access_key, access_secret
//   [webapi]      client_id, client_secret, accounts_url, api_url (https; defaults: Spotify's)
//   [tls]         ca_file (an extra CA, for tests)
// Every request is HTTPS with the peer verified. Without the recognition values the call
// answers at once with notConfiguredMessage(); without the web API client values the result
// comes without an image. Keys, secrets, the token and the Authorization header never reach
// the debug stream.
//
// Thread: the constructing thread only; its event loop must run until signalFinished. A
// recognizer serves one recognizeByFile call; the caller destroys it after the result, also
// from inside a slot connected to signalGetResult or signalFinished (signalFinished is then not
// emitted). Destroyed earlier, it aborts its requests still running.
//
// Connections: by default each request has a network manager of its own, so every
// identification opens new TCP and TLS connections. A caller that identifies file after file on
// one thread hands its own manager to setNetwork: the manager keeps its verified connections
// open and the recognizers after the first reuse them.
#pragma once

#include "ServicesConfig.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QNetworkProxy>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>
#include <QVariant>

class QNetworkAccessManager;
class QNetworkReply;

class CACRrecognize : public QObject {
    Q_OBJECT
public:
    // Reads services.conf from the application-data folder.
    CACRrecognize();
    explicit CACRrecognize(const melodrix::ServicesConfig& config);
    ~CACRrecognize() override;

    // 0: the request has been sent and the result follows on this thread's event loop.
    // -1: empty path, unreadable file or services not configured; the result has already been
    // emitted when the call returns.
    int recognizeByFile(const QString& path, int id);
    // The same with the excerpt already made by excerptOf(path) (for instance while an earlier
    // request waited): the request and the result are those of recognizeByFile(path, id).
    int recognizeByFile(const QString& path, int id, const QByteArray& excerpt);
    // The 12-second excerpt an identification of path sends (empty when nothing decodes).
    // Any thread; it blocks while the file is decoded.
    static QByteArray excerptOf(const QString& path);

    // Every request from the next recognizeByFile on goes through manager (not owned; it lives
    // on this thread and outlives the recognizer). The proxy of setProxy is set on it. The
    // peer is verified on every new connection with this recognizer's TLS settings; the
    // manager must therefore serve only recognizers of one services configuration.
    void setNetwork(QNetworkAccessManager* manager);

    // The user's proxy for every request made after the call. Default: no proxy (environment
    // proxies do not apply).
    void setProxy(const QNetworkProxy& proxy);
    // Reply time-outs in milliseconds: the identify request (5000) and each web API or image
    // request (10000).
    void setTimeouts(int identifyMs, int webApiMs);

    static QString notConfiguredMessage();
    // True when the configuration names the recognition host, access key and secret (a caller
    // that identifies many files checks once instead of per file).
    static bool isConfigured(const melodrix::ServicesConfig& config);

signals:
    void signalGetResult(QMap<QString, QVariant> result);
    void signalFinished();
    // The identify request has been sent whole and only its answer is awaited: the thread may
    // do other work for a while without holding up the upload or the TLS handshake. At most
    // once per identification; receivers must not destroy the recognizer here.
    void signalSent();

public slots:
    void slotNetworkReply(QNetworkReply* reply);
    void slotSpotifyReply(QNetworkReply* reply);
    void slotImageReply(QNetworkReply* reply);

private:
    enum class WebStep { None, Token, Track };

    void init(const melodrix::ServicesConfig& config);
    void clear();
    void replyFinished();
    static QString uncodeBase64(const QByteArray& base64);
    static QByteArray encodeBase64(const QString& text);
    static QByteArray EncryptByHMACSHA1(const QByteArray& data, const QByteArray& key);
    static QByteArray CreateFingerprintByFile(const QString& path, int start, int seconds,
                                              bool dbFingerprint);
    int recognize(const QString& path, int id, const QByteArray* excerpt);
    void keepReply(QNetworkReply* reply);
    void postHttp(const QString& url, const QMap<QString, QVariant>& form);
    void printReply(QNetworkReply* reply, const QString& label);
    void handleNetworkReply(QNetworkReply* reply);
    void qJsonTraversalAllMember(const QMap<QString, QVariant>& node);
    void handleSpotifyReply(QNetworkReply* reply);
    void handleImageReply(QNetworkReply* reply);

    QNetworkAccessManager* newManager();
    QNetworkReply* guard(QNetworkReply* reply, int milliseconds, qint64 maxBytes);
    void requestToken();
    void requestTrack(const QString& token);
    void requestImage();
    bool recognitionConfigured() const;
    bool webApiConfigured() const;

    QPointer<QNetworkAccessManager> m_manager;   // carries the identify request
    QPointer<QNetworkAccessManager> m_network;   // the caller's, for every request; not owned
    QList<QPointer<QNetworkReply>> m_replies;    // every reply of this recognizer
    bool m_sent = false;
    QString m_filePath;
    QString m_title;
    QString m_album;
    QString m_artist;
    QString m_releaseDate;
    QString m_genre;
    int m_duration = 0;
    QByteArray m_imageBytes;
    int m_networkError = 0;
    QString m_message;
    QMap<QString, QVariant> m_resultMap;
    QString m_trackId;
    QString m_imageAddress;
    // Service values, held as Base64 text and decoded at each use.
    QByteArray m_host;
    QByteArray m_accessKey;
    QByteArray m_accessSecret;
    QByteArray m_clientId;
    QByteArray m_clientSecret;

    QUrl m_accountsUrl;
    QUrl m_apiUrl;
    QSslConfiguration m_ssl;
    QNetworkProxy m_proxy{QNetworkProxy::NoProxy};
    int m_identifyTimeoutMs = 5000;
    int m_webTimeoutMs = 10000;
    WebStep m_webStep = WebStep::None;
    bool m_emitted = false;
    QList<QPointer<QNetworkAccessManager>> m_managers;   // every manager still alive
    // The manager whose finished signal is being handled: a receiver may destroy the
    // recognizer from inside that signal, so this one is left to its pending deleteLater.
    QPointer<QNetworkAccessManager> m_delivering;
};

// The recognition service, the accounts service, the web API and the image host as one
// loopback HTTPS server for Fix All tests and the benchmark, with services.conf written the way
// a user writes it (test CA under [tls]).
#pragma once

#include "HttpsTestServer.h"
#include "ServicesConfig.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace melodrix::test {

// What the server says next. The values are read when a request is answered, so a test can change
// them between requests. The defaults describe a match with a picture that decodes.
struct FixAllAnswer {
    QString message = QStringLiteral("Success");
    QString title = QStringLiteral("Served Title");
    QString artist = QStringLiteral("Served Artist");
    QString album = QStringLiteral("Served Album");
    QString genre = QStringLiteral("Served Genre");
    QString releaseDate = QStringLiteral("1999-12-31");
    bool image = true;            // the track names an album picture
    bool imageDecodes = true;     // the picture's bytes are a JPEG
    int delayMs = 0;              // every identify answer comes this late
    bool stall = false;           // the identify request is never answered
    int failFirst = 0;            // the first n identify requests get "No result"
};

// Encodes a small plain picture in memory, so the tests need no image file. At 48 by 40 it is not
// square, which keeps width and height distinguishable.
inline QByteArray servedJpeg()
{
    QImage image(48, 40, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// Call start first, then writeConfig, because the port is known only once the server listens. The
// handler holds this, so the object must stay where it is while the server lives.
class FixAllServer {
public:
    bool start(const TestPki& pki)
    {
        m_pki = pki;
        server = std::make_unique<HttpsTestServer>(pki.serverCert, pki.serverKey);
        // On failure the handler stays unset, and the caller should not go on to writeConfig.
        if (!server->listen())
            return false;
        server->handler = [this](const HttpRequest& r) { return route(r); };
        return true;
    }

    // Overwrites the file at the default path, so a test needs its own home folder. Passing false
    // leaves out the recognition section and so gives a set-up without that service.
    void writeConfig(bool recognition = true) const
    {
        const QString path = ServicesConfig::defaultPath();
        // A fresh home may not have the folder yet, and opening the file would not create it.
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QByteArray port = QByteArray::number(server->port());
        QByteArray text;
        if (recognition)
            text += "[recognition]\nhost=127.0.0.1:" + port
                    + "\naccess_key=key\naccess_secret=secret\n";
        // Both services share one port and differ by the prefixes /accounts and /web, which
        // route() matches on.
        text += "[webapi]\nclient_id=id\nclient_secret=secret\naccounts_url=https://127.0.0.1:"
                + port + "/accounts\napi_url=https://127.0.0.1:" + port + "/web\n";
        // Names the test CA, so that the client can verify the server's certificate.
        text += "[tls]\nca_file=" + m_pki.caCert.toUtf8() + "\n";
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(text);
        f.close();
        // The file holds keys, so it is left readable and writable by its owner alone.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Counts the requests the server recorded, not m_iServed, which does not move for a stalled
    // request.
    int identifyCount() const
    {
        int n = 0;
        for (const HttpRequest& r : server->requests)
            n += r.path == "/v1/identify" ? 1 : 0;
        return n;
    }

    FixAllAnswer answer;
    std::unique_ptr<HttpsTestServer> server;

private:
    // Serves the chain a lookup follows: the identify answer names a track, the token allows
    // asking for it, the track answer gives a picture address, and that address comes back here
    // under /img/. Other paths get 404.
    HttpResponse route(const HttpRequest& r) const
    {
        HttpResponse out;
        if (r.path == "/v1/identify") {
            // Returns before identifyBody(), so a stalled request does not use up one of the
            // failFirst answers.
            if (answer.stall) {
                out.action = HttpResponse::Action::Stall;
                return out;
            }
            out.delayMs = answer.delayMs;
            out.body = identifyBody();
        } else if (r.path == "/accounts/api/token") {
            out.body = "{\"access_token\":\"T\",\"token_type\":\"Bearer\",\"expires_in\":3600}";
        } else if (r.path.startsWith("/web/v1/tracks/")) {
            // Points back at this server with its current port, so the picture is fetched from
            // loopback too. The stated 300 by 300 is not the size of the picture served.
            const QString image = QStringLiteral("https://127.0.0.1:")
                                  + QString::number(server->port()) + QStringLiteral("/img/1");
            const QJsonObject images{{QStringLiteral("height"), 300}, {QStringLiteral("width"), 300},
                                     {QStringLiteral("url"), image}};
            out.body = QJsonDocument(QJsonObject{{QStringLiteral("album"),
                                                  QJsonObject{{QStringLiteral("images"),
                                                               QJsonArray{images}}}}})
                           .toJson(QJsonDocument::Compact);
        } else if (r.path.startsWith("/img/")) {
            // The type says JPEG even when the bytes are not one, so the failure shows up in
            // decoding and not in the headers.
            out.contentType = "image/jpeg";
            out.body = answer.imageDecodes ? servedJpeg() : QByteArray("not a picture at all");
        } else {
            out.status = 404;
        }
        return out;
    }

    QByteArray identifyBody() const
    {
        // With failFirst at 2, the counts 0 and 1 give "No result" and the third request gets
        // answer.message. The count is never reset, so raising failFirst later still counts from
        // the first answer.
        const QString message = m_iServed++ < answer.failFirst ? QStringLiteral("No result")
                                                               : answer.message;
        QJsonObject music{{QStringLiteral("title"), answer.title},
                          {QStringLiteral("album"),
                           QJsonObject{{QStringLiteral("name"), answer.album}}},
                          {QStringLiteral("artists"),
                           QJsonArray{QJsonObject{{QStringLiteral("name"), answer.artist}}}},
                          {QStringLiteral("genres"),
                           QJsonArray{QJsonObject{{QStringLiteral("name"), answer.genre}}}},
                          {QStringLiteral("release_date"), answer.releaseDate},
                          {QStringLiteral("duration_ms"), 3000},
                          {QStringLiteral("score"), 100}};
        // Without this block the answer has no track id, so there is nothing to look a picture up
        // by.
        if (answer.image)
            music.insert(QStringLiteral("external_metadata"),
                         QJsonObject{{QStringLiteral("spotify"),
                                      QJsonObject{{QStringLiteral("track"),
                                                   QJsonObject{{QStringLiteral("id"),
                                                                QStringLiteral("4uLU6hMCjMI75M1A2tKUQC")}}}}}});
        // The code stays 0 and the music entry stays in the body whatever the message is, so a
        // miss can be told only by msg.
        const QJsonObject top{
            {QStringLiteral("status"), QJsonObject{{QStringLiteral("msg"), message},
                                                   {QStringLiteral("code"), 0}}},
            {QStringLiteral("metadata"), QJsonObject{{QStringLiteral("music"), QJsonArray{music}}}}};
        return QJsonDocument(top).toJson(QJsonDocument::Compact);
    }

    TestPki m_pki;
    // Mutable because route() and identifyBody() are const but must count.
    mutable int m_iServed = 0;   // identify answers given (the handler runs on the test's thread)
};

} // namespace melodrix::test

// The recognition service's answer: the JSON reader and the recognizer's walk over the answer,
// driven through its reply slot with a canned reply (nothing goes to the network: without a
// configured music web API the walk ends in the result).
#include "FuzzSupport.h"

#include "ACRrecognize.h"
#include "ServicesConfig.h"
#include "qtjson.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cstring>

namespace {

class CannedReply final : public QNetworkReply {
public:
    explicit CannedReply(QByteArray body) : m_body(std::move(body))
    {
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
        setOperation(QNetworkAccessManager::PostOperation);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setFinished(true);
    }
    void abort() override {}
    qint64 bytesAvailable() const override { return m_body.size() - m_pos; }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        const qint64 n = qMin(max, m_body.size() - m_pos);
        if (n <= 0)
            return -1;
        std::memcpy(data, m_body.constData() + m_pos, static_cast<size_t>(n));
        m_pos += n;
        return n;
    }

private:
    QByteArray m_body;
    qint64 m_pos = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    melodrix::fuzz::setUpProcess();
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    bool ok = false;
    (void)QtJson::parse(body, &ok);
    {
        static const melodrix::ServicesConfig config = melodrix::ServicesConfig::load();
        CACRrecognize recognizer(config);
        int results = 0;
        QObject::connect(&recognizer, &CACRrecognize::signalGetResult,
                         [&results](const QMap<QString, QVariant>&) { ++results; });
        recognizer.slotNetworkReply(new CannedReply(body));
        if (results != 1)
            __builtin_trap();   // exactly one result per answer
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

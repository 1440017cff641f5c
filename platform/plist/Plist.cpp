/*
 * Converts XML property lists to and from QVariant trees: dictionaries become QVariantMap, arrays
 * QVariantList, and leaves the matching Qt types. Reading goes through parse, where a Reader
 * descends the document recursively and returns an invalid QVariant on failure; writing goes
 * through serialize and writeValue, where an empty byte array means failure. readFile and
 * writeFile add the disk, and settingsFormat offers the same conversion to QSettings, with its
 * slash-separated keys folded into nested dictionaries. Both directions stop beyond the same
 * nesting depth.
 */
#include "Plist.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <mutex>

namespace melodrix::plist {
namespace {

// Recursive-descent reader for one document. Its methods share the stream position: value() is
// entered on a start element and must leave on the matching end element, so that the next end
// element seen by dict() or array() is their own. Errors do not unwind by themselves; fail() sets
// m_failed, the loops test it, and document() drops whatever was built.
class Reader {
public:
    explicit Reader(const QByteArray& xml) : m_xml(xml)
    {
        // Internal DTD entities are the only ones QXmlStreamReader expands; keep them small.
        m_xml.setEntityExpansionLimit(1024);
    }

    QVariant document(QString* error)
    {
        QVariant result;
        if (nextElement() && m_xml.name() == QLatin1String("plist")) {
            if (nextElement())
                result = value(0);
            else
                fail(QStringLiteral("empty plist"));
        } else if (!m_failed) {
            fail(QStringLiteral("no <plist> root element"));
        }
        if (!m_failed) {
            // Only the closing tags may follow the top value.
            while (!m_xml.atEnd()) {
                m_xml.readNext();
                if (m_xml.isStartElement()) {
                    fail(QStringLiteral("more than one top value"));
                    break;
                }
            }
            if (m_xml.hasError())
                fail(m_xml.errorString());
        }
        if (m_failed) {
            if (error)
                *error = m_error;
            return {};
        }
        return result;
    }

private:
    // Advances to the next start element; false at an end element or the end of the document.
    bool nextElement()
    {
        while (!m_xml.atEnd()) {
            const auto t = m_xml.readNext();
            if (t == QXmlStreamReader::StartElement)
                return true;
            if (t == QXmlStreamReader::EndElement)
                return false;
            if (t == QXmlStreamReader::Characters && !m_xml.isWhitespace()) {
                fail(QStringLiteral("text outside of a value"));
                return false;
            }
            if (t == QXmlStreamReader::DTD && !m_xml.entityDeclarations().isEmpty()) {
                // Property lists declare no entities; refusing them keeps expansion out.
                fail(QStringLiteral("entity declarations"));
                return false;
            }
            if (t == QXmlStreamReader::EntityReference) {
                fail(QStringLiteral("unresolved entity"));
                return false;
            }
        }
        if (m_xml.hasError())
            fail(m_xml.errorString());
        return false;
    }

    // Reads the value whose start element is current; leaves the reader on its end element.
    QVariant value(int depth)
    {
        // The top value has depth 0. The limit bounds the recursion, and so the stack a deeply
        // nested document can use.
        if (depth > 256) {
            fail(QStringLiteral("nesting too deep"));
            return {};
        }
        const QStringView n = m_xml.name();
        if (n == QLatin1String("dict"))
            return dict(depth);
        if (n == QLatin1String("array"))
            return array(depth);
        if (n == QLatin1String("true") || n == QLatin1String("false")) {
            // Decided before text() moves the reader, since n is a view of the reader's current
            // name.
            const bool b = n == QLatin1String("true");
            // text() is needed even for an empty element, as it moves the reader to the end tag.
            if (!text().isEmpty())
                fail(QStringLiteral("text inside a boolean"));
            return b;
        }
        if (n == QLatin1String("string")) {
            const QString t = text();
            return t.isNull() ? QStringLiteral("") : t;   // an empty value is still a value
        }
        if (n == QLatin1String("integer")) {
            bool ok = false;
            const QString t = text().trimmed();
            const qlonglong v = t.toLongLong(&ok, 10);
            if (ok)
                return v;
            // Only values above the signed range succeed here: 9223372036854775808 fails as
            // qlonglong and is kept as qulonglong.
            const qulonglong u = t.toULongLong(&ok, 10);
            if (ok)
                return u;
            fail(QStringLiteral("bad integer"));
            return {};
        }
        if (n == QLatin1String("real")) {
            bool ok = false;
            const double d = text().trimmed().toDouble(&ok);
            if (!ok)
                fail(QStringLiteral("bad real"));
            return d;
        }
        if (n == QLatin1String("date")) {
            QDateTime dt = QDateTime::fromString(text().trimmed(), Qt::ISODate);
            if (!dt.isValid())
                fail(QStringLiteral("bad date"));
            // Normalised to UTC, so 05:04:05+02:00 is kept as 03:04:05.
            return dt.toUTC();
        }
        if (n == QLatin1String("data")) {
            // Base64 is commonly wrapped and indented in these documents, and the strict decoding
            // below would reject the white space.
            QByteArray raw = text().toLatin1();
            raw.replace(' ', QByteArray()).replace('\n', QByteArray()).replace('\t', QByteArray())
                .replace('\r', QByteArray());
            auto decoded = QByteArray::fromBase64Encoding(raw, QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                fail(QStringLiteral("bad data"));
            return decoded.decoded;
        }
        fail(QStringLiteral("unknown element <%1>").arg(n));
        return {};
    }

    QString text()
    {
        const QString t = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (m_xml.hasError())
            fail(m_xml.errorString());
        return t;
    }

    QVariant dict(int depth)
    {
        QVariantMap map;
        while (!m_failed && nextElement()) {
            if (m_xml.name() != QLatin1String("key")) {
                fail(QStringLiteral("dict entry without <key>"));
                break;
            }
            const QString key = text();
            if (m_failed)
                break;
            if (!nextElement()) {
                fail(QStringLiteral("key without value"));
                break;
            }
            QVariant v = value(depth + 1);
            // The map sorts by key, so the order of the document is not kept, and of two equal
            // keys the later value replaces the earlier.
            map.insert(key, v);
        }
        return map;
    }

    QVariant array(int depth)
    {
        QVariantList list;
        while (!m_failed && nextElement())
            list.append(value(depth + 1));
        return list;
    }

    void fail(const QString& why)
    {
        // The first reason is kept; later failures are often only its consequences.
        if (!m_failed) {
            m_failed = true;
            m_error = why;
        }
    }

    QXmlStreamReader m_xml;
    bool m_failed = false;
    QString m_error;
};

// XML 1.0 cannot carry most control characters, not even as references; a value holding one
// would make the whole file unreadable, so they are dropped (tab, LF and CR stay).
QString xmlText(const QString& in)
{
    QString out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char16_t c = in[i].unicode();
        if ((c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) || c == 0xFFFE || c == 0xFFFF)
            continue;
        if (QChar::isHighSurrogate(c)) {
            // A pair is copied whole and the extra ++i steps over its second half; a high
            // surrogate on its own is dropped, as it has no UTF-8 form.
            if (i + 1 < in.size() && QChar::isLowSurrogate(in[i + 1].unicode())) {
                out.append(in[i]);
                out.append(in[++i]);
            }
            continue;
        }
        if (QChar::isLowSurrogate(c))
            continue;   // unpaired
        out.append(in[i]);
    }
    return out;
}

// Writes v and everything below it, and returns false when some value has no property list form or
// lies too deep. The elements written by then stay open in w, so the caller has to throw the
// output away.
bool writeValue(QXmlStreamWriter& w, const QVariant& v, int depth)
{
    if (depth > 256)
        return false;
    switch (v.typeId()) {
    case QMetaType::QVariantMap: {
        w.writeStartElement(QStringLiteral("dict"));
        const QVariantMap map = v.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            w.writeTextElement(QStringLiteral("key"), xmlText(it.key()));
            if (!writeValue(w, it.value(), depth + 1))
                return false;
        }
        w.writeEndElement();
        return true;
    }
    case QMetaType::QVariantHash: {
        // Copied into a map for a fixed key order, so equal hashes give equal documents. The depth
        // stays the same because no level is added.
        QVariantMap map;
        const QVariantHash hash = v.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            map.insert(it.key(), it.value());
        return writeValue(w, map, depth);
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        w.writeStartElement(QStringLiteral("array"));
        const QVariantList list = v.toList();
        for (const QVariant& item : list)
            if (!writeValue(w, item, depth + 1))
                return false;
        w.writeEndElement();
        return true;
    }
    case QMetaType::Bool:
        w.writeEmptyElement(v.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        return true;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::Char:
    case QMetaType::SChar:
        w.writeTextElement(QStringLiteral("integer"), QString::number(v.toLongLong()));
        return true;
    // Unsigned types go apart from the signed ones: 18446744073709551615 passed through
    // toLongLong() would come out as -1.
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::UChar:
        w.writeTextElement(QStringLiteral("integer"), QString::number(v.toULongLong()));
        return true;
    case QMetaType::Double:
    case QMetaType::Float:
        // Seventeen significant digits bring every finite double back exactly: 0.1 is written as
        // 0.10000000000000001 and reads as the same value.
        w.writeTextElement(QStringLiteral("real"), QString::number(v.toDouble(), 'g', 17));
        return true;
    case QMetaType::QDateTime:
        // ISODate carries whole seconds, so milliseconds are lost.
        w.writeTextElement(QStringLiteral("date"),
                           v.toDateTime().toUTC().toString(Qt::ISODate));
        return true;
    case QMetaType::QByteArray:
        w.writeTextElement(QStringLiteral("data"), QString::fromLatin1(v.toByteArray().toBase64()));
        return true;
    case QMetaType::QString:
        w.writeTextElement(QStringLiteral("string"), xmlText(v.toString()));
        return true;
    default:
        // Other types that convert to text, such as QUrl, are stored as strings and read back as
        // strings.
        if (v.canConvert<QString>()) {
            w.writeTextElement(QStringLiteral("string"), xmlText(v.toString()));
            return true;
        }
        return false;
    }
}

// "group/key" keys of QSettings <-> nested dictionaries.
void flatten(const QVariantMap& map, const QString& prefix, QSettings::SettingsMap& out)
{
    // A dictionary under a with b set to 1 becomes the key a/b. Lists are stored whole, and an
    // empty dictionary leaves no key behind.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString key = prefix.isEmpty() ? it.key() : prefix + QLatin1Char('/') + it.key();
        if (it.value().typeId() == QMetaType::QVariantMap)
            flatten(it.value().toMap(), key, out);
        else
            out.insert(key, it.value());
    }
}

// The reverse of flatten() for one key: path a, b with value 1 puts b into the dictionary stored
// at a. path must have at least one part.
void insertNested(QVariantMap& map, QStringList path, const QVariant& v)
{
    const QString head = path.takeFirst();
    if (path.isEmpty()) {
        map.insert(head, v);
        return;
    }
    // value() gives a copy, so the changed child has to be inserted again after the recursion.
    QVariantMap child = map.value(head).toMap();
    insertNested(child, path, v);
    map.insert(head, child);
}

bool readSettings(QIODevice& device, QSettings::SettingsMap& out)
{
    // One byte more than allowed is asked for, which tells a file of exactly kMaxBytes from a
    // longer one.
    const QByteArray xml = device.read(kMaxBytes + 1);
    if (xml.size() > kMaxBytes)
        return false;
    if (xml.trimmed().isEmpty())
        return true;   // a fresh, empty file
    const QVariant root = parse(xml);
    if (root.typeId() != QMetaType::QVariantMap)
        return false;
    flatten(root.toMap(), QString(), out);
    return true;
}

bool writeSettings(QIODevice& device, const QSettings::SettingsMap& in)
{
    QVariantMap root;
    for (auto it = in.cbegin(); it != in.cend(); ++it)
        insertNested(root, it.key().split(QLatin1Char('/'), Qt::SkipEmptyParts), it.value());
    const QByteArray xml = serialize(root);
    // Even an empty root yields a header and a plist element, so no bytes at all means that
    // serialize() failed.
    return !xml.isEmpty() && device.write(xml) == xml.size();
}

} // namespace

QVariant parse(const QByteArray& xml, QString* error)
{
    if (xml.size() > kMaxBytes) {
        if (error)
            *error = QStringLiteral("document too large");
        return {};
    }
    return Reader(xml).document(error);
}

QVariant readFile(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return {};
    }
    // The extra byte lets parse() refuse an oversized file instead of reading a cut-off one.
    const QByteArray xml = f.read(kMaxBytes + 1);
    return parse(xml, error);
}

QByteArray serialize(const QVariant& root)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(-1);   // one tab, as the system tools write it
    w.writeStartDocument();
    w.writeDTD(QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    w.writeStartElement(QStringLiteral("plist"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    if (!writeValue(w, root, 0))
        return {};
    w.writeEndElement();
    w.writeEndDocument();
    if (w.hasError())
        return {};
    return out;
}

bool writeFile(const QString& path, const QVariant& root)
{
    // Built in full before the file is opened, so a value that cannot be written leaves the old
    // file alone. QSaveFile then writes to a temporary file that replaces the target only in
    // commit().
    const QByteArray xml = serialize(root);
    if (xml.isEmpty())
        return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(xml) != xml.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QSettings::Format settingsFormat()
{
    static std::once_flag once;
    static QSettings::Format format = QSettings::InvalidFormat;
    // registerFormat() takes a new one of a limited number of custom formats at each call, so it
    // runs once and later callers, from any thread, get the stored one.
    std::call_once(once, [] {
        format = QSettings::registerFormat(QStringLiteral("plist"), readSettings, writeSettings,
                                           Qt::CaseSensitive);
    });
    return format;
}

} // namespace melodrix::plist

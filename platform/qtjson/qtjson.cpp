/*
 * Turns JSON text into QVariant trees by letting Qt parse the bytes and then walking the result.
 * Both parse() overloads end in the UTF-8 one, which starts at the top array or object; from there
 * fromValue() picks a conversion by type and fromObject() and fromArray() call it again for their
 * members.
 */
#include "qtjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <limits>

namespace QtJson {
namespace {

// Declared ahead because containers and values convert each other recursively.
QVariant fromValue(const QJsonValue& value);

QVariant fromNumber(const QJsonValue& value)
{
    // Whole by value, however it was written ("300", "3e2" and "300.0" alike): QJsonValue keeps
    // integers that fit as qint64 and everything else as a double.
    const QVariant raw = value.toVariant();
    qint64 n = 0;
    if (raw.metaType().id() == QMetaType::LongLong) {
        n = raw.toLongLong();
    } else {
        const double d = value.toDouble();
        // The limits lie inside 2^53, so the cast is defined and exact; NaN fails the range test
        // as well. 300.0 passes and becomes uint 300, while 300.5 and 1e16 held as doubles stay
        // doubles.
        if (!(d >= -9.0e15 && d <= 9.0e15) || d != static_cast<double>(static_cast<qint64>(d)))
            return QVariant(d);
        n = static_cast<qint64>(d);
    }
    // Negatives leave first, since the unsigned casts below would wrap them. 4294967295 still
    // gives a uint, 4294967296 a qulonglong.
    if (n < 0)
        return QVariant(n);
    if (n <= static_cast<qint64>(std::numeric_limits<uint>::max()))
        return QVariant(static_cast<uint>(n));
    return QVariant(static_cast<qulonglong>(n));
}

QVariantMap fromObject(const QJsonObject& object)
{
    QVariantMap map;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        map.insert(it.key(), fromValue(it.value()));
    return map;
}

QVariantList fromArray(const QJsonArray& array)
{
    QVariantList list;
    list.reserve(array.size());
    for (const QJsonValue& v : array)
        list.append(fromValue(v));
    return list;
}

QVariant fromValue(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Object:
        return fromObject(value.toObject());
    case QJsonValue::Array:
        return fromArray(value.toArray());
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        return fromNumber(value);
    // A null member keeps its key in the map, with an invalid QVariant as its value.
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

} // namespace

QVariant parse(const QByteArray& utf8, bool* ok)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(utf8, &error);
    const bool parsed = error.error == QJsonParseError::NoError && !doc.isNull();
    if (ok)
        *ok = parsed;
    if (!parsed)
        return QVariantMap();
    if (doc.isArray())
        return fromArray(doc.array());
    return fromObject(doc.object());
}

QVariant parse(const QString& json, bool* ok)
{
    return parse(json.toUtf8(), ok);
}

} // namespace QtJson

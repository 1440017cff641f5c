// JSON text into QVariant trees, in the shape the service-answer readers expect: objects become
// QVariantMap (keys in ascending order), arrays QVariantList, strings QString, booleans bool,
// null an invalid QVariant. Whole numbers (by value: "300", "3e2" and "300.0" alike) become
// unsigned integers when non-negative (uint when they fit 32 bits, else qulonglong) and
// qlonglong when negative; every other number is a double.
//
// Text that does not parse gives an empty QVariantMap (and *ok = false).
// Thread: any; no state.
//
// Example:
//   const QVariantMap answer = QtJson::parse(QString::fromUtf8(body)).toMap();
//   const uint ms = answer.value(QStringLiteral("duration_ms")).toUInt();
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace QtJson {

QVariant parse(const QString& json, bool* ok = nullptr);
QVariant parse(const QByteArray& utf8, bool* ok = nullptr);

} // namespace QtJson

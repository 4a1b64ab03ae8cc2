#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/sqflite/batch.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/date_time_utils.h"

// How record fields sit in their columns in every table: flags as 1 and 0 (only 1 reads as
// true), absent texts, numbers and times as NULL, times as ISO-8601 local text.
namespace ColumnValues {

inline bool flag(const SqlRow& row, const QString& column) {
    const QVariant value = row.value(column);
    return !value.isNull() && value.toLongLong() == 1;
}

inline int fromFlag(bool value) { return value ? 1 : 0; }

inline QVariant fromText(const QString& text) { return text.isNull() ? QVariant() : QVariant(text); }

// A link to another table's record: an empty id links none, so it is NULL rather than a
// text no record holds.
inline QVariant fromId(const QString& id) { return id.isEmpty() ? QVariant() : QVariant(id); }

// The column's text; a NULL column gives a null QString.
inline QString text(const SqlRow& row, const QString& column) {
    const QVariant value = row.value(column);
    return value.isNull() ? QString() : value.toString();
}

inline std::optional<qint64> integer(const SqlRow& row, const QString& column) {
    const QVariant value = row.value(column);
    if (value.isNull()) return std::nullopt;
    return value.toLongLong();
}

// For the counters and codes that records keep as int (series, numbers, codes).
inline std::optional<int> int32(const SqlRow& row, const QString& column) {
    const std::optional<qint64> value = integer(row, column);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

inline std::optional<double> real(const SqlRow& row, const QString& column) {
    const QVariant value = row.value(column);
    if (value.isNull()) return std::nullopt;
    return value.toDouble();
}

template <typename N>
QVariant fromNumber(const std::optional<N>& number) {
    return number ? QVariant::fromValue(*number) : QVariant();
}

// A NULL or blank column gives a null time.
inline QDateTime dateTime(const SqlRow& row, const QString& column) {
    const QString value = text(row, column);
    if (value.trimmed().isEmpty()) return QDateTime();
    return DateTimeUtils::parseIfNotNull(value);
}

inline QVariant fromDateTime(const QDateTime& time) { return BaseDtoTime::toColumn(time); }

// A NULL column or an empty blob gives a null byte array.
inline QByteArray bytes(const SqlRow& row, const QString& column) {
    const QByteArray value = row.value(column).toByteArray();
    return value.isEmpty() ? QByteArray() : value;
}

// A column the record cannot do without: a NULL (or missing) one fails the read, naming it.
inline QVariant required(const SqlRow& row, const QString& column) {
    const QVariant value = row.value(column);
    if (value.isNull()) throw AppException(QStringLiteral("Coluna obrigatória ausente: %1").arg(column));
    return value;
}

inline double requiredReal(const SqlRow& row, const QString& column) { return required(row, column).toDouble(); }

inline QVariant fromBytes(const QByteArray& value) { return value.isNull() ? QVariant() : QVariant(value); }

}  // namespace ColumnValues

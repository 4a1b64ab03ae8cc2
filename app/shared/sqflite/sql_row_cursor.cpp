/*
 * Turns the columns of a statement's current row into Qt and standard types. Reads start at valor,
 * whose null pointer for a position out of range is treated as SQL NULL, then choose by storage
 * class. Kinds without a direct path go through value(), so QVariant converts them as it would for
 * a rawQuery row. Time reads also use small mutable caches that live as long as the cursor, which
 * is why const methods can fill them.
 */
#include "app/shared/sqflite/sql_row_cursor.h"

#include <sqlite3.h>

#include <bit>
#include <charconv>
#include <string>

#include "app/shared/sqflite/sqlite_cents_text.h"
#include "pkg_utils/utils/date_time_utils.h"
#include "pkg_utils/utils/local_time_converter.h"

// The names are held by reference, so the list must outlive the cursor.
SqlRowCursor::SqlRowCursor(sqlite3_stmt* statement, const QStringList& names)
    : statement_(statement), names_(names) {}

// The column's value, read with the value functions: each column function takes the
// connection's lock again, and a cursor reads only inside SqliteDatabase::forEachRow, which
// holds the connection alone for the whole statement.
sqlite3_value* SqlRowCursor::valor(int column) const {
    return column >= 0 && column < columnCount() ? sqlite3_column_value(statement_, column) : nullptr;
}

int SqlRowCursor::type(int column) const {
    sqlite3_value* v = valor(column);
    return v ? sqlite3_value_type(v) : SQLITE_NULL;
}

bool SqlRowCursor::isNull(int column) const { return type(column) == SQLITE_NULL; }

QString SqlRowCursor::text(int column) const {
    sqlite3_value* v = valor(column);
    switch (v ? sqlite3_value_type(v) : SQLITE_NULL) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    default:
        // Numbers and blobs take QVariant's form, which can differ from SQLite's: a real 1.0 gives
        // "1" here and "1.0" in appendSqliteText.
        return value(column).toString();
    }
}

QByteArrayView SqlRowCursor::utf8(int column) const {
    sqlite3_value* v = valor(column);
    // The text is asked for before its length, because for a number this call creates the text
    // that sqlite3_value_bytes then measures.
    const auto* text = v ? reinterpret_cast<const char*>(sqlite3_value_text(v)) : nullptr;
    if (!text) return {};
    return QByteArrayView(text, sqlite3_value_bytes(v));
}

void SqlRowCursor::appendSqliteText(int column, std::string& out) const {
    sqlite3_value* v = valor(column);
    switch (v ? sqlite3_value_type(v) : SQLITE_NULL) {
    case SQLITE_NULL:
        return;
    case SQLITE_INTEGER: {
        // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion
        // cannot run out of room.
        std::array<char, 24> digitos{};
        const auto fim = std::to_chars(digitos.data(), digitos.data() + digitos.size(), qint64(sqlite3_value_int64(v))).ptr;
        out.append(digitos.data(), fim);
        return;
    }
    case SQLITE_FLOAT:
        // When the helper declines a value it must leave `out` untouched, since SQLite's own text
        // is then appended after the switch.
        if (appendSqliteCentsText(sqlite3_value_double(v), out)) return;
        break;
    default:
        break;
    }
    if (const auto* texto = reinterpret_cast<const char*>(sqlite3_value_text(v)))
        out.append(texto, std::size_t(sqlite3_value_bytes(v)));
}

std::optional<SqlRowCursor::Number> SqlRowCursor::number(int column) const {
    sqlite3_value* v = valor(column);
    switch (v ? sqlite3_value_type(v) : SQLITE_NULL) {
    case SQLITE_INTEGER:
        return Number{SQLITE_INTEGER, quint64(sqlite3_value_int64(v))};
    case SQLITE_FLOAT:
        // The bits are compared, not the value, so 0.0 and -0.0 count as different. The kind is
        // needed too: integer 0 and real 0.0 have the same 64 zero bits but different texts.
        return Number{SQLITE_FLOAT, std::bit_cast<quint64>(sqlite3_value_double(v))};
    default:
        return std::nullopt;
    }
}

std::optional<qint64> SqlRowCursor::integer(int column) const {
    sqlite3_value* v = valor(column);
    switch (v ? sqlite3_value_type(v) : SQLITE_NULL) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        return qint64(sqlite3_value_int64(v));
    default:
        // Text that is no whole number, such as '12abc', gives 0 and not nullopt; only NULL is
        // absent.
        return value(column).toLongLong();
    }
}

std::optional<double> SqlRowCursor::real(int column) const {
    sqlite3_value* v = valor(column);
    switch (v ? sqlite3_value_type(v) : SQLITE_NULL) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    case SQLITE_INTEGER:
        return double(sqlite3_value_int64(v));
    default:
        return value(column).toDouble();
    }
}

bool SqlRowCursor::flag(int column) const {
    const std::optional<qint64> number = integer(column);
    // NULL and 2 both read as false, while the text '1' is true because integer() converts it
    // first.
    return number && *number == 1;
}

QByteArray SqlRowCursor::bytes(int column) const {
    const QByteArray value = this->value(column).toByteArray();
    // Empty results are made null whatever they came from, so isNull() is enough to detect them.
    return value.isEmpty() ? QByteArray() : value;
}

QDateTime SqlRowCursor::dateTime(int column) const {
    sqlite3_value* v = valor(column);
    const int tipo = v ? sqlite3_value_type(v) : SQLITE_NULL;
    // An absent time (a live record's deletion) is null without a text to parse.
    if (tipo == SQLITE_NULL) return {};
    // A number goes to the parser as its text.
    if (tipo != SQLITE_TEXT) return DateTimeUtils::parseIfNotNull(text(column));
    return converted(QByteArrayView(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v)));
}

QDateTime SqlRowCursor::dateTime(QStringView text) const { return converted(text.toUtf8()); }

LocalInstant SqlRowCursor::localInstant(int column) const {
    sqlite3_value* v = valor(column);
    const int tipo = v ? sqlite3_value_type(v) : SQLITE_NULL;
    // An absent time (a live sale's deletion) is null without going through a QDateTime.
    if (tipo == SQLITE_NULL) return {};
    if (tipo == SQLITE_TEXT) {
        const QByteArrayView utf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
        // Text that yields no instant falls through to dateTime, which parses it in full or
        // throws.
        if (const std::optional<LocalInstant> instant = instants_.instantOf(utf8)) return *instant;
    }
    return LocalInstant::fromDateTime(dateTime(column));
}

QDateTime SqlRowCursor::converted(QByteArrayView utf8) const {
    // The text is compared before any parsing, so a repeated time costs only a byte comparison.
    for (const RecentTime& r : recent_) {
        if (r.holds(utf8)) return r.converted;
    }
    const auto stored = DateTimeUtils::storedForm(utf8);
    // Other forms go to the general parser and are not remembered. This also protects keep(),
    // which copies into a 23-character array without checking the size.
    if (!stored) return DateTimeUtils::parseIfNotNull(QString::fromUtf8(utf8));
    RecentTime& r = recent_[nextRecent_];
    // The slots are reused in turn, 0, 1, 2, 3 and 0 again, so a fifth distinct time replaces the
    // first.
    nextRecent_ = (nextRecent_ + 1) % qsizetype(recent_.size());
    return r.keep(utf8, LocalTimeConverter::ofThisThread().toDateTime(stored->first, stored->second));
}

QVariant SqlRowCursor::value(int column) const {
    sqlite3_value* v = valor(column);
    switch (v ? sqlite3_value_type(v) : SQLITE_NULL) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(v));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                          sqlite3_value_bytes(v)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_value_blob(v)),
                                   sqlite3_value_bytes(v)));
    // Covers both a NULL and a position out of range.
    default:
        return QVariant();
    }
}

QVariantMap SqlRowCursor::row() const {
    QVariantMap values;
    // Inserting replaces an earlier value of the same name, in step with column(): SELECT v AS a,
    // NULL AS a leaves NULL under a.
    for (int c = 0; c < columnCount(); ++c) values.insert(name(c), value(c));
    return values;
}

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "pkg_utils/utils/local_instant.h"
#include "pkg_utils/utils/local_time_converter.h"

struct sqlite3_stmt;
struct sqlite3_value;

// The row a statement stands on, read by column position with SQLite's own types: no map
// per row and no look-up by name, for reads of many rows. Each read gives what
// ColumnValues gives for the same column of a rawQuery row. Valid only inside the call
// that receives it.
class SqlRowCursor {
public:
    SqlRowCursor(sqlite3_stmt* statement, const QStringList& names);

    int columnCount() const { return int(names_.size()); }
    const QString& name(int column) const { return names_.at(column); }
    const QStringList& names() const { return names_; }
    // The position of the result column of that name, the last one when several share it
    // (as a rawQuery row keeps it); -1 when the statement has none, which reads as NULL.
    int column(const QString& name) const { return int(names_.lastIndexOf(name)); }

    bool isNull(int column) const;
    // A NULL gives a null QString; numbers as QVariant shows them.
    QString text(int column) const;
    // The column's text as UTF-8, without a copy: valid until the cursor moves on; a NULL
    // gives a null view and a number the text SQLite writes for it.
    QByteArrayView utf8(int column) const;
    // The column's text as SQLite's own text function writes it (a number as group_concat
    // joins it), added to the end of `out`; a NULL adds nothing. Whole numbers and amounts in
    // whole cents are written here, the same text without SQLite's general number formatting.
    void appendSqliteText(int column, std::string& out) const;
    // A number as a column holds it: SQLite's kind of it (whole or real) and its 64 bits. Equal
    // ones have the same appendSqliteText, so a long read can write a repeated number's text once.
    struct Number {
        int type;
        quint64 bits;
        bool operator==(const Number&) const = default;
    };
    // The column's number; nullopt for a NULL, a text or a blob.
    std::optional<Number> number(int column) const;
    std::optional<qint64> integer(int column) const;
    std::optional<double> real(int column) const;
    // Only 1 reads as true.
    bool flag(int column) const;
    // A NULL or an empty blob gives a null byte array.
    QByteArray bytes(int column) const;
    // A stored time as DateTimeUtils::parseIfNotNull reads it: NULL or blank gives a null
    // time, text that is no date throws FormatException.
    QDateTime dateTime(int column) const;
    // A stored time that came inside a column (a JSON entry), read as dateTime reads one.
    QDateTime dateTime(QStringView text) const;
    // The column's time as dateTime reads it, kept as its instant: for the rows of a long
    // list, which make a QDateTime only for the rows they show.
    LocalInstant localInstant(int column) const;
    // The value as rawQuery gives it.
    QVariant value(int column) const;
    // The whole row as rawQuery gives it: each column's value under its name.
    QVariantMap row() const;

private:
    sqlite3_value* valor(int column) const;
    int type(int column) const;
    QDateTime converted(QByteArrayView utf8) const;

    // A time this read converted to a QDateTime, by its text in the stored form (23
    // characters at most).
    struct RecentTime {
        std::array<char, 23> text{};
        qsizetype size = 0;
        QDateTime converted;

        bool holds(QByteArrayView utf8) const { return size > 0 && utf8 == QByteArrayView(text.data(), size); }
        const QDateTime& keep(QByteArrayView utf8, QDateTime conversion) {
            std::copy(utf8.begin(), utf8.end(), text.begin());
            size = utf8.size();
            converted = std::move(conversion);
            return converted;
        }
    };

    sqlite3_stmt* statement_;
    const QStringList& names_;
    // The last times this read converted: a row's times often repeat each other (a sale
    // finished as it was made), and a catalogue's rows repeat theirs.
    mutable std::array<RecentTime, 4> recent_;
    mutable qsizetype nextRecent_ = 0;
    // The hours of the times this read kept as instants.
    mutable LocalTimeConverter::StoredTimesOfOneRead instants_;
};

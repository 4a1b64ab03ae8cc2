#pragma once

#include <QDateTime>
#include <QStringList>

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "pkg_utils/utils/date_time_utils.h"

// A rawQuery row read the way SqlRowCursor reads a statement's row, so that one reader,
// written over either, serves a repository's `fromMap` and its cursor reads alike.
class SqlRowMapReader {
public:
    explicit SqlRowMapReader(const SqlRow& row) : row_(row), nomes_(row.keys()) {}

    int column(const QString& name) const { return int(nomes_.indexOf(name)); }
    bool isNull(int c) const { return row_.value(nome(c)).isNull(); }
    QString text(int c) const { return ColumnValues::text(row_, nome(c)); }
    std::optional<qint64> integer(int c) const { return ColumnValues::integer(row_, nome(c)); }
    std::optional<double> real(int c) const { return ColumnValues::real(row_, nome(c)); }
    bool flag(int c) const { return ColumnValues::flag(row_, nome(c)); }
    QByteArray bytes(int c) const { return ColumnValues::bytes(row_, nome(c)); }
    QDateTime dateTime(int c) const { return ColumnValues::dateTime(row_, nome(c)); }
    QDateTime dateTime(QStringView text) const { return DateTimeUtils::parseIfNotNull(text.toString()); }

private:
    QString nome(int c) const { return c < 0 ? QString() : nomes_.at(c); }

    const SqlRow& row_;
    const QStringList nomes_;
};

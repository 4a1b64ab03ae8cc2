#pragma once

#include <QStringList>
#include <QVariantList>

#include "app/shared/sqflite/batch.h"

// One row's columns in the order the code names them, each named once. The tables written
// most (a sale and its lines and payments) build their rows this way: appending costs no
// tree of names per row, and the insert's text is found again by comparing the names in order.
class ColumnRow {
public:
    ColumnRow() = default;
    // The map's columns, in its order.
    explicit ColumnRow(const ColumnMap& values) : names_(values.keys()), values_(values.values()) {}

    void reserve(qsizetype columns) {
        names_.reserve(columns);
        values_.reserve(columns);
    }
    void insert(const QString& name, QVariant value) {
        names_.append(name);
        values_.append(std::move(value));
    }
    // The column's value; an invalid one when the row does not name it.
    QVariant value(const QString& name) const {
        const qsizetype at = names_.indexOf(name);
        return at < 0 ? QVariant() : values_.at(at);
    }
    const QStringList& names() const { return names_; }
    const QVariantList& values() const { return values_; }

    ColumnMap toMap() const {
        ColumnMap map;
        for (qsizetype i = 0; i < names_.size(); ++i) map.insert(names_.at(i), values_.at(i));
        return map;
    }

private:
    QStringList names_;
    QVariantList values_;
};

#pragma once

#include <QHash>
#include <algorithm>
#include <QString>
#include <QStringList>

#include "app/shared/sqflite/batch.h"

namespace ReusedStatementText {

// One table's rows are mostly written with one set of columns, so a statement's text is built
// once for that set and reused; the connection then finds the same prepared statement by it.
template <typename Names, typename Build>
const QString& of(const QString& key, Names first, Names last, Build&& build) {
    struct Text {
        QStringList columns;
        QString sql;
    };
    thread_local QHash<QString, Text> texts;
    // Bounded like the connection's statement cache, for callers whose conditions vary.
    if (texts.size() >= 256 && !texts.contains(key)) texts.clear();
    Text& text = texts[key];
    if (text.sql.isEmpty() || !std::equal(text.columns.cbegin(), text.columns.cend(), first, last)) {
        // The text first: were building it to fail, the old columns still name the old text.
        text.sql = build();
        text.columns = QStringList(first, last);
    }
    return text.sql;
}

template <typename Build>
const QString& of(const QString& key, const ColumnMap& values, Build&& build) {
    return of(key, values.keyBegin(), values.keyEnd(), std::forward<Build>(build));
}

}  // namespace ReusedStatementText

#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "app/shared/sqflite/batch.h"

namespace ReusedStatementText {

// One table's rows are mostly written with one set of columns, so a statement's text is built
// once for that set and reused; the connection then finds the same prepared statement by it.
template <typename Build>
const QString& of(const QString& key, const ColumnMap& values, Build&& build) {
    struct Text {
        QStringList columns;
        QString sql;
    };
    thread_local QHash<QString, Text> texts;
    // Bounded like the connection's statement cache, for callers whose conditions vary.
    if (texts.size() >= 256 && !texts.contains(key)) texts.clear();
    Text& text = texts[key];
    bool same = !text.sql.isEmpty() && text.columns.size() == values.size();
    qsizetype i = 0;
    for (auto it = values.cbegin(); same && it != values.cend(); ++it, ++i) same = text.columns.at(i) == it.key();
    if (!same) {
        // The text first: were building it to fail, the old columns still name the old text.
        text.sql = build();
        text.columns = values.keys();
    }
    return text.sql;
}

}  // namespace ReusedStatementText

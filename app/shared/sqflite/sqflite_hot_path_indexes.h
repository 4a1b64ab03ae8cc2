#pragma once

#include <QString>
#include <functional>
#include <vector>

class DatabaseExecutor;

// Indexes that serve hot paths found by the benchmarks. They are created at every open, on
// new and migrated files alike, so adding one needs no schema version; each waits for its
// table, which a partial schema may lack.
namespace SqfliteHotPathIndexes {

struct Index {
    QString table;
    QString name;
    QString columns;
    // The rows it holds, when not every one: empty for all.
    QString where = {};
};

const std::vector<Index>& all();
// The statement that makes the index when it is missing.
QString instrucao(const Index& index);
// Makes every index the file lacks; `antesDeConstruir`, when given, is told first, once, when
// there is any to make (on a large file that takes seconds).
void criar(DatabaseExecutor& db, const std::function<void()>& antesDeConstruir = {});

}  // namespace SqfliteHotPathIndexes

#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>
#include <type_traits>
#include <vector>

#include "app/shared/sqflite/database_executor.h"

// A period of stored local times (compared as text), as the condition a read puts on its
// column: the whole period, or the consecutive ranges of a long one, newest first, for reads
// made at once. The ranges split the text itself, so every stored text of the period, of any
// form, lies in exactly one of them, and a read ordered by that column newest first gives in
// range after range the rows the one read would.
class PeriodRanges {
public:
    struct Range {
        // Empty for a period open at both ends.
        QString condition;
        QVariantList arguments;
    };

    // A range covers at least a day; as many ranges as the process has cores, up to four.
    static int defaultMaxRanges();

    // One range for a period open at an end, shorter than two days, or with maxRanges 1.
    PeriodRanges(const QString& column, const QDateTime& inicio, const QDateTime& fim,
                 int maxRanges = defaultMaxRanges());

    const QList<Range>& ranges() const { return ranges_; }

    // Runs read(i, db, range) for each range, newest first: one range on the shared connection,
    // several at once on as many read-only connections of their own (the counter's connection
    // is never held by them). Each sees the database as of the start of its own read; a row
    // lies in the range of its own time, so none is read twice or missed for another's commit.
    // What a read throws propagates once every read has ended.
    void forEach(const std::function<void(qsizetype, DatabaseExecutor&, const Range&)>& read) const;

    // The rows of every range's read joined in order. readRange(db, range), or
    // readRange(i, db, range) for a read that keeps something of its own beside its rows.
    template <typename Row, typename Read>
    QList<Row> read(Read&& readRange) const {
        std::vector<QList<Row>> parts(std::size_t(ranges_.size()));
        forEach([&](qsizetype i, DatabaseExecutor& db, const Range& range) {
            if constexpr (std::is_invocable_v<Read&, qsizetype, DatabaseExecutor&, const Range&>)
                parts[std::size_t(i)] = readRange(i, db, range);
            else
                parts[std::size_t(i)] = readRange(db, range);
        });
        // The first part grows in place into the whole: a relocatable row's list is reallocated,
        // which moves a long part's pages instead of copying its rows one by one, so only the
        // later parts' rows are moved.
        QList<Row> rows = std::move(parts.front());
        for (std::size_t i = 1; i < parts.size(); ++i) rows.append(std::move(parts[i]));
        return rows;
    }

private:
    QList<Range> ranges_;
};

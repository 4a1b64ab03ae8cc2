#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "app/shared/sqflite/database_executor.h"

template <typename Row>
class JoinedRows;

// The rows one range's read writes, in order, at its place in the storage of a list joined from
// several ranges' rows; its room holds as many as its count gave.
template <typename Row>
class RangeRows {
public:
    // Thrown by emplaceBack when the room is full.
    struct Full {};

    RangeRows(const RangeRows&) = delete;
    RangeRows& operator=(const RangeRows&) = delete;
    ~RangeRows() { std::destroy(begin(), end()); }

    Row& emplaceBack() {
        if (size_ == room_) throw Full{};
        Row* row = new (rows_ + size_) Row();
        ++size_;
        return *row;
    }
    bool isEmpty() const { return size_ == 0; }
    qsizetype size() const { return size_; }
    const Row& at(qsizetype i) const { return rows_[i]; }
    Row& last() { return rows_[size_ - 1]; }
    Row* begin() { return rows_; }
    Row* end() { return rows_ + size_; }

private:
    friend class JoinedRows<Row>;
    RangeRows(Row* rows, qsizetype room) : rows_(rows), room_(room) {}

    Row* rows_;
    qsizetype room_;
    qsizetype size_ = 0;
};

// The storage of a list joined from several ranges' rows, a room for each range's, and the list
// its rows become once every range is read: each range's rows are moved as their bytes next to
// the ones before, so a relocatable row is never moved one by one, and the list takes the storage.
template <typename Row>
class JoinedRows {
    static_assert(QTypeInfo<Row>::isRelocatable, "rows are moved by their bytes");
    static_assert(alignof(Row) <= alignof(std::max_align_t), "realloc keeps no stricter alignment");

public:
    explicit JoinedRows(const std::vector<qsizetype>& rooms) {
        qsizetype all = 0;
        for (const qsizetype room : rooms) all += room;
        if (all > 0) {
            storage_.rows = QTypedArrayData<Row>::allocate(all);
            if (!storage_.rows.second) qBadAlloc();
        }
        ranges_.reserve(rooms.size());
        qsizetype start = 0;
        for (const qsizetype room : rooms) {
            ranges_.push_back(std::unique_ptr<RangeRows<Row>>(new RangeRows<Row>(storage_.rows.second + start, room)));
            start += room;
        }
    }

    RangeRows<Row>& range(qsizetype i) { return *ranges_[std::size_t(i)]; }

    QList<Row> list() {
        qsizetype size = 0;
        for (const std::unique_ptr<RangeRows<Row>>& range : ranges_) {
            if (range->size_ == 0) continue;
            std::memmove(static_cast<void*>(storage_.rows.second + size), static_cast<const void*>(range->rows_),
                         std::size_t(range->size_) * sizeof(Row));
            size += range->size_;
            range->size_ = 0;
        }
        if (size == 0) return {};
        // A read with filters of its own gives far fewer rows than its range's count: the room
        // it left is given back, or a client's few sales of a year would hold the year's room.
        // Shrunk in place by realloc, as QList grows a relocatable row's storage; if refused,
        // the room stays.
        if (size < storage_.rows.first->allocatedCapacity()) {
            const QPair<QTypedArrayData<Row>*, Row*> shrunk = QTypedArrayData<Row>::reallocateUnaligned(
                storage_.rows.first, storage_.rows.second, size, QArrayData::KeepSize);
            if (shrunk.first) storage_.rows = shrunk;
        }
        // The list's own storage form: the header and rows QList allocates, and their count.
        return QList<Row>(QArrayDataPointer<Row>(std::exchange(storage_.rows, {}), size));
    }

private:
    // Given back when no list took it, once the ranges' rows in it are destroyed (the ranges
    // are destroyed first, as declared after it).
    struct Storage {
        Storage() = default;
        Storage(const Storage&) = delete;
        Storage& operator=(const Storage&) = delete;
        ~Storage() {
            if (rows.first) QTypedArrayData<Row>::deallocate(rows.first);
        }
        QPair<QTypedArrayData<Row>*, Row*> rows;
    };

    Storage storage_;
    std::vector<std::unique_ptr<RangeRows<Row>>> ranges_;
};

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

    // The rows of every range's read, in order, in one list. readRange(i, rows, db, range) writes
    // its range's rows by rows.emplaceBack(): a period of one range into a list of its own; a
    // longer one into the joined list's own storage, each range from where the ones before it
    // may end, as countRange(db, range), the most rows its read can give, leaves it room. So no
    // range's rows are moved to join them to the others', which a year's rows would be, on one
    // core, and no range's list is copied as it grows. A range that meets more rows than counted
    // (written since the count) leaves them all to be counted and read again.
    template <typename Row, typename Count, typename Read>
    QList<Row> read(Count&& countRange, Read&& readRange) const {
        if (ranges_.size() == 1) {
            QList<Row> rows;
            forEach([&](qsizetype i, DatabaseExecutor& db, const Range& range) { readRange(i, rows, db, range); });
            return rows;
        }
        // Room for more rows each time a range met more than counted, so that a shop writing
        // sales all the while is read in a few rounds.
        for (qsizetype more = 0;; more = more * 2 + 64) {
            std::vector<qsizetype> rooms(std::size_t(ranges_.size()));
            forEach([&](qsizetype i, DatabaseExecutor& db, const Range& range) {
                rooms[std::size_t(i)] = countRange(db, range) + more;
            });
            JoinedRows<Row> joined(rooms);
            try {
                forEach([&](qsizetype i, DatabaseExecutor& db, const Range& range) { readRange(i, joined.range(i), db, range); });
            } catch (const typename RangeRows<Row>::Full&) {
                continue;
            }
            return joined.list();
        }
    }

private:
    QList<Range> ranges_;
};

#pragma once

#include <QAbstractListModel>
#include <QList>
#include <functional>
#include <optional>

#include "app/shared/components/default_list/default_list_item.h"
#include "app/shared/dtos/i_base_dto.h"
#include "app/shared/repositories/record_base.h"

// The roles every list model answers, whatever its records, so one delegate and one view
// serve every list.
namespace default_list_roles {
inline constexpr int kTile = Qt::UserRole + 1;  // a DefaultListTile
inline constexpr int kKey = Qt::UserRole + 2;   // the row's key (text)
}  // namespace default_list_roles

// The rows a list page shows: some of a list of records, picked by their positions, each
// drawn as the item builder describes it. A row's item is built when the view asks for it,
// so only the rows on screen cost anything. The records are held as Qt's shared lists, so
// showing a filter of the page's records copies no record.
template <class T>
class DefaultListModel : public QAbstractListModel {
public:
    using ItemBuilder = std::function<DefaultListItem<T>(const T&)>;

    explicit DefaultListModel(ItemBuilder builder, QObject* parent = nullptr)
        : QAbstractListModel(parent), builder_(std::move(builder)) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    // The view lays out every row through here when the rows change (twice a row): the base's
    // checks would ask rowCount and columnCount again each time, most of a keystroke's cost on a
    // long list.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override {
        if (parent.isValid() || column != 0 || row < 0 || row >= rows_.size()) return {};
        return createIndex(row, column);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rows_.size()) return {};
        switch (role) {
            case default_list_roles::kTile:
                return QVariant::fromValue(item(index.row()).tile);
            case default_list_roles::kKey:
                return item(index.row()).key;
            case Qt::DisplayRole:
            case Qt::AccessibleTextRole:
                return item(index.row()).tile.title;
            default:
                return {};
        }
    }

    const T& record(int row) const { return source_[rows_[row]]; }
    DefaultListItem<T> item(int row) const { return builder_(record(row)); }

    // Shows `rows` of `source` in place of everything shown before.
    void show(QList<T> source, QList<qsizetype> rows) {
        beginResetModel();
        source_ = std::move(source);
        rows_ = std::move(rows);
        endResetModel();
    }

    // Shows `rows` of `source` after one record (`changedId`) was saved or deleted. When the
    // other rows are the same as before, the view hears of that record alone: its row
    // redrawn when it kept its place, else taken out where it was and put in where it is.
    // Otherwise only the stretch between the unchanged first and last rows is replaced.
    void update(QList<T> source, QList<qsizetype> rows, const std::optional<QString>& changedId) {
        const qsizetype was = positionOf(source_, rows_, changedId);
        const qsizetype is = positionOf(source, rows, changedId);
        if ((was >= 0 || is >= 0) && sameApartFrom(was, source, rows, is)) {
            if (was >= 0 && was == is) {
                source_ = std::move(source);
                rows_ = std::move(rows);
                emit dataChanged(index(static_cast<int>(is)), index(static_cast<int>(is)));
                return;
            }
            replace(was, was >= 0 ? 1 : 0, is, is >= 0 ? 1 : 0, std::move(source), std::move(rows));
            return;
        }
        // The changed record is never one of the unchanged rows.
        const auto unchanged = [&](qsizetype oldRow, qsizetype newRow) {
            const T& record = source[rows[newRow]];
            return sameRecord(source_[rows_[oldRow]], record) && RecordBase::of(record)->id != changedId;
        };
        const qsizetype before = rows_.size();
        const qsizetype after = rows.size();
        qsizetype head = 0;
        while (head < before && head < after && unchanged(head, head)) ++head;
        qsizetype tail = 0;
        while (tail < before - head && tail < after - head && unchanged(before - 1 - tail, after - 1 - tail)) ++tail;
        replace(head, before - head - tail, head, after - head - tail, std::move(source), std::move(rows));
    }

    // The shown records, top to bottom.
    QList<T> shown() const {
        QList<T> records;
        records.reserve(rows_.size());
        for (const qsizetype row : rows_) records.append(source_[row]);
        return records;
    }

private:
    static bool sameRecord(const T& a, const T& b) {
        const BaseDtoFields* x = RecordBase::of(a);
        const BaseDtoFields* y = RecordBase::of(b);
        return x && y && x->id == y->id;
    }

    static qsizetype positionOf(const QList<T>& source, const QList<qsizetype>& rows, const std::optional<QString>& id) {
        if (!id) return -1;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const T& record = source[rows[i]];
            const BaseDtoFields* base = RecordBase::of(record);
            if (base && base->id == *id) return i;
        }
        return -1;
    }

    // Whether the rows shown, less the one at `was`, are the new rows less the one at `is`.
    bool sameApartFrom(qsizetype was, const QList<T>& source, const QList<qsizetype>& rows, qsizetype is) const {
        if (rows_.size() - (was >= 0 ? 1 : 0) != rows.size() - (is >= 0 ? 1 : 0)) return false;
        qsizetype j = 0;
        for (qsizetype i = 0; i < rows_.size(); ++i) {
            if (i == was) continue;
            if (j == is) ++j;
            if (!sameRecord(source_[rows_[i]], source[rows[j]])) return false;
            ++j;
        }
        return true;
    }

    // Takes out `gone` rows at `from`, then puts in the `come` new rows at `to`.
    void replace(qsizetype from, qsizetype gone, qsizetype to, qsizetype come, QList<T> source, QList<qsizetype> rows) {
        if (gone > 0) {
            beginRemoveRows({}, static_cast<int>(from), static_cast<int>(from + gone - 1));
            rows_.remove(from, gone);
            endRemoveRows();
        }
        if (come > 0) beginInsertRows({}, static_cast<int>(to), static_cast<int>(to + come - 1));
        source_ = std::move(source);
        rows_ = std::move(rows);
        if (come > 0) endInsertRows();
    }

    ItemBuilder builder_;
    QList<T> source_;
    QList<qsizetype> rows_;
};

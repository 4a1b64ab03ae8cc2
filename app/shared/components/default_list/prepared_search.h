#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "app/shared/components/default_list/search_index.h"

// A search over texts worked out once per record instead of on every keystroke: folding the
// accents of a whole catalogue per letter typed would cost far more than a frame. `keyOf`
// gives what the search reads of a record, a text per column (made when the records load,
// and again for a record that changes); `needlesFor` turns a typed text into the text to
// look for in each column, or none when every record matches (a blank search). A record
// matches when one of its columns holds that column's text; an empty text is never found.
// A search of another shape (every word of the text, say) gives `rowsFor` instead, which
// answers the positions from the keys laid end to end, or none for every record.
// The list page searches the keys of all its records laid end to end (SearchIndex).
template <class T>
struct PreparedSearch {
    using Key = QStringList;

    std::function<Key(const T&)> keyOf;
    std::function<std::optional<QStringList>(const QString&)> needlesFor{};
    std::function<std::optional<QList<qsizetype>>(const SearchIndex&, const QString&)> rowsFor{};
    // The key's column that lists whole terms between line breaks (SearchIndex::withTerm).
    std::optional<qsizetype> termsColumn{};

    // The index a list searches its records' keys in.
    SearchIndex index(const QList<Key>& keys) const { return SearchIndex(keys, termsColumn); }

    QList<Key> keysOf(const QList<T>& records) const {
        QList<Key> keys;
        keys.reserve(records.size());
        for (const T& record : records) keys.append(keyOf(record));
        return keys;
    }

    // The positions, in order, of the records of `index` that match the text.
    QList<qsizetype> rows(const SearchIndex& index, const QString& text) const {
        if (rowsFor) {
            std::optional<QList<qsizetype>> found = rowsFor(index, text);
            return found ? std::move(*found) : index.matching(std::nullopt);
        }
        return index.matching(needlesFor(text));
    }

    // The records that match the text, in order: what a controller's `where` answers when
    // it searches this way, so the page and `where` never disagree.
    QList<T> filter(const QList<T>& records, const QString& text) const {
        const QList<qsizetype> found = rows(index(keysOf(records)), text);
        if (found.size() == records.size()) return records;
        QList<T> result;
        result.reserve(found.size());
        for (const qsizetype row : found) result.append(records[row]);
        return result;
    }
};

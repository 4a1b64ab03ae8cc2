/*
 * Joins each column's texts into one string with a separator after every record, and answers
 * searches with record positions. The constructor fills the texts, their start offsets and letter
 * counts, then the term hash; the queries are const and only read them. A scan marks hits in a
 * list shared by all columns, so a record found in two columns is still answered once.
 */
#include "app/shared/components/default_list/search_index.h"

#include <QStringMatcher>
#include <algorithm>
#include <numeric>

namespace search_index {

// Stands between two records' texts, so no text is found across them; typed texts never
// hold it.
constexpr QChar kSeparator(u'\0');
// Stands between two terms of the terms column.
constexpr QChar kTermSeparator(u'\n');

// Sharing the last count can only make a letter look more common than it is. That may cost the
// scan speed, never a match, as the whole needle is compared anyway.
qsizetype bucket(QChar c) { return std::min<qsizetype>(c.unicode(), 255); }

}  // namespace search_index

SearchIndex::SearchIndex(const QList<QStringList>& keys, std::optional<qsizetype> termsColumn) : records_(keys.size()) {
    qsizetype columns = 0;
    for (const QStringList& key : keys) columns = std::max(columns, key.size());
    columns_.resize(columns);
    for (qsizetype c = 0; c < columns; ++c) {
        Column& column = columns_[c];
        qsizetype length = 0;
        for (const QStringList& key : keys) length += (c < key.size() ? key[c].size() : 0) + 1;
        column.text.reserve(length);
        column.starts.reserve(keys.size() + 1);
        for (const QStringList& key : keys) {
            // Keys "ab" and "" give a text of four characters and starts 0, 3, 4. Record r's text
            // ends one before starts[r + 1], where its separator stands, and the extra last start
            // spares the final record a special case.
            column.starts.append(column.text.size());
            if (c < key.size()) column.text += key[c];
            column.text += search_index::kSeparator;
        }
        column.starts.append(column.text.size());
        for (const QChar c : std::as_const(column.text)) ++column.counts[search_index::bucket(c)];
    }
    // Without a valid terms column the hash stays empty, and withTerm finds nothing.
    if (!termsColumn || *termsColumn < 0 || *termsColumn >= columns) return;
    const Column& column = columns_[*termsColumn];
    const QStringView text(column.text);
    terms_.reserve(column.text.size() / 8);
    for (qsizetype record = 0; record < records_; ++record) {
        const QStringView own = text.sliced(column.starts[record], column.starts[record + 1] - column.starts[record] - 1);
        qsizetype from = 0;
        // For "\n789\n" the first break yields an empty piece, which is skipped, then "789" is
        // inserted, and the empty rest at the end is skipped too.
        while (from <= own.size()) {
            qsizetype end = own.indexOf(search_index::kTermSeparator, from);
            if (end < 0) end = own.size();
            if (end > from) terms_.insert(own.sliced(from, end - from), record);
            from = end + 1;
        }
    }
}

QList<qsizetype> SearchIndex::withTerm(const QString& term) const {
    // The hash gives its values in no useful order, and a record listing a term twice appears
    // twice, hence the sort before unique.
    QList<qsizetype> rows = terms_.values(QStringView(term));
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QList<qsizetype> SearchIndex::matching(const std::optional<QStringList>& needles) const {
    QList<qsizetype> rows;
    if (!needles) {
        rows.resize(records_);
        std::iota(rows.begin(), rows.end(), 0);
        return rows;
    }
    QList<bool> found(records_, false);
    for (qsizetype c = 0; c < columns_.size() && c < needles->size(); ++c) scan(columns_[c], needles->at(c), found);
    for (qsizetype i = 0; i < records_; ++i) {
        if (found[i]) rows.append(i);
    }
    return rows;
}

void SearchIndex::scan(const Column& column, const QString& needle, QList<bool>& found) const {
    if (needle.isEmpty() || needle.contains(search_index::kSeparator)) return;
    const QStringView text(column.text);
    // The text is searched for the needle's rarest letter, a search the library runs over many
    // letters at a time; only where it stands is the whole needle compared.
    qsizetype anchor = 0;
    for (qsizetype k = 1; k < needle.size(); ++k)
        if (column.counts[search_index::bucket(needle[k])] < column.counts[search_index::bucket(needle[anchor])]) anchor = k;
    const QChar letter = needle[anchor];
    const QStringView whole(needle);
    qsizetype record = 0;
    // Starting at the anchor's offset keeps `start` from going below zero.
    qsizetype from = anchor;
    for (;;) {
        const qsizetype at = text.indexOf(letter, from);
        if (at < 0) return;
        const qsizetype start = at - anchor;
        // Later hits only start further right, so none of them could fit either.
        if (start + whole.size() > text.size()) return;
        if (text.sliced(start, whole.size()) != whole) {
            from = at + 1;
            continue;
        }
        while (column.starts[record + 1] <= start) ++record;
        found[record] = true;
        // Needle "ax" over "xaaa" and "aaxa" has starts 0, 5, 10 and anchor 1. The "x" at 7 gives
        // start 6, which lies in record 1, and the scan resumes at 10 + 1, the first place the
        // anchor of a match in a next record could stand.
        from = column.starts[record + 1] + anchor;
    }
}

QList<qsizetype> SearchIndex::matchingEvery(const QList<QStringList>& sets) const {
    if (sets.isEmpty()) return matching(std::nullopt);
    struct Needle {
        const Column* column;
        QStringMatcher matcher;
    };
    QList<qsizetype> rows = matching(sets.front());
    for (qsizetype s = 1; s < sets.size() && !rows.isEmpty(); ++s) {
        QList<Needle> needles;
        for (qsizetype c = 0; c < columns_.size() && c < sets[s].size(); ++c) {
            const QString& needle = sets[s].at(c);
            // A set left without a usable needle matches no record, so it empties the whole
            // result.
            if (!needle.isEmpty() && !needle.contains(search_index::kSeparator)) needles.append({&columns_[c], QStringMatcher(needle)});
        }
        QList<qsizetype> left;
        for (const qsizetype row : rows) {
            const bool found = std::any_of(needles.cbegin(), needles.cend(), [row](const Needle& needle) {
                const Column& column = *needle.column;
                // The slice includes the record's separator, which no needle kept here can
                // contain.
                return needle.matcher.indexIn(QStringView(column.text).sliced(
                           column.starts[row], column.starts[row + 1] - column.starts[row])) >= 0;
            });
            if (found) left.append(row);
        }
        rows = std::move(left);
    }
    return rows;
}

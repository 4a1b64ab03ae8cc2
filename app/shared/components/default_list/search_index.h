#pragma once

#include <QList>
#include <QMultiHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

// The texts a long list searches, laid end to end: one text of every record per column, so
// a keystroke scans each column once instead of asking every record's text in turn. A scan
// that finds the typed text in a record goes on at the next record. One column may list whole
// terms (a product's barcodes) that are looked up as a whole in a hash instead.
class SearchIndex {
public:
    SearchIndex() = default;
    // `keys`: per record, its text in each column (a missing column counts as empty).
    // `termsColumn`: the column whose texts are terms between line breaks, for `withTerm`.
    explicit SearchIndex(const QList<QStringList>& keys, std::optional<qsizetype> termsColumn = std::nullopt);

    qsizetype size() const { return records_; }

    // The positions, in order, of the records that hold, in some column, that column's text
    // of `needles`; an empty text is never found. No needles at all: every record.
    QList<qsizetype> matching(const std::optional<QStringList>& needles) const;
    // The positions, in order, of the records that match every one of `sets` as `matching`
    // matches its needles (a search of several words: one set per word, in any order); no
    // sets: every record. The first set is scanned for over the whole columns, each further
    // one only in the records left.
    QList<qsizetype> matchingEvery(const QList<QStringList>& sets) const;
    // The positions, in order, of the records whose terms column lists exactly `term`.
    QList<qsizetype> withTerm(const QString& term) const;

private:
    struct Column {
        QString text;
        QList<qsizetype> starts;  // where each record's text begins, and the end
        // How often each letter stands in the text (letters past 255 counted together), so a
        // scan looks first for the needle's rarest one.
        std::array<qsizetype, 256> counts{};
    };

    void scan(const Column& column, const QString& needle, QList<bool>& found) const;

    qsizetype records_ = 0;
    QList<Column> columns_;
    // Each term of the terms column, a view into that column's text (which is never changed
    // once made, so the views stay valid in every copy), to the records that list it.
    QMultiHash<QStringView, qsizetype> terms_;
};

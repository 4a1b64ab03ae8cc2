#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// A search over texts worked out once per record instead of on every keystroke: folding the
// accents of a whole catalogue per letter typed would cost far more than a frame. `keyOf`
// gives what the search reads of a record, a text per column (made when the records load,
// and again for a record that changes); `needlesFor` turns a typed text into the text to
// look for in each column, or none when every record matches (a blank search). A record
// matches when one of its columns holds that column's text; an empty text is never found.
// The list page searches the keys of all its records laid end to end (SearchIndex).
template <class T>
struct PreparedSearch {
    using Key = QStringList;

    std::function<Key(const T&)> keyOf;
    std::function<std::optional<QStringList>(const QString&)> needlesFor;

    QList<Key> keysOf(const QList<T>& records) const {
        QList<Key> keys;
        keys.reserve(records.size());
        for (const T& record : records) keys.append(keyOf(record));
        return keys;
    }

    // The records that match the text, in order: what a controller's `where` answers when
    // it searches this way, so the page and `where` never disagree.
    QList<T> filter(const QList<T>& records, const QString& text) const {
        const std::optional<QStringList> needles = needlesFor(text);
        if (!needles) return records;
        QList<T> found;
        for (const T& record : records) {
            if (matches(keyOf(record), *needles)) found.append(record);
        }
        return found;
    }

    static bool matches(const Key& key, const QStringList& needles) {
        for (qsizetype c = 0; c < key.size() && c < needles.size(); ++c) {
            if (!needles[c].isEmpty() && key[c].contains(needles[c])) return true;
        }
        return false;
    }
};

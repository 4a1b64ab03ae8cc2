#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// A search over texts worked out once per record instead of on every keystroke: folding the
// accents of a whole catalogue per letter typed would cost far more than a frame. `keyOf`
// gives what the search reads of a record (when the records load, and again for a record
// that changes); `matcherFor` turns a typed text into the test of such a key, once per text.
template <class T>
struct PreparedSearch {
    using Key = QStringList;
    using Matcher = std::function<bool(const Key&)>;

    std::function<Key(const T&)> keyOf;
    std::function<Matcher(const QString&)> matcherFor;

    QList<Key> keysOf(const QList<T>& records) const {
        QList<Key> keys;
        keys.reserve(records.size());
        for (const T& record : records) keys.append(keyOf(record));
        return keys;
    }

    // The positions of the keys that match the text, in order.
    QList<qsizetype> matching(const QList<Key>& keys, const QString& text) const {
        const Matcher matches = matcherFor(text);
        QList<qsizetype> rows;
        rows.reserve(keys.size());
        for (qsizetype i = 0; i < keys.size(); ++i) {
            if (matches(keys[i])) rows.append(i);
        }
        return rows;
    }

    // The records that match the text, in order: what a controller's `where` answers when
    // it searches this way, so the page and `where` never disagree.
    QList<T> filter(const QList<T>& records, const QString& text) const {
        const Matcher matches = matcherFor(text);
        QList<T> found;
        for (const T& record : records) {
            if (matches(keyOf(record))) found.append(record);
        }
        return found;
    }
};

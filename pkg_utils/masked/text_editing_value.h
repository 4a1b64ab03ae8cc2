#pragma once

#include <QString>

// What a text field holds: its text and its selection (collapsed when both ends meet,
// which is the caret). Offsets are UTF-16 positions, as QLineEdit reports them.
struct TextEditingValue {
    QString text;
    qsizetype selectionBase = 0;
    qsizetype selectionExtent = 0;

    static TextEditingValue collapsed(QString text, qsizetype offset) {
        return TextEditingValue{std::move(text), offset, offset};
    }
    // A caret at the end of the text.
    static TextEditingValue atEnd(QString text) {
        const qsizetype end = text.size();
        return collapsed(std::move(text), end);
    }

    qsizetype caret() const { return selectionExtent; }
    bool operator==(const TextEditingValue&) const = default;
};

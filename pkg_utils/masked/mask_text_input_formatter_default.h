#pragma once

#include <QChar>
#include <QHash>
#include <QList>
#include <functional>

#include "pkg_utils/masked/text_input_formatter.h"

// Which characters a slot character of a mask accepts.
using MaskFilter = QHash<QChar, std::function<bool(QChar)>>;

// A fixed mask: each filter character ("#", "A") is a slot for one typed character, any
// other character is a literal. Keeps the field's unmasked text (the typed characters that
// filled slots) and writes literals only up to the last filled slot, so "123" in the CPF
// mask shows "123" and the "." appears with the fourth digit.
class MaskTextInputFormatterDefault : public TextInputFormatter {
public:
    // "#" a digit, "A" anything but a digit.
    static MaskFilter defaultFilter();
    // "#" a digit, "A" an ASCII letter or digit (CNPJ, CPF-or-CNPJ).
    static MaskFilter alphanumericFilter();

    explicit MaskTextInputFormatterDefault(QString mask, QString initialText = QString(),
                                           MaskFilter filter = defaultFilter());

    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue,
                                      const TextEditingValue& newValue) override;

    // Formats a whole text as if typed into an empty field, and keeps it as the field's text.
    QString formatText(const QString& text);

    // Installs another mask and refits the unmasked text into it (extra characters drop).
    void updateMask(QString mask, MaskFilter filter);

    QString getMaskedText() const;
    const QString& getUnmaskedText() const { return unmasked_; }
    const QString& mask() const { return mask_; }

protected:
    // An edit expressed as the characters that should fill the slots, in order, and how
    // many of them stand before the caret.
    struct Edit {
        QString candidates;
        qsizetype caretIndex = 0;
    };

    // Reads the edit against the layout of the current mask (the one that drew oldValue).
    Edit readEdit(const TextEditingValue& oldValue, const TextEditingValue& newValue) const;
    // Fills the current mask with the edit's characters and records the result.
    TextEditingValue applyEdit(const Edit& edit);

private:
    bool accepts(qsizetype slot, QChar c) const;
    // The unmasked characters of a text drawn with the current mask; `taken[i]` tells
    // whether character i filled a slot (false for literals and rejected characters).
    QString unmask(const QString& text, QList<bool>* taken) const;
    QString fill(const QString& candidates, qsizetype caretIndex, qsizetype* caretSlots) const;
    QString draw(const QString& unmasked) const;
    qsizetype offsetAfterSlots(qsizetype filled) const;

    QString mask_;
    MaskFilter filter_;
    QList<qsizetype> slots_;  // positions of the slot characters in mask_
    QString unmasked_;
};

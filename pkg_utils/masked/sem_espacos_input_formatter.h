#pragma once

#include "pkg_utils/masked/text_input_formatter.h"

// Drops every whitespace character typed or pasted (keys and codes never hold one); the caret
// stays after the same character it followed.
class SemEspacosInputFormatter : public TextInputFormatter {
public:
    TextEditingValue formatEditUpdate(const TextEditingValue&, const TextEditingValue& newValue) override {
        QString texto;
        qsizetype caret = 0;
        for (qsizetype i = 0; i < newValue.text.size(); ++i) {
            if (newValue.text[i].isSpace()) continue;
            texto += newValue.text[i];
            if (i < newValue.caret()) ++caret;
        }
        return TextEditingValue::collapsed(std::move(texto), caret);
    }
};

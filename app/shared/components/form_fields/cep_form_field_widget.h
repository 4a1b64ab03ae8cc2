#pragma once

#include "app/shared/components/form_fields/text_form_field_widget.h"

// The postcode field "CEP" (key "Cep"): centred, masked "#####-###". Left blank it passes
// unless required; otherwise fewer than 8 digits are "CEP inválido".
class CepFormFieldWidget : public TextFormFieldWidget {
    Q_OBJECT
public:
    CepFormFieldWidget(bool required, bool enabled, std::function<void(const QString&)> onSaved,
                       std::function<void(const QString&)> onChanged, QWidget* parent = nullptr);

    static QString validateCep(const QString& text, bool required);
};

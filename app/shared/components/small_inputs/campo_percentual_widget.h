#pragma once

#include <functional>
#include <optional>

#include "app/shared/components/form_fields/text_form_field_widget.h"

// A percentage typed like a cash register: "%" before the number, the digits entering from
// the right with two decimals, and no edit that would go above the maximum (100).
class CampoPercentualWidget : public TextFormFieldWidget {
    Q_OBJECT
public:
    struct Options {
        QString label{};
        // Shown when no text is given: the field starts with it (0 when absent).
        std::optional<double> initialValue{};
        // Called when the form saves, with the number or none for a blank field.
        std::function<void(std::optional<double>)> onSaved{};
        std::function<void(std::optional<double>)> onChanged{};
        std::function<QString(const QString&)> validator{};
        int decimalPlaces = 2;
        double maximo = 100;
        bool enabled = true;
        QString hintText{};
        QString key{};
    };
    explicit CampoPercentualWidget(Options options, QWidget* parent = nullptr);

    // None for a blank text, else the number the pt_BR text holds.
    static std::optional<double> converte(const QString& text);
};

#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "app/shared/components/form_fields/text_form_field_widget.h"

class ShortcutButton;
class TextInputFormatter;

// A centred field for whole or fixed-decimal numbers between a minimum and a maximum, with
// a decrease button ("Btn diminuir") on the left and an increase button ("Btn add") on the
// right. While the focus is inside the field, minus/arrow down and plus/arrow up press
// them (the arrows repeat while held). Its callbacks get the number it holds, not its text.
class NumericUpDownFormFieldWidget : public TextFormFieldWidget {
    Q_OBJECT
public:
    struct Options {
        QString label{};
        bool required = false;
        std::optional<double> initialValue{};
        std::function<void(double)> onSaved{};
        double min = 0;
        double max = std::numeric_limits<double>::infinity();
        double step = 1;
        // The buttons and their keys wait for a number: on an empty field the minus key types
        // the sign of a negative number instead of stepping down from 0.
        bool stepsOnlyWithText = false;
        int decimals = 0;
        bool enabled = true;
        std::function<QString(const QString&)> validator{};
        std::function<void(double)> onChanged{};
        // Start text, read as the start value when no initial value is given.
        QString text{};
        std::function<void(const QString&)> onFieldSubmitted{};
        // Replaces the default chain (digits only, then the number formatter).
        std::shared_ptr<TextInputFormatter> inputFormatter{};
        QString key{};
    };

    explicit NumericUpDownFormFieldWidget(Options options, QWidget* parent = nullptr);

    double value() const { return value_; }
    // Puts a value (clamped to the bounds) into the field; false when nothing changed.
    bool setValue(double value);
    bool hasFocus() const;
    bool hasValue() const;
    // Characters after the last "," of the text; 0 without one.
    int decimalsTextController() const;

    ShortcutButton* decreaseButton() const { return decrease_; }
    ShortcutButton* increaseButton() const { return increase_; }

    void save() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<double> parseValue(const QString& text) const;
    QString formatText(double value) const;
    void updateValue();
    void refreshButtons();
    // Whether a press of the decrease (negative) or increase button can move the value.
    bool canStep(double direction) const;

    Options options_;
    double value_ = 0;
    ShortcutButton* decrease_ = nullptr;
    ShortcutButton* increase_ = nullptr;
};

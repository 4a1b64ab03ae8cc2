#pragma once

#include "app/shared/components/form_fields/text_form_field_widget.h"

class QToolButton;

// The password field ("Senha" unless labelled otherwise). With the toggle the eye button
// ("Btn senha") shows or hides the characters but never keeps the keyboard focus; without
// it they are always hidden. A stored password shows "********" in the disabled colour and
// saving still reports the caller's own text.
class SenhaFormFieldWidget : public TextFormFieldWidget {
    Q_OBJECT
public:
    struct Options {
        QString label{};
        bool required = false;
        bool enabled = true;
        bool obscureText = true;
        bool showToggle = true;
        bool showPlaceholder = false;
        int maxLength = 0;
        // The caller's text, reported on save.
        std::function<QString()> text{};
        std::function<void(const QString&)> onSaved{};
        std::function<void(const QString&)> onChanged{};
        std::function<QString(const QString&)> validator{};
        std::function<void()> onToggleObscure{};
        QString key{};
    };

    explicit SenhaFormFieldWidget(Options options, QWidget* parent = nullptr);

    // Redraws the field after the caller flipped the hiding.
    void setObscureText(bool obscure);
    bool charactersHidden() const;
    QToolButton* eyeButton() const { return eye_; }

    void save() override;

private:
    void refresh();

    Options options_;
    QToolButton* eye_ = nullptr;
};

#pragma once

#include "app/shared/components/form_fields/text_form_field_widget.h"

// A numeric text field whose whole text is selected every time it gains or loses the focus,
// so the next keystroke replaces the value (price cells filled one after the other).
class TextFormFieldSelectionOnFocusWidget : public TextFormFieldWidget {
    Q_OBJECT
public:
    explicit TextFormFieldSelectionOnFocusWidget(TextFormFieldOptions options, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The text in lower case, selected from its end back to its start.
    void selectWholeText();
};

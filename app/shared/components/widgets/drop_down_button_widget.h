#pragma once

#include <QList>
#include <QVariant>
#include <functional>

#include "app/shared/components/form_fields/form_field_widget.h"

class QComboBox;
class QLabel;

struct DropDownItem {
    QString text;
    QVariant value;
};

struct DropDownButtonOptions {
    QList<DropDownItem> items{};
    // The entry shown selected: the one with this value; none when no entry has it.
    QVariant value{};
    // Without it the drop-down is shown but can't be opened.
    std::function<void(const QVariant&)> onChanged{};
    // Style sheet of the selected text and of the entries.
    QString textStyle{};
    bool dense = false;
    // Takes the whole width it gets instead of the width of its longest entry.
    bool expanded = false;
    std::function<void(const QVariant&)> onSaved{};
    // The message for a value that is refused; empty accepts it.
    std::function<QString(const QVariant&)> validator{};
    // The label above the box.
    QString label{};
    QString key{};
};

// The drop-down form field: its label, the box with the selected entry centred (no focus
// tint) and the message of the last validation under it.
class DropDownButtonWidget : public FormFieldWidget {
    Q_OBJECT
public:
    explicit DropDownButtonWidget(DropDownButtonOptions options, QWidget* parent = nullptr);

    QComboBox* comboBox() const { return combo_; }
    QVariant value() const;
    void setValue(const QVariant& value);

    bool validate() override;
    void save() override;
    QString errorText() const override;

private:
    DropDownButtonOptions options_;
    QComboBox* combo_;
    QLabel* error_;
};

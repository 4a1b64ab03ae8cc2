#pragma once

#include <functional>

#include "app/shared/components/form_fields/form_field_widget.h"

class QCheckBox;
class QLabel;

// A check box that is a field of its form: a row with the box (key "Checkbox") and the
// title; a tap anywhere on the row flips it. Disabled, it ignores both.
class CheckboxFormField : public FormFieldWidget {
    Q_OBJECT
public:
    CheckboxFormField(const QString& title, bool initialValue, bool enabled = true,
                      std::function<void(bool)> onSaved = {}, std::function<void(bool)> onValueChanged = {},
                      QWidget* parent = nullptr);

    bool value() const { return value_; }

    bool validate() override { return true; }
    void save() override;
    QString errorText() const override { return QString(); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setValue(bool value);

    bool value_;
    bool enabled_;
    std::function<void(bool)> onSaved_;
    std::function<void(bool)> onValueChanged_;
    QCheckBox* box_;
};

#include "app/shared/components/form_fields/checkbox_form_field.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include "app/shared/components/theme/app_theme.h"

CheckboxFormField::CheckboxFormField(const QString& title, bool initialValue, bool enabled,
                                     std::function<void(bool)> onSaved, std::function<void(bool)> onValueChanged,
                                     QWidget* parent)
    : FormFieldWidget(parent),
      value_(initialValue),
      enabled_(enabled),
      onSaved_(std::move(onSaved)),
      onValueChanged_(std::move(onValueChanged)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    box_ = new QCheckBox(this);
    box_->setObjectName(QStringLiteral("Checkbox"));
    box_->setChecked(value_);
    box_->setEnabled(enabled_);
    box_->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 20px; height: 20px; }"
                                       "QCheckBox::indicator:checked { background: %1; border: 2px solid %1; border-radius: 4px; }"
                                       "QCheckBox::indicator:unchecked { background: white; border: 2px solid %2; border-radius: 4px; }"
                                       "QCheckBox::indicator:checked:disabled { background: %3; border-color: %3; }"
                                       "QCheckBox::indicator:unchecked:disabled { border-color: %3; }")
                            .arg(AppTheme::current().colors().primary.name(), AppTheme::muted().name(),
                                 AppTheme::lightGrey().name()));
    row->addWidget(box_);
    auto* label = new QLabel(title, this);
    label->setEnabled(enabled_);
    label->setStyleSheet(QStringLiteral("font-size: 15px;"));
    row->addWidget(label, 1);
    setCursor(enabled_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    connect(box_, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked != value_) setValue(checked);
    });
}

void CheckboxFormField::mouseReleaseEvent(QMouseEvent* event) {
    if (enabled_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        setValue(!value_);
    }
    FormFieldWidget::mouseReleaseEvent(event);
}

void CheckboxFormField::setValue(bool value) {
    value_ = value;
    if (box_->isChecked() != value) box_->setChecked(value);
    if (onValueChanged_) onValueChanged_(value);
    notifyChanged();
}

void CheckboxFormField::save() {
    if (onSaved_) onSaved_(value_);
}

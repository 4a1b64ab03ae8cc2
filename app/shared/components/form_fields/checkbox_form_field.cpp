/*
 * Joins a check box and its title into one form field whose value lives in `value_`. Taps on the
 * row and toggles of the box both end in `setValue`, which brings the box in line, tells the
 * caller and then the form. Saving hands over the stored value without asking the box.
 */
#include "app/shared/components/form_fields/checkbox_form_field.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

// The style sheet fills the ticked box with the theme's colour, which leaves no tick of the
// style's own: the tick is drawn over it, in white, so a ticked box never reads as a filled one.
class CheckboxFormFieldBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override {
        QCheckBox::paintEvent(event);
        if (!isChecked()) return;
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
        // Leaves a margin of 2 on each side: a square of 20 gets a tick of 16, whose corner is set
        // 8 left of and above the centre.
        const int side = std::min(box.width(), box.height()) - 4;
        if (side <= 0) return;
        QPainter painter(this);
        const QPixmap tick = AppIcons::check(side, Qt::white);
        // The device independent size keeps the tick at its logical size on a high density screen,
        // where the pixmap holds more pixels.
        painter.drawPixmap(QRect(QPoint(0, 0), tick.deviceIndependentSize().toSize()).translated(box.center() - QPoint(side / 2, side / 2)),
                           tick);
    }
};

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
    box_ = new CheckboxFormFieldBox(this);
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
    // Connected after the initial `setChecked`, so the starting value is not reported as a change.
    // The comparison stops the echo: when `setValue` moved the box, `value_` already matches and
    // nothing is reported twice.
    connect(box_, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked != value_) setValue(checked);
    });
}

void CheckboxFormField::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the row flips nothing, so a press can be called off by dragging away.
    if (enabled_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        setValue(!value_);
    }
    FormFieldWidget::mouseReleaseEvent(event);
}

// `value_` must be set before the box: `setChecked` emits `toggled` at once, and its handler would
// call back in here if it still saw the old value. The caller's hook runs before the form hears of
// the change.
void CheckboxFormField::setValue(bool value) {
    value_ = value;
    if (box_->isChecked() != value) box_->setChecked(value);
    if (onValueChanged_) onValueChanged_(value);
    notifyChanged();
}

void CheckboxFormField::save() {
    if (onSaved_) onSaved_(value_);
}

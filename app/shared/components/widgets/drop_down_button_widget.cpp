/*
 * Builds a form field around a combo box that paints its own centred text and arrow. The
 * constructor turns the options into widgets and selects the starting value; afterwards the combo
 * box's current index is the one record of the choice, which value() reads and onChanged, the
 * validator and onSaved receive. A choice by the user runs onChanged and then notifyChanged(),
 * while the error label is filled only by validate().
 */
#include "app/shared/components/widgets/drop_down_button_widget.h"

#include <QComboBox>
#include <QLabel>
#include <QStylePainter>
#include <QVBoxLayout>

#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/theme/app_theme.h"

namespace drop_down_button_widget {

// The box draws its selected text centred.
class CenteredComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QString text = option.currentText;
        // Emptied so the style draws the box and its label without text; otherwise the text would
        // appear twice, once in the style's place and once centred below.
        option.currentText.clear();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        painter.drawText(field, Qt::AlignCenter, fontMetrics().elidedText(text, Qt::ElideRight, field.width()));
        // The arrow's button is drawn without a frame, and with it the style's own arrow.
        const QRect botao = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
        const QPointF centro = QRectF(botao).center();
        // A triangle 9 wide and 5 high pointing down: around a centre of (100, 24) its corners are
        // (95.5, 22), (104.5, 22) and (100, 27).
        const QPolygonF seta{centro + QPointF(-4.5, -2), centro + QPointF(4.5, -2), centro + QPointF(0, 3)};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? AppTheme::muted() : AppTheme::lightGrey());
        painter.drawPolygon(seta);
    }
};

}  // namespace drop_down_button_widget

DropDownButtonWidget::DropDownButtonWidget(DropDownButtonOptions options, QWidget* parent)
    : FormFieldWidget(parent), options_(std::move(options)), combo_(new drop_down_button_widget::CenteredComboBox(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    if (!options_.label.isEmpty()) {
        // Labelled as the text fields it stands beside in a form.
        QLabel* label = TextFormFieldWidget::newLabel(true, this);
        label->setObjectName(QStringLiteral("DropDownLabel"));
        label->setText(options_.label);
        column->addWidget(label);
    }
    if (!options_.key.isEmpty()) combo_->setObjectName(options_.key);
    for (const DropDownItem& item : options_.items) combo_->addItem(item.text, item.value);
    // addItem selects the first entry of an empty box, so this call is also what leaves it
    // unselected when the value is invalid or matches no entry.
    setValue(options_.value);
    combo_->setEnabled(static_cast<bool>(options_.onChanged));
    // Not focused by the wheel, so a page scrolled over it passes it by (RodaSemFocoFilter).
    combo_->setFocusPolicy(Qt::StrongFocus);
    combo_->setMinimumHeight(options_.dense ? 36 : 48);
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo_->setSizePolicy(options_.expanded ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Fixed);
    // No focus tint: the box keeps its border colour when focused. The arrow's button has no
    // frame of its own, or the platform style draws its dark bevel along the box's right and
    // bottom edges.
    combo_->setStyleSheet(QStringLiteral("QComboBox { background: %1; border: 1px solid %2; border-radius: 8px; "
                                         "padding: 0px 12px; font-size: 15px; %3 }"
                                         "QComboBox::drop-down { border: none; background: transparent; width: 28px; }"
                                         "QComboBox:disabled { color: %4; }"
                                         "QComboBox QAbstractItemView { %3 }")
                              .arg(AppTheme::surface().name(), AppTheme::lightGrey().name(), options_.textStyle,
                                   AppTheme::muted().name()));
    // An empty alignment lets the box fill the column; AlignLeft holds it at its preferred width.
    column->addWidget(combo_, 0, options_.expanded ? Qt::Alignment() : Qt::AlignLeft);
    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("DropDownError"));
    error_->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(AppTheme::error().name()));
    error_->hide();
    column->addWidget(error_);
    // activated comes from the user's choice alone, also when the same entry is picked again, so
    // setValue() runs neither onChanged nor notifyChanged().
    connect(combo_, &QComboBox::activated, this, [this] {
        if (options_.onChanged) options_.onChanged(value());
        notifyChanged();
    });
}

// No selection gives an invalid QVariant, the same value setValue() takes to clear the box.
QVariant DropDownButtonWidget::value() const { return combo_->currentIndex() < 0 ? QVariant() : combo_->currentData(); }

void DropDownButtonWidget::setValue(const QVariant& value) {
    // findData gives the first match, or -1 when there is none, which clears the selection as an
    // invalid value does.
    combo_->setCurrentIndex(value.isValid() ? combo_->findData(value) : -1);
}

QString DropDownButtonWidget::errorText() const {
    // Only computes the message and leaves the label alone; without a validator the value is
    // accepted.
    return options_.validator ? options_.validator(value()) : QString();
}

bool DropDownButtonWidget::validate() {
    const QString message = errorText();
    error_->setText(message);
    // Hidden while empty, so an accepted value removes the message of an earlier refusal.
    error_->setVisible(!message.isEmpty());
    return message.isEmpty();
}

void DropDownButtonWidget::save() {
    if (options_.onSaved) options_.onSaved(value());
}

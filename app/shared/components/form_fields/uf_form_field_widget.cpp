/*
 * Builds a captioned combo box whose rows follow the order of UF::values(), so a row number is
 * also an index into ufs_. The constructor fills both once; selected() maps the current row back
 * to a UF, and save() hands that value to the callback given at construction.
 */
#include "app/shared/components/form_fields/uf_form_field_widget.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/shared/components/theme/app_theme.h"

UfFormFieldWidget::UfFormFieldWidget(std::optional<UF> initialValue, std::function<void(const UF&)> onSaved,
                                     QWidget* parent)
    : FormFieldWidget(parent), ufs_(UF::values()), onSaved_(std::move(onSaved)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* label = new QLabel(QStringLiteral("UF"), this);
    label->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 600; color: %1;").arg(AppTheme::muted().name()));
    column->addWidget(label);
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("Drop uf"));
    combo_->setMinimumHeight(42);
    combo_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    combo_->setStyleSheet(QStringLiteral("QComboBox { background: white; border: 1px solid %1; border-radius: 8px; "
                                         "padding: 6px 16px; font-size: 15px; }")
                              .arg(AppTheme::lightGrey().name()));
    for (const UF& uf : ufs_) combo_->addItem(uf.sigla() + QStringLiteral(" - ") + uf.nome());
    // Row 0 stays chosen when there is no initial value or when none of the units equals it.
    int index = 0;
    if (initialValue) {
        for (qsizetype i = 0; i < ufs_.size(); ++i) {
            if (ufs_[i] == *initialValue) {
                index = static_cast<int>(i);
                break;
            }
        }
    }
    combo_->setCurrentIndex(index);
    // activated comes from a choice by the user, so the setCurrentIndex above reports no change.
    connect(combo_, &QComboBox::activated, this, [this] { notifyChanged(); });
    column->addWidget(combo_);
    // The message line of the other fields, so rows of fields line up.
    column->addSpacing(16);
}

int UfFormFieldWidget::selectedIndex() const { return combo_->currentIndex(); }

// currentIndex() is -1 when no row is current; the max turns that into the first unit.
UF UfFormFieldWidget::selected() const { return ufs_.at(std::max(0, combo_->currentIndex())); }

void UfFormFieldWidget::save() {
    // Calling an empty std::function throws, so saving without a callback does nothing.
    if (onSaved_) onSaved_(selected());
}

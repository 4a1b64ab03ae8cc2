/*
 * Keeps a numeric field and an optional number in a store in step, in both directions. Edits reach
 * the store through the line edit's textChanged, and store changes reach the field through
 * mostrar(). A comparison and the mostrando_ flag keep the two from answering each other in a
 * loop.
 */
#include "app/shared/components/filtros/filtro_numerico/filtro_numerico_widget.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"

FiltroNumericoWidget::FiltroNumericoWidget(FiltroNumericoController* controller, Options options, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    campo_ = new NumericUpDownFormFieldWidget({.label = options.titulo,
                                               .initialValue = controller_ ? controller_->valor() : std::nullopt,
                                               .min = options.minimo,
                                               .max = options.maximo,
                                               .step = options.passo,
                                               .decimals = options.casasDecimais,
                                               .key = options.key.isEmpty() ? options.titulo : options.key},
                                              this);
    coluna->addWidget(campo_);
    // The field has read its number by the time its text reports the change.
    connect(campo_->lineEdit(), &QLineEdit::textChanged, this, [this] {
        // While mostrar() writes to the field, its text changes are echoes of the store and must
        // not be stored again.
        if (!controller_ || mostrando_) return;
        controller_->setValor(campo_->hasValue() ? std::optional<double>(campo_->value()) : std::nullopt);
    });
    if (controller_) connect(controller_, &ObservableStore::changed, this, &FiltroNumericoWidget::mostrar);
}

void FiltroNumericoWidget::mostrar() {
    if (!controller_) return;
    const std::optional<double> atual = campo_->hasValue() ? std::optional<double>(campo_->value()) : std::nullopt;
    // An edit's own store change comes back here with the number the field already holds.
    // Returning leaves the text as the user is typing it.
    if (atual == controller_->valor()) return;
    mostrando_ = true;
    if (controller_->valor())
        campo_->setValue(*controller_->valor());
    else
        campo_->setText(QString());
    mostrando_ = false;
}

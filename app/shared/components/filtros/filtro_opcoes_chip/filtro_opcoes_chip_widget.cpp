/*
 * Mirrors a single-choice store as a group of chips: a tap stores its option's code, and
 * atualizar() then checks the one that matches. Without a controller the group has no chips.
 */
#include "app/shared/components/filtros/filtro_opcoes_chip/filtro_opcoes_chip_widget.h"

#include <QLabel>

#include "app/shared/components/filtros/filtro_chip.h"

FiltroOpcoesChipWidget::FiltroOpcoesChipWidget(FiltroOpcoesChipController* controller, const QString& titulo,
                                               QWidget* parent)
    : QWidget(parent), controller_(controller) {
    // Only a null title gets the default; an empty but non-null one stays empty.
    const QString texto = titulo.isNull() ? QStringLiteral("Custo") : titulo;
    setObjectName(QStringLiteral("FiltroOpcoesChipWidget ") + texto);
    const QList<FiltroOpcoesItem> itens = controller_ ? controller_->itens() : QList<FiltroOpcoesItem>();
    chips_ = FiltroChip::grupo(this, texto, itens, [this](const FiltroOpcoesItem& item, bool) {
        if (controller_) controller_->setItemSelecionado(item.valor);
        // A tap on the chosen chip has just unchecked it, so it is checked again here.
        atualizar();
    });
    if (controller_) connect(controller_, &ObservableStore::changed, this, &FiltroOpcoesChipWidget::atualizar);
    atualizar();
}

QString FiltroOpcoesChipWidget::titulo() const { return findChild<QLabel*>(QStringLiteral("FiltroTitulo"))->text(); }

void FiltroOpcoesChipWidget::atualizar() {
    if (!controller_) return;
    // Chips were created in the order of itens(), so one index serves both.
    for (int i = 0; i < chips_.size(); ++i)
        chips_[i]->setEscolhido(controller_->itens()[i].valor == controller_->itemSelecionado());
}

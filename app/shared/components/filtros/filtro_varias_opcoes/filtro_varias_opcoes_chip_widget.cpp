/*
 * Builds one chip per controller option and keeps the chips in step with the chosen values. A tap
 * only updates the controller, whose changed signal brings the new state back through atualizar().
 */
#include "app/shared/components/filtros/filtro_varias_opcoes/filtro_varias_opcoes_chip_widget.h"

#include "app/shared/components/filtros/filtro_chip.h"

FiltroVariasOpcoesChipWidget::FiltroVariasOpcoesChipWidget(FiltroVariasOpcoesController* controller,
                                                           const QString& titulo, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("FiltroVariasOpcoesChipWidget ") + titulo);
    QList<FiltroOpcoesItem> itens = controller_ ? controller_->itens() : QList<FiltroOpcoesItem>();
    chips_ = FiltroChip::grupo(this, titulo, itens, [this](const FiltroOpcoesItem& item, bool escolhido) {
        if (controller_) controller_->setItemSelecionado(escolhido, item.valor);
    });
    if (controller_) connect(controller_, &ObservableStore::changed, this, &FiltroVariasOpcoesChipWidget::atualizar);
    atualizar();
}

void FiltroVariasOpcoesChipWidget::atualizar() {
    if (!controller_) return;
    // Chip and option are matched by index, so the chips must keep the order and number of the
    // list they were built from.
    for (int i = 0; i < chips_.size(); ++i)
        chips_[i]->setEscolhido(controller_->itensSelecionados().contains(controller_->itens()[i].valor));
}

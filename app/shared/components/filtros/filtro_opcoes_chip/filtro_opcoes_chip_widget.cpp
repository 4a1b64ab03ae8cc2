#include "app/shared/components/filtros/filtro_opcoes_chip/filtro_opcoes_chip_widget.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/shared/components/filtros/filtro_chip.h"

FiltroOpcoesChipWidget::FiltroOpcoesChipWidget(FiltroOpcoesChipController* controller, const QString& titulo,
                                               QWidget* parent)
    : QWidget(parent), controller_(controller) {
    const QString texto = titulo.isNull() ? QStringLiteral("Custo") : titulo;
    setObjectName(QStringLiteral("FiltroOpcoesChipWidget ") + texto);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(8);
    titulo_ = new QLabel(texto, this);
    titulo_->setStyleSheet(QStringLiteral("font-weight: 600;"));
    coluna->addWidget(titulo_);
    auto* linha = new QWidget(this);
    auto* chips = new FiltroChipsLayout(linha);
    if (controller_)
        for (const FiltroOpcoesItem& item : controller_->itens()) {
            auto* chip = new FiltroChip(item.descricao, QStringLiteral("Chip ") + texto + u' ' + item.descricao, linha);
            connect(chip, &QPushButton::clicked, this, [this, valor = item.valor] {
                if (controller_) controller_->setItemSelecionado(valor);
                atualizar();
            });
            chips->addWidget(chip);
            chips_ << chip;
        }
    coluna->addWidget(linha);
    if (controller_) connect(controller_, &ObservableStore::changed, this, &FiltroOpcoesChipWidget::atualizar);
    atualizar();
}

QString FiltroOpcoesChipWidget::titulo() const { return titulo_->text(); }

void FiltroOpcoesChipWidget::atualizar() {
    if (!controller_) return;
    for (int i = 0; i < chips_.size(); ++i)
        chips_[i]->setEscolhido(controller_->itens()[i].valor == controller_->itemSelecionado());
}

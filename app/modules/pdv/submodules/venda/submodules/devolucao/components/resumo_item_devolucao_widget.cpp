/*
 * Draws one returned item as two lines of labels and keeps them in step with its store. The
 * constructor builds the labels once; atualizar then fills them from the public getters, both when
 * the item signals a change and when the row is resized. The getters read the item afresh on each
 * call, so no second copy of its values can fall behind.
 */
#include "app/modules/pdv/submodules/venda/submodules/devolucao/components/resumo_item_devolucao_widget.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/modules/pdv/submodules/venda/stores/venda_item_devolvido_store.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"

// The item must not be null: the connection and the getters use it unchecked. Sharing ownership
// keeps it alive for as long as the row shows it.
ResumoItemDevolucaoWidget::ResumoItemDevolucaoWidget(std::shared_ptr<VendaItemDevolvidoStore> item, QWidget* parent)
    : QWidget(parent), item_(std::move(item)) {
    setObjectName(QStringLiteral("ResumoItemDevolucaoWidget"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);
    auto* primeira = new QHBoxLayout;
    descricao_ = new QLabel;
    descricao_->setObjectName(QStringLiteral("Descricao"));
    descricao_->setMinimumWidth(0);
    // Ignoring the text's own width lets the label shrink to the room beside the value. Otherwise
    // a long description would widen the row instead of being cut.
    descricao_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    primeira->addWidget(descricao_, 1);
    valor_ = new QLabel;
    valor_->setObjectName(QStringLiteral("Valor"));
    primeira->addWidget(valor_);
    coluna->addLayout(primeira);
    auto* segunda = new QHBoxLayout;
    segunda->setSpacing(4);
    detalhe_ = new QLabel;
    detalhe_->setObjectName(QStringLiteral("Detalhe"));
    auto* meiaOpacidade = new QGraphicsOpacityEffect(detalhe_);
    meiaOpacidade->setOpacity(0.5);
    detalhe_->setGraphicsEffect(meiaOpacidade);
    segunda->addWidget(detalhe_);
    cupom_ = new QWidget;
    cupom_->setObjectName(QStringLiteral("Cupom"));
    cupom_->setToolTip(QStringLiteral("Item adicionado via cupom de troca"));
    auto* cupomLinha = new QHBoxLayout(cupom_);
    cupomLinha->setContentsMargins(0, 0, 0, 0);
    cupomLinha->setSpacing(2);
    auto* icone = new QLabel;
    icone->setPixmap(AppIcons::tag(14, AppTheme::success()));
    cupomLinha->addWidget(icone);
    auto* texto = new QLabel(QStringLiteral("Cupom"));
    texto->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::success().name()));
    cupomLinha->addWidget(texto);
    segunda->addWidget(cupom_);
    segunda->addStretch(1);
    coluna->addLayout(segunda);
    connect(item_.get(), &VendaItemDevolvidoStore::changed, this, &ResumoItemDevolucaoWidget::atualizar);
    atualizar();
}

QString ResumoItemDevolucaoWidget::descricao() const { return item_->descricao; }
// The store's total is positive and the sign is turned only for display: 2 x 5.50 gives 11 and
// reads as -R$ 11,00.
QString ResumoItemDevolucaoWidget::valor() const { return DoubleExtension::money(-item_->valorTotal()); }
// The decimals follow the unit: 0.25 with three decimals at 40 reads "0,250 KG x R$ 40,00".
QString ResumoItemDevolucaoWidget::detalhe() const {
    return DoubleExtension::numberFormat(item_->quantidade(), item_->casasDecimaisUnidade) + QLatin1Char(' ') +
           item_->unidade + QStringLiteral(" x ") + DoubleExtension::money(item_->precoVenda());
}
bool ResumoItemDevolucaoWidget::exibeCupom() const { return item_->temCupom(); }

void ResumoItemDevolucaoWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The cut made for the old width no longer fits, so the description is shortened again from
    // the full text, not from what the label shows.
    atualizar();
}

void ResumoItemDevolucaoWidget::atualizar() {
    // A description longer than the room left by the value ends in an ellipsis.
    descricao_->setText(descricao_->fontMetrics().elidedText(descricao(), Qt::ElideRight, descricao_->width()));
    // Keeps the whole description within reach when the label shows it cut.
    descricao_->setToolTip(descricao());
    valor_->setText(valor());
    detalhe_->setText(detalhe());
    cupom_->setVisible(exibeCupom());
}

/*
 * Builds a block of captioned amounts for a sale and keeps it current. The constructor creates the
 * lines once; afterwards setVenda swaps the observed sale and refresh rewrites texts and
 * visibility, either on the sale's changed signal or when called directly. No amounts are cached
 * outside the labels.
 */
#include "app/modules/pdv/components/pdv_valores_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

// The sign, a space and the amount with "R$", as every line of the block writes it.
QString valorComSinalPdvValores(const QString& sinal, double valor) {
    // With an empty sign the text still begins with the space.
    return sinal + QLatin1Char(' ') + DoubleExtension::money(valor);
}

}  // namespace

// The layout must exist before the first addLine, which appends to it, and the labels before
// setVenda, whose refresh writes to them.
PdvValoresWidget::PdvValoresWidget(std::shared_ptr<VendaStore> venda, bool somenteTotal, QWidget* parent)
    : QWidget(parent), somenteTotal_(somenteTotal) {
    setObjectName(QStringLiteral("PdvValoresWidget"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 6, 16, 6);
    column->setSpacing(2);
    subtotal_ = addLine(QStringLiteral("Subtotal"), QStringLiteral("pdv_valor_subtotal_widget"), false);
    // The amount's parent is the row widget, so hiding it removes caption and amount together.
    // Total is never hidden and needs no such pointer.
    subtotalLine_ = subtotal_->parentWidget();
    desconto_ = addLine(QStringLiteral("Desconto na venda"), QStringLiteral("pdv_valor_desconto_widget"), false);
    descontoLine_ = desconto_->parentWidget();
    taxas_ = addLine(QStringLiteral("Taxas"), QStringLiteral("pdv_valor_taxas_widget"), false);
    taxasLine_ = taxas_->parentWidget();
    total_ = addLine(QStringLiteral("Total"), QStringLiteral("pdv_valor_total_widget"), true);
    setVenda(std::move(venda));
}

QLabel* PdvValoresWidget::addLine(const QString& label, const QString& key, bool bold) {
    auto* line = new QWidget(this);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(label, line);
    // Ignored width plus the stretch of 1 lets the caption take the leftover space and shrink
    // first, so a long amount keeps its room.
    caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* value = new QLabel(line);
    value->setObjectName(key);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QString style = bold ? QStringLiteral("font-size: 20px; font-weight: bold;") : QStringLiteral("font-size: 15px;");
    caption->setStyleSheet(style);
    value->setStyleSheet(style);
    row->addWidget(caption, 1);
    row->addWidget(value);
    layout()->addWidget(line);
    return value;
}

void PdvValoresWidget::setVenda(std::shared_ptr<VendaStore> venda) {
    // Without this, a previous sale still alive elsewhere would go on triggering refresh. On the
    // first call the connection is empty and disconnecting does nothing.
    disconnect(observacao_);
    venda_ = std::move(venda);
    if (venda_) observacao_ = connect(venda_.get(), &ObservableStore::changed, this, &PdvValoresWidget::refresh);
    refresh();
}

void PdvValoresWidget::refresh() {
    // Without a sale, the texts and visibility stay as they were.
    if (!venda_) return;
    subtotalLine_->setVisible(!somenteTotal_);
    descontoLine_->setVisible(!somenteTotal_);
    // A negociacao sale with somenteTotal_ false thus shows three lines: subtotal, discount and
    // total.
    taxasLine_->setVisible(!somenteTotal_ && venda_->tipoVenda() != EnumTipoVenda::negociacao);
    subtotal_->setText(valorComSinalPdvValores(QString(), venda_->valorSubtotal()));
    // The minus is only text in front of the amount, so a discount of 5 is written with a minus
    // although the value itself is positive.
    desconto_->setText(valorComSinalPdvValores(QStringLiteral("-"), venda_->preco.descontoReaisTotal()));
    taxas_->setText(valorComSinalPdvValores(QString(), DoubleExtension::toRound(venda_->valorTotalTaxas(), 2)));
    total_->setText(valorComSinalPdvValores(QString(), venda_->valorTotal()));
}

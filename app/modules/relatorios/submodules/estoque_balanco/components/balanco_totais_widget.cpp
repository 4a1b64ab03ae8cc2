/*
 * Lays out two columns of caption and value, pushed to opposite edges, and fills them from two
 * sources. `setTotais` writes only the figures and `resizeEvent` only the captions, so neither
 * depends on the other having run.
 */
#include "app/modules/relatorios/submodules/estoque_balanco/components/balanco_totais_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "pkg_utils/extensions/double_extension.h"

namespace balanco_totais_widget {

// Compared with the widget's own width, not the window's; at exactly 400 the short captions still
// apply.
constexpr int kLarguraLegendasLongas = 400;

// Returns a layout without a parent. The caller must add it to a layout installed on a widget,
// which is what gives the two labels their parent.
QVBoxLayout* coluna(QLabel* legenda, QLabel* valor, Qt::Alignment lado, const QColor& cor) {
    auto* caixa = new QVBoxLayout;
    caixa->setContentsMargins(0, 0, 0, 0);
    caixa->setSpacing(0);
    legenda->setStyleSheet(QStringLiteral("font-size: 12px;"));
    legenda->setAlignment(lado);
    valor->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 700; color: %1;").arg(cor.name()));
    valor->setAlignment(lado);
    caixa->addWidget(legenda);
    caixa->addWidget(valor);
    return caixa;
}

}  // namespace balanco_totais_widget

BalancoTotaisWidget::BalancoTotaisWidget(QWidget* parent)
    : QWidget(parent),
      legendaNegativa_(new QLabel),
      negativa_(new QLabel),
      legendaPositiva_(new QLabel),
      positiva_(new QLabel) {
    using balanco_totais_widget::coluna;
    setObjectName(QStringLiteral("BalancoTotais"));
    negativa_->setObjectName(QStringLiteral("TotalNegativo"));
    positiva_->setObjectName(QStringLiteral("TotalPositivo"));
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addLayout(coluna(legendaNegativa_, negativa_, Qt::AlignLeft, QColor(0xE5, 0x39, 0x35)));
    // The stretch takes up all spare width, keeping the columns at the edges.
    linha->addStretch(1);
    // The dark blue of the material palette (shade 800).
    linha->addLayout(coluna(legendaPositiva_, positiva_, Qt::AlignRight, QColor(0x15, 0x65, 0xC0)));
}

void BalancoTotaisWidget::setTotais(double qtdNegativa, double valorNegativo, double qtdPositiva, double valorPositivo) {
    // Quantity on the first line and money on the second, within one label.
    negativa_->setText(DoubleExtension::formatted(qtdNegativa) + QLatin1Char('\n') + DoubleExtension::money(valorNegativo));
    positiva_->setText(DoubleExtension::formatted(qtdPositiva) + QLatin1Char('\n') + DoubleExtension::money(valorPositivo));
}

void BalancoTotaisWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool longas = width() > balanco_totais_widget::kLarguraLegendasLongas;
    // The captions are empty until the first resize event, which Qt delivers before the widget is
    // first shown.
    legendaNegativa_->setText(longas ? QStringLiteral("Diferença negativa") : QStringLiteral("Negativa"));
    legendaPositiva_->setText(longas ? QStringLiteral("Diferença positiva") : QStringLiteral("Positiva"));
}

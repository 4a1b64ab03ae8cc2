#include "app/modules/estoque/submodules/nota_fiscal_compra/components/nota_fiscal_status_widget.h"

#include <QFontMetrics>

namespace nota_fiscal_status_widget {

QFont fonte(const QFont& base) {
    QFont pequena = base;
    pequena.setPixelSize(12);
    pequena.setWeight(QFont::DemiBold);
    return pequena;
}

}  // namespace nota_fiscal_status_widget

namespace NotaFiscalStatusWidget {

StatusWidgetEnum tipo(EnumSituacaoNotaFiscalCompra situacao) {
    switch (situacao) {
    case EnumSituacaoNotaFiscalCompra::aguardandoXml: return StatusWidgetEnum::aviso;
    case EnumSituacaoNotaFiscalCompra::entradaPendente: return StatusWidgetEnum::erro;
    case EnumSituacaoNotaFiscalCompra::entradaRealizada: return StatusWidgetEnum::sucesso;
    }
    return StatusWidgetEnum::aviso;
}

int largura(EnumSituacaoNotaFiscalCompra situacao, const QFont& base) {
    return QFontMetrics(nota_fiscal_status_widget::fonte(base))
               .horizontalAdvance(EnumSituacaoNotaFiscalCompraExtension::descricao(situacao)) +
           20;
}

void desenhar(QPainter* painter, QPoint cantoDireito, int altura, const QFont& base, EnumSituacaoNotaFiscalCompra situacao) {
    const int w = largura(situacao, base);
    const QRect caixa(cantoDireito.x() - w, cantoDireito.y(), w, altura);
    StatusWidget::pintar(painter, caixa, EnumSituacaoNotaFiscalCompraExtension::descricao(situacao),
                         StatusWidget::colorOf(tipo(situacao)), nota_fiscal_status_widget::fonte(base));
}

}  // namespace NotaFiscalStatusWidget

#include "app/modules/comprovante/blocos/comprovante_pagamento_entrega_bloco.h"

#include "pkg_utils/extensions/double_extension.h"

ComprovantePagamentoEntregaBloco::ComprovantePagamentoEntregaBloco(IComprovante& comprovante, const VendaDto& venda)
    : comprovante_(comprovante), venda_(venda) {}

IComprovante& ComprovantePagamentoEntregaBloco::build() {
    if (!venda_.delivery || !venda_.delivery->pagamento || !venda_.delivery->pagamento->formaPagamentoEntrega)
        return comprovante_;
    const VendaDelivery& d = *venda_.delivery;
    const VendaDeliveryPagamento& p = *d.pagamento;
    const EnumDeliveryFormaPagamentoEntrega forma = *p.formaPagamentoEntrega;
    if (d.tipoEntrega == EnumDeliveryTipoEntrega::entregaNoEndereco &&
        p.momentoCobranca == EnumDeliveryMomentoCobranca::cobrancaNaEntrega)
        comprovante_.text(QStringLiteral("Pagamento em ") + EnumDeliveryFormaPagamentoEntregaHelper::descricao(forma).toLower());
    if (forma == EnumDeliveryFormaPagamentoEntrega::cartao && !p.bandeiraCartao.trimmed().isEmpty()) {
        comprovante_.text(QStringLiteral("Bandeira ") + p.bandeiraCartao);
        return comprovante_;
    }
    if (forma == EnumDeliveryFormaPagamentoEntrega::dinheiro && p.troco > 0 && venda_.pagamento.valorTotalPago() == 0) {
        comprovante_.text(QStringLiteral("Troco para ") + DoubleExtension::money(p.troco));
        comprovante_.text(QStringLiteral("Levar ") + DoubleExtension::money(p.troco - venda_.valorTotal) +
                          QStringLiteral(" de troco"));
    }
    return comprovante_;
}

#include "app/modules/comprovante/blocos/comprovante_pagamento_entrega_bloco.h"

#include "pkg_utils/extensions/double_extension.h"

ComprovantePagamentoEntregaBloco::ComprovantePagamentoEntregaBloco(IComprovante& comprovante, const VendaDto& venda)
    : comprovante_(comprovante), venda_(venda) {}

IComprovante& ComprovantePagamentoEntregaBloco::build() {
    if (!venda_.delivery || !venda_.delivery->pagamento) return comprovante_;
    const VendaDelivery& d = *venda_.delivery;
    const VendaDeliveryPagamento& p = *d.pagamento;
    const std::optional<EnumDeliveryFormaPagamentoEntrega> forma = p.formaPagamentoEntrega;
    if (forma && d.tipoEntrega == EnumDeliveryTipoEntrega::entregaNoEndereco &&
        p.momentoCobranca == EnumDeliveryMomentoCobranca::cobrancaNaEntrega)
        comprovante_.text(QStringLiteral("Pagamento em ") +
                          EnumDeliveryFormaPagamentoEntregaHelper::descricao(*forma).toLower());
    if (forma == EnumDeliveryFormaPagamentoEntrega::cartao && !p.bandeiraCartao.trimmed().isEmpty()) {
        comprovante_.text(QStringLiteral("Bandeira ") + p.bandeiraCartao);
        return comprovante_;
    }
    // The sale's rule says which method is cash (an order without one is), as for its NFC-e.
    const double dinheiro = venda_.dinheiroNaEntrega();
    if (dinheiro > 0) comprovante_.text(QStringLiteral("Troco para ") + DoubleExtension::money(dinheiro));
    const double troco = venda_.trocoNaEntrega();
    if (troco > 0) comprovante_.text(QStringLiteral("Levar ") + DoubleExtension::money(troco) + QStringLiteral(" de troco"));
    return comprovante_;
}

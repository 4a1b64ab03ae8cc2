#include "app/modules/comprovante/blocos/comprovante_pagamento_entrega_bloco.h"

#include "pkg_utils/extensions/double_extension.h"

ComprovantePagamentoEntregaBloco::ComprovantePagamentoEntregaBloco(IComprovante& comprovante, const VendaDto& venda)
    : comprovante_(comprovante), venda_(venda) {}

IComprovante& ComprovantePagamentoEntregaBloco::build() {
    // An order without a method names no cash (a change-for amount is typed only for cash), so
    // the driver is told to carry no change; only its NFC-e, which must declare some means of
    // payment, takes it as cash.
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
    const double dinheiro = venda_.dinheiroNaEntrega();
    if (dinheiro > 0) comprovante_.text(QStringLiteral("Troco para ") + DoubleExtension::money(dinheiro));
    const double troco = venda_.trocoNaEntrega();
    if (troco > 0) comprovante_.text(QStringLiteral("Levar ") + DoubleExtension::money(troco) + QStringLiteral(" de troco"));
    return comprovante_;
}

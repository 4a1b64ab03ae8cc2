/*
 * Derives a payment's transaction state and instalment label from its stored fields; the two
 * narrower checks build on transacaoAtiva, so they inherit its exclusions.
 */
#include "app/modules/pdv/submodules/venda/dtos/venda_forma_pagamento_dto.h"

#include "pkg_utils/extensions/double_extension.h"

bool VendaFormaPagamentoDto::transacaoAtiva() const {
    return transacao && transacao->modeloPos != EnumModeloPOS::naoIntegrado && !transacao->cancelada();
}

bool VendaFormaPagamentoDto::transacaoAtivaNoPOS() const { return transacaoAtiva() && transacao->modeloPos.has_value(); }

bool VendaFormaPagamentoDto::transacaoNovaOrdemPagamento() const {
    return transacaoAtiva() && transacao->base && transacao->base->dataHoraCriado.isNull() &&
           !serialOrdemPagamentoAplicativo.isNull();
}

QString VendaFormaPagamentoDto::infoParcelaPOS() const {
    if (!transacao || transacao->modeloPos == EnumModeloPOS::naoIntegrado) return QString();
    // Zero instalments must return here, before the division below; 90.00 in 3 instalments then
    // shows 30.00 each.
    if (transacao->parcelas == 0) return QStringLiteral("À vista");
    return QString::number(transacao->parcelas) + QStringLiteral("X ") + DoubleExtension::money(valor / transacao->parcelas);
}

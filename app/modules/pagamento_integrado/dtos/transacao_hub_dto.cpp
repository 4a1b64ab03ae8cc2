/*
 * Maps a POS transaction to the sale payment's record and, separately, tells the operator why a
 * confirmation cannot pay the charge; neither method changes the transaction.
 */
#include "app/modules/pagamento_integrado/dtos/transacao_hub_dto.h"

#include "pkg_utils/extensions/double_extension.h"

VendaFormaPagamentoTransacaoDto TransacaoHubDto::toDto(const PagamentoIntegradoPOSDto& pos) const {
    // novo() supplies whatever is not set below; the amount, the card brand and the cancellation
    // time are not carried over.
    VendaFormaPagamentoTransacaoDto dto = VendaFormaPagamentoTransacaoDto::novo();
    dto.idTransacao = idTransacao;
    dto.codigoAutorizacao = codigoAutorizacao;
    dto.codigoTransacao = codigoTransacao;
    dto.nsuTransacao = nsuTransacao;
    dto.tipoParcelamento = tipoParcelamento;
    dto.parcelas = parcelas;
    dto.modeloPos = modeloPos;
    dto.idVendaFormaPagamento = codigoExterno;
    dto.idPagamentoIntegradoAplicativo = pos.id;
    dto.serialPagamentoIntegradoAplicativo = pos.serial;
    dto.dataHoraTransacao = dataHoraTransacao;
    dto.serialDispositivo = serialDispositivo;
    return dto;
}

QString TransacaoHubDto::recusaComoConfirmacaoDe(const PagamentoHubDto& pedido) const {
    if (dataHoraCancelada.isValid())
        return QStringLiteral("O POS informou a transação como cancelada. O pagamento não foi registrado; verifique a "
                              "transação no POS.");
    // Whole cents are compared because equal amounts can differ as doubles: 0.1 + 0.2 is not 0.3,
    // yet both are 30 cents. codigoExterno is not compared here, so matching the payment is left
    // to the caller.
    if (DoubleExtension::toCents(valor) != DoubleExtension::toCents(pedido.valor))
        return QStringLiteral("O POS confirmou %1, valor diferente do cobrado (%2). O pagamento não foi registrado; "
                              "verifique a transação no POS.")
            .arg(DoubleExtension::money(valor), DoubleExtension::money(pedido.valor));
    return {};
}

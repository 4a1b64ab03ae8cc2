#include "app/modules/pagamento_integrado/dtos/transacao_hub_dto.h"

VendaFormaPagamentoTransacaoDto TransacaoHubDto::toDto(const PagamentoIntegradoPOSDto& pos) const {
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

/*
 * Converts one payment between JSON and the record, leaving the card transaction, when there is
 * one, to its own DTO.
 */
#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_pagamento_dto.h"

#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_json.h"

OrdemPagamentoPagamentoDto OrdemPagamentoPagamentoDto::fromJson(const ContractJson::Json& json) {
    const ContractJson::Leitor l(json, "OrdemPagamentoPagamento");
    OrdemPagamentoPagamentoDto p;
    p.id = l.inteiro("id");
    p.idOrdemPagamento = l.inteiro("idOrdemPagamento");
    // A payment without a transaction leaves the optional empty, and toJson writes that back as
    // null.
    if (const ContractJson::Json* transacao = l.objeto("transacao")) p.transacao = OrdemPamentoTransacaoDto::fromJson(*transacao);
    p.formaPagamento = l.textoObrigatorio("formaPagamento");
    p.valor = l.numeroObrigatorio("valor");
    // The payment time must have its key. The cancellation time below is read without this check,
    // so a payment that was not cancelled may leave the key out and is then written with null.
    if (!l.presente("dataHoraPagamento")) l.falhar("dataHoraPagamento");
    p.dataHoraPagamento = l.dataHora("dataHoraPagamento");
    p.dataHoraCancelamento = l.dataHora("dataHoraCancelamento");
    return p;
}

ContractJson::Json OrdemPagamentoPagamentoDto::toJson() const {
    namespace c = ContractJson;
    return c::Json{{"id", c::inteiro(id)},
                   {"idOrdemPagamento", c::inteiro(idOrdemPagamento)},
                   {"transacao", transacao ? transacao->toJson() : c::Json()},
                   {"formaPagamento", OrdemPagamentoJson::textoObrigatorio(formaPagamento)},
                   {"valor", valor},
                   {"dataHoraPagamento", c::dataHora(dataHoraPagamento)},
                   {"dataHoraCancelamento", c::dataHora(dataHoraCancelamento)}};
}

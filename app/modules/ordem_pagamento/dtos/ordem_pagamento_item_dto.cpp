/*
 * Converts a line of a payment order between JSON and the record, handing each nested part to the
 * sub-item DTO in both directions.
 */
#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_item_dto.h"

#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_json.h"

OrdemPagamentoItemDto OrdemPagamentoItemDto::fromJson(const ContractJson::Json& json) {
    const ContractJson::Leitor l(json, "OrdemPagamentoItem");
    OrdemPagamentoItemDto i;
    i.id = l.inteiro("id");
    i.idOrdemPagamento = l.inteiro("idOrdemPagamento");
    i.nome = l.textoObrigatorio("nome");
    i.quantidade = l.numeroObrigatorio("quantidade");
    // Absence is not kept for this field: a line read without the key holds 0 and is written back
    // with 0, not null.
    i.numeroCasasDecimais = l.inteiro("numeroCasasDecimais").value_or(0);
    i.valorUnitario = l.numeroObrigatorio("valorUnitario");
    // A missing list is refused rather than taken for a line without parts.
    if (!l.presente("subitens")) l.falhar("subitens");
    for (const ContractJson::Json* s : l.lista("subitens")) i.subitens.append(OrdemPagamentoSubItemDto::fromJson(*s));
    i.desconto = l.numeroObrigatorio("desconto");
    i.acrescimo = l.numeroObrigatorio("acrescimo");
    i.cancelado = l.flagObrigatorio("cancelado");
    i.observacoes = l.texto("observacoes");
    return i;
}

ContractJson::Json OrdemPagamentoItemDto::toJson() const {
    namespace c = ContractJson;
    c::Json partes = c::Json::array();
    for (const OrdemPagamentoSubItemDto& s : subitens) partes.push_back(s.toJson());
    // The keys come out in the order listed here. Quantity and amounts are doubles, so a quantity
    // of 2 is written as 2.0.
    return c::Json{{"id", c::inteiro(id)},
                   {"idOrdemPagamento", c::inteiro(idOrdemPagamento)},
                   {"nome", OrdemPagamentoJson::textoObrigatorio(nome)},
                   {"quantidade", quantidade},
                   {"numeroCasasDecimais", numeroCasasDecimais},
                   {"valorUnitario", valorUnitario},
                   {"subitens", std::move(partes)},
                   {"desconto", desconto},
                   {"acrescimo", acrescimo},
                   {"cancelado", cancelado},
                   {"observacoes", c::texto(observacoes)}};
}

#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_taxa_dto.h"

OrdemPagamentoTaxaDto OrdemPagamentoTaxaDto::fromJson(const ContractJson::Json& json) {
    const ContractJson::Leitor l(json, "OrdemPagamentoTaxa");
    OrdemPagamentoTaxaDto t;
    t.id = l.inteiro("id");
    t.idOrdemPagamento = l.inteiro("idOrdemPagamento");
    t.nome = l.textoObrigatorio("nome");
    t.valor = l.numeroObrigatorio("valor");
    return t;
}

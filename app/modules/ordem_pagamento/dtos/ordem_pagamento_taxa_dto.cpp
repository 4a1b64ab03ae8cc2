/*
 * Converts a fee between JSON and the record; the two ids may be absent, name and value may not.
 */
#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_taxa_dto.h"

#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_json.h"

OrdemPagamentoTaxaDto OrdemPagamentoTaxaDto::fromJson(const ContractJson::Json& json) {
    const ContractJson::Leitor l(json, "OrdemPagamentoTaxa");
    OrdemPagamentoTaxaDto t;
    t.id = l.inteiro("id");
    t.idOrdemPagamento = l.inteiro("idOrdemPagamento");
    // A fee whose name was never set is written with "", which still satisfies this required read.
    t.nome = l.textoObrigatorio("nome");
    t.valor = l.numeroObrigatorio("valor");
    return t;
}

ContractJson::Json OrdemPagamentoTaxaDto::toJson() const {
    namespace c = ContractJson;
    return c::Json{{"id", c::inteiro(id)},
                   {"idOrdemPagamento", c::inteiro(idOrdemPagamento)},
                   {"nome", OrdemPagamentoJson::textoObrigatorio(nome)},
                   {"valor", valor}};
}

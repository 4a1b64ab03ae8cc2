/*
 * Converts a sub-line between JSON and the record; name and value are required on reading, while
 * the two ids may be absent and are written as null when unset.
 */
#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_sub_item_dto.h"

#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_json.h"

OrdemPagamentoSubItemDto OrdemPagamentoSubItemDto::fromJson(const ContractJson::Json& json) {
    const ContractJson::Leitor l(json, "OrdemPagamentoSubItem");
    OrdemPagamentoSubItemDto s;
    s.id = l.inteiro("id");
    s.idItem = l.inteiro("idItem");
    s.nome = l.textoObrigatorio("nome");
    s.valor = l.numeroObrigatorio("valor");
    return s;
}

ContractJson::Json OrdemPagamentoSubItemDto::toJson() const {
    namespace c = ContractJson;
    return c::Json{{"id", c::inteiro(id)},
                   {"idItem", c::inteiro(idItem)},
                   {"nome", OrdemPagamentoJson::textoObrigatorio(nome)},
                   {"valor", valor}};
}

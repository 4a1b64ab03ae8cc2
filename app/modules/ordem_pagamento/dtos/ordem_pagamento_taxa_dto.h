#pragma once

#include <QString>
#include <optional>

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

// A fee of a payment order.
class OrdemPagamentoTaxaDto {
public:
    std::optional<int> id;
    std::optional<int> idOrdemPagamento;
    QString nome;
    double valor = 0;

    static OrdemPagamentoTaxaDto fromJson(const ContractJson::Json& json);
    // Every key in the service's order; absent values as null, amounts in floating form.
    ContractJson::Json toJson() const;
};

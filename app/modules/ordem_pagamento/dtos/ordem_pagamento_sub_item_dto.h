#pragma once

#include <QString>
#include <optional>

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

// A part or add-on of a payment order's line.
class OrdemPagamentoSubItemDto {
public:
    std::optional<int> id;
    std::optional<int> idItem;
    QString nome;
    double valor = 0;

    static OrdemPagamentoSubItemDto fromJson(const ContractJson::Json& json);
    // Every key in the service's order; absent values as null, amounts in floating form.
    ContractJson::Json toJson() const;
};

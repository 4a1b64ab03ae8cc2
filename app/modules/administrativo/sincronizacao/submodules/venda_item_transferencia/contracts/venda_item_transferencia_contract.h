#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/dtos/venda_item_transferencia_dto.h"

// A moved line's transfer data as the centralised base stores it; it also travels inside its line's
// contract under "vendaItemTransferencia". Every entity key is required, the opening time of the
// source sale read strictly as ISO-8601.
class VendaItemTransferenciaContract : public ISincContract<VendaItemTransferenciaDto> {
public:
    VendaItemTransferenciaContract() = default;
    VendaItemTransferenciaContract(VendaItemTransferenciaDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    VendaItemTransferenciaContract& fromJson(const nlohmann::ordered_json& json) override;
};

#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_item_composicao_dto.h"

// A composed line inside its sale's contract ("vendaItensComposicoes"). Its lines travel in the
// sale's own list and point here by idVendaItemComposicao, so a composed line read back has none.
// Every value key is required; the type must be a stored value.
class VendaItemComposicaoContract : public ISincContract<VendaItemComposicaoDto> {
public:
    VendaItemComposicaoContract() = default;
    VendaItemComposicaoContract(VendaItemComposicaoDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    VendaItemComposicaoContract& fromJson(const nlohmann::ordered_json& json) override;
};

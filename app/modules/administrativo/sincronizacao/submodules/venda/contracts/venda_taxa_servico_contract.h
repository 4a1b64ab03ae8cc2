#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/pdv/submodules/venda/submodules/taxa/dtos/venda_taxa_servico_dto.h"

// A service fee applied to a sale, inside the sale's object, with its shares under "parcelas".
class VendaTaxaServicoContract : public ISincContract<VendaTaxaServicoDto> {
public:
    VendaTaxaServicoContract() = default;
    VendaTaxaServicoContract(VendaTaxaServicoDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    // A kind of fee this version does not know fails the reading: its total could not be
    // worked out.
    VendaTaxaServicoContract& fromJson(const nlohmann::ordered_json& json) override;
};

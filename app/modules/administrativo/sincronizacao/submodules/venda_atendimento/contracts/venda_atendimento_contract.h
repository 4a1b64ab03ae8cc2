#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/dtos/venda_atendimento_dto.h"

// The table/tab session of a sale as the centralised base stores it; it also travels inside
// its sale's contract under "vendaAtendimento".
class VendaAtendimentoContract : public ISincContract<VendaAtendimentoDto> {
public:
    VendaAtendimentoContract() = default;
    VendaAtendimentoContract(VendaAtendimentoDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    // "identificador", "emFechamento" and "versao" are required.
    VendaAtendimentoContract& fromJson(const nlohmann::ordered_json& json) override;
};

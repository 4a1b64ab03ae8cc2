#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_item_devolvido_dto.h"

// A returned item inside its sale's contract ("vendaItensDevolvidos"), ending with idDispositivo.
// The voucher link is read but not written: it reaches the centralised base through the returned-
// item voucher link of its own.
class VendaItemDevolvidoContract : public ISincContract<VendaItemDevolvidoDto> {
public:
    VendaItemDevolvidoContract() = default;
    VendaItemDevolvidoContract(VendaItemDevolvidoDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    VendaItemDevolvidoContract& fromJson(const nlohmann::ordered_json& json) override;
};

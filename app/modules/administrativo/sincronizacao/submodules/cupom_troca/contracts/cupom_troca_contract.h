#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/pdv/submodules/cupom_troca/dtos/cupom_troca_dto.h"

// An exchange voucher as the centralised base stores it, its device id written last. The sale
// line, barcode and quantity are required.
class CupomTrocaContract : public ISincContract<CupomTrocaDto> {
public:
    CupomTrocaContract() = default;
    CupomTrocaContract(CupomTrocaDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    // The device id read becomes the voucher's own too.
    CupomTrocaContract& fromJson(const nlohmann::ordered_json& json) override;
};

#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// A whole sale as the centralised base stores it and as every sale message carries it: its
// own values with the customer, delivery data and driver flattened into top-level keys, its
// table/tab session nested, its children as lists of their own contracts. The key order is
// part of the format (the sale's fingerprint hashes this text).
class VendaContract : public ISincContract<VendaDto> {
public:
    VendaContract() = default;
    VendaContract(VendaDto record, QString idDispositivo) : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    // The device id read becomes the sale's own; a sale that another device sent arrives
    // without its service number. The fiscal document's id is read, never written.
    VendaContract& fromJson(const nlohmann::ordered_json& json) override;
};

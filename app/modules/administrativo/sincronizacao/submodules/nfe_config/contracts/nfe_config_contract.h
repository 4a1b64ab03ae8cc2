#pragma once

#include "app/modules/administrativo/nfe_config/dtos/nfe_config_dto.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// The part of the NF-e settings every device of the company shares: the certificate (its
// password as it is stored, encrypted), the CSC, the QR-code version and the document texts.
// What stays per device (NFC-e switch, environment, series and numbers, contingency, POS
// requirements) does not travel and reads as the values of a new installation.
class NfeConfigContract : public ISincContract<NfeConfigDto> {
public:
    inline static const QString kMotivoCancelamentoPadrao = QStringLiteral("Operação cancelada pelo cliente");

    NfeConfigContract() = default;
    NfeConfigContract(std::optional<NfeConfigDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    // "codigoRegimeTributario" is required.
    NfeConfigContract& fromJson(const nlohmann::ordered_json& json) override;
};

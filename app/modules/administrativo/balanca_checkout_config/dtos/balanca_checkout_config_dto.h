#pragma once

#include <optional>

#include "app/shared/dtos/i_base_dto.h"
#include "pkg_balanca_checkout/balanca_config.h"

// The settings of the checkout scale on a serial port. They belong to this device and are
// never synchronised.
class BalancaCheckoutConfigDto : public IBaseDto {
public:
    bool habilitada = false;
    std::optional<EnumModeloBalanca> modeloBalanca;
    QString porta;
    std::optional<int> baudRate;
    std::optional<int> bits;
    std::optional<EnumParity> parity;
    std::optional<EnumStopBits> stopBits;
    std::optional<int> sleep;
    // Kept and required like the others; the reading takes no time limit.
    std::optional<int> tempoLimite;

    // The reading the counter makes with these settings. A value missing from a row written
    // elsewhere takes the new device's default, so a scale that answers still weighs.
    BalancaConfig toBalancaConfig() const;
};

#include "app/modules/administrativo/balanca_checkout_config/dtos/balanca_checkout_config_dto.h"

BalancaConfig BalancaCheckoutConfigDto::toBalancaConfig() const {
    const BalancaConfig padrao;
    BalancaConfig config;
    config.modeloBalanca = modeloBalanca.value_or(padrao.modeloBalanca);
    config.porta = porta;
    config.baudRate = baudRate.value_or(padrao.baudRate);
    config.bits = bits.value_or(padrao.bits);
    config.parity = parity.value_or(padrao.parity);
    config.stopBits = stopBits.value_or(padrao.stopBits);
    config.sleep = sleep.value_or(padrao.sleep);
    return config;
}

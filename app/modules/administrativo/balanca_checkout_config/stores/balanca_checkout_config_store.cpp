#include "app/modules/administrativo/balanca_checkout_config/stores/balanca_checkout_config_store.h"

template <typename V>
V BalancaCheckoutConfigStore::definir(V BalancaCheckoutConfigDto::*campo, V value) {
    valores_.*campo = value;
    emit changed();
    return value;
}

bool BalancaCheckoutConfigStore::setHabilitada(bool value) { return definir(&BalancaCheckoutConfigDto::habilitada, value); }
std::optional<EnumModeloBalanca> BalancaCheckoutConfigStore::setModeloBalanca(std::optional<EnumModeloBalanca> value) {
    return definir(&BalancaCheckoutConfigDto::modeloBalanca, value);
}
QString BalancaCheckoutConfigStore::setPorta(const QString& value) { return definir(&BalancaCheckoutConfigDto::porta, value); }
std::optional<int> BalancaCheckoutConfigStore::setBaudRate(std::optional<int> value) {
    return definir(&BalancaCheckoutConfigDto::baudRate, value);
}
std::optional<int> BalancaCheckoutConfigStore::setBits(std::optional<int> value) {
    return definir(&BalancaCheckoutConfigDto::bits, value);
}
std::optional<EnumParity> BalancaCheckoutConfigStore::setParity(std::optional<EnumParity> value) {
    return definir(&BalancaCheckoutConfigDto::parity, value);
}
std::optional<EnumStopBits> BalancaCheckoutConfigStore::setStopBits(std::optional<EnumStopBits> value) {
    return definir(&BalancaCheckoutConfigDto::stopBits, value);
}
std::optional<int> BalancaCheckoutConfigStore::setSleep(std::optional<int> value) {
    return definir(&BalancaCheckoutConfigDto::sleep, value);
}
std::optional<int> BalancaCheckoutConfigStore::setTempoLimite(std::optional<int> value) {
    return definir(&BalancaCheckoutConfigDto::tempoLimite, value);
}

BalancaCheckoutConfigDto BalancaCheckoutConfigStore::toDto() const {
    BalancaCheckoutConfigDto record = valores_;
    record.base = base.toBaseDtoFields();
    return record;
}

std::shared_ptr<BalancaCheckoutConfigStore> BalancaCheckoutConfigStoreFactory::padrao() {
    auto store = std::make_shared<BalancaCheckoutConfigStore>();
    store->base.fromBaseDtoFields(std::nullopt);
    BalancaCheckoutConfigDto& v = store->valores_;
    v.baudRate = 4800;
    v.bits = 8;
    v.parity = EnumParity::none;
    v.stopBits = EnumStopBits::one;
    v.sleep = 100;
    v.tempoLimite = 3000;
    return store;
}

std::shared_ptr<BalancaCheckoutConfigStore> BalancaCheckoutConfigStoreFactory::fromDto(const BalancaCheckoutConfigDto& record) {
    auto store = std::make_shared<BalancaCheckoutConfigStore>();
    store->valores_ = record;
    store->base.fromBaseDtoFields(record.base);
    return store;
}

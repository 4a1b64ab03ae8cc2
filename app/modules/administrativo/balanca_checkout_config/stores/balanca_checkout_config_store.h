#pragma once

#include <memory>

#include "app/modules/administrativo/balanca_checkout_config/dtos/balanca_checkout_config_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The checkout-scale settings as the screen edits them; every setter notifies.
class BalancaCheckoutConfigStore : public ObservableStore {
    Q_OBJECT
public:
    BaseStoreFields base;

    const BalancaCheckoutConfigDto& valores() const { return valores_; }
    bool habilitada() const { return valores_.habilitada; }
    bool setHabilitada(bool value);
    std::optional<EnumModeloBalanca> setModeloBalanca(std::optional<EnumModeloBalanca> value);
    QString setPorta(const QString& value);
    std::optional<int> setBaudRate(std::optional<int> value);
    std::optional<int> setBits(std::optional<int> value);
    std::optional<EnumParity> setParity(std::optional<EnumParity> value);
    std::optional<EnumStopBits> setStopBits(std::optional<EnumStopBits> value);
    std::optional<int> setSleep(std::optional<int> value);
    std::optional<int> setTempoLimite(std::optional<int> value);

    BalancaCheckoutConfigDto toDto() const;

private:
    template <typename V>
    V definir(V BalancaCheckoutConfigDto::*campo, V value);

    friend struct BalancaCheckoutConfigStoreFactory;
    BalancaCheckoutConfigDto valores_;
};

struct BalancaCheckoutConfigStoreFactory {
    // A device that never saved: off, 4800 baud, 8 bits, no parity, one stop bit, sleep 100,
    // time limit 3000, and neither model nor port.
    static std::shared_ptr<BalancaCheckoutConfigStore> padrao();
    static std::shared_ptr<BalancaCheckoutConfigStore> fromDto(const BalancaCheckoutConfigDto& record);
};

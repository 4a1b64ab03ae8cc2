#pragma once

#include <QString>
#include <memory>

#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_config_pos_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// A POS linked for payment orders as the settings page lists it.
class OrdemPagamentoConfigPosStore : public ObservableStore {
    Q_OBJECT
public:
    OrdemPagamentoConfigPosStore() = default;

    BaseStoreFields base;

    int idPos() const { return idPos_; }
    const QString& nome() const { return nome_; }
    const QString& serial() const { return serial_; }
    void setIdPos(int idPos) { set(idPos_, idPos); }
    void setNome(const QString& nome) { set(nome_, nome); }
    void setSerial(const QString& serial) { set(serial_, serial); }

    void fromDto(const OrdemPagamentoConfigPosDto& dto);
    // The record of what the store holds, base fields included, so that a save or an unlink
    // acts on the row the store was read from.
    OrdemPagamentoConfigPosDto toDto() const;

private:
    int idPos_ = 0;
    QString nome_;
    QString serial_;
};

namespace OrdemPagamentoConfigPosStoreFactory {
std::shared_ptr<OrdemPagamentoConfigPosStore> fromDto(const OrdemPagamentoConfigPosDto& dto);
}  // namespace OrdemPagamentoConfigPosStoreFactory

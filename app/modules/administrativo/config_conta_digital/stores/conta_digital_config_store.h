#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_conta_digital/dtos/conta_digital_config_dto.h"
#include "app/shared/stores/observable_store.h"

// The digital-account settings as the screens hold them, with the fields the counter reads.
// The token authorises charges: it is kept in memory and never logged.
class ContaDigitalConfigStore : public ObservableStore {
    Q_OBJECT

public:
    bool habilitado() const { return habilitado_; }
    const QString& token() const { return token_; }
    // The digital account's PIX charges are offered at the counter.
    bool habilitadoPixPdv() const { return habilitadoPixPdv_; }
    const QList<EnumFormaPagamento>& autoatendimentoFormasPagamento() const { return autoatendimentoFormasPagamento_; }
    // The kiosk takes PIX through the digital account: PIX at the counter and among the
    // kiosk's methods.
    bool pixAutoatendimentoHabilitado() const {
        return habilitadoPixPdv_ && autoatendimentoFormasPagamento_.contains(EnumFormaPagamento::pix);
    }

    void setHabilitado(bool habilitado) { set(habilitado_, habilitado); }
    void setToken(const QString& token) { set(token_, token); }
    void setHabilitadoPixPdv(bool habilitado) { set(habilitadoPixPdv_, habilitado); }
    void setAutoatendimentoFormasPagamento(const QList<EnumFormaPagamento>& formas) {
        set(autoatendimentoFormasPagamento_, formas);
    }

private:
    bool habilitado_ = false;
    QString token_;
    bool habilitadoPixPdv_ = false;
    QList<EnumFormaPagamento> autoatendimentoFormasPagamento_;
};

namespace ContaDigitalConfigStoreFactory {
// A store of the record's values; without a record, one of a device that never stored any
// (not enabled, no token, no PIX at the counter).
std::shared_ptr<ContaDigitalConfigStore> fromDto(const std::optional<ContaDigitalConfigDto>& dto);
}  // namespace ContaDigitalConfigStoreFactory

/*
 * Keeps one driver's data as observable fields and converts it to and from EntregadorConfigDto.
 * The factory fills a new store through its setters, and toDto copies the fields back out, so a
 * field added to the store has to be added to both or it is lost on the way.
 */
#pragma once

#include <memory>

#include "app/modules/entregador/dtos/entregador_config_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The driver chosen for a delivery sale.
class EntregadorStore : public ObservableStore {
    Q_OBJECT

public:
    // Changed directly, not through a setter; both conversions carry it, so the record's identity
    // survives a round trip.
    BaseStoreFields base;

    const QString& nome() const { return nome_; }
    const QString& cpfCnpj() const { return cpfCnpj_; }
    const QString& fone() const { return fone_; }
    const QString& appEntregadorIdVinculacao() const { return appEntregadorIdVinculacao_; }
    bool rovixHabilitado() const { return rovixHabilitado_; }
    // The driver is linked to the driver app.
    bool possuiAppEntregadorVinculado() const { return !appEntregadorIdVinculacao_.isNull(); }

    void setNome(const QString& nome) { set(nome_, nome); }
    void setCpfCnpj(const QString& cpfCnpj) { set(cpfCnpj_, cpfCnpj); }
    void setFone(const QString& fone) { set(fone_, fone); }
    // Pass a null QString to drop the link: possuiAppEntregadorVinculado tests for null, so an
    // empty but non-null text still counts as linked.
    void setAppEntregadorIdVinculacao(const QString& id) { set(appEntregadorIdVinculacao_, id); }
    void setRovixHabilitado(bool habilitado) { set(rovixHabilitado_, habilitado); }

    EntregadorConfigDto toDto() const {
        EntregadorConfigDto record;
        record.base = base.toBaseDtoFields();
        record.nome = nome_;
        record.cpfCnpj = cpfCnpj_;
        record.fone = fone_;
        record.appEntregadorIdVinculacao = appEntregadorIdVinculacao_;
        record.rovixHabilitado = rovixHabilitado_;
        return record;
    }

private:
    QString nome_;
    QString cpfCnpj_;
    QString fone_;
    QString appEntregadorIdVinculacao_;
    bool rovixHabilitado_ = false;
};

namespace EntregadorConfigFactory {
// Each call gives a separate store, filled before the caller can connect to it, so no observer
// sees it half filled.
inline std::shared_ptr<EntregadorStore> fromDto(const EntregadorConfigDto& record) {
    auto store = std::make_shared<EntregadorStore>();
    store->base.fromBaseDtoFields(record.base);
    store->setNome(record.nome);
    store->setCpfCnpj(record.cpfCnpj);
    store->setFone(record.fone);
    store->setAppEntregadorIdVinculacao(record.appEntregadorIdVinculacao);
    store->setRovixHabilitado(record.rovixHabilitado);
    return store;
}
}  // namespace EntregadorConfigFactory

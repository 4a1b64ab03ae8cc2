#pragma once

#include <QString>

#include "app/modules/administrativo/config_autoatendimento/dtos/config_autoatendimento_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The kiosk settings as the screens edit them. The screen-pinning flag changes only by
// loading a record.
class ConfigAutoatendimentoStore : public ObservableStore {
    Q_OBJECT
public:
    ConfigAutoatendimentoStore(BaseStoreFields base, bool habilitado, bool fixarTelaAutomaticamente,
                               bool opcoesEntregaHabilitadas, QString idPos);

    BaseStoreFields base;

    bool habilitado() const { return habilitado_; }
    bool fixarTelaAutomaticamente() const { return fixarTelaAutomaticamente_; }
    bool opcoesEntregaHabilitadas() const { return opcoesEntregaHabilitadas_; }
    // Null when no POS is linked.
    const QString& idPos() const { return idPos_; }
    bool posSelecionado() const { return !idPos_.isNull(); }

    void setHabilitado(bool habilitado) { set(habilitado_, habilitado); }
    void setOpcoesEntregaHabilitadas(bool habilitadas) { set(opcoesEntregaHabilitadas_, habilitadas); }
    // An empty id is no link.
    void setIdPos(const QString& idPos) { set(idPos_, idPos.isEmpty() ? QString() : idPos); }

    ConfigAutoatendimentoDto toDto() const;

private:
    bool habilitado_;
    bool fixarTelaAutomaticamente_;
    bool opcoesEntregaHabilitadas_;
    QString idPos_;
};

#pragma once

#include <memory>

#include "app/modules/configuracoes/submodules/ponto_impressao_config/dtos/ponto_impressao_config_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The edit model of a print point: as a product refers to it, and as its own screen edits it,
// one value at a time, each write notifying.
class PontoImpressaoConfigStore : public ObservableStore {
    Q_OBJECT

public:
    BaseStoreFields base;
    // The print point's values; `base` inside is unused (the store's own is the point's).
    PontoImpressaoConfigDto valores;

    void setDescricao(const QString& v) { set(valores.descricao, v); }
    void setServidor(const QString& v) { set(valores.servidor, v); }
    void setPorta(const QString& v) { set(valores.porta, v); }
    void setTamanhoBobinaImpressora(EnumTamanhoBobinaImpressora v) { set(valores.tamanhoBobinaImpressora, v); }
    void setAumentarFonteImpressao(bool v) { set(valores.aumentarFonteImpressao, v); }
    void setNumeroColunas(int v) { set(valores.numeroColunas, v); }
    void setImpressaoHabilitada(bool v) { set(valores.impressaoHabilitada, v); }
    void setMonitorKdsHabilitado(bool v) { set(valores.monitorKdsHabilitado, v); }
    void setMonitorKdsIdVinculacao(const QString& v) { set(valores.monitorKdsIdVinculacao, v); }

    // The point was linked to a kitchen display monitor.
    bool possuiMonitorKdsVinculado() const { return !valores.monitorKdsIdVinculacao.isEmpty(); }
    // Stored at least once.
    bool salvo() const { return !base.dataHoraCriado.isNull(); }

    PontoImpressaoConfigDto toDto() const {
        PontoImpressaoConfigDto record = valores;
        record.base = base.toBaseDtoFields();
        return record;
    }
};

namespace PontoImpressaoConfigStoreFactory {
inline std::shared_ptr<PontoImpressaoConfigStore> fromDto(const PontoImpressaoConfigDto& record) {
    auto store = std::make_shared<PontoImpressaoConfigStore>();
    store->base.fromBaseDtoFields(record.base);
    store->valores = record;
    return store;
}
// A point not stored yet: a fresh id, 80 mm paper with 48 columns, printing and monitor off.
inline std::shared_ptr<PontoImpressaoConfigStore> novo() {
    auto store = std::make_shared<PontoImpressaoConfigStore>();
    store->base.fromBaseDtoFields(std::nullopt);
    store->valores.descricao = store->valores.servidor = store->valores.porta = QStringLiteral("");
    store->valores.tamanhoBobinaImpressora = EnumTamanhoBobinaImpressora::bobina80MM;
    store->valores.numeroColunas = 48;
    return store;
}
}  // namespace PontoImpressaoConfigStoreFactory

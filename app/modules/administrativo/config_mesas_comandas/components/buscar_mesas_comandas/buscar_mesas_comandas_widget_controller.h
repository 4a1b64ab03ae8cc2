#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_mesas_comandas/services/i_config_mesas_comandas_service.h"
#include "app/modules/administrativo/config_mesas_comandas/stores/config_mesas_comandas_store.h"
#include "app/shared/stores/observable_store.h"

// The table or tab a listing is narrowed to, typed by the operator, and the tables-and-tabs
// settings that decide whether the box shows and whether it speaks of tables or tabs.
class BuscarMesasComandasWidgetController : public ObservableStore {
    Q_OBJECT
public:
    explicit BuscarMesasComandasWidgetController(std::shared_ptr<IConfigMesasComandasService> service,
                                                 QObject* parent = nullptr);

    const std::optional<QString>& identificador() const { return identificador_; }
    // An emptied field restricts nothing; any other text is kept as typed.
    void setIdentificador(const QString& texto);

    const ConfigMesasComandasStore& config() const { return *config_; }
    // The settings speak of tabs rather than tables.
    bool isComandaOrMesa() const { return config_->tipoAtendimento() == EnumTipoAtendimentoConfig::comandas; }

    // Takes the stored settings; without a stored row (or when it cannot be read, which is
    // logged) the box keeps the defaults: service off, tables.
    void load();

private:
    std::shared_ptr<IConfigMesasComandasService> service_;
    std::optional<QString> identificador_;
    std::shared_ptr<ConfigMesasComandasStore> config_;
};

#pragma once

#include <functional>
#include <memory>

#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/services/i_mesa_config_service.h"
#include "app/modules/mesas_comandas/services/i_mesa_comanda_service.h"
#include "app/shared/stores/observable_store.h"

// The tables a tab's guests can be placed at, each with how many open services stand there.
class LocalizacaoComandaController : public ObservableStore {
    Q_OBJECT

public:
    struct Mesa {
        MesaConfigDto mesa;
        int quantidadeAtendimentos = 0;
        QString identificador() const { return QString::number(mesa.numero); }
    };

    // `temConfiguracao` says whether the tables-and-tabs settings exist; the cards' service
    // counts the open services at each location.
    LocalizacaoComandaController(std::function<bool()> temConfiguracao, std::shared_ptr<IMesaConfigService> mesas,
                                 std::shared_ptr<IMesaComandaService> mesasComandas);

    const QList<Mesa>& mesas() const { return mesas_; }

    // Appends one card per configured table, by number.
    void load();
    // The table typed or scanned: compared trimmed and upper-cased, then as a number without
    // leading zeros; "Mesa não encontrada." or "Não é possível acessar uma mesa bloqueada.".
    MesaConfigDto buscarMesa(const QString& texto) const;

private:
    std::function<bool()> temConfiguracao_;
    std::shared_ptr<IMesaConfigService> mesaService_;
    std::shared_ptr<IMesaComandaService> mesasComandas_;
    QList<Mesa> mesas_;
};

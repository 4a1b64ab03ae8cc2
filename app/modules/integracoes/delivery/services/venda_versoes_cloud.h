#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/modules/integracoes/delivery/services/i_venda_versoes_cloud.h"

class IVendaSincService;
class VendaRepositoryLocal;

// The centralised base's side of a delivery order's version check: the versions POST the
// tables' cards send too, and the sale's copy read through its sync service. Unlike the tables'
// check, only the base's "locked" refusal means another version: any other failure reaches the
// caller, so an order is never changed on a copy nobody could check.
class VendaVersoesCloud : public IVendaVersoesCloud {
public:
    struct Dependencias {
        std::function<nlohmann::ordered_json(const QString&, const nlohmann::ordered_json&)> postBase;
        std::shared_ptr<IVendaSincService> vendaSinc;
        std::shared_ptr<VendaRepositoryLocal> vendas;
        // Told, on a worker, that stock may have moved with the copy saved here.
        std::function<void()> notificarAlteracaoEstoque;
    };

    explicit VendaVersoesCloud(Dependencias d);

    bool validarVersoesVendasCloud(const VendaDto& venda) override;
    // The cloud's copy, prepared as the sync prepares a downloaded sale and saved over this
    // device's (its validation failures only logged); none when the cloud holds none.
    std::optional<VendaDto> buscarVersoesAtualizadasCloud(const VendaDto& venda) override;

private:
    Dependencias d_;
};

#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/integracoes/delivery/services/i_venda_versoes_cloud.h"

// What the delivery orders share with the counter: whether this device may go on changing a
// sale that other devices may have changed in the centralised base.
class DeliveryService {
public:
    DeliveryService(std::function<bool()> baseCentralizadaAtiva, std::shared_ptr<IVendaVersoesCloud> cloud);

    // Passes at once, with nothing newer, while the centralised base is off. Otherwise asks the
    // cloud whether this copy is the latest; when it is not, gives the cloud's newer copy (the
    // screen shows it) for `recusa` to judge. Without the cloud's client an active base cannot be
    // asked and the check fails. Blocking: callers on the user-interface thread use a worker.
    std::optional<VendaDto> validarVendasComCloud(const VendaDto& venda) const;

    // Why the cloud's copy may not be changed here: finished, paid or deleted by another device.
    static std::optional<QString> recusa(const VendaDto& nuvem);

private:
    std::function<bool()> baseCentralizadaAtiva_;
    std::shared_ptr<IVendaVersoesCloud> cloud_;
};

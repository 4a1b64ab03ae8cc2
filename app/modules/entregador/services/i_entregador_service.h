#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "app/modules/entregador/dtos/entregador_config_dto.h"

// The store's delivery drivers and their link to the driver app. Blocking (the checks and the
// link ask outside services): run off the user-interface thread. Refusals are AppExceptions
// with the operator's message; the services' failures reach the caller unchanged.
class IEntregadorService {
public:
    virtual ~IEntregadorService() = default;
    virtual QList<EntregadorConfigDto> getAll() const = 0;
    virtual std::optional<EntregadorConfigDto> getById(const QString& id) const = 0;
    // Switching a linked driver's app off is refused while the driver has orders open there.
    virtual EntregadorConfigDto saveOrUpdate(const EntregadorConfigDto& entregador) = 0;
    // A soft delete; a linked driver is first unlinked in the app, refused with orders open.
    virtual void deleteRecord(const EntregadorConfigDto& entregador) = 0;
    // The driver with the link id the app-linking service answered for this code; a stored
    // driver has only that id saved.
    virtual EntregadorConfigDto vincular(const QString& codigo, const EntregadorConfigDto& entregador) = 0;
    // Clears the link of every row holding it (the cloud told first while active); the stored
    // driver as it now is, or none when it is not stored. Refused with orders open.
    virtual std::optional<EntregadorConfigDto> desvincular(const EntregadorConfigDto& entregador) = 0;
    virtual bool verificaPedidoEntregadorAbertoByIdVinculacao(const QString& idVinculacao) = 0;
    virtual bool verificaPedidoEntregadorAbertoByCpfCnpj(const QString& cpfCnpj) = 0;
};

#pragma once

#include <QDateTime>
#include <QString>

#include "app/modules/integracoes/delivery/enums/enum_integrador.h"
#include "app/shared/sqflite/batch.h"

// The queue of imported orders that could not become sales: each with the order's text as it
// came and why it failed, until the operator retries or drops it.
class IntegracoesPedidoErrorRepositoryLocal {
public:
    // Adds the table `integracoes_pedido_error` to a new database's batch.
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);

    // Queues an order; an order already queued (not deleted) is refused by the table's trigger.
    static void salvar(const QString& idPedido, EnumIntegrador integrador, const QString& json,
                       const QString& error);
    static bool existe(const QString& idPedido, EnumIntegrador integrador);
    // Marks every queued record of the order deleted at `agora`.
    static void deleteByIdPedido(const QString& idPedido, EnumIntegrador integrador,
                                 const QDateTime& agora);
};

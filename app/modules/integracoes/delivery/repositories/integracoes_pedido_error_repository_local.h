#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "app/modules/integracoes/delivery/dtos/integracoes_pedido_error_dto.h"
#include "app/modules/integracoes/delivery/enums/enum_integrador.h"
#include "app/shared/sqflite/batch.h"

// The queue of imported orders that could not become sales: each with the order's text as it
// came and why it failed, until the operator retries or drops it. Every channel shares it; a
// live row per order and channel at most, which the table's trigger keeps.
class IntegracoesPedidoErrorRepositoryLocal {
public:
    // Adds the table `integracoes_pedido_error` to a new database's batch.
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);

    // Queues an order; an order already queued (not deleted) is refused by the table's trigger.
    static void salvar(const QString& idPedido, EnumIntegrador integrador, const QString& json,
                       const QString& error);
    // The same, keeping the record's own creation time when it has one and filling its id.
    static void salvar(IntegracoesPedidoErrorDto& erro);
    // Queues an order unless a live row of it on its channel already exists: false then, and
    // the queue keeps the first failure. Any other failure of the write is thrown, so the
    // caller does not take the order as kept.
    static bool enfileirar(IntegracoesPedidoErrorDto& erro);

    static bool existe(const QString& idPedido, EnumIntegrador integrador);
    // The order's live record on that channel, none when it is not queued.
    static std::optional<IntegracoesPedidoErrorDto> getByIdPedido(const QString& idPedido, EnumIntegrador integrador);
    // Rewrites the failure's text of the order's live record; false when none is queued.
    static bool atualizarErro(const QString& idPedido, EnumIntegrador integrador, const QString& error);
    // The live rows of those channels, of every channel when the list is empty.
    static int getQtdPedidosComErro(const QList<EnumIntegrador>& integradores);
    static QList<IntegracoesPedidoErrorDto> getByIntegradores(const QList<EnumIntegrador>& integradores);
    // Marks every live record of the order on that channel deleted at `agora`; gives how many.
    // The channel stays in the condition: a marketplace id and a catalogue number never name
    // the same order.
    static int deleteByIdPedido(const QString& idPedido, EnumIntegrador integrador, const QDateTime& agora);
};

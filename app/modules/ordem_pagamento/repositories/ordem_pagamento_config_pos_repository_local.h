#pragma once

#include <QList>
#include <QString>
#include <optional>

class Batch;
class DatabaseExecutor;

// A POS linked for payment orders (a row of config_ordem_pagamento_pos).
struct OrdemPagamentoConfigPosDto {
    QString id;
    // The POS's number at the payment-order service.
    int idPos = 0;
    QString nome;
    QString serial;
};

// The POS terminals linked for payment orders; soft-deleted on unlink. Reads skip unlinked
// rows.
class OrdemPagamentoConfigPosRepositoryLocal {
public:
    static void create(Batch& batch);
    // The live link of the POS with this serial; none when it is not linked.
    static std::optional<OrdemPagamentoConfigPosDto> getBySerial(DatabaseExecutor& db, const QString& serial);
    // Every live link, in the order they were stored.
    static QList<OrdemPagamentoConfigPosDto> getAll(DatabaseExecutor& db);
    // Whether the POS with this number is linked now.
    static bool existsByIdPos(DatabaseExecutor& db, int idPos);
    // Stores a new link (a record without an id gets a new one) or renames a stored one, and
    // answers the record as stored. A blank name or serial is refused ("Informe o nome do
    // POS.", "Informe o serial do POS.") and writes nothing.
    static OrdemPagamentoConfigPosDto saveOrUpdate(DatabaseExecutor& db, OrdemPagamentoConfigPosDto record);
    // Marks the link unlinked now.
    static void softDelete(DatabaseExecutor& db, const QString& id);
};

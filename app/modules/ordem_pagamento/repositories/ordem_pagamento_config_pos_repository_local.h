#pragma once

#include <QList>
#include <QString>
#include <optional>

class Batch;
class DatabaseExecutor;

// A POS linked for payment orders (a row of config_ordem_pagamento_pos).
struct OrdemPagamentoConfigPosDto {
    QString id;
    int idPos = 0;
    QString nome;
    QString serial;
};

// The POS terminals linked for payment orders; soft-deleted on unlink.
class OrdemPagamentoConfigPosRepositoryLocal {
public:
    static void create(Batch& batch);
    // The live link of the POS with this serial; none when it is not linked.
    static std::optional<OrdemPagamentoConfigPosDto> getBySerial(DatabaseExecutor& db, const QString& serial);
    // Every live link, in the order they were stored.
    static QList<OrdemPagamentoConfigPosDto> getAll(DatabaseExecutor& db);
};

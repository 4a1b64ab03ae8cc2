#pragma once

#include <QDateTime>
#include <QString>

class Batch;

// The outbox of product changes for the classification service, filled by triggers.
class SincronizacaoDorvakRepositoryLocal {
public:
    static void create(Batch& batch);
    static void createTriggers(Batch& batch);
    // Drops the product's changes due at `agora` or later: the service has just received it.
    static void deleteAgendamentosFuturosProdutos(const QString& idProduto, const QDateTime& agora);
};

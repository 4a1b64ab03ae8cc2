#pragma once

#include <QList>
#include <QString>

#include "app/modules/administrativo/sincronizacao/contracts/sincronizacao_contract.h"

// The client of the company's change feed ("sincronizacoes"). Blocking.
class ISincronizacaoSincService {
public:
    virtual ~ISincronizacaoSincService() = default;

    // The entries that follow `ultimoId`, in the server's order. Failures (connection, status,
    // an entry it cannot read) are logged and raised unchanged.
    virtual QList<SincronizacaoContract> filtrar(qint64 ultimoId) = 0;
};

class SincronizacaoSincService : public ISincronizacaoSincService {
public:
    static QString endPoint() { return QStringLiteral("sincronizacoes"); }
    static QString getDescricaoEntidade() { return QStringLiteral("sincronizações"); }

    QList<SincronizacaoContract> filtrar(qint64 ultimoId) override;
};

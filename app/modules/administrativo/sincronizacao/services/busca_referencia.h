#pragma once

#include <QString>
#include <functional>

#include "app/modules/administrativo/sincronizacao/contracts/sincronizacao_contract.h"
#include "app/shared/sqflite/sqflite_helper.h"

// Brings one record that a downloaded record refers to and this device lacks: the referenced
// entity's own sync service handles it as the feed's insert of that record, its own hooks
// included. Fails as that download fails (the cloud lacks it, its service is not available).
using BuscaReferencia = std::function<void(const QString& nomeEntidade, const QString& id, const QString& idDispositivo)>;

// The feed entry such a fetch hands over: empty base fields, the operation "insert", and the
// device id given (none when the referenced record's device does not matter).
inline SincronizacaoContract entradaDeBusca(const QString& nomeEntidade, const QString& id, const QString& idDispositivo) {
    SincronizacaoDto change;
    change.nomeEntidade = nomeEntidade;
    change.idEntidade = id;
    change.operacao = SincronizacaoDto::kInsert;
    return SincronizacaoContract(change, idDispositivo);
}

// Whether this device holds the row, deleted or not. Table and column are the code's own.
inline bool existeLocalmente(const QString& tabela, const QString& coluna, const QString& id) {
    return !SQFLiteHelper()
                .getDb()
                ->rawQuery(QStringLiteral("SELECT 1 FROM ") + tabela + QStringLiteral(" WHERE ") + coluna +
                               QStringLiteral(" = ? LIMIT 1"),
                           {id})
                .isEmpty();
}

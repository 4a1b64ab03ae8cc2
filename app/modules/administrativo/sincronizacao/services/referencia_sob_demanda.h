#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/sincronizacao_contract.h"
#include "app/modules/administrativo/sincronizacao/services/i_sinc_service.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/batch.h"
#include "pkg_utils/exceptions/app_exception.h"

// A downloaded record is stored only once the records it refers to are on this device: the
// record `id` of the entity `nomeEntidade` (its table), when this device lacks it, is fetched
// and stored by that entity's own service, as the feed's insert of it from no device would be,
// that service's own checks included. Without that service (not built yet) the referring
// record waits, and the engine tries its change again in a later cycle.
inline void buscarReferenciaAusente(ISincService* servico, const QString& nomeEntidade, const QString& id) {
    if (id.isEmpty()) return;
    const QString consulta = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                                 .arg(SqlText::identifier(nomeEntidade), SqlText::identifier(QStringLiteral("id_") + nomeEntidade));
    if (!SQFLiteHelper().getDb()->rawQuery(consulta, {id}).isEmpty()) return;
    if (!servico) throw AppException(QStringLiteral("Erro ao buscar dado na sincronização."));
    SincronizacaoDto entrada;
    entrada.nomeEntidade = nomeEntidade;
    entrada.idEntidade = id;
    entrada.operacao = SincronizacaoDto::kInsert;
    servico->sincFromCloud(SincronizacaoContract(entrada, QString()));
}

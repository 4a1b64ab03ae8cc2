#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/sincronizacao_contract.h"
#include "app/modules/administrativo/sincronizacao/services/i_sinc_service.h"
#include "app/shared/repositories/repository_table.h"
#include "pkg_utils/exceptions/app_exception.h"

// A downloaded record is stored only once the records it refers to are on this device: one
// that `tabela` lacks is fetched and stored by its own entity's service, as the feed's insert
// of it from no device would be, that service's own checks included. Without that service
// (not built yet) the record waits, and the engine tries its change again in a later cycle.
inline void buscarReferenciaAusente(ISincService* servico, const RepositoryTable& tabela, const QString& id) {
    if (id.isEmpty() || tabela.dataExists(id)) return;
    if (!servico) throw AppException(QStringLiteral("Erro ao buscar dado na sincronização."));
    SincronizacaoDto entrada;
    entrada.nomeEntidade = servico->getNomeEntidade();
    entrada.idEntidade = id;
    entrada.operacao = SincronizacaoDto::kInsert;
    servico->sincFromCloud(SincronizacaoContract(entrada, QString()));
}

#include "app/modules/administrativo/sincronizacao/submodules/operador/services/operador_sinc_service.h"

void OperadorSincService::sincFromCloudCasoNaoExistirLocalmente(const QString& idOperador) {
    // An empty id names no operator: its GET would ask for the whole list instead.
    if (idOperador.isEmpty() || repository().dataExists(idOperador)) return;
    SincronizacaoDto linha;
    linha.nomeEntidade = getNomeEntidade();
    linha.idEntidade = idOperador;
    linha.operacao = SincronizacaoDto::kInsert;
    sincFromCloud(SincronizacaoContract(linha, QString()));
}

#include "app/modules/administrativo/sincronizacao/submodules/entrada/services/entrada_sinc_service.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_ajuste_estoque/contracts/prod_ajuste_estoque_contract.h"

IEntradaSincService::EntradaExcluida EntradaSincService::excluir(const EntradaDto& entrada) {
    const nlohmann::ordered_json resposta = BaseCentralizadaApi::put(endPoint(), createContract(entrada).toJson());
    const ContractJson::Leitor leitor(resposta, "EntradaContract");
    const nlohmann::ordered_json* excluida = resposta.is_object() ? leitor.objeto("entrada") : nullptr;
    const QString semRetorno = QStringLiteral("Não foi possível obter o retorno da nuvem.");
    if (!excluida) throw AppException(semRetorno);
    EntradaExcluida resultado{*EntradaContract().fromJson(*excluida).record(), {}};
    // The answer's entry is the one soft-deleted here and its reversals are written beside it:
    // one naming another entry, or none, would delete nothing of this one and still move stock.
    if (!resultado.entrada.base || !entrada.base || resultado.entrada.base->id != entrada.base->id)
        throw AppException(semRetorno);
    for (const nlohmann::ordered_json* ajuste : leitor.lista("ajustesEstoque"))
        resultado.ajustesEstoque.append(*ProdAjusteEstoqueContract().fromJson(*ajuste).record());
    return resultado;
}

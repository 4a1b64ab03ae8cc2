#include "app/modules/administrativo/sincronizacao/submodules/produto_fornecedor/services/produto_fornecedor_sinc_service.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

void ProdutoFornecedorSincService::desvincularProdutoFornecedor(const QString& idCodigoBarras, const QString& idProduto,
                                                                const QString& idProdutoFornecedor) {
    using namespace ContractJson;
    Json corpo = objeto(3);
    anexar(corpo, "idProduto", texto(idProduto));
    anexar(corpo, "idCodigoBarras", texto(idCodigoBarras));
    anexar(corpo, "idProdutoFornecedor", texto(idProdutoFornecedor));
    // The answer carries nothing this device reads.
    BaseCentralizadaApi::post(caminho(QStringLiteral("desvincular")), corpo);
}

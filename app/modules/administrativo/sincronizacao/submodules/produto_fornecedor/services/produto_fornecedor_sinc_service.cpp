/*
 * Sends the three supplier link operations to the centralised base as POST requests under one
 * endpoint. Each method builds its body in a fixed key order and posts it; linking and registering
 * then read the stored records back through the contracts. A failed post or an unreadable answer
 * throws, so the caller gets either a complete result or none.
 */
#include "app/modules/administrativo/sincronizacao/submodules/produto_fornecedor/services/produto_fornecedor_sinc_service.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/contracts/retorno_nuvem.h"
#include "app/modules/administrativo/sincronizacao/submodules/produto/contracts/codigo_barras_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/produto/contracts/produto_contract.h"

void ProdutoFornecedorSincService::desvincularProdutoFornecedor(const QString& idCodigoBarras, const QString& idProduto,
                                                                const QString& idProdutoFornecedor) {
    using namespace ContractJson;
    // Three keys are sent even when an id is null, so the body keeps its shape: a null barcode id
    // goes as "idCodigoBarras":null.
    Json corpo = objeto(3);
    anexar(corpo, "idProduto", texto(idProduto));
    anexar(corpo, "idCodigoBarras", texto(idCodigoBarras));
    anexar(corpo, "idProdutoFornecedor", texto(idProdutoFornecedor));
    // The answer carries nothing this device reads.
    BaseCentralizadaApi::post(caminho(QStringLiteral("desvincular")), corpo);
}

IProdutoFornecedorSincService::Vinculo ProdutoFornecedorSincService::vincularProdutoFornecedor(
    const std::optional<ProdCodBarrasDto>& codigoBarras, const QString& idProduto,
    const ProdutoFornecedorDto& produtoFornecedor) {
    using namespace ContractJson;
    Json corpo = objeto(3);
    anexar(corpo, "idProduto", texto(idProduto));
    // A default Json is null, so the key is still present when the product gains no barcode.
    anexar(corpo, "codigoBarras",
           codigoBarras ? CodigoBarrasContract(codigoBarras, BaseCentralizadaState::idDispositivo()).toJson() : Json());
    anexar(corpo, "produtoFornecedor", createContract(produtoFornecedor).toJson());
    const Json resposta = BaseCentralizadaApi::post(caminho(QStringLiteral("vincular")), corpo);
    const Leitor l(resposta, "VincularProdutoFornecedor");
    // Starts from the caller's barcode, which stands unless the answer brings one.
    Vinculo vinculo{codigoBarras, {}};
    // Only an absent barcode is tolerated: a value of another type, such as the number 1, throws.
    // The link below has no such fallback.
    if (l.objeto("codigoBarras")) vinculo.codigoBarras = RetornoNuvem::registro<CodigoBarrasContract>(l, "codigoBarras");
    vinculo.produtoFornecedor = RetornoNuvem::registro<ProdutoFornecedorContract>(l, "produtoFornecedor");
    return vinculo;
}

IProdutoFornecedorSincService::Cadastro ProdutoFornecedorSincService::cadastrarProdutoFornecedor(
    const ProdutoDto& produto, const ProdutoFornecedorDto& produtoFornecedor) {
    using namespace ContractJson;
    Json corpo = objeto(2);
    anexar(corpo, "produto", ProdutoContract(produto, BaseCentralizadaState::idDispositivo()).toJson());
    anexar(corpo, "produtoFornecedor", createContract(produtoFornecedor).toJson());
    const Json resposta = BaseCentralizadaApi::post(caminho(QStringLiteral("cadastrar")), corpo);
    const Leitor l(resposta, "CadastrarProdutoFornecedor");
    // Both records are required, and a braced list is evaluated left to right, so a missing
    // product is reported before a missing link.
    return Cadastro{RetornoNuvem::registro<ProdutoContract>(l, "produto"),
                    RetornoNuvem::registro<ProdutoFornecedorContract>(l, "produtoFornecedor")};
}

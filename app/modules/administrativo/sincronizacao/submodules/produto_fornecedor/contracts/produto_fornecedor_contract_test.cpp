/*
 * Pins the JSON form of a supplier product link: its key order, the way its quantity is written
 * and which keys it refuses to read without. Each case starts from one sample link written by
 * toJson, then alters the JSON and hands it to fromJson.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/produto_fornecedor/contracts/produto_fornecedor_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"
#include "app/modules/estoque/submodules/entrada/submodules/produto_fornecedor/testdata/vinculo_caixa_de_12.h"

namespace produto_fornecedor_contract_test {

using contrato_casos::Json;

// The supplier's document goes and comes under the server's own spelling only.
TEST(ProdutoFornecedorContractTest, WritesItsKeysInOrderUnderTheServersSpelling) {
    const Json json = ProdutoFornecedorContract(vinculoCaixaDe12(), QStringLiteral("disp")).toJson();
    EXPECT_EQ(contrato_casos::chaves(json),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "cpfCnpjForncedor",
                                        "idProduto", "unidadeNota", "quantidadeProduto", "codigoProdutoFornecedor"}));
    // The quantity 12 has to leave as 12.0, because the reader refuses an integral number under
    // this key.
    EXPECT_EQ(json["quantidadeProduto"].dump(), "12.0");
    contrato_casos::esperarIdaEVolta<ProdutoFornecedorContract>(json);
    contrato_casos::esperarInteiroRecusado<ProdutoFornecedorContract>(json, {"quantidadeProduto"});

    // Same value, other spelling: the required key counts as missing, since no alias is read.
    Json grafiaCorrigida = json;
    grafiaCorrigida.erase("cpfCnpjForncedor");
    grafiaCorrigida["cpfCnpjFornecedor"] = "11444777000161";
    EXPECT_THROW(ProdutoFornecedorContract().fromJson(grafiaCorrigida), ContractTypeException);

    ProdutoFornecedorDto semCodigo = vinculoCaixaDe12();
    // The supplier's own product code may be null, and stays null both ways rather than becoming
    // empty text.
    semCodigo.codigoProdutoFornecedor = QString();
    const Json semCodigoJson = ProdutoFornecedorContract(semCodigo, QString()).toJson();
    EXPECT_TRUE(semCodigoJson["codigoProdutoFornecedor"].is_null());
    EXPECT_TRUE(ProdutoFornecedorContract().fromJson(semCodigoJson).record()->codigoProdutoFornecedor.isNull());
}

TEST(ProdutoFornecedorContractTest, RefusesALinkMissingARequiredKey) {
    const Json json = ProdutoFornecedorContract(vinculoCaixaDe12(), QStringLiteral("disp")).toJson();
    for (const char* chave : {"cpfCnpjForncedor", "idProduto", "unidadeNota", "quantidadeProduto"}) {
        // Both copies start from the full link, so a refusal can come from this one key alone.
        Json sem = json;
        sem.erase(chave);
        Json nulo = json;
        nulo[chave] = nullptr;
        for (const Json& recusado : {sem, nulo})
            EXPECT_THROW(ProdutoFornecedorContract().fromJson(recusado), ContractTypeException) << chave;
    }
}

}  // namespace produto_fornecedor_contract_test

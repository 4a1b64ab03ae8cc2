/*
 * Checks the stock count's JSON in both directions: key order and number format when written, what
 * survives when read back, and what is refused. The tests start from the same two-line count,
 * built anew for each use, and change either the record before writing or a copy of the JSON
 * before reading. The contrato_casos helpers hold the checks shared with other contracts.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/balanco_estoque/contracts/balanco_estoque_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"
#include "testing/temp_folder.h"

namespace balanco_estoque_contract_test {

using contrato_casos::Json;

// A finished count "b1" with two lines: p1 went from 10 to 8 and p2 from 0 to 3.5. Tests may
// change the returned value freely. Keys, statuses and quantities expected below depend on these
// numbers.
BalancoEstoqueDto balancoDeDoisItens() {
    BalancoEstoqueDto b;
    b.base = BaseDtoFields{QStringLiteral("b1"), QDateTime(QDate(2026, 6, 1), QTime(8, 0)), QDateTime(), QDateTime()};
    b.status = EnumStatusBalancoEstoque::finalizado;
    b.operador = OperadorSimple{QStringLiteral("op1"), QStringLiteral("Ana")};
    for (const auto& [id, produto, anterior, contado] :
         {std::tuple{"i1", "p1", 10.0, 8.0}, std::tuple{"i2", "p2", 0.0, 3.5}}) {
        BalancoEstoqueItemDto item;
        item.base = BaseDtoFields{QString::fromLatin1(id), QDateTime(QDate(2026, 6, 1), QTime(8, 1)), QDateTime(), QDateTime()};
        item.idBalancoEstoque = QStringLiteral("b1");
        item.produto.base = BaseDtoFields{QString::fromLatin1(produto), {}, {}, {}};
        // Gives the product something beyond its id, so that reading back can show the description
        // does not travel.
        item.produto.descricao = QStringLiteral("Arroz");
        item.estoqueAnterior = anterior;
        item.qtdEstoque = contado;
        b.itens.append(item);
    }
    b.grupos = {{QStringLiteral("g1"), QStringLiteral("Mercearia")}, {QStringLiteral("g2"), QStringLiteral("Bebidas")}};
    return b;
}

TEST(BalancoEstoqueContractTest, WritesTheCountWithItsLinesAndGroupsInOrderAndReadsThemBack) {
    const Json json = BalancoEstoqueContract(balancoDeDoisItens(), QStringLiteral("disp")).toJson();
    // The JSON type keeps insertion order, so this comparison also fails when toJson writes the
    // same keys in another order.
    EXPECT_EQ(contrato_casos::chaves(json), (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado",
                                                                      "idDispositivo", "status", "idOperador", "itens",
                                                                      "grupos"}));
    // A reference into json, which has to stay alive and unchanged while item is used.
    const Json& item = json["itens"][0];
    EXPECT_EQ(contrato_casos::chaves(item), (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado",
                                                                      "idDispositivo", "qtdEstoque", "idBalancoEstoque",
                                                                      "idProduto", "estoqueAnterior"}));
    EXPECT_EQ(item["idDispositivo"], "disp") << "each line carries the count's device";
    // Compared as text because 8 and 8.0 are equal as JSON numbers, and only the dump shows that
    // the real form was written.
    EXPECT_EQ(item["qtdEstoque"].dump(), "8.0");
    EXPECT_EQ(json["grupos"].dump(), R"([{"id":"g1","descricao":"Mercearia"},{"id":"g2","descricao":"Bebidas"}])");
    // The status finalizado travels as the integer 1.
    EXPECT_EQ(json["status"], 1);
    contrato_casos::esperarIdaEVolta<BalancoEstoqueContract>(json);
    contrato_casos::esperarIdaEVolta<BalancoEstoqueItemContract>(item);
    contrato_casos::esperarInteiroRecusado<BalancoEstoqueItemContract>(item, {"qtdEstoque", "estoqueAnterior"});

    const BalancoEstoqueDto lido = *BalancoEstoqueContract().fromJson(json).record();
    // ASSERT stops the test here on a wrong size, before itens[1] is indexed below.
    ASSERT_EQ(lido.itens.size(), 2);
    EXPECT_EQ(lido.itens[1].produto.base->id, QStringLiteral("p2"));
    EXPECT_TRUE(lido.itens[1].produto.descricao.isNull()) << "only the product's id travels";
    EXPECT_DOUBLE_EQ(lido.itens[1].qtdEstoque, 3.5);
    // Groups can be compared whole, since both of their fields travel, unlike the product and the
    // operator.
    EXPECT_EQ(lido.grupos, balancoDeDoisItens().grupos);
    EXPECT_EQ(lido.operador->idOperador, QStringLiteral("op1"));
    EXPECT_TRUE(lido.operador->nome.isEmpty());
}

// A count with nothing in it sends empty lists and no operator; lists absent or null read as
// empty, and no operator reads as none.
TEST(BalancoEstoqueContractTest, EmptyListsAndNoOperatorTravelBothWays) {
    BalancoEstoqueDto vazio = balancoDeDoisItens();
    vazio.itens.clear();
    vazio.grupos.clear();
    vazio.operador.reset();
    // The device id is a null string here; the test looks only at the lists and the operator.
    const Json json = BalancoEstoqueContract(vazio, QString()).toJson();
    EXPECT_EQ(json["itens"], Json::array());
    EXPECT_EQ(json["grupos"], Json::array());
    EXPECT_TRUE(json["idOperador"].is_null());
    // Explicit nulls in place of the lists; the copy below drops the keys altogether.
    Json nulas = json;
    nulas["itens"] = nullptr;
    nulas["grupos"] = nullptr;
    Json ausentes = json;
    ausentes.erase("itens");
    ausentes.erase("grupos");
    // Three forms of the same count: empty arrays, nulls and missing keys. idOperador is null in
    // all three.
    for (const Json& lido : {json, nulas, ausentes}) {
        const BalancoEstoqueDto registro = *BalancoEstoqueContract().fromJson(lido).record();
        EXPECT_TRUE(registro.itens.isEmpty());
        EXPECT_TRUE(registro.grupos.isEmpty());
        EXPECT_FALSE(registro.operador);
    }
}

// GoogleTest does not let TEST and TEST_F share a suite name, so the refusals, which run under
// WorkingFolderTest, have a suite of their own.
class BalancoEstoqueContractRecusaTest : public WorkingFolderTest {};

// Each case spoils one value in a fresh copy of valid JSON, so the exception can be put down to
// that value.
TEST_F(BalancoEstoqueContractRecusaTest, RefusesAnUnknownStatusAGroupWithoutNamesAndALineWithoutItsCount) {
    const Json json = BalancoEstoqueContract(balancoDeDoisItens(), QStringLiteral("disp")).toJson();
    Json status = json;
    // 7 is a proper integer, so it passes the type check and is refused by the enum lookup, hence
    // the different exception type.
    status["status"] = 7;
    EXPECT_THROW(BalancoEstoqueContract().fromJson(status), ErroEnumException);
    // The text "1" is refused although the integer 1 is a valid status: the reader does not
    // convert strings.
    for (const Json& valor : {Json(nullptr), Json("1")}) {
        Json recusado = json;
        recusado["status"] = valor;
        EXPECT_THROW(BalancoEstoqueContract().fromJson(recusado), ContractTypeException);
    }
    // Spoiling the first group is enough to refuse the count, though the second one is still
    // complete.
    for (const char* chave : {"id", "descricao"}) {
        Json grupo = json;
        grupo["grupos"][0].erase(chave);
        EXPECT_THROW(BalancoEstoqueContract().fromJson(grupo), ContractTypeException) << chave;
    }
    // The line is read by the item contract, and its exception passes through the count's fromJson
    // with its type unchanged.
    for (const char* chave : {"qtdEstoque", "estoqueAnterior", "idBalancoEstoque"}) {
        Json linha = json;
        linha["itens"][0].erase(chave);
        EXPECT_THROW(BalancoEstoqueContract().fromJson(linha), ContractTypeException) << chave;
    }
}

}  // namespace balanco_estoque_contract_test

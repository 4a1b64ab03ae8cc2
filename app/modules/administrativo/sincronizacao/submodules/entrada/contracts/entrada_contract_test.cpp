/*
 * Pins the JSON form of a stock entry, of its lines and of the finishing body, key order included,
 * and what the reader accepts and refuses. The tests start from one complete entry and change it:
 * stripped of its optional parts, reshaped with nested objects as the server answers it, or with
 * one field spoiled at a time. JSON written by the contracts themselves serves as the input for
 * reading, so both directions are checked against each other.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/entrada/contracts/entrada_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/entrada/contracts/estoque_finalizacao_entrada_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/fornecedor/contracts/fornecedor_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_compra/contracts/nota_fiscal_compra_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"

namespace entrada_contract_test {

using contrato_casos::Json;

// A complete entry with one line: 2 units at 4.5 make the total of 9. The supplier, the invoice
// and the product carry nothing but an id, which is all the writer takes from them. The entry's
// own time is 30 seconds before its creation time, so mixing up the two would show.
EntradaDto entradaDeNota() {
    EntradaDto e;
    e.base = BaseDtoFields{QStringLiteral("e1"), QDateTime(QDate(2026, 7, 1), QTime(14, 0)), QDateTime(), QDateTime()};
    e.dataHora = QDateTime(QDate(2026, 7, 1), QTime(13, 59, 30));
    e.fornecedor.emplace();
    e.fornecedor->base = BaseDtoFields{QStringLiteral("f1"), {}, {}, {}};
    e.notaFiscalCompra.emplace();
    e.notaFiscalCompra->base = BaseDtoFields{QStringLiteral("nfc1"), {}, {}, {}};
    e.tipoEntrada = EnumTipoEntrada::notaFiscalCompra;
    e.operador = OperadorSimple{QStringLiteral("op1"), QStringLiteral("Ana")};
    EntradaItemDto item;
    item.base = BaseDtoFields{QStringLiteral("ei1"), QDateTime(QDate(2026, 7, 1), QTime(14, 0)), QDateTime(), QDateTime()};
    item.idEntrada = QStringLiteral("e1");
    item.quantidade = 2;
    item.precoCusto = 4.5;
    item.precoCustoTotal = 9;
    item.numeroItemNotaFiscal = QStringLiteral("3");
    item.produto.base = BaseDtoFields{QStringLiteral("p1"), {}, {}, {}};
    e.itens.append(item);
    return e;
}

TEST(EntradaContractTest, WritesTheEntryWithItsReferencesByIdAndItsLinesInOrder) {
    const Json json = EntradaContract(entradaDeNota(), QStringLiteral("disp")).toJson();
    // Vectors compare in order, so a key written in another position fails as much as a missing
    // one.
    EXPECT_EQ(contrato_casos::chaves(json),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "dataHora",
                                        "idFornecedor", "idNotaFiscalCompra", "tipoEntrada", "idOperador", "itens"}));
    EXPECT_EQ(json["idFornecedor"], "f1");
    EXPECT_EQ(json["idNotaFiscalCompra"], "nfc1");
    EXPECT_EQ(json["tipoEntrada"], 2);
    // The time is written to the millisecond and without a zone suffix.
    EXPECT_EQ(json["dataHora"], "2026-07-01T13:59:30.000");
    const Json& item = json["itens"][0];
    EXPECT_EQ(contrato_casos::chaves(item),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "idEntrada",
                                        "quantidade", "precoCusto", "precoCustoTotal", "numeroItemNotaFiscal",
                                        "idProduto"}));
    EXPECT_EQ(item["idDispositivo"], "disp");
    // A line can go out and back because it reads the same keys it writes; the entry cannot, as
    // its supplier and invoice are written as ids and read as objects.
    contrato_casos::esperarIdaEVolta<EntradaItemContract>(item);
    contrato_casos::esperarInteiroRecusado<EntradaItemContract>(item, {"quantidade", "precoCusto", "precoCustoTotal"});

    // The same entry without its optional parts: the ids must stay present as null, and the lines
    // must be an empty array, not null.
    EntradaDto solta = entradaDeNota();
    solta.fornecedor.reset();
    solta.notaFiscalCompra.reset();
    solta.operador.reset();
    solta.itens.clear();
    const Json soltaJson = EntradaContract(solta, QString()).toJson();
    // soltaJson is const, so [] cannot add a missing key as null; the contract must have written
    // each of these itself.
    for (const char* chave : {"idFornecedor", "idNotaFiscalCompra", "idOperador"}) EXPECT_TRUE(soltaJson[chave].is_null()) << chave;
    EXPECT_EQ(soltaJson["itens"], Json::array());
}

// The server answers the supplier and the invoice nested; ids alone give neither.
TEST(EntradaContractTest, ReadsTheSupplierAndTheInvoiceOnlyFromTheirNestedObjects) {
    // The writer's own output, which has idFornecedor and idNotaFiscalCompra but no nested
    // objects, is read back directly.
    const Json escrito = EntradaContract(entradaDeNota(), QStringLiteral("disp")).toJson();
    const EntradaDto soIds = *EntradaContract().fromJson(escrito).record();
    EXPECT_FALSE(soIds.fornecedor);
    EXPECT_FALSE(soIds.notaFiscalCompra);
    ASSERT_EQ(soIds.itens.size(), 1);
    EXPECT_EQ(soIds.itens[0].produto.base->id, QStringLiteral("p1"));
    EXPECT_EQ(soIds.operador->idOperador, QStringLiteral("op1"));
    // The entry was built with the name Ana, which is lost on the way since only idOperador is
    // written.
    EXPECT_TRUE(soIds.operador->nome.isEmpty());

    // Unlike the id-only shells of entradaDeNota, these two are filled in further, because their
    // own contracts now have to read them back.
    FornecedorDto fornecedor;
    fornecedor.base = BaseDtoFields{QStringLiteral("f1"), QDateTime(QDate(2026, 1, 1), QTime(8, 0)), {}, {}};
    fornecedor.razaoSocial = QStringLiteral("Sul Ltda");
    fornecedor.nomeFantasia = QStringLiteral("Sul");
    fornecedor.cpfCnpj = QStringLiteral("11444777000161");
    NotaFiscalCompraDto nota;
    nota.base = BaseDtoFields{QStringLiteral("nfc1"), QDateTime(QDate(2026, 7, 1), QTime(9, 0)), {}, {}};
    nota.nomeFornecedor = QStringLiteral("Sul");
    nota.cpfCnpjFornecedor = QStringLiteral("11444777000161");
    nota.chaveAcesso = QStringLiteral("4126");
    nota.dataHoraEmissao = QDateTime(QDate(2026, 6, 30), QTime(10, 0));
    // Reshapes the written JSON into the server's form: the two ids go and whole objects take
    // their place, so what is read can come from nowhere else.
    Json aninhado = escrito;
    aninhado.erase("idFornecedor");
    aninhado.erase("idNotaFiscalCompra");
    aninhado["fornecedor"] = FornecedorContract(fornecedor, QStringLiteral("disp")).toJson();
    aninhado["notaFiscalCompra"] = NotaFiscalCompraContract(nota, QStringLiteral("disp")).toJson();
    aninhado.erase("itens");
    const EntradaDto lida = *EntradaContract().fromJson(aninhado).record();
    ASSERT_TRUE(lida.fornecedor && lida.notaFiscalCompra);
    EXPECT_EQ(lida.fornecedor->nomeFantasia, QStringLiteral("Sul"));
    EXPECT_EQ(lida.notaFiscalCompra->base->id, QStringLiteral("nfc1"));
    EXPECT_TRUE(lida.itens.isEmpty()) << "no lines read as none";
    // The id comes back out of the nested invoice's base, so an entry that was read in the
    // server's form can be written again without losing its reference.
    EXPECT_EQ(EntradaContract(lida, QString()).toJson()["idNotaFiscalCompra"], "nfc1");
}

TEST(EntradaContractTest, RefusesAnEntryWithoutItsTimeOrKindAndALineWithoutItsAmounts) {
    // This JSON is accepted as it stands, as the reading test above shows, so each refusal below
    // is due to the one change made to it.
    const Json json = EntradaContract(entradaDeNota(), QStringLiteral("disp")).toJson();
    struct Caso {
        const char* chave;
        Json valor;
    };
    // Null stands for a missing value, 3 and 0 are numbers outside the known kinds, and the last
    // two have the wrong JSON type: a bare id where an object is expected and an object where a
    // list is.
    for (const Caso& caso : std::vector<Caso>{{"dataHora", nullptr}, {"tipoEntrada", nullptr}, {"tipoEntrada", 3},
                                              {"tipoEntrada", 0}, {"fornecedor", "f1"}, {"itens", Json::object()}}) {
        Json recusado = json;
        recusado[caso.chave] = caso.valor;
        EXPECT_THROW(EntradaContract().fromJson(recusado), ContractTypeException) << caso.chave << " " << caso.valor;
    }
    // An erased key must be refused just like the null ones above.
    for (const char* chave : {"dataHora", "tipoEntrada"}) {
        Json sem = json;
        sem.erase(chave);
        EXPECT_THROW(EntradaContract().fromJson(sem), ContractTypeException) << chave;
    }
    // The key is taken from the line but the whole entry is read, which shows that a line's
    // failure is passed up and not skipped.
    for (const char* chave : {"idEntrada", "quantidade", "precoCusto", "precoCustoTotal"}) {
        Json linha = json;
        linha["itens"][0].erase(chave);
        EXPECT_THROW(EntradaContract().fromJson(linha), ContractTypeException) << chave;
    }
}

// The finishing's body carries the entry, the price changes in the server's key order, the
// adjustments and the supplier, each with the one device id.
TEST(EntradaContractTest, TheFinishingBodyWritesEveryRecordWithTheSameDevice) {
    EstoqueFinalizacaoEntradaDto finalizacao;
    finalizacao.entrada = entradaDeNota();
    // The values stand in the order product id, cost, price, margin, while the JSON below puts the
    // margin first and the cost last.
    finalizacao.produtosGerenciaCusto = {{QStringLiteral("p1"), 4.5, 9, 100}};
    ProdAjusteEstoqueDto ajuste;
    ajuste.base = BaseDtoFields{QStringLiteral("a1"), QDateTime(QDate(2026, 7, 1), QTime(14, 0)), QDateTime(), QDateTime()};
    ajuste.idProduto = QStringLiteral("p1");
    ajuste.qtdAjuste = 2;
    ajuste.idEntrada = QStringLiteral("e1");
    finalizacao.ajustesEstoque = {ajuste};
    const Json json = EstoqueFinalizacaoEntradaContract(finalizacao, QStringLiteral("disp")).toJson();
    EXPECT_EQ(contrato_casos::chaves(json), (std::vector<std::string>{"idDispositivo", "entrada", "produtosGerenciaCusto",
                                                                      "ajustesEstoque", "fornecedor", "idEntradaOld"}));
    // Comparing the dumped text checks what a comparison of values would let through: nlohmann
    // holds 9 and 9.0 equal, but the text must have the decimal point, and the keys must come in
    // this order.
    EXPECT_EQ(json["produtosGerenciaCusto"].dump(), R"([{"idProduto":"p1","margem":100.0,"precoVenda":9.0,"precoCusto":4.5}])");
    EXPECT_EQ(json["entrada"]["idDispositivo"], "disp");
    EXPECT_EQ(json["entrada"]["itens"][0]["idDispositivo"], "disp");
    EXPECT_EQ(json["ajustesEstoque"][0]["idDispositivo"], "disp");
    EXPECT_EQ(json["ajustesEstoque"][0]["qtdAjuste"].dump(), "2.0");
    // The entry inside has supplier f1, yet this is null: the body's supplier comes from the
    // finishing's own field, which was not set here.
    EXPECT_TRUE(json["fornecedor"].is_null());
    EXPECT_TRUE(json["idEntradaOld"].is_null());
}

}  // namespace entrada_contract_test

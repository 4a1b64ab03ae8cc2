/*
 * Checks the JSON contracts of a supplier return and its items: key order, number types, defaults
 * and refused codes. Two builders give a fully filled item and a return that holds it. Each test
 * writes one of them to JSON and then usually alters that JSON to play the server's answer before
 * reading it. The expected item keys come partly from the same value table the contract walks, so
 * the tests follow that table when it grows.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/devolucao_fornecedor/contracts/devolucao_fornecedor_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/fornecedor/contracts/fornecedor_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"
#include "testing/app_exception_message.h"

namespace devolucao_fornecedor_contract_test {

using contrato_casos::Json;

// Fills the optional fields as well, so a key lost or swapped on the way shows up as a difference.
DevolucaoFornecedorItemDto itemCompleto() {
    DevolucaoFornecedorItemDto i;
    i.base = BaseDtoFields{QStringLiteral("di1"), QDateTime(QDate(2026, 8, 1), QTime(10, 0)), QDateTime(),
                           QDateTime(QDate(2026, 8, 1), QTime(10, 2))};
    i.idDevolucaoFornecedor = QStringLiteral("d1");
    i.produto.base = BaseDtoFields{QStringLiteral("p1"), {}, {}, {}};
    i.quantidade = 2;
    i.qTribOriginal = 24;
    i.unidade = QStringLiteral("CX");
    i.precoUnitario = 30.5;
    i.numeroNfe = 1234;
    i.serieNfe = 1;
    i.dataHoraEmissao = QDateTime(QDate(2026, 7, 20), QTime(9, 0));
    i.idEntradaItem = QStringLiteral("ei1");
    i.chaveAcesso = QStringLiteral("41260711444777000161550010000012341000012345");
    i.numeroItemNfe = 3;
    double valor = 1;
    // Numbers the table's values 1, 2, 3 and so on. Since they all differ, two members swapped in
    // the mapping cannot go unnoticed.
    for (const DevolucaoFornecedorItemValor& v : devolucaoFornecedorItemValores()) i.*v.campo = valor++;
    i.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo(QStringLiteral("102"));
    // Taking the table's first entry keeps the test independent of which CFOP codes the table
    // holds.
    i.cfop = ConfiguracaoFiscalCfopDto::values().first();
    i.origemMercadoria = OrigemMercadoriaDto::getByCodigo(2);
    return i;
}

// A return with its supplier, operator and one item. The supplier has only its id, which is all
// that toJson writes of it.
DevolucaoFornecedorDto devolucaoCompleta() {
    DevolucaoFornecedorDto d;
    d.base = BaseDtoFields{QStringLiteral("d1"), QDateTime(QDate(2026, 8, 1), QTime(10, 0)), QDateTime(),
                           QDateTime(QDate(2026, 8, 1), QTime(10, 2))};
    // Both document ids are filled on purpose for the write test: nulls in the JSON then prove
    // that toJson drops them, not that the record lacked them.
    d.idNotaFiscal = QStringLiteral("nf-dev");
    d.idNotaFiscalRessarcimento = QStringLiteral("nf-ress");
    d.fornecedor.emplace();
    d.fornecedor->base = BaseDtoFields{QStringLiteral("f1"), {}, {}, {}};
    d.infCpl = QStringLiteral("Devolução parcial");
    // False is the telling value here, because a missing flag is written as true.
    d.gerarInfCplAuto = false;
    d.dataHoraEmissao = QDateTime(QDate(2026, 8, 1), QTime(10, 5));
    d.serieNfe = 1;
    d.numeroNfe = 77;
    d.dataHoraEmissaoRessarcimento = QDateTime(QDate(2026, 8, 1), QTime(10, 6));
    d.serieNfeRessarcimento = 1;
    d.numeroNfeRessarcimento = 78;
    d.operador = OperadorSimple{QStringLiteral("op1"), QStringLiteral("Ana")};
    d.itens.append(itemCompleto());
    return d;
}

TEST(DevolucaoFornecedorContractTest, WritesItsKeysInOrderWithBothFiscalDocumentIdsNull) {
    const Json json = DevolucaoFornecedorContract(devolucaoCompleta(), QStringLiteral("disp")).toJson();
    // Comparing whole vectors checks the order and also fails on an extra or a missing key.
    EXPECT_EQ(contrato_casos::chaves(json),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "dataHoraUltimaAlteracao",
                                        "idDispositivo", "idNotaFiscal", "idNotaFiscalRessarcimento", "idFornecedor",
                                        "infCpl", "gerarInfCplAuto", "dataHoraEmissao", "serieNfe", "numeroNfe",
                                        "dataHoraEmissaoRessarcimento", "serieNfeRessarcimento",
                                        "numeroNfeRessarcimento", "idOperador", "itens"}));
    EXPECT_TRUE(json["idNotaFiscal"].is_null());
    EXPECT_TRUE(json["idNotaFiscalRessarcimento"].is_null());
    EXPECT_EQ(json["idFornecedor"], "f1");
    EXPECT_EQ(json["gerarInfCplAuto"], false);
    const Json& item = json["itens"][0];
    std::vector<std::string> chavesItem{"id", "dataHoraCriado", "dataHoraDeletado", "dataHoraUltimaAlteracao",
                                        "idDispositivo", "idDevolucaoFornecedor", "idProduto", "quantidade",
                                        "qTribOriginal", "unidade", "precoUnitario", "numeroNfe", "serieNfe",
                                        "dataHoraEmissao", "idEntradaItem", "chaveAcesso", "numeroItemNfe"};
    // Collects the keys written as floating-point numbers: three fixed ones, then those of the
    // value table. The integer keys, such as "numeroNfe", must stay out of it.
    std::vector<std::string> flutuantes{"quantidade", "qTribOriginal", "precoUnitario"};
    for (const DevolucaoFornecedorItemValor& v : devolucaoFornecedorItemValores()) {
        chavesItem.emplace_back(v.chave);
        flutuantes.emplace_back(v.chave);
    }
    for (const char* chave : {"sitTribIcms", "cfop", "origemMercadoria"}) chavesItem.emplace_back(chave);
    EXPECT_EQ(contrato_casos::chaves(item), chavesItem);
    EXPECT_EQ(item["sitTribIcms"], 102) << "the code's text travels as an integer";
    EXPECT_EQ(item["cfop"], ConfiguracaoFiscalCfopDto::values().first().codigo.toInt());
    EXPECT_EQ(item["origemMercadoria"], 2);
    // The text is compared because the JSON library treats 1 and 1.0 as equal numbers; only the
    // dump shows that the value is a float. It is 1 because "vOutros" comes first in the table and
    // the builder counts from 1.
    EXPECT_EQ(item["vOutros"].dump(), "1.0");
    // Read back the item names no parent: it takes its return's id as it is saved with it.
    contrato_casos::esperarIdaEVolta<DevolucaoFornecedorItemContract>(item, {{"idDevolucaoFornecedor", nullptr}});
    contrato_casos::esperarInteiroRecusado<DevolucaoFornecedorItemContract>(item, flutuantes);

    DevolucaoFornecedorDto semValor = devolucaoCompleta();
    semValor.gerarInfCplAuto.reset();
    // The counterpart of the false checked above: an unset flag falls back to true, while a set
    // one is kept.
    EXPECT_EQ(DevolucaoFornecedorContract(semValor, QString()).toJson()["gerarInfCplAuto"], true);
}

// The server answers the NF-e ids and the supplier nested; an id of the supplier alone gives
// none, and a missing flag stays none.
TEST(DevolucaoFornecedorContractTest, ReadsTheFiscalDocumentIdsAndOnlyANestedSupplier) {
    Json json = DevolucaoFornecedorContract(devolucaoCompleta(), QStringLiteral("disp")).toJson();
    // toJson wrote null here, so the id is put in by hand as the server would answer it. The
    // reimbursement id is left null to show that a null reads as a null text.
    json["idNotaFiscal"] = "nf-dev";
    json.erase("gerarInfCplAuto");
    // The record is copied out within this statement, since the contract it belongs to is a
    // temporary.
    const DevolucaoFornecedorDto lida = *DevolucaoFornecedorContract().fromJson(json).record();
    EXPECT_EQ(lida.idNotaFiscal, QStringLiteral("nf-dev"));
    EXPECT_TRUE(lida.idNotaFiscalRessarcimento.isNull());
    // The JSON still has "idFornecedor" set to "f1", so this shows that the bare id is ignored.
    EXPECT_FALSE(lida.fornecedor);
    EXPECT_FALSE(lida.gerarInfCplAuto);
    EXPECT_EQ(lida.numeroNfeRessarcimento, 78);
    ASSERT_EQ(lida.itens.size(), 1);
    // Closes the round trip of the code: text "102", integer 102, text "102" again.
    EXPECT_EQ(lida.itens[0].sitTribIcms->codigo, QStringLiteral("102"));

    FornecedorDto fornecedor;
    fornecedor.base = BaseDtoFields{QStringLiteral("f1"), {}, {}, {}};
    fornecedor.razaoSocial = QStringLiteral("Sul Ltda");
    fornecedor.nomeFantasia = QStringLiteral("Sul");
    fornecedor.cpfCnpj = QStringLiteral("11444777000161");
    // The same JSON gains just the nested object, so the supplier found next can only come from
    // it.
    json["fornecedor"] = FornecedorContract(fornecedor, QStringLiteral("disp")).toJson();
    EXPECT_EQ(DevolucaoFornecedorContract().fromJson(json).record()->fornecedor->nomeFantasia, QStringLiteral("Sul"));
}

// What an item may lack and what it may not carry.
TEST(DevolucaoFornecedorContractTest, AnItemReadsItsDefaultsAndRefusesCodesTheTablesDoNotKnow) {
    const Json item = DevolucaoFornecedorItemContract(itemCompleto(), QStringLiteral("disp")).toJson();
    Json minimo = item;
    // These keys are absent altogether, while the origin below is present with null, so both ways
    // of lacking a value are covered.
    for (const char* chave : {"idProduto", "quantidade", "precoUnitario", "unidade", "sitTribIcms", "cfop"}) minimo.erase(chave);
    minimo["origemMercadoria"] = nullptr;
    // Takes effect only because "idProduto" was erased above. The description is there to prove
    // that nothing but the id is taken from the nested product.
    minimo["produto"] = {{"id", "p9"}, {"descricao", "ignorada"}};
    const DevolucaoFornecedorItemDto lido = *DevolucaoFornecedorItemContract().fromJson(minimo).record();
    EXPECT_EQ(lido.produto.base->id, QStringLiteral("p9"));
    EXPECT_TRUE(lido.produto.descricao.isNull());
    EXPECT_EQ(lido.quantidade, 0.0);
    EXPECT_EQ(lido.precoUnitario, 0.0);
    EXPECT_EQ(lido.unidade, QStringLiteral(""));
    EXPECT_FALSE(lido.sitTribIcms) << "a missing situation reads as none";
    EXPECT_FALSE(lido.cfop) << "a missing CFOP reads as none";
    EXPECT_FALSE(lido.origemMercadoria);
    // What was read as none must go out as null, not as 0 or as a code of the table.
    const Json reescrito = DevolucaoFornecedorItemContract(lido, QString()).toJson();
    EXPECT_TRUE(reescrito["sitTribIcms"].is_null());
    EXPECT_TRUE(reescrito["cfop"].is_null());

    // One refused code: the key to overwrite, a value its table does not have, and the exact
    // message expected.
    struct Caso {
        const char* chave;
        Json valor;
        QString mensagem;
    };
    const std::vector<Caso> casos{
        {"sitTribIcms", 40, QStringLiteral("Situação tributária de ICMS não encontrada")},
        {"cfop", 1102, QStringLiteral("Nenhuma configuração de CFOP encontrada para o código 1102.")},
        {"origemMercadoria", 42, QStringLiteral("Nenhuma origem da mercadoria encontrada com o código 42.")},
    };
    for (const Caso& caso : casos) {
        // A fresh copy of the valid item for each case leaves a single wrong code in it, so the
        // message can only come from that key.
        Json recusado = item;
        recusado[caso.chave] = caso.valor;
        // The read runs inside the lambda so that its exception is caught and compared as text;
        // the key appended below names the case that failed.
        EXPECT_EQ(appExceptionMessage([&] { DevolucaoFornecedorItemContract().fromJson(recusado); }), caso.mensagem)
            << caso.chave;
    }
}

}  // namespace devolucao_fornecedor_contract_test

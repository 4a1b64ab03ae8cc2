/*
 * Checks the purchase invoice's JSON in both directions, starting from one complete sample
 * invoice. The first test writes it, compares keys and values, reads it back and repeats this with
 * the optional parts left out. The second spoils one key at a time in otherwise valid JSON and
 * expects a refusal.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_compra/contracts/nota_fiscal_compra_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"

namespace nota_fiscal_compra_contract_test {

using contrato_casos::Json;

// An invoice with every optional part filled in, from which the tests remove or spoil what they
// need. The archive is given its length, 17 (7 leading bytes plus the 10 characters of the tag),
// because it holds a zero byte: measured as a C string it would end after 4.
NotaFiscalCompraDto notaComXml() {
    NotaFiscalCompraDto n;
    n.base = BaseDtoFields{QStringLiteral("nfc1"), QDateTime(QDate(2026, 5, 4), QTime(10, 0)), QDateTime(),
                           QDateTime(QDate(2026, 5, 4), QTime(10, 5))};
    n.nomeFornecedor = QStringLiteral("Distribuidora Sul");
    n.cpfCnpjFornecedor = QStringLiteral("11444777000161");
    n.chaveAcesso = QStringLiteral("41260511444777000161550010000012341000012345");
    n.serie = 1;
    n.numero = 1234;
    n.dataHoraEmissao = QDateTime(QDate(2026, 5, 3), QTime(17, 45, 12));
    // Zip archives start with "PK\x03\x04" and carry any byte.
    n.xmlCompactado = QByteArray("PK\x03\x04\x00\xff\x10<nfeProc/>", 17);
    n.situacao = EnumSituacaoNotaFiscalCompra::entradaPendente;
    n.valorTotal = 1530.4;
    n.manifestacaoRealizada = true;
    n.operador = OperadorSimple{QStringLiteral("op1"), QStringLiteral("Ana")};
    return n;
}

TEST(NotaFiscalCompraContractTest, WritesItsKeysInOrderWithTheXmlAsBase64AndTheFlagAsABoolean) {
    const Json json = NotaFiscalCompraContract(notaComXml(), QStringLiteral("disp")).toJson();
    EXPECT_EQ(contrato_casos::chaves(json),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "dataHoraUltimaAlteracao",
                                        "idDispositivo", "situacao", "numero", "serie", "dataHoraEmissao", "chaveAcesso",
                                        "valorTotal", "cpfCnpjFornecedor", "nomeFornecedor", "xmlCompactado",
                                        "manifestacaoRealizada", "idOperador"}));
    // The state travels as its number, and entradaPendente is 2.
    EXPECT_EQ(json["situacao"], 2);
    EXPECT_EQ(json["manifestacaoRealizada"], true);
    // Dates are written with milliseconds and without a zone offset, even when the milliseconds
    // are zero.
    EXPECT_EQ(json["dataHoraUltimaAlteracao"], "2026-05-04T10:05:00.000");
    EXPECT_EQ(json["xmlCompactado"], notaComXml().xmlCompactado.toBase64().toStdString());
    contrato_casos::esperarIdaEVolta<NotaFiscalCompraContract>(json);
    contrato_casos::esperarInteiroRecusado<NotaFiscalCompraContract>(json, {"valorTotal"});

    // Reads into an empty contract, so whatever is found in the record came from the JSON. The
    // operator's name "Ana" is expected to be lost, as only the id was written.
    const NotaFiscalCompraDto lida = *NotaFiscalCompraContract().fromJson(json).record();
    EXPECT_EQ(lida.xmlCompactado, notaComXml().xmlCompactado) << "the archive's bytes, exactly";
    EXPECT_EQ(lida.operador->idOperador, QStringLiteral("op1"));
    EXPECT_TRUE(lida.operador->nome.isEmpty());
    EXPECT_EQ(lida.base->dataHoraUltimaAlteracao, QDateTime(QDate(2026, 5, 4), QTime(10, 5)));

    NotaFiscalCompraDto semXml = notaComXml();
    // A default-constructed QByteArray is null, which is what toJson tests for; an empty but
    // non-null one would be written as text instead of null.
    semXml.xmlCompactado = QByteArray();
    semXml.manifestacaoRealizada = false;
    semXml.operador.reset();
    const Json semXmlJson = NotaFiscalCompraContract(semXml, QString()).toJson();
    EXPECT_TRUE(semXmlJson["xmlCompactado"].is_null());
    EXPECT_EQ(semXmlJson["manifestacaoRealizada"], false);
    EXPECT_TRUE(semXmlJson["idOperador"].is_null());
    const NotaFiscalCompraDto semXmlLida = *NotaFiscalCompraContract().fromJson(semXmlJson).record();
    EXPECT_TRUE(semXmlLida.xmlCompactado.isNull());
    EXPECT_FALSE(semXmlLida.operador);
}

TEST(NotaFiscalCompraContractTest, RefusesAnInvoiceWithoutARequiredKeyOrWithAStateItDoesNotKnow) {
    const Json json = NotaFiscalCompraContract(notaComXml(), QStringLiteral("disp")).toJson();
    struct Caso {
        const char* chave;
        Json valor;
    };
    // Each entry replaces one key's value. For the state, 0 and 4 are integers that match no
    // state, while "2" has the right digits but is text. The flag refuses 1 because only a JSON
    // boolean is accepted, and the last entry has characters outside the Base64 alphabet.
    const std::vector<Caso> casos{
        {"situacao", nullptr}, {"situacao", 0}, {"situacao", 4}, {"situacao", "2"}, {"numero", nullptr},
        {"serie", nullptr}, {"dataHoraEmissao", nullptr}, {"chaveAcesso", nullptr}, {"valorTotal", nullptr},
        {"cpfCnpjFornecedor", nullptr}, {"nomeFornecedor", nullptr}, {"manifestacaoRealizada", nullptr},
        {"manifestacaoRealizada", 1}, {"xmlCompactado", "não é base64!"},
    };
    for (const Caso& caso : casos) {
        // A fresh copy for each case keeps the other keys valid, so the refusal can only come from
        // the one replaced.
        Json recusado = json;
        recusado[caso.chave] = caso.valor;
        EXPECT_THROW(NotaFiscalCompraContract().fromJson(recusado), ContractTypeException) << caso.chave << " " << caso.valor;
    }
    // An absent key must be refused just like a null one. The three stand for different ways of
    // reading: an integer looked up as a state, a date checked after reading, and a required flag.
    for (const char* chave : {"situacao", "dataHoraEmissao", "manifestacaoRealizada"}) {
        Json sem = json;
        sem.erase(chave);
        EXPECT_THROW(NotaFiscalCompraContract().fromJson(sem), ContractTypeException) << chave;
    }
}

}  // namespace nota_fiscal_compra_contract_test

/*
 * Checks the JSON form of fiscal documents, voided number ranges and econf events. Each test
 * writes a DTO, compares keys and values, then alters single keys to see what the reader fills in
 * and what it refuses. The three contracts differ on purpose-built cases: the same kind of bad
 * input, such as an unreadable protocol or a missing value, is refused by one and tolerated by
 * another. A change to one reader should therefore not be copied to the others unchecked.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/econf/contracts/econf_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal/contracts/nota_fiscal_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_inutilizacao/contracts/nota_fiscal_inutilizacao_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/app_exception_message.h"

namespace documentos_fiscais_contracts_test {

using Json = nlohmann::ordered_json;
using contrato_casos::chaves;
using contrato_casos::com;
using contrato_casos::semChave;

// An authorised NF-e with only the sent XML and the protocol filled. The returned XML and the
// whole cancellation stay empty, which exercises the null values.
NotaFiscalDto nota() {
    NotaFiscalDto n;
    n.base = BaseDtoFields{QStringLiteral("nf1"), QDateTime(QDate(2026, 5, 2), QTime(10, 0)), {}, {}};
    n.modelo = EnumModelo::NFe;
    n.ambienteProducao = true;
    n.chaveAcesso = QStringLiteral("35260511222333000181550010000001501000000150");
    n.serie = 1;
    n.numero = 150;
    n.dataHoraEmissao = QDateTime(QDate(2026, 5, 2), QTime(10, 0));
    n.cnf = QStringLiteral("00000150");
    n.valorTotal = 30;
    // The accented letters take two bytes each in UTF-8, so a conversion through another encoding
    // would not give these bytes back.
    n.autorizacao.xmlEnviado = QByteArray("<NFe>ção</NFe>");
    // Too large for 32 bits, hence the 64-bit number in the DTO; in the JSON it travels as decimal
    // text.
    n.autorizacao.protocolo = 135260000000001;
    n.situacao = EnumSituacaoNotaFiscal::autorizada;
    return n;
}

// The document's keys in the centralised base's order; it reads back the same, its XML as UTF-8.
TEST(DocumentosFiscaisContractsTest, AFiscalDocumentKeepsItsKeysAndReadsBack) {
    const Json json = NotaFiscalContract(nota(), QStringLiteral("d")).toJson();
    EXPECT_EQ(chaves(json), (std::vector<std::string>{
                                "id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "modelo", "ambienteProducao",
                                "chaveAcesso", "serie", "numero", "dataHoraEmissao", "cnf", "valorTotal",
                                "xmlEnviadoAutorizacao", "xmlRetornadoAutorizacao", "protocoloAutorizacao", "cMsg", "xMsg",
                                "xmlEnviadoCancelamento", "xmlRetornadoCancelamento", "protocoloCancelamento", "situacao",
                                "offline", "pendente", "arquivada", "idNotaFiscalSubstituta", "idNotaFiscalReferenciada",
                                "nRec"}));
    // Text here, whereas the voided range below writes its model as an integer.
    EXPECT_EQ(json.at("modelo"), "55");
    EXPECT_EQ(json.at("protocoloAutorizacao"), "135260000000001");
    // Empty XML is written as null, not as empty text.
    EXPECT_TRUE(json.at("xmlRetornadoAutorizacao").is_null());
    contrato_casos::esperarIdaEVolta<NotaFiscalContract>(json);
    contrato_casos::esperarInteiroRecusado<NotaFiscalContract>(json, {"valorTotal"});
    NotaFiscalContract lida;
    lida.fromJson(json);
    EXPECT_EQ(lida.record()->autorizacao.xmlEnviado, QByteArray("<NFe>ção</NFe>"));
    // nota() sets no device id on the DTO; the reader takes it from the JSON, where the contract's
    // second argument put it.
    EXPECT_EQ(lida.record()->idDispositivo, QStringLiteral("d"));
}

// What the document's reader fills in and what it refuses.
TEST(DocumentosFiscaisContractsTest, TheFiscalDocumentsReaderDefaultsAndRefusals) {
    const Json json = NotaFiscalContract(nota(), QStringLiteral("d")).toJson();
    NotaFiscalContract lida;
    // Two tolerated inputs at once: without a model the document reads as NFCe, though it was
    // written as NFe, and the text "null" counts as no protocol.
    lida.fromJson(com(semChave(json, "modelo"), "protocoloAutorizacao", "null"));
    EXPECT_EQ(lida.record()->modelo, EnumModelo::NFCe);
    EXPECT_FALSE(lida.record()->autorizacao.protocolo);
    // An unknown state reads as no state instead of failing the document.
    lida.fromJson(com(json, "situacao", 42));
    EXPECT_FALSE(lida.record()->situacao);
    // Removed one at a time from a valid document, so each key is shown to be mandatory by itself.
    for (const char* chave : {"ambienteProducao", "chaveAcesso", "serie", "numero", "cnf", "valorTotal", "offline", "pendente",
                              "arquivada"})
        EXPECT_THROW(NotaFiscalContract().fromJson(semChave(json, chave)), ContractTypeException) << chave;
    // Only a missing model has a default; one that is present but unknown is refused.
    EXPECT_THROW(NotaFiscalContract().fromJson(com(json, "modelo", "57")), ContractTypeException);
    // The whole text must be a number: "12a" is refused, not read as 12.
    EXPECT_THROW(NotaFiscalContract().fromJson(com(json, "protocoloCancelamento", "12a")), ContractTypeException);
}

// A voided range writes its model as the integer; an unknown model fails with its own message.
TEST(DocumentosFiscaisContractsTest, AVoidedRangeWritesItsModelAsAnIntegerAndRefusesAnUnknownOne) {
    // No model is set, so the 65 expected below comes from the DTO's own default.
    NotaFiscalInutilizacaoDto faixa;
    faixa.base = BaseDtoFields{QStringLiteral("i1"), QDateTime(QDate(2026, 5, 2), QTime(10, 0)), {}, {}};
    faixa.numeracaoInicial = 10;
    faixa.numeracaoFinal = 12;
    faixa.serie = 2;
    faixa.justificativa = QStringLiteral("Falha na impressora");
    // Sent XML, returned XML and protocol, in that order. The number 77 comes out as the text
    // "77".
    faixa.autorizacao = DadosEnvioNotaFiscal{QByteArray("<inut/>"), QByteArray("<ret/>"), 77};
    const Json json = NotaFiscalInutilizacaoContract(faixa, QStringLiteral("d")).toJson();
    EXPECT_EQ(chaves(json), (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo",
                                                      "numeracaoInicial", "numeracaoFinal", "modelo", "serie",
                                                      "justificativa", "dataInutilizacao", "dataRecebimento", "xmlEnviado",
                                                      "xmlRetornado", "protocolo"}));
    EXPECT_EQ(json.at("modelo"), 65);
    EXPECT_EQ(json.at("protocolo"), "77");
    contrato_casos::esperarIdaEVolta<NotaFiscalInutilizacaoContract>(json);
    // Checks the message itself, since it carries the refused number.
    EXPECT_EQ(appExceptionMessage([&] { NotaFiscalInutilizacaoContract().fromJson(com(json, "modelo", 99)); }),
              QStringLiteral("Modelo \"99\" para a nota fiscal não reconhecido."));
    for (const char* chave : {"numeracaoInicial", "numeracaoFinal", "serie", "justificativa"})
        EXPECT_THROW(NotaFiscalInutilizacaoContract().fromJson(semChave(json, chave)), ContractTypeException) << chave;
}

// The event's total is its payments' sum; its reader fills a missing state, amount and time.
TEST(DocumentosFiscaisContractsTest, AnEconfEventTotalsItsPaymentsAndItsReaderFillsWhatIsMissing) {
    // Stops the time at noon on 1 June 2026 before the read, so the date filled in for a payment
    // without one can be compared exactly.
    ManualClock clock(QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
    EconfDto evento;
    evento.base = BaseDtoFields{QStringLiteral("e1"), QDateTime(QDate(2026, 5, 2), QTime(10, 0)), {}, {}};
    evento.chaveAcesso = QStringLiteral("3526");
    evento.numeroSequencialEvento = 1;
    for (const double valor : {10.5, 4.0}) {
        EconfPagamentoDto p;
        // The id uses the list's size before the payment is added, giving p0 and then p1.
        p.base = BaseDtoFields{QStringLiteral("p%1").arg(evento.pagamentos.size()), {}, {}, {}};
        p.idEconf = QStringLiteral("e1");
        p.valor = valor;
        p.dataPagamento = QDateTime(QDate(2026, 5, 2), QTime(10, 0));
        evento.pagamentos << p;
    }
    const Json json = EconfContract(evento, QStringLiteral("d")).toJson();
    // 10.5 + 4.0 = 14.5. The test never sets a total, so the figure can only come from the
    // payments.
    EXPECT_EQ(json.at("valorTotal").dump(), "14.5");
    // The fourth key is the last change time, where the fiscal document and the voided range have
    // the device id.
    EXPECT_EQ(chaves(json).at(3), "dataHoraUltimaAlteracao");
    // The event's device id is repeated in its payments, which were built without one.
    EXPECT_EQ(json.at("pagamentos")[0].at("idDispositivo"), "d");

    Json incompleto = semChave(json, "situacao");
    // The second payment loses its amount and date and reads as 0.0 at the clock's time; the first
    // keeps its date and gets a whole number.
    incompleto["pagamentos"][1].erase("valor");
    incompleto["pagamentos"][1].erase("dataPagamento");
    // An integer amount is accepted here and reads as 7.0.
    incompleto["pagamentos"][0]["valor"] = 7;
    // Text that is no number reads as no protocol, where the fiscal document's reader throws.
    incompleto["protocoloAutorizacao"] = "não é número";
    EconfContract lido;
    lido.fromJson(incompleto);
    EXPECT_EQ(lido.record()->situacao, EnumSituacaoEconf::naoEnviado);
    EXPECT_FALSE(lido.record()->autorizacao.protocolo);
    // Ends the test if the count is wrong, before the indexes below could run past the list.
    ASSERT_EQ(lido.record()->pagamentos.size(), 2);
    EXPECT_EQ(lido.record()->pagamentos[0].valor, 7.0);
    EXPECT_EQ(lido.record()->pagamentos[1].valor, 0.0);
    EXPECT_EQ(lido.record()->pagamentos[1].dataPagamento, QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
    // No payment above sets its form, and dinheiro is what the reader must give.
    EXPECT_EQ(lido.record()->pagamentos[1].formaPagamento, EnumFormaPagamento::dinheiro);
}

}  // namespace documentos_fiscais_contracts_test

/*
 * Checks the voiding service and its repository against a real database and a scripted SEFAZ: what
 * is sent, what is refused before sending, what is stored and which numbers remain free. Two
 * helpers build the data, one giving a valid range that has not been stored and the other
 * inserting a document directly. Tests that concern only number arithmetic insert their ranges by
 * SQL and so skip the request.
 */
#include <gtest/gtest.h>

#include "app/modules/nota_fiscal/testdata/sefaz_emissao_fixture.h"
#include "app/modules/nota_fiscal_inutilizacao/repositories/nota_fiscal_inutilizacao_repository_local.h"
#include "pkg_nota_fiscal_eletronica/src/inut/inut_nfe.h"
#include "pkg_utils/exceptions/connection_exception.h"

namespace nota_fiscal_inutilizacao_service_test {

class InutilizacaoTest : public SefazEmissaoTest {
protected:
    // Gives a range that passes every local check, so a test changes only the field it is about.
    // Nothing is stored or sent here.
    NotaFiscalInutilizacaoDto faixa(qint64 inicio, qint64 fim, EnumModelo modelo = EnumModelo::NFCe) {
        NotaFiscalInutilizacaoDto dto;
        dto.base = BaseDtoFields();
        dto.numeracaoInicial = inicio;
        dto.numeracaoFinal = fim;
        dto.modelo = modelo;
        dto.serie = 1;
        dto.justificativa = QStringLiteral("Numeração pulada por falha");
        dto.dataInutilizacao = QDateTime::currentDateTime();
        dto.idDispositivo = BaseCentralizadaState::idDispositivo();
        return dto;
    }

    // A stored document of series 1 in the given state and environment.
    void documento(qint64 numero, int situacao, bool producao = false, bool deletado = false,
                   const QString& modelo = QStringLiteral("65")) {
        // The id joins model, number and environment, so one number can exist in both
        // environments, but the same three twice collide whatever the state or deletion.
        db()->execute("INSERT INTO nota_fiscal (id_nota_fiscal, data_hora_criado, data_hora_deletado, modelo, "
                      "is_ambiente_producao, chave_acesso, serie, numero, data_hora_emissao, cnf, valor_total, situacao, "
                      "id_dispositivo) VALUES (?, '2024-01-01T10:00:00.000', ?, ?, ?, 'k', 1, ?, '2024-01-01T10:00:00.000', "
                      "'1', 1, ?, 'd')",
                      {QStringLiteral("nf-%1-%2-%3").arg(modelo).arg(numero).arg(producao), deletado ? QVariant("2024-01-02") : QVariant(),
                       modelo, producao ? 1 : 0, numero, situacao});
    }
};

TEST_F(InutilizacaoTest, AnAcceptedRangeIsCompletedWithTheAnswerAndStoredByTheCaller) {
    std::shared_ptr<NotaFiscalInutilizacaoService> service = inutilizacaoServico();
    const NotaFiscalInutilizacaoDto inutilizada = service->inutilizar(faixa(5, 7));
    // Zero rows after an accepted request shows that inutilizar leaves the storing to its caller.
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota_fiscal_inutilizacao"), 0);
    ASSERT_TRUE(inutilizada.autorizacao);
    // Falling back to 0 makes a missing protocol fail here just as a zero one does.
    EXPECT_GT(inutilizada.autorizacao->protocolo.value_or(0), 0);
    EXPECT_TRUE(inutilizada.dataRecebimento.isValid());
    // Both texts stay readable as the request and the answer.
    InutNFe pedido;
    pedido.parse(XmlElement::fromXml(inutilizada.autorizacao->xmlEnviado));
    EXPECT_EQ(pedido.infInut->nNFIni, QStringLiteral("5"));
    // The request must carry the digits alone, without the mask.
    EXPECT_EQ(pedido.infInut->CNPJ, QStringLiteral("12345678000195"));
    EXPECT_TRUE(inutilizada.autorizacao->xmlRetornado.startsWith("<retInutNFe"));
    // Validates the signature with an outside tool, telling it that infInut is the element the
    // signature refers to. Where the tool is not installed the check passes without verifying
    // anything.
    const XmlsecVerification assinatura = verifyWithXmlsec(inutilizada.autorizacao->xmlEnviado,
                                                           sefaz.certificateAuthorityPemPath(),
                                                           {NFeLayout::namespaceNFe() + QStringLiteral(":infInut")});
    EXPECT_TRUE(assinatura.verified || !assinatura.available) << assinatura.output.toStdString();

    service->salvarInutilizada(inutilizada);
    // Of 4 to 8, the stored range takes 5, 6 and 7, leaving both neighbours free.
    EXPECT_EQ(service->numeracoesNaoUtilizadas(EnumModelo::NFCe, 1, 4, 8), (QList<qint64>{4, 8}));
}

TEST_F(InutilizacaoTest, WhatTheTableWouldRefuseIsRefusedBeforeTheRequestLeaves) {
    std::shared_ptr<NotaFiscalInutilizacaoService> service = inutilizacaoServico();
    // The conflict cases below need 5 to 7 in the table, so it is voided and stored first.
    service->salvarInutilizada(service->inutilizar(faixa(5, 7)));
    struct Caso {
        NotaFiscalInutilizacaoDto dto;
        const char* mensagem;
    };
    // One character below the minimum, while `exata` has precisely the minimum; together they pin
    // the limit on both sides.
    NotaFiscalInutilizacaoDto curta = faixa(20, 20);
    curta.justificativa = QStringLiteral("14 caracteres!");
    NotaFiscalInutilizacaoDto exata = faixa(21, 21);
    exata.justificativa = QStringLiteral("15 caracteres!!");
    // The last two cases meet the stored 5 to 7 at one end each: 5 to 6 shares its start, 6 to 7
    // its end.
    const std::vector<Caso> casos = {
        {curta, "A justificativa deve conter no mínimo 15 caracteres."},
        {faixa(9, 8), "A numeração inicial não deve ser maior que a numeração final."},
        {faixa(5, 6), "Já existe uma inutilização com a mesma numeração inicial ou final para o modelo e a série informados."},
        {faixa(6, 7), "Já existe uma inutilização com a mesma numeração inicial ou final para o modelo e a série informados."},
    };
    // Preparing the stored range has already sent one request, so the later comparison is with
    // this count and not with zero.
    const int enviados = sefaz.mensagens(SefazServico::Inutilizacao).size();
    for (const Caso& caso : casos) {
        try {
            service->inutilizar(caso.dto);
            // Records the failure without leaving the test, so the remaining cases still run; FAIL
            // would return at once.
            ADD_FAILURE() << caso.mensagem;
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(caso.mensagem));
        }
    }
    EXPECT_EQ(sefaz.mensagens(SefazServico::Inutilizacao).size(), enviados);
    // Exactly 15 characters and the other model's same numbers pass.
    EXPECT_NO_THROW(service->salvarInutilizada(service->inutilizar(exata)));
    EXPECT_NO_THROW(service->salvarInutilizada(service->inutilizar(faixa(5, 7, EnumModelo::NFe))));
}

TEST_F(InutilizacaoTest, RefusalsAndMissingInternetStoreNothing) {
    std::shared_ptr<NotaFiscalInutilizacaoService> service = inutilizacaoServico();
    sefaz.roteirizar(SefazServico::Inutilizacao, QStringLiteral("563"));
    try {
        service->inutilizar(faixa(30, 30));
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("563: Rejeição: Já existe pedido de Inutilização com a mesma faixa de inutilização"));
    }
    // The two answers are used in the order they were scripted: acceptance for 31, then an HTTP
    // error for 32.
    sefaz.roteirizar(SefazServico::Inutilizacao, QStringLiteral("102"));
    sefaz.roteirizar(SefazServico::Inutilizacao, SefazRoteiro{.httpStatus = 500, .httpBody = "fora"});
    // Accepted but never handed to salvarInutilizada, so even this range must be missing from the
    // final count.
    EXPECT_NO_THROW(service->inutilizar(faixa(31, 31)));
    try {
        service->inutilizar(faixa(32, 32));
        FAIL();
    } catch (const AppException& e) {
        // A failed HTTP call arrives as an AppException with the status and the body, unlike the
        // lack of internet, which has a type of its own.
        EXPECT_EQ(e.message(), QStringLiteral("Status Code: 500\n\nfora"));
    }
    EXPECT_THROW(inutilizacaoServico(false)->inutilizar(faixa(33, 33)), ConnectionException);
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota_fiscal_inutilizacao"), 0);
}

// The next document's number leaves out every voided range of its model and series, ranges
// that follow one another and one whose row was deleted included: SEFAZ refuses a voided number.
TEST_F(InutilizacaoTest, TheNextNumberSkipsEveryVoidedRangeOfItsModelAndSeries) {
    // In model 65, series 1, the ranges 5 to 7 and 8 touch, as do 10 to 12 and the deleted 13,
    // while 9 lies free between the groups. The last two rows differ in model or series and must
    // not affect the others.
    db()->execute("INSERT INTO nota_fiscal_inutilizacao (id_nota_fiscal_inutilizacao, numeracao_inicial, numeracao_final, modelo, "
                  "serie, justificativa, data_inutilizacao, id_dispositivo, data_hora_deletado) VALUES "
                  "('a', 5, 7, 65, 1, 'x', '2024', 'd', NULL), ('b', 8, 8, 65, 1, 'x', '2024', 'd', NULL), "
                  "('c', 10, 12, 65, 1, 'x', '2024', 'd', NULL), ('d', 13, 13, 65, 1, 'x', '2024', 'd', '2025'), "
                  "('e', 1, 3, 55, 1, 'x', '2024', 'd', NULL), ('f', 1, 3, 65, 2, 'x', '2024', 'd', NULL)");
    const NotaFiscalInutilizacaoRepositoryLocal repository;
    // Each case asks from `desde` and expects `esperado`. From 5 the answer is 9, by way of 8;
    // from 10 it is 14, by way of the deleted 13. Starting at 1 gives 1 for NFC-e but 4 for NFe,
    // whose own range is 1 to 3.
    struct Caso {
        EnumModelo modelo;
        qint64 serie, desde, esperado;
    } casos[] = {
        {EnumModelo::NFCe, 1, 1, 1},  {EnumModelo::NFCe, 1, 5, 9},   {EnumModelo::NFCe, 1, 7, 9},
        {EnumModelo::NFCe, 1, 9, 9},  {EnumModelo::NFCe, 1, 10, 14}, {EnumModelo::NFCe, 1, 14, 14},
        {EnumModelo::NFe, 1, 1, 4},   {EnumModelo::NFe, 1, 5, 5},    {EnumModelo::NFCe, 2, 2, 4},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(repository.primeiroNumeroNaoInutilizado(c.modelo, c.serie, c.desde), c.esperado)
            << EnumModeloHelper::descricao(c.modelo).toStdString() << " " << c.serie << " " << c.desde;
}

TEST_F(InutilizacaoTest, UnusedNumbersLeaveOutHeldAndVoidedNumbers) {
    std::shared_ptr<NotaFiscalInutilizacaoService> service = inutilizacaoServico();
    for (const qint64 n : {1, 2, 5}) documento(n, 1, true);
    // The documents above are production ones and hold their numbers only when the service also
    // looks at production, so the configuration is switched before the first question.
    NfeConfigDto config = *nfeConfig->get();
    config.ambiente = EnumAmbiente::producao;
    NfeConfigService(nfeConfig).saveOrUpdate(config);
    // Number 3 is voided for NFC-e, but 4 only for model 55, which must leave it free here.
    db()->execute("INSERT INTO nota_fiscal_inutilizacao (id_nota_fiscal_inutilizacao, numeracao_inicial, numeracao_final, modelo, "
                  "serie, justificativa, data_inutilizacao, id_dispositivo) VALUES ('i1', 3, 3, 65, 1, 'x', '2024', 'd'), "
                  "('i2', 4, 4, 55, 1, 'x', '2024', 'd')");
    EXPECT_EQ(service->numeracoesNaoUtilizadas(EnumModelo::NFCe, 1, 1, 5), QList<qint64>{4});
    documento(4, 4, true, true);  // a batch in process that was deleted frees its number
    EXPECT_EQ(service->numeracoesNaoUtilizadas(EnumModelo::NFCe, 1, 1, 5), QList<qint64>{4});
    documento(6, 3, true, true);  // a cancelled one holds it even deleted
    documento(7, 1, false);       // homologation documents do not hold production numbers
    // Number 4 was freed by deletion and 7 belongs to the other environment; 5 and 6 are held.
    EXPECT_EQ(service->numeracoesNaoUtilizadas(EnumModelo::NFCe, 1, 4, 7), (QList<qint64>{4, 7}));
    // A start beyond the end still tests the start itself, so 9 comes back alone.
    EXPECT_EQ(service->numeracoesNaoUtilizadas(EnumModelo::NFCe, 1, 9, 3), QList<qint64>{9});
    // Zero is not a document number and is dropped from the result.
    EXPECT_EQ(service->numeracoesNaoUtilizadas(EnumModelo::NFCe, 1, 0, 0), QList<qint64>{});
    const QList<NotaFiscalSerieDto> series = service->getSeriesComNotasEmitidas();
    ASSERT_EQ(series.size(), 1);
    // The summary counts all six documents inserted, numbers 1, 2, 4, 5, 6 and 7, including the
    // deleted ones and the one outside production, unlike the search for free numbers.
    EXPECT_EQ(series[0].quantidadeNotas, 6);
    EXPECT_EQ(series[0].primeiroNumero, 1);
    EXPECT_EQ(series[0].ultimoNumero, 7);
}

}  // namespace nota_fiscal_inutilizacao_service_test

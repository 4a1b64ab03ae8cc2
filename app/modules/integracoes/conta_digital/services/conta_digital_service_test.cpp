#include <gtest/gtest.h>

#include "app/modules/integracoes/conta_digital/services/conta_digital_service.h"
#include "app/modules/integracoes/conta_digital/testdata/conta_digital_stand_in.h"
#include "app/shared/api/api_exception.h"
#include "testing/temp_folder.h"
#include "testing/test_deployment_settings.h"

#include <QSet>
#include <QUrlQuery>

namespace conta_digital_service_test {

// Members are built before `SetUp` runs, so the client already points at `conta` when the first
// line of `SetUp` executes.
class ContaDigitalServiceTest : public WorkingFolderTest {
protected:
    void SetUp() override {
        TestDeploymentSettings::install();
        WorkingFolderTest::SetUp();
        ContaDigitalApi::forgetJwks();
    }

    // Builds requests that can be told apart by position: `pedidos(7)` gives amounts 10.0 to 16.0
    // and codes "pag-1" to "pag-7". The item repeats the charge's amount, and the customer gets a
    // name and nothing else, which is why the creation test expects null for the document and the
    // e-mail.
    static QList<ContaDigitalCriarCobrancaDto> pedidos(int quantidade) {
        QList<ContaDigitalCriarCobrancaDto> lista;
        for (int i = 0; i < quantidade; ++i) {
            ContaDigitalCriarCobrancaDto pedido;
            pedido.valorCobrado = 10.0 + i;
            pedido.codigoExterno = QStringLiteral("pag-%1").arg(i + 1);
            pedido.item = {pedido.valorCobrado, 1, QStringLiteral("Parcela  %1/%2").arg(i + 1).arg(quantidade)};
            pedido.cliente.nome = QStringLiteral("Cliente não identificado");
            lista << pedido;
        }
        return lista;
    }

    // Turns a raised `AppException` into its text so that one comparison covers both the failure
    // and its message. A call that succeeds gives "none", which matches no expected error; an
    // exception of another type passes through and fails the test.
    QString falhaDe(const std::function<void()>& chamada) {
        try {
            chamada();
        } catch (const AppException& e) {
            return e.text();
        }
        return QStringLiteral("none");
    }

    const QString token = QString::fromLatin1(ContaDigitalServer::kToken);
    ContaDigitalStandIn conta;
    ContaDigitalService servico;
};

TEST_F(ContaDigitalServiceTest, TheChargesAreDeletedInTurnAndTheFirstFailureStopsTheRest) {
    struct Caso {
        const char* nome;
        QList<qint64> conhecidas;
        std::optional<std::pair<qint64, int>> falha;
        QString token;
        QList<qint64> enviadas;
        QList<qint64> canceladas;
        QString erro;
    } casos[] = {
        {"all known", {11, 12}, std::nullopt, ContaDigitalServer::kToken, {11, 12}, {11, 12}, {}},
        {"one already cancelled stops there", {21, 22}, std::nullopt, ContaDigitalServer::kToken, {21, 21}, {21},
         QStringLiteral("Fatura não encontrada.")},
        {"the service fails", {31, 32}, std::pair<qint64, int>{31, 500}, ContaDigitalServer::kToken, {31}, {},
         QStringLiteral("Erro interno na Conta Digital.")},
        {"a wrong token", {41}, std::nullopt, QStringLiteral("outro"), {41}, {}, QStringLiteral("Token inválido.")},
    };
    // Matched to `casos` by index, so a new case needs an entry in both lists and a higher loop
    // limit. The second list asks for 21 twice: the first deletion succeeds, the second finds
    // nothing, and 22 is never sent.
    const QList<QList<qint64>> pedidas = {{11, 12}, {21, 21, 22}, {31, 32}, {41}};
    for (int i = 0; i < 4; ++i) {
        const Caso& caso = casos[i];
        SCOPED_TRACE(caso.nome);
        conta.clearRequests();
        conta.serveCharges(caso.conhecidas);
        if (caso.falha) conta.failCharge(caso.falha->first, caso.falha->second, 200);
        // `conta` serves all four cases and its list of cancelled charges keeps growing, so the
        // length before the call marks where this case's entries begin. The deletions need no such
        // mark because they are compared after `clearRequests`.
        const qsizetype antes = conta.cancelled().size();
        QList<qint64> avisadas;
        try {
            servico.cancelarCobrancas(pedidas[i], caso.token, [&avisadas](qint64 numero) { avisadas << numero; });
            // Reached when nothing was raised, so a case that expects an error fails here instead
            // of passing unnoticed.
            EXPECT_TRUE(caso.erro.isEmpty());
        } catch (const ApiException& e) {
            EXPECT_EQ(e.message(), caso.erro);
        }
        EXPECT_EQ(conta.deletions(), caso.enviadas);
        EXPECT_EQ(conta.cancelled().mid(antes), caso.canceladas);
        // The callback must have heard of exactly the charges cancelled before the failure: {21}
        // in the second case, nothing in the third and fourth.
        EXPECT_EQ(avisadas, caso.canceladas) << "each success is told as it happens";
    }
    // The requests were cleared at the start of each round, so the first one here is the deletion
    // of charge 41 from the last case.
    EXPECT_EQ(conta.requests().first().header("Accept"), QByteArray("application/json"));
}

TEST_F(ContaDigitalServiceTest, SevenChargesAreCreatedThreeAtATimeAndAnsweredInPaymentOrder) {
    const QList<ContaDigitalCobrancaDto> criadas = servico.criarCobrancas(pedidos(7), token);
    ASSERT_EQ(criadas.size(), 7);
    for (int i = 0; i < 7; ++i) {
        // Answers have to follow the order of the requests even though the charges of a group may
        // be created in another order.
        EXPECT_EQ(criadas[i].codigoExterno, QStringLiteral("pag-%1").arg(i + 1));
        EXPECT_DOUBLE_EQ(criadas[i].valorCobrado, 10.0 + i);
        EXPECT_EQ(criadas[i].status, EnumStatusContaDigitalConbranca::pendente);
        EXPECT_TRUE(criadas[i].pixQrcode.startsWith(QStringLiteral("000201")));
    }
    // The groups are 3, 3 and 1: each number of a group came before every one of the next.
    const QList<qint64> numeros = conta.createdCharges();
    ASSERT_EQ(numeros.size(), 7);
    // Half-open index ranges: [0, 3), [3, 6) and [6, 7). For the second, the numbers created
    // fourth to sixth must be the ids answered at positions 3, 4 and 5, in whatever order.
    for (const auto& [inicio, fim] : {std::pair{0, 3}, std::pair{3, 6}, std::pair{6, 7}}) {
        QSet<qint64> esperados, vindos;
        for (int i = inicio; i < fim; ++i) {
            esperados << numeros[i];
            vindos << criadas[i].id;
        }
        EXPECT_EQ(vindos, esperados) << "group from " << inicio;
    }
    // The first body received may belong to any request of the first group, so the checks below
    // stay with fields that are equal in all of them and leave out amount, code and description.
    const nlohmann::ordered_json corpo = conta.receivedCharges().first();
    QStringList chaves;
    for (const auto& [chave, valor] : corpo.items()) chaves << QString::fromStdString(chave);
    // `ordered_json` keeps the keys as they came, so this fixes their order in the body as well as
    // their presence.
    EXPECT_EQ(chaves.join(u','), QStringLiteral("nome_fantasia,valor_cobrado,codigo_externo,origem,tipo,notificacao_titulo,"
                                                "descricao,cliente,estornavel,itens,pagamentos,divisoes"));
    // Customer data that was not given is sent as an explicit null; the keys are not dropped.
    EXPECT_EQ(corpo["cliente"].dump(), R"({"nome":"Cliente não identificado","cpf_cnpj":null,"email":null})");
    EXPECT_EQ(corpo["pagamentos"].dump(), R"([{"forma_pagamento":"pix"}])");
    EXPECT_EQ(corpo["divisoes"].dump(), "[]");
    EXPECT_EQ(corpo["origem"], "PDV");
    EXPECT_EQ(corpo["estornavel"], true);
}

// With seven requests and the seventh creation failing, the groups 3 and 3 are complete and the
// third creates nothing, so six charges must be cancelled. With three requests and the second
// creation failing, the other two of the same group exist and must go too.
TEST_F(ContaDigitalServiceTest, AFailedGroupCancelsEveryChargeCreatedSoFarIncludingItsOwn) {
    struct Caso {
        const char* nome;
        int pedidos;
        int falhaNaCriacao;
        std::optional<qint64> limpezaFalhaEm;
        qsizetype criadas;
        QString erro;
    } casos[] = {
        {"the third group fails: the six before are cancelled", 7, 7, std::nullopt, 6,
         QString::fromUtf8(ContaDigitalServer::kFalhaCriacao)},
        {"the first group fails: its two others are cancelled", 3, 2, std::nullopt, 2,
         QString::fromUtf8(ContaDigitalServer::kFalhaCriacao)},
        {"a failing clean-up raises its own failure", 2, 2, ContaDigitalServer::kPrimeiraFatura, 1,
         QStringLiteral("Erro interno na Conta Digital.")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new server for each case starts the creation count and the charge numbers afresh,
        // which `failCreation` and `kPrimeiraFatura` depend on. Its destructor clears the base URL
        // and does not point the client back at `conta`.
        ContaDigitalStandIn servidor;
        ContaDigitalApi::forgetJwks();
        servidor.failCreation(caso.falhaNaCriacao);
        if (caso.limpezaFalhaEm) servidor.failCharge(*caso.limpezaFalhaEm, 500);
        EXPECT_EQ(falhaDe([&] { servico.criarCobrancas(pedidos(caso.pedidos), token); }), caso.erro);
        const QList<qint64> criadas = servidor.createdCharges();
        EXPECT_EQ(criadas.size(), caso.criadas);
        if (caso.limpezaFalhaEm) {
            // The one charge created was asked to be deleted, but that deletion was answered with
            // 500, so the checks on cancelled charges below do not apply.
            EXPECT_EQ(servidor.deletions(), criadas);
            continue;
        }
        // Each group's charges in request order, the groups in turn.
        const QList<qint64> apagadas = servidor.deletions();
        // Creation order may differ from request order inside a group, hence the sets; the size
        // check that follows rules out a charge deleted twice, which a set would hide.
        EXPECT_EQ(QSet<qint64>(apagadas.begin(), apagadas.end()), QSet<qint64>(criadas.begin(), criadas.end()));
        EXPECT_EQ(apagadas.size(), caso.criadas);
        EXPECT_EQ(servidor.cancelled().size(), caso.criadas);
    }
}

// The account answers a charge unlike the one asked for: it is refused and cancelled, as a
// failed creation, and the charges of its group with it.
TEST_F(ContaDigitalServiceTest, ACreatedChargeUnlikeItsRequestIsRefusedAndCancelled) {
    const struct {
        const char* nome;
        // The values stand for amount, payment code and status, in that order; an empty one leaves
        // that part of the answer as it was. An amount above the requested one is refused just
        // like a lower one, and "pag-9" differs from the "pag-1" that `pedidos(1)` sends.
        ContaDigitalServer::Tampering adulteracao;
    } casos[] = {
        {"R$ 0,01 of R$ 10,00", {0.01, std::nullopt, std::nullopt}},
        {"R$ 10,01 of R$ 10,00", {10.01, std::nullopt, std::nullopt}},
        {"paid at creation", {std::nullopt, std::nullopt, QStringLiteral("pago")}},
        {"another payment's code", {std::nullopt, QStringLiteral("pag-9"), std::nullopt}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ContaDigitalStandIn servidor;
        ContaDigitalApi::forgetJwks();
        servidor.tamperNextCreation(caso.adulteracao);
        // One request alone, so the unlike charge is the first created.
        EXPECT_EQ(falhaDe([&] { servico.criarCobrancas(pedidos(1), token); }), ContaDigitalService::kCobrancaDivergente);
        EXPECT_EQ(servidor.createdCharges().size(), 1);
        EXPECT_EQ(servidor.cancelled(), servidor.createdCharges()) << "no charge the operator never saw stays open";
    }
    // One of a group of three is unlike its request: all three are cancelled.
    ContaDigitalStandIn servidor;
    ContaDigitalApi::forgetJwks();
    // The altered answer goes to whichever of the three requests is created first, so only the
    // counts are checked, not which charge was unlike.
    servidor.tamperNextCreation({0.01, std::nullopt, std::nullopt});
    EXPECT_EQ(falhaDe([&] { servico.criarCobrancas(pedidos(3), token); }), ContaDigitalService::kCobrancaDivergente);
    EXPECT_EQ(servidor.createdCharges().size(), 3);
    EXPECT_EQ(servidor.cancelled().size(), 3);
}

TEST_F(ContaDigitalServiceTest, AStatusAnswerIsReadWithItsOptionalFieldsAndOnlyKnownTexts) {
    const qint64 numero = servico.criarCobrancas(pedidos(1), token).first().id;
    // Rows with an error text never reach the field checks, so their status and the values after
    // it are fillers. "PAGO" fails where "pago" is accepted, because the match is case-sensitive.
    // The first row shows that an end-to-end identifier is read even while the charge is pending.
    struct Caso {
        LoopbackResponse resposta;
        QString erro;
        EnumStatusContaDigitalConbranca status;
        std::optional<QString> endToEnd;
        bool faturado;
    } casos[] = {
        {ContaDigitalServer::statusAnswer(QStringLiteral("pendente"), QStringLiteral("E1")), {},
         EnumStatusContaDigitalConbranca::pendente, QStringLiteral("E1"), false},
        {ContaDigitalServer::statusAnswer(QStringLiteral("pre_autorizado")), {},
         EnumStatusContaDigitalConbranca::pre_autorizado, std::nullopt, false},
        {LoopbackResponse::of(200, R"({"status":"cancelado","pix_end_to_end_id":null,"faturado_em":null})"), {},
         EnumStatusContaDigitalConbranca::cancelado, std::nullopt, false},
        {ContaDigitalServer::statusAnswer(QStringLiteral("pago"), QStringLiteral("E2"), QStringLiteral("2026-12-28T10:16:02-03:00")),
         {}, EnumStatusContaDigitalConbranca::pago, QStringLiteral("E2"), true},
        {ContaDigitalServer::statusAnswer(QStringLiteral("PAGO")), QStringLiteral("Status não encontrado."), EnumStatusContaDigitalConbranca::pendente, std::nullopt, false},
        {ContaDigitalServer::statusAnswer(QStringLiteral("vencido")), QStringLiteral("Status não encontrado."), EnumStatusContaDigitalConbranca::pendente, std::nullopt, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.resposta.body.toStdString());
        conta.scriptStatus(numero, {caso.resposta});
        if (!caso.erro.isEmpty()) {
            EXPECT_EQ(falhaDe([&] { servico.consultarCobranca(numero, token); }), caso.erro);
            continue;
        }
        const ContaDigitalCobrancaStatusDto status = servico.consultarCobranca(numero, token);
        EXPECT_EQ(status.status, caso.status);
        EXPECT_EQ(status.pixEndToEndId, caso.endToEnd);
        EXPECT_EQ(status.faturadoEm.has_value(), caso.faturado);
        // Compared in UTC so that the offset counts: 10:16:02 at -03:00 is 13:16:02 UTC.
        if (caso.faturado) EXPECT_EQ(status.faturadoEm->toUTC(), QDateTime(QDate(2026, 12, 28), QTime(13, 16, 2), Qt::UTC));
    }
    const LoopbackRequest consulta = conta.requests().last();
    EXPECT_EQ(consulta.path, QStringLiteral("/api/faturas/%1/status").arg(numero));
    // Decoded fully, so the check does not depend on whether the commas and the asterisk were
    // percent-encoded.
    EXPECT_EQ(QUrlQuery(consulta.query).queryItemValue(QStringLiteral("columns"), QUrl::FullyDecoded),
              QStringLiteral("pagamentos.0.status,pagamentos.0.pix_*,faturado_em"));
}

TEST_F(ContaDigitalServiceTest, ACreationAnswerWithoutARequiredTextFails) {
    // A complete answer whose code "p" is unlike the "pag-1" requested. The test still expects the
    // missing-field message, so reading the answer has to fail before it is compared with the
    // request. The empty end-to-end identifier is legitimate here; null is what gets refused.
    const nlohmann::ordered_json completa = nlohmann::ordered_json::parse(
        R"({"id":9,"nome_fantasia":"","codigo_externo":"p","origem":"PDV","tipo":"Venda","valor_cobrado":10,)"
        R"("pagamentos":[{"status":"pendente","pix_qrcode":"000201","pix_end_to_end_id":"","criado_em":"x",)"
        R"("instituicao_financeira_cnpj":"1","instituicao_financeira_nome":"B"}]})");
    for (const char* chave : {"pix_end_to_end_id", "pix_qrcode", "criado_em"}) {
        SCOPED_TRACE(chave);
        // A fresh copy per round, so that one field alone is null and the message must name that
        // one.
        nlohmann::ordered_json resposta = completa;
        resposta["pagamentos"][0][chave] = nullptr;
        conta.answerNextCharge(201, QByteArray::fromStdString(resposta.dump()), true);
        EXPECT_EQ(falhaDe([&] { servico.criarCobrancas(pedidos(1), token); }),
                  QStringLiteral("A resposta da Conta Digital não traz o campo \"%1\".").arg(QLatin1String(chave)));
    }
}

}  // namespace conta_digital_service_test

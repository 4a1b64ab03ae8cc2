/*
 * Runs the order service against a local server that records requests, checking both the DTO or
 * exception a call gives and the traffic behind it. `servico` is told what to serve or refuse,
 * `api` makes the call, and the recorded requests show how often a token was taken. The client's
 * base address and token are static, so they are shared by every `OrdemPagamentoApi`; the fixture
 * resets them around each test, and a test that counts requests must also clear what its own
 * preparation sent.
 */
#include "app/modules/ordem_pagamento/services/ordem_pagamento_api_service.h"

#include <gtest/gtest.h>

#include "pkg_utils/utils/deployment_settings.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_type_exception.h"
#include "app/modules/ordem_pagamento/testdata/ordem_pagamento_stand_in.h"

namespace {

using json = nlohmann::ordered_json;

class OrdemPagamentoApiServiceTest : public WorkingFolderTest {
protected:
    // Its constructor points the client's static base address at this server and drops the token,
    // and its destructor does so again with no address, so no test starts with a token taken by an
    // earlier one.
    OrdemPagamentoStandIn servico;
    OrdemPagamentoApiService api{OrdemPagamentoApi([] {
        return OrdemPagamentoEmpresa{QStringLiteral("Mercado Exemplo Ltda"), QStringLiteral("11222333000181"), QString()};
    })};
};

TEST_F(OrdemPagamentoApiServiceTest, ReadsTheOrderWholeAfterTakingATokenOnce) {
    servico.servePaymentOrder(42, OrdemPagamentoStandIn::ordemPaga(42));

    const OrdemPagamentoDto o = api.getById(42);
    EXPECT_EQ(o.id, 42);
    EXPECT_EQ(o.serial, "PB0123");
    EXPECT_EQ(o.idPOS, 3);
    EXPECT_EQ(o.dataHoraCriada, QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
    EXPECT_EQ(o.dataHoraFinalizada, QDateTime(QDate(2026, 3, 10), QTime(12, 5, 30, 250)));
    EXPECT_EQ(o.titulo, "Mesa 4");
    EXPECT_TRUE(o.nomeCliente.isNull());
    EXPECT_EQ(o.cpfCnpjCliente, "12345678909");
    // 27.5 and 2.5 are exact in binary, so comparing the doubles with plain equality is sound
    // here.
    EXPECT_EQ(o.total, 27.5);
    ASSERT_EQ(o.itens.size(), 1);
    EXPECT_EQ(o.itens[0].nome, "X-Burger");
    EXPECT_EQ(o.itens[0].numeroCasasDecimais, 0) << "absent decimal places read as 0";
    ASSERT_EQ(o.itens[0].subitens.size(), 1);
    EXPECT_EQ(o.itens[0].subitens[0].valor, 2.5);
    ASSERT_EQ(o.taxas.size(), 1);
    EXPECT_EQ(o.taxas[0].nome, "Serviço");
    ASSERT_EQ(o.pagamentos.size(), 2);
    ASSERT_TRUE(o.pagamentos[0].transacao);
    EXPECT_EQ(o.pagamentos[0].transacao->nsu, "000123");
    EXPECT_FALSE(o.pagamentos[0].transacao->tipoParcelamentoPos) << "no instalment type without \"tipoParcelamento\"";
    EXPECT_EQ(o.pagamentos[0].transacao->bandeiraCartao, 2);
    EXPECT_TRUE(o.pagamentos[0].dataHoraCancelamento.isNull());
    EXPECT_FALSE(o.pagamentos[1].transacao);
    EXPECT_EQ(o.pagamentos[1].dataHoraCancelamento, QDateTime(QDate(2026, 3, 10), QTime(12, 2)));

    // The second read shows that the token outlives a call. The first read cost two requests to
    // the order, one without a token and one with it, and this one adds a single request that
    // already carries the token: three in all, with one authentication.
    api.getById(42);
    const QList<LoopbackRequest> autenticacoes = servico.paymentOrderRequestsTo(QStringLiteral("empresa/authenticate"));
    ASSERT_EQ(autenticacoes.size(), 1) << "the token is kept for the next call";
    // `ordered_json` keeps its members in sequence, so the comparison covers the order of the keys
    // as well as their values.
    EXPECT_EQ(json::parse(autenticacoes[0].body.toStdString()),
              (json{{"nome", "Mercado Exemplo Ltda"}, {"cpfCnpj", "11222333000181"}, {"idCliente", nullptr}}));
    const QList<LoopbackRequest> leituras = servico.paymentOrderRequestsTo(QStringLiteral("ordemPagamento/42"));
    ASSERT_EQ(leituras.size(), 3) << "the first try goes without a token and is refused";
    EXPECT_TRUE(leituras[0].header("Authorization").isNull());
    // Index 0 is the refused first try; 1 is its repetition after authenticating and 2 the whole
    // second read.
    for (int i : {1, 2}) {
        EXPECT_EQ(leituras[i].method, "GET");
        EXPECT_EQ(leituras[i].header("Authorization"), QByteArray("Bearer ") + OskelApiServer::kOrdemPagamentoToken);
    }
}

TEST_F(OrdemPagamentoApiServiceTest, ARefusedTokenIsRenewedThreeTimesAtMost) {
    struct Caso {
        const char* nome;
        // How many order calls in a row the server refuses, counted from after the token was
        // obtained.
        int recusas;
        bool lida;
        // Renewals expected. The order is requested once more than this, since each renewal is
        // followed by one new try.
        int autenticacoes;
    };
    // With 3 refusals, tries 1 to 3 fail, each is followed by a renewal, and try 4 succeeds: 3
    // authentications and 4 reads. With 4 refusals the fourth try fails as well, and as no renewal
    // is left its exception reaches the caller, with the same two counts.
    for (const Caso& c : {Caso{"renewed once", 1, true, 1}, Caso{"renewed three times", 3, true, 3},
                          Caso{"still refused after three", 4, false, 3}}) {
        SCOPED_TRACE(c.nome);
        servico.servePaymentOrder(7, OrdemPagamentoStandIn::ordemPaga(7));
        // Makes sure a token is held before the refusals begin; clearing the requests next keeps
        // this read and its authentication out of the counts below.
        api.getById(7);
        servico.clearRequests();
        servico.refusePaymentOrderCalls(c.recusas);
        if (c.lida) {
            EXPECT_EQ(api.getById(7).id, 7);
        } else {
            try {
                api.getById(7);
                ADD_FAILURE() << "expected the refusal";
            } catch (const UnauthorizedException& e) {
                EXPECT_EQ(e.text(), "Token inválido.");
            }
        }
        EXPECT_EQ(servico.paymentOrderRequestsTo(QStringLiteral("empresa/authenticate")).size(), c.autenticacoes);
        EXPECT_EQ(servico.paymentOrderRequestsTo(QStringLiteral("ordemPagamento/7")).size(), c.autenticacoes + 1);
        // Drops any refusals left, so the preparing read of the next case is answered normally.
        servico.refusePaymentOrderCalls(0);
    }
}

TEST_F(OrdemPagamentoApiServiceTest, CancellingRemovesTheOrderWhateverTheServiceAnswers) {
    servico.servePaymentOrder(11, OrdemPagamentoStandIn::ordemPaga(11));
    api.cancelarOrdemPagamento(11);
    // The last request is the one to look at: no token is held when the test begins, so an earlier
    // try may have been refused before this one.
    ASSERT_EQ(servico.paymentOrderRequestsTo(QStringLiteral("ordemPagamento/11")).last().method, "DELETE");
    try {
        api.getById(11);
        ADD_FAILURE() << "a removed order is not found";
    } catch (const NotFoundException& e) {
        EXPECT_EQ(e.text(), "Não encontrado");
    }

    // A plain text body would fail if it were parsed as JSON, so a cancel that returns quietly
    // shows that the body is ignored.
    LoopbackResponse texto;
    texto.body = "removida";
    texto.contentType = "text/plain";
    servico.route(QStringLiteral("DELETE"), OskelApiServer::ordemPagamentoPathOf(QStringLiteral("ordemPagamento/12")), texto);
    EXPECT_NO_THROW(api.cancelarOrdemPagamento(12)) << "the answer to a removal is not read";
}

TEST_F(OrdemPagamentoApiServiceTest, AnAnswerOfTheWrongShapeFailsTheRead) {
    // Parsed once and copied for each case, so a case differs from a valid order by its own change
    // and nothing else.
    const json inteira = json::parse(OrdemPagamentoStandIn::ordemPaga(5).toStdString());
    struct Caso {
        const char* nome;
        std::function<void(json&)> mudar;
    };
    // Covers a missing object, a missing list, a missing field inside a list entry and two values
    // of the wrong type. The integral amount matters because 27 is written without a decimal point
    // and is read back as an integer, which a decimal field refuses, while 27.5 or 0.0 stays a
    // decimal.
    const Caso casos[] = {
        {"no pos object", [](json& o) { o.erase("pos"); }},
        {"an integral amount", [](json& o) { o["total"] = 27; }},
        {"no lines", [](json& o) { o.erase("itens"); }},
        {"a payment without its time", [](json& o) { o["pagamentos"][0].erase("dataHoraPagamento"); }},
        {"a line with a text quantity", [](json& o) { o["itens"][0]["quantidade"] = "1"; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        json ordem = inteira;
        c.mudar(ordem);
        servico.servePaymentOrder(5, QByteArray::fromStdString(ordem.dump()));
        EXPECT_THROW(api.getById(5), ContractTypeException);
    }
}

TEST_F(OrdemPagamentoApiServiceTest, RequestsGoBelowTheBaseAddressWithOneSlash) {
    servico.servePaymentOrder(3, OrdemPagamentoStandIn::ordemPaga(3));
    // The same address without and with a final slash must lead to identical paths.
    for (const QString& base : {servico.ordemPagamentoUrl(), servico.ordemPagamentoUrl() + QLatin1Char('/')}) {
        SCOPED_TRACE(base.toStdString());
        OrdemPagamentoApi::setBaseUrl(base);
        // Each pass starts without a token, which fixes its traffic at three requests: the refused
        // read, the authentication and the repeated read.
        OrdemPagamentoApi::forgetToken();
        servico.clearRequests();
        api.getById(3);
        // Paths are compared whole, so a doubled or missing slash at the join would match neither
        // entry.
        const QStringList esperados{OskelApiServer::ordemPagamentoPathOf(QStringLiteral("ordemPagamento/3")),
                                    OskelApiServer::ordemPagamentoPathOf(QStringLiteral("empresa/authenticate"))};
        ASSERT_EQ(servico.requests().size(), 3);
        for (const LoopbackRequest& r : servico.requests()) EXPECT_TRUE(esperados.contains(r.path)) << r.path.toStdString();
    }
    OrdemPagamentoApi::setBaseUrl({});
    EXPECT_THROW(api.getById(3), DeploymentSettingException) << "no address set";
}

}  // namespace

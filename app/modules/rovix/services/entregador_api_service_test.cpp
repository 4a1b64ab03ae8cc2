#include "app/modules/rovix/services/entregador_api_service.h"

#include <gtest/gtest.h>

#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/modules/rovix/factories/rovix_factory.h"
#include "app/modules/rovix/services/rovix_service.h"
#include "app/modules/rovix/testdata/app_entregador_no_stand_in.h"
#include "testing/app_exception_message.h"

namespace entregador_api_service_test {

using json = nlohmann::ordered_json;

const QByteArray kPedidoRespondido = R"({"id":"app-1","externalId":"venda-1","idVinculacaoEntregador":"V-1",
    "numeroPedido":"001.57","logradouro":"Rua","nome":"Ana","dataHoraPedidoRealizado":"2026-01-02T10:00:00",
    "cep":"","bairro":"Centro","cidade":"Bauru","uf":"SP","visualizado":false,"itens":[]})";

PedidoEntregadorDto pedido() {
    PedidoEntregadorDto p;
    p.id = QStringLiteral("novo");
    p.externalId = QStringLiteral("venda-1");
    p.tokenContaDigital = QStringLiteral("tok-conta");
    p.dataHoraPedidoRealizado = QDateTime(QDate(2026, 1, 2), QTime(10, 0));
    return p;
}

// The service against the driver app's stand-in, its settings on a real file.
class EntregadorApiServiceTest : public ProdutoDatabaseTest {
protected:
    void configurar(bool habilitado) {
        RovixDto config = RovixFactory::newDto();
        config.rovixHabilitado = habilitado;
        rovix->saveOrUpdate(config);
    }

    AppEntregadorNoStandIn appEntregador;
    std::shared_ptr<RovixService> rovix = std::make_shared<RovixService>();
    EntregadorApiService servico{rovix};
};

TEST_F(EntregadorApiServiceTest, AnOrderIsSentAsWrittenAndReadAsAnswered) {
    appEntregador.app.script(QStringLiteral("POST"), QStringLiteral("Pedido"), {LoopbackResponse::of(200, kPedidoRespondido)});
    for (const bool semConfiguracao : {true, false}) {
        if (!semConfiguracao) configurar(true);
        EXPECT_EQ(servico.enviarPedido(pedido()).id, QStringLiteral("app-1"));
    }
    const QList<LoopbackRequest> enviados = appEntregador.app.requestsTo(QStringLiteral("Pedido"));
    ASSERT_EQ(enviados.size(), 2);
    const json corpo = json::parse(enviados[0].body.toStdString());
    json esperado = pedido().toJson();
    esperado["dataHoraCriado"] = corpo["dataHoraCriado"];
    esperado["dataHoraAlterado"] = corpo["dataHoraAlterado"];
    EXPECT_EQ(corpo.dump(), esperado.dump()) << "the body in the message's own key order";
    EXPECT_EQ(enviados[0].header("Chave"), AppEntregadorNoStandIn::kChave);
}

TEST_F(EntregadorApiServiceTest, WithTheAppSwitchedOffNothingIsSent) {
    configurar(false);
    EXPECT_EQ(appExceptionMessage([this] { servico.enviarPedido(pedido()); }),
              QStringLiteral("O recurso de rovix está desabilitado.\nNão é possível enviar o pedido do entregador."));
    EXPECT_TRUE(appEntregador.app.requestsTo(QStringLiteral("Pedido")).isEmpty());
}

TEST_F(EntregadorApiServiceTest, AnAnswerThatIsNoOrderFailsTheSending) {
    appEntregador.app.script(QStringLiteral("POST"), QStringLiteral("Pedido"), {LoopbackResponse::of(200, R"({"id":"app-1"})")});
    EXPECT_FALSE(appExceptionMessage([this] { servico.enviarPedido(pedido()); }).isEmpty());
}

TEST_F(EntregadorApiServiceTest, FinishingPutsThePaymentsAndRemovingNamesTheOrder) {
    appEntregador.app.script(QStringLiteral("PUT"), QStringLiteral("Pedido/finalizarEntrega"),
                             {LoopbackResponse::of(200, kPedidoRespondido)});
    appEntregador.app.script(QStringLiteral("DELETE"), QStringLiteral("Pedido"), {LoopbackResponse::of(200)});
    FinalizarPedidoEntregador finalizar;
    finalizar.idEntregador = QStringLiteral("V-1");
    EXPECT_EQ(servico.finalizarPedido(finalizar).id, QStringLiteral("app-1"));
    EXPECT_EQ(json::parse(appEntregador.app.requestsTo(QStringLiteral("Pedido/finalizarEntrega")).last().body.toStdString()),
              (json{{"data", nullptr}, {"idEntregador", "V-1"}}));

    servico.excluirPedido(QStringLiteral("app-1"));
    const LoopbackRequest excluido = appEntregador.app.requestsTo(QStringLiteral("Pedido")).last();
    EXPECT_EQ(excluido.method, QStringLiteral("DELETE"));
    EXPECT_EQ(excluido.query, QStringLiteral("id=app-1"));
}

// An order as the counter writes it for driver V-1 of company 11.222.333/0001-81.
PedidoEntregadorDto pedidoDe(const char* id) {
    PedidoEntregadorDto p = pedido();
    p.id = QString::fromLatin1(id);
    p.idVinculacaoEntregador = QStringLiteral("V-1");
    p.numeroPedido = QStringLiteral("001.57");
    p.logradouro = QStringLiteral("Rua");
    p.nome = QStringLiteral("Ana");
    p.cep = QStringLiteral("17000000");
    p.bairro = QStringLiteral("Centro");
    p.cidade = QStringLiteral("Bauru");
    p.uf = QStringLiteral("SP");
    p.cpfCnpjEmpresa = QStringLiteral("11222333000181");
    return p;
}

// Nothing scripted: the app keeps what it was sent, and finishing or removing an order changes
// what it answers of the company's and the driver's open orders.
TEST_F(EntregadorApiServiceTest, TheAppAnswersFromTheOrdersItWasSent) {
    configurar(true);
    EXPECT_FALSE(servico.verificaPedidoEntregadorAbertoByCpfCnpj(QStringLiteral("11222333000181")));
    EXPECT_EQ(servico.enviarPedido(pedidoDe("app-1")).status, EnumStatusEntregaRovix::pendente);
    servico.enviarPedido(pedidoDe("app-2"));
    EXPECT_FALSE(appExceptionMessage([this] { servico.enviarPedido(pedidoDe("app-1")); }).isEmpty())
        << "an order the app holds is not taken twice";
    EXPECT_TRUE(servico.verificaPedidoEntregadorAbertoByCpfCnpj(QStringLiteral("11.222.333/0001-81")));
    EXPECT_TRUE(servico.verificaPedidoEntregadorAbertoByIdVinculacao(QStringLiteral("V-1")));
    EXPECT_FALSE(servico.verificaPedidoEntregadorAbertoByIdVinculacao(QStringLiteral("V-2")));

    servico.excluirPedido(QStringLiteral("app-2"));
    EXPECT_FALSE(appEntregador.app.pedido(QStringLiteral("app-2")));
    FinalizarPedidoEntregador finalizar;
    finalizar.idEntregador = QStringLiteral("V-1");
    EXPECT_EQ(servico.finalizarPedido(finalizar).status, EnumStatusEntregaRovix::finalizado)
        << "the driver's one open order is the one finished";
    EXPECT_FALSE(servico.verificaPedidoEntregadorAbertoByCpfCnpj(QStringLiteral("11222333000181")));
    EXPECT_FALSE(servico.verificaPedidoEntregadorAbertoByIdVinculacao(QStringLiteral("V-1")));
    EXPECT_FALSE(appExceptionMessage([this] { servico.excluirPedido(QStringLiteral("app-2")); }).isEmpty())
        << "a removed order is gone";
}

// A refused token is renewed up to three times; the fourth refusal reaches the caller.
TEST_F(EntregadorApiServiceTest, ARefusedTokenIsRenewedUpToThreeTimes) {
    const struct {
        int recusas;
        bool responde;
    } casos[] = {{3, true}, {4, false}};
    for (const auto& caso : casos) {
        EntregadorApi::forgetToken();
        servico.verificaPedidoEntregadorAbertoByIdVinculacao(QStringLiteral("V-1"));
        const int antes = appEntregador.app.tokensEmitidos();
        appEntregador.app.expirarToken(caso.recusas);
        const QString falha =
            appExceptionMessage([this] { servico.verificaPedidoEntregadorAbertoByIdVinculacao(QStringLiteral("V-1")); });
        EXPECT_EQ(falha.isEmpty(), caso.responde) << caso.recusas << ": " << falha.toStdString();
        EXPECT_EQ(appEntregador.app.tokensEmitidos() - antes, 3) << caso.recusas;
        appEntregador.app.expirarToken(0);
    }
}

}  // namespace entregador_api_service_test

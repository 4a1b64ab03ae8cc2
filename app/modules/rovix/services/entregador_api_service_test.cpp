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

}  // namespace entregador_api_service_test

#include "app/modules/administrativo/sincronizacao/submodules/ordem_pagamento_config_pos/services/ordem_pagamento_config_pos_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/services/busca_referencia.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/modules/ordem_pagamento/services/ordem_pagamento_config_pos_service.h"
#include "testing/app_exception_message.h"

namespace ordem_pagamento_config_pos_sinc_service_test {

using Json = nlohmann::ordered_json;

// The POS terminals linked for payment orders, on a device whose centralised base is active:
// the payment-order service and the centralised base are both played by the stand-ins.
class OrdemPagamentoConfigPosSincServiceTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("OrdemPagamentoConfigPos"), QStringLiteral("config_ordem_pagamento_pos"));
        });
        OrdemPagamentoApi::setBaseUrl(cloud.ordemPagamentoUrl());
        OrdemPagamentoApi::forgetToken();
        cloud.knowPos(3, QStringLiteral("POS 3"), QStringLiteral("PB0123"), QStringLiteral("ABC123"));
    }
    void TearDown() override {
        OrdemPagamentoApi::setBaseUrl({});
        OrdemPagamentoApi::forgetToken();
        SincronizacaoNuvemTest::TearDown();
    }
    std::vector<Json> naNuvem() {
        std::vector<Json> records;
        base.withStore([&](FakeCentralizedBaseStore& s) { records = s.records(QStringLiteral("OrdemPagamentoConfigPos")); });
        return records;
    }
    QStringList chamadasPos() { return chamadas().filter(QStringLiteral("OrdemPagamentoConfigPos")); }

    std::shared_ptr<OrdemPagamentoConfigPosRepositoryLocal> repositorio = std::make_shared<OrdemPagamentoConfigPosRepositoryLocal>();
    std::shared_ptr<OrdemPagamentoConfigPosSincService> sinc = std::make_shared<OrdemPagamentoConfigPosSincService>(repositorio);
    OrdemPagamentoConfigPosService service{
        OrdemPagamentoApi([] { return OrdemPagamentoEmpresa{QStringLiteral("Mercado Exemplo Ltda"), kCnpj, QString()}; }),
        sinc, repositorio};
};

// Linking, renaming and unlinking reach the centralised base before this device stores them,
// and the row keeps what the base answered, its number read from "idPOS".
TEST_F(OrdemPagamentoConfigPosSincServiceTest, ALinkARenameAndAnUnlinkReachTheCentralisedBaseFirst) {
    const OrdemPagamentoConfigPosDto vinculado = service.vincular(QStringLiteral("ABC123"));
    ASSERT_EQ(naNuvem().size(), 1u);
    const Json enviado = Json::parse(base.requestsTo(QStringLiteral("OrdemPagamentoConfigPos")).front().body.toStdString());
    EXPECT_EQ(enviado.at("idPos"), 3);
    EXPECT_FALSE(enviado.contains("idPOS"));
    EXPECT_EQ(enviado.at("idDispositivo"), kEste.toStdString());
    EXPECT_EQ(enviado.at("id"), vinculado.base.id.toStdString()) << "kept by the base under the id stored here";
    EXPECT_EQ(vinculado.idPos, 3) << "read back from the answer's idPOS";
    EXPECT_FALSE(vinculado.base.dataHoraUltimaAlteracao.isNull()) << "the row keeps the base's answer";
    ASSERT_EQ(service.getAll().size(), 1);
    EXPECT_EQ(service.getAll()[0].base, vinculado.base);

    OrdemPagamentoConfigPosDto renomeado = vinculado;
    renomeado.nome = QStringLiteral("Caixa frente");
    service.saveOrUpdate(renomeado);
    EXPECT_EQ(naNuvem().front().at("nome"), "Caixa frente");
    EXPECT_EQ(service.getAll()[0].nome, QStringLiteral("Caixa frente"));

    service.desvincular(service.getAll()[0]);
    EXPECT_FALSE(cloud.posLinked(3));
    EXPECT_FALSE(naNuvem().front().at("dataHoraDeletado").is_null()) << "the unlink travels as a deletion";
    EXPECT_TRUE(service.getAll().isEmpty());
    EXPECT_EQ(chamadasPos(), (QStringList{"POST OrdemPagamentoConfigPos", "PUT OrdemPagamentoConfigPos",
                                          "PUT OrdemPagamentoConfigPos"}));
}

// A link the centralised base refuses to store is undone at the payment-order service, so the
// POS is not left linked there with no row here to unlink it from; when that undo fails too,
// the operator is told the POS is still linked there.
TEST_F(OrdemPagamentoConfigPosSincServiceTest, ARefusalOfTheCentralisedBaseStoresNothingAndUndoesTheLink) {
    base.script(QStringLiteral("POST"), QStringLiteral("OrdemPagamentoConfigPos"),
                {LoopbackResponse::of(500, R"({"errors":{"messages":["Falha no servidor."]}})")});
    EXPECT_EQ(appExceptionMessage([&] { service.vincular(QStringLiteral("ABC123")); }), "Erro interno no servidor.");
    EXPECT_FALSE(cloud.posLinked(3));
    EXPECT_TRUE(service.getAll().isEmpty());
    EXPECT_EQ(linhas(QStringLiteral("config_ordem_pagamento_pos")), 0);

    base.script(QStringLiteral("POST"), QStringLiteral("OrdemPagamentoConfigPos"),
                {LoopbackResponse::of(500, R"({"errors":{"messages":["Falha no servidor."]}})")});
    cloud.route(QStringLiteral("POST"), OskelApiServer::ordemPagamentoPathOf(QStringLiteral("empresa/desvincularPOS")),
                LoopbackResponse::of(503, R"({"message":"indisponivel"})"));
    EXPECT_EQ(appExceptionMessage([&] { service.vincular(QStringLiteral("ABC123")); }),
              "Erro interno no servidor.\nO POS continua vinculado no serviço de ordens de pagamento; tente vinculá-lo "
              "novamente.");
    EXPECT_TRUE(cloud.posLinked(3));
    EXPECT_EQ(linhas(QStringLiteral("config_ordem_pagamento_pos")), 0);
    EXPECT_TRUE(logText().contains(QStringLiteral("O vínculo do POS 3 não pôde ser desfeito"))) << logText().toStdString();
}

// Another device's link arrives through the feed in the base's answer form and is stored.
TEST_F(OrdemPagamentoConfigPosSincServiceTest, AnotherDevicesLinkIsStoredFromTheFeed) {
    base.withStore([](FakeCentralizedBaseStore& s) {
        s.put(QStringLiteral("OrdemPagamentoConfigPos"),
              Json{{"id", "pos-outro"}, {"dataHoraCriado", "2026-12-01T09:00:00.000"}, {"dataHoraDeletado", nullptr},
                   {"idDispositivo", kOutro.toStdString()}, {"idPos", 7}, {"nome", "Varanda"}, {"serial", "SN-7"}});
    });
    sinc->sincFromCloud(entradaDeBusca(QStringLiteral("config_ordem_pagamento_pos"), QStringLiteral("pos-outro"), kOutro));
    const std::optional<OrdemPagamentoConfigPosDto> lido = service.getBySerial(QStringLiteral("SN-7"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->idPos, 7);
    EXPECT_EQ(lido->nome, QStringLiteral("Varanda"));
    EXPECT_EQ(lido->base.id, QStringLiteral("pos-outro"));
}

}  // namespace ordem_pagamento_config_pos_sinc_service_test

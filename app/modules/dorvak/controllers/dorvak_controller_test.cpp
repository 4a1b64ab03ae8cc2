#include "app/modules/dorvak/controllers/dorvak_controller.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/services/sincronizacao_dorvak_polling.h"
#include "app/modules/dorvak/testdata/dorvak_service_local.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/api/testdata/dorvak_stand_in.h"
#include "testing/screen_testing.h"

namespace {

// What saving the settings does to the poller and to the polling device, on a real database
// file with the company's devices, against the tax-data double.
class DorvakControllerTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        standIn.emplace();
        setBaseCentralizada(false);
        DorvakService::Dependencias d = dorvakDependenciasLocais(config);
        polling = std::make_shared<SincronizacaoDorvakPolling>(SincronizacaoDorvakPolling::Dependencias{
            config, d.sincronizacoes, std::make_shared<DorvakService>(d), d.api, [] { return QStringLiteral("este"); }, [](const QString&) {}});
        dorvak = std::make_shared<DorvakService>(std::move(d));
    }
    void TearDown() override {
        polling.reset();
        ProdutoDatabaseTest::TearDown();
    }

    void dispositivos(const QStringList& ids) {
        for (const QString& id : ids)
            db()->execute("INSERT INTO dispositivo_cliente (id_dispositivo_cliente, nome, id_dispositivo) VALUES (?, ?, ?)",
                          {id, QStringLiteral("Caixa ") + id, id});
    }

    void salvo(const QString& dispositivo) {
        ConfigDorvakDto c;
        c.base = BaseDtoFields();
        c.habilitado = true;
        c.token = QString::fromLatin1(DorvakStandIn::kToken);
        c.idDispositivoPolling = dispositivo;
        config->saveOrUpdate(c);
    }

    std::unique_ptr<DorvakController> controlador(bool baseAtiva) {
        auto c = std::make_unique<DorvakController>(DorvakController::Dependencias{
            dorvak, config, std::make_shared<DispositivoClienteService>(std::make_shared<DispositivoClienteRepositoryLocal>()), polling,
            [] { return QStringLiteral("este"); }, [baseAtiva] { return baseAtiva; }});
        c->load();
        return c;
    }

    std::optional<DorvakStandIn> standIn;
    std::shared_ptr<ConfigDorvakService> config = std::make_shared<ConfigDorvakService>(std::make_shared<ConfigDorvakRepositoryLocal>());
    std::shared_ptr<DorvakService> dorvak;
    std::shared_ptr<SincronizacaoDorvakPolling> polling;
};

TEST_F(DorvakControllerTest, SwitchingOnChoosesThisDeviceOnlyWhenThereIsNoOtherChoice) {
    struct Caso {
        const char* nome;
        bool baseAtiva;
        QStringList dispositivos;
        std::optional<QString> salvoEm;  // the saved settings' polling device, switched off before
        QString escolhido;
        bool inicia;
    };
    const Caso casos[] = {
        {"no centralised base, no devices", false, {}, std::nullopt, "este", true},
        {"three devices, another already chosen", true, {"este", "outro", "mais"}, QStringLiteral("outro"), "outro", false},
        {"three devices, this one already saved", true, {"este", "outro", "mais"}, QStringLiteral("este"), "este", false},
    };
    for (const Caso& c : casos) {
        db()->execute("DELETE FROM dispositivo_cliente");
        db()->execute("DELETE FROM config_dorvak");
        dispositivos(c.dispositivos);
        if (c.salvoEm) salvo(*c.salvoEm);
        ConfigDorvakDto aqui;
        aqui.habilitado = true;
        aqui.idDispositivoPolling = QStringLiteral("este");
        polling->start(aqui);
        std::unique_ptr<DorvakController> controller = controlador(c.baseAtiva);
        EXPECT_EQ(controller->dispositivos().size(), c.baseAtiva ? c.dispositivos.size() : 0) << c.nome;
        if (c.salvoEm) controller->desabilitar();
        controller->habilitar(c.salvoEm ? controller->tokenSalvo() : std::optional(QStringLiteral("tok-novo")));
        EXPECT_EQ(controller->config().idDispositivoPolling().value_or(QString()), c.escolhido) << c.nome;
        EXPECT_EQ(controller->startPolling(), c.inicia) << c.nome;
        EXPECT_EQ(controller->stopPolling(), c.escolhido != QLatin1String("este")) << c.nome;
        EXPECT_FALSE(controller->cargaInicialRequired() && c.salvoEm) << c.nome;
        polling->stop();
    }
}

TEST_F(DorvakControllerTest, SwitchingOnAndOffBeforeSavingSendsNothingAndStoresItOff) {
    std::unique_ptr<DorvakController> controller = controlador(false);
    controller->habilitar(QStringLiteral("tok-novo"));
    controller->desabilitar();
    QStringList mensagens;
    EXPECT_TRUE(controller->salvar([&](const QString& m) { mensagens << m; }));
    EXPECT_EQ(mensagens, QStringList({"Salvando..."}));
    EXPECT_TRUE(standIn->dorvak.requestsTo().isEmpty());
    const std::optional<ConfigDorvakDto> salva = config->get();
    ASSERT_TRUE(salva);
    EXPECT_FALSE(salva->habilitado);
    EXPECT_FALSE(salva->token);
    EXPECT_EQ(salva->idDispositivoPolling, "este");
}

TEST_F(DorvakControllerTest, AFailedInitialLoadStoresNothingAndKeepsTheEdit) {
    salvar(novoProduto(QStringLiteral("Arroz")));
    std::unique_ptr<DorvakController> controller = controlador(false);
    controller->habilitar(QStringLiteral("tok-recusado"));
    standIn->dorvak.script(QStringLiteral("POST"), QStringLiteral("CargaInicial"), {LoopbackResponse::of(500, R"({"message":"Serviço indisponível"})")});
    standIn->dorvak.acceptToken(QStringLiteral("tok-recusado"));
    QStringList mensagens;
    EXPECT_THROW(controller->salvar([&](const QString& m) { mensagens << m; }), AppException);
    EXPECT_EQ(mensagens, QStringList({"Realizando carga inicial..."}));
    EXPECT_FALSE(config->get());
    EXPECT_TRUE(controller->config().habilitado());
    EXPECT_TRUE(controller->cargaInicialRequired()) << "the next save loads again";
}

}  // namespace

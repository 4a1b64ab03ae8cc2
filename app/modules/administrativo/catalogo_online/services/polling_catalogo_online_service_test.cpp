#include "app/modules/administrativo/catalogo_online/services/polling_catalogo_online_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/catalogo_online/services/i_pedido_catalogo_online_menu_digital_service.h"
#include "app/modules/administrativo/catalogo_online/testdata/configuracao_catalogo_de_teste.h"
#include "app/modules/administrativo/sincronizacao/submodules/catalogo_online/services/catalogo_online_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace polling_catalogo_online_test {

// The intake, counting the polls and the notices.
class Pedidos : public IPedidoCatalogoOnlineMenuDigitalService {
public:
    QList<VendaDto> obterNovosPedidos() override {
        ++polls;
        return resposta ? resposta() : QList<VendaDto>();
    }
    void notificarNovosPedidos(const QList<VendaDto>& vendas) override { notificados << vendas.size(); }
    void cancelarPedido(const VendaDto&) override {}

    int polls = 0;
    QList<qsizetype> notificados;
    std::function<QList<VendaDto>()> resposta;
};

class Poller : public PollingCatalogoOnlineService {
public:
    using PollingCatalogoOnlineService::process;
};

// The poller's pass on a device whose centralised base is active, against its double.
class PollingCatalogoOnlineTest : public SincronizacaoNuvemTest {
protected:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("ConfiguracoesCatalogo"), QStringLiteral("config_catalogo"));
        });
        poller.setMontagem([this] {
            PollingCatalogoOnlineService::Colaboradores c;
            c.configuracao = configuracao;
            c.pedidos = pedidos;
            c.mensagemErroBase = [this] { return mensagemErroBase; };
            c.recarregarQuadro = [this] { ++recargas; };
            return c;
        });
    }
    void configurar(bool catalogo, bool menu, const QString& dispositivo) {
        configuracao->saveOrUpdate(configuracaoCatalogoDeTeste(*configuracao, catalogo, menu, dispositivo));
    }

    inline static const QString kZero = QStringLiteral("00000000-0000-0000-0000-000000000000");
    ManualClock relogio;
    std::shared_ptr<ConfiguracaoCatalogoService> configuracao = std::make_shared<ConfiguracaoCatalogoService>(
        std::make_shared<ConfiguracaoCatalogoRepositoryLocal>(),
        std::make_shared<CatalogoOnlineSincService>(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>(),
                                                    [] { return static_cast<Polling*>(nullptr); }));
    std::shared_ptr<Pedidos> pedidos = std::make_shared<Pedidos>();
    std::optional<QString> mensagemErroBase;
    int recargas = 0;
    Poller poller;
};

// Each pass asks the settings whether this device polls: off, or another device's, it stops; a
// free role is claimed and kept.
TEST_F(PollingCatalogoOnlineTest, ThePassPollsOnlyOnTheDeviceTheSettingsName) {
    const struct {
        const char* nome;
        bool catalogo, menu;
        QString dispositivo;
        bool polls;
        QString guardado;
    } casos[] = {
        {"both off", false, false, kZero, false, kZero},
        {"catalogue on, nobody polls yet", true, false, kZero, true, kEste},
        {"menu on, this device", false, true, kEste, true, kEste},
        {"catalogue on, another device", true, false, kOutro, false, kOutro},
    };
    for (const auto& caso : casos) {
        configurar(caso.catalogo, caso.menu, caso.dispositivo);
        pedidos->polls = 0;
        poller.start();
        poller.process();
        EXPECT_EQ(pedidos->polls, caso.polls ? 1 : 0) << caso.nome;
        EXPECT_EQ(poller.stopped(), !caso.polls) << caso.nome;
        EXPECT_EQ(configuracao->get()->idDispositivoPolling, caso.guardado) << caso.nome;
        poller.stop();
    }
}

// The centralised base asking for a new initial load turns the catalogue and the menu off and
// stops the poller before it polls.
TEST_F(PollingCatalogoOnlineTest, ALongUnsyncedDeviceTurnsTheCatalogueOff) {
    configurar(true, true, kEste);
    mensagemErroBase = QStringLiteral("Erro: ") + PollingCatalogoOnlineService::kSemSincronizacao;
    poller.start();
    poller.process();
    EXPECT_EQ(pedidos->polls, 0);
    EXPECT_TRUE(poller.stopped());
    EXPECT_FALSE(configuracao->get()->habilitado);
    EXPECT_FALSE(configuracao->get()->menuDigitalHabilitado);
}

// Nothing new is no failure; another failure reaches the pass's log and the poller goes on; new
// sales are announced once and the board reloads after each poll that got through.
TEST_F(PollingCatalogoOnlineTest, NothingNewIsSilentAndAFailureLeavesThePollerRunning) {
    configurar(true, false, kEste);
    poller.start();
    pedidos->resposta = []() -> QList<VendaDto> { throw NoContentException(); };
    EXPECT_NO_THROW(poller.process());
    pedidos->resposta = []() -> QList<VendaDto> { throw AppException(QStringLiteral("Sem rede.")); };
    EXPECT_THROW(poller.process(), AppException);
    EXPECT_FALSE(poller.stopped());
    EXPECT_EQ(recargas, 0);
    pedidos->resposta = [] { return QList<VendaDto>{VendaDto(), VendaDto()}; };
    poller.process();
    EXPECT_EQ(recargas, 1);
    EXPECT_EQ(pedidos->notificados, QList<qsizetype>{2});
}

// Without the centralised base the pass polls nothing and stops, whatever device the settings
// name: the dashboard may start the poller on such a device, a settings save stops it.
TEST_F(PollingCatalogoOnlineTest, WithoutTheCentralisedBaseThePassDoesNotPoll) {
    for (const QString& dispositivo : {kEste, kOutro, kZero}) {
        configurar(true, true, dispositivo);
        db()->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 0"));
        store.fromDto(*baseRepository->get());
        pedidos->polls = 0;
        const QString antes = configuracao->get()->idDispositivoPolling;
        poller.start();
        poller.process();
        EXPECT_EQ(pedidos->polls, 0) << dispositivo.toStdString();
        EXPECT_TRUE(poller.stopped()) << dispositivo.toStdString();
        EXPECT_EQ(configuracao->get()->idDispositivoPolling.toStdString(), antes.toStdString()) << "nothing is claimed";
        db()->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 1"));
        store.fromDto(*baseRepository->get());
    }
}

}  // namespace polling_catalogo_online_test

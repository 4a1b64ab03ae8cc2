#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <future>
#include <thread>

#include "app/modules/administrativo/catalogo_online/testdata/configuracao_catalogo_de_teste.h"
#include "app/modules/administrativo/catalogo_online/utils/validator_subdominio.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/api/catalogo_online_api.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/stand_ins/catalogo_online/catalogo_online_server.h"

namespace configuracao_catalogo_service_test {

// A poller whose passes do nothing: only whether it runs is watched.
class Poller : public Polling {
public:
    Poller() : Polling(nullptr, 30000) {}
    ~Poller() override { finish(); }

protected:
    void process() override {}
};

// The settings saved on a device whose centralised base is active, against its double and the
// catalogue platform's, with the catalogue's poller beside them.
class ConfiguracaoCatalogoServiceTest : public SincronizacaoNuvemTest {
protected:
    inline static const QString kCpfCnpj = QStringLiteral("12.345.678/0001-95");

    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("ConfiguracoesCatalogo"), QStringLiteral("config_catalogo"));
        });
        enderecoCatalogo.set(catalogo.url().toUtf8());
        chaveCatalogo.set(CatalogoOnlineServer::kChave);
    }
    void TearDown() override {
        // The poller decisions still queued reach this fixture's poller while it lives.
        QCoreApplication::processEvents();
        poller.stop();
        SincronizacaoNuvemTest::TearDown();
    }
    ConfiguracaoCatalogoDto config(bool catalogo, bool menu, const QString& dispositivo) const {
        return configuracaoCatalogoDeTeste(*configuracao, catalogo, menu, dispositivo);
    }
    ConfiguracaoCatalogoDto config(bool ligado, const QString& subdominio) const {
        ConfiguracaoCatalogoDto c = config(ligado, false, kEste);
        c.subdominio = subdominio;
        return c;
    }
    // What reached the platform, as "METHOD path", since the last call.
    QStringList chamadasAoCatalogo() {
        QStringList calls;
        const QList<LoopbackRequest> requests = catalogo.requestsTo();
        for (qsizetype i = vistas; i < requests.size(); ++i)
            calls << requests[i].method + QLatin1Char(' ') + requests[i].captures.value(0);
        vistas = requests.size();
        return calls;
    }
    std::optional<ConfiguracaoCatalogoDto> armazenado() const { return ConfiguracaoCatalogoRepositoryLocal().get(); }
    QString falhaDe(const ConfiguracaoCatalogoDto& c) {
        try {
            configuracao->saveOrUpdate(c);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }

    inline static const QString kZero = QStringLiteral("00000000-0000-0000-0000-000000000000");
    ManualClock relogio;
    Poller poller;
    CatalogoOnlineServer catalogo{cloud, cloud.baseUrl()};
    ScopedEnvironmentVariable enderecoCatalogo{CatalogoOnlineApi::kBaseUrlSetting};
    ScopedEnvironmentVariable chaveCatalogo{CatalogoOnlineApi::kKeySetting};
    qsizetype vistas = 0;
    int silencios = 0;
    QStringList subdominiosGuardados;
    // The thread of each call that reached the poller.
    QList<QThread*> threadsQueAcharamOPoller;
    std::shared_ptr<ConfiguracaoCatalogoRepositoryLocal> repositorio = std::make_shared<ConfiguracaoCatalogoRepositoryLocal>();
    std::shared_ptr<ConfiguracaoCatalogoService> configuracao = configuracaoCatalogoServiceDeTeste(
        repositorio, {
                         .polling = [this]() -> Polling* {
                             threadsQueAcharamOPoller << QThread::currentThread();
                             return &poller;
                         },
                         .silenciarAvisoSonoro = [this] { ++silencios; },
                         .guardarSubdominio = [this](const QString& s) { subdominiosGuardados << s; },
                         .cpfCnpj = [] { return std::optional<QString>(kCpfCnpj); },
                     });
};

// The platform hears of each save as the channels and the sub-domain changed: availability
// while a channel is on and the sub-domain is not the one published, registration when the published state changes, withdrawal of a
// sub-domain given up; the store's own registered sub-domain is free to it.
TEST_F(ConfiguracaoCatalogoServiceTest, EachSavePublishesOrWithdrawsTheSubdomainAsItChanged) {
    const struct {
        const char* nome;
        bool ligado;
        QString subdominio;
        QStringList chamadas;
        QStringList registrados;
    } passos[] = {
        {"first save", true, "minhaloja", {"GET domains/available/minhaloja", "POST domains"}, {"lojaocupada", "minhaloja"}},
        // Published already: the platform would only say the store's own sub-domain is free.
        {"unchanged save", true, "minhaloja", {}, {"lojaocupada", "minhaloja"}},
        {"changed sub-domain", true, "lojab",
         {"GET domains/available/lojab", "POST domains", "DELETE domains/minhaloja"}, {"lojab", "lojaocupada"}},
        {"switched off", false, "lojab", {"DELETE domains/lojab"}, {"lojaocupada"}},
        {"edited while off", false, "lojac", {"DELETE domains/lojab"}, {"lojaocupada"}},
        {"switched on again", true, "lojac", {"GET domains/available/lojac", "POST domains"}, {"lojac", "lojaocupada"}},
    };
    for (const auto& passo : passos) {
        const ConfiguracaoCatalogoDto salvo = configuracao->saveOrUpdate(config(passo.ligado, passo.subdominio));
        EXPECT_EQ(chamadasAoCatalogo(), passo.chamadas) << passo.nome;
        EXPECT_EQ(catalogo.subdominios().keys(), passo.registrados) << passo.nome;
        EXPECT_EQ(armazenado()->subdominio, passo.subdominio) << passo.nome;
        EXPECT_EQ(subdominiosGuardados.value(subdominiosGuardados.size() - 1), passo.subdominio) << passo.nome;
        EXPECT_TRUE(salvo.base->dataHoraCriado.isValid()) << passo.nome;
    }
    EXPECT_EQ(catalogo.subdominios().value("lojac"), kCpfCnpj);
    const LoopbackRequest registro = catalogo.requestsTo("domains").value(0);
    const Json corpo = Json::parse(registro.body.toStdString());
    EXPECT_EQ(corpo["Subdominio"], "minhaloja");
    EXPECT_EQ(corpo["BaseUrl"], BaseCentralizadaApi::baseUrlNuvem().toStdString());
    EXPECT_EQ(corpo["Licenca"], "");
    // Each save with the catalogue off silenced its alert: the switch-off and the edit while off.
    EXPECT_EQ(silencios, 2);
}

// A well-formed, free sub-domain is what a channel needs: every broken rule is refused before
// any request leaves, and nothing is written.
TEST_F(ConfiguracaoCatalogoServiceTest, ABadSubdomainIsRefusedBeforeAnyRequest) {
    const struct {
        QString subdominio;
        QString mensagem;
    } casos[] = {
        {"", "Informe um subdomínio."},
        {"   ", "Informe um subdomínio."},
        {"ab", "O subdomínio deve conter no mínimo 3 caracteres."},
        {"minha loja", "O subdomínio não pode conter caracter especiais ou espaços em branco."},
        {"minha_loja", "O subdomínio não pode conter caracter especiais ou espaços em branco."},
        {"minha.loja", "O subdomínio não pode conter caracter especiais ou espaços em branco."},
        {"minha-loja", "O subdomínio não pode conter caracter especiais ou espaços em branco."},
        {"lojão", "O subdomínio não pode conter caracter especiais ou espaços em branco."},
        {"loja\r\nX-Injetado: 1", "O subdomínio não pode conter caracter especiais ou espaços em branco."},
        {"httploja", "URL inválida."},
        {"HttpLoja", "URL inválida."},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(falhaDe(config(true, caso.subdominio)), caso.mensagem) << caso.subdominio.toStdString();
    }
    EXPECT_TRUE(chamadasAoCatalogo().isEmpty());
    EXPECT_FALSE(armazenado());
    EXPECT_EQ(ValidatorSubdominio::validate(QStringLiteral("MinhaLoja")), std::nullopt);
    // Both channels off with no sub-domain: nothing to check.
    EXPECT_EQ(falhaDe(config(false, QString())), QString());
    EXPECT_TRUE(chamadasAoCatalogo().isEmpty());
}

// A sub-domain already stored (from the centralised base or an earlier version) is not refused
// again for the form rules, so a hyphen in it does not fail every save; it must still be one
// plain DNS label, and one not published is still asked for. A new one keeps every rule.
TEST_F(ConfiguracaoCatalogoServiceTest, AStoredSubdomainIsNotRefusedAgainForItsForm) {
    const struct {
        const char* nome;
        QString armazenado;
        bool publicado;
        QString falha;
        QStringList chamadas;
    } casos[] = {
        {"published, with a hyphen", "minha-loja", true, QString(), {}},
        {"not published, with a hyphen", "minha-loja", false, QString(), {"GET domains/available/minha-loja", "POST domains"}},
        {"not one DNS label", "minha.loja", true, "O subdomínio não pode conter caracter especiais ou espaços em branco.", {}},
        {"a line break", "loja\r\nX-Injetado: 1", true,
         "O subdomínio não pode conter caracter especiais ou espaços em branco.", {}},
        {"a leading hyphen", "-loja", true, "O subdomínio não pode conter caracter especiais ou espaços em branco.", {}},
    };
    configuracao->saveOrUpdate(config(true, "outra"));
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // As the centralised base hands it down: the form rules never saw it.
        db()->execute(QStringLiteral("UPDATE config_catalogo SET subdominio = ?, catalogo_habilitado = ?"),
                      {caso.armazenado, caso.publicado ? 1 : 0});
        chamadasAoCatalogo();
        ConfiguracaoCatalogoDto editado = *armazenado();
        const bool antes = editado.loginHabilitado;
        editado.habilitado = true;
        editado.loginHabilitado = !antes;
        EXPECT_EQ(falhaDe(editado).toStdString(), caso.falha.toStdString());
        EXPECT_EQ(chamadasAoCatalogo().join(u'|').toStdString(), caso.chamadas.join(u'|').toStdString());
        EXPECT_EQ(armazenado()->loginHabilitado, caso.falha.isEmpty() ? !antes : antes);
    }
    db()->execute(QStringLiteral("DELETE FROM config_catalogo"));
    EXPECT_EQ(falhaDe(config(true, "minha-loja")), "O subdomínio não pode conter caracter especiais ou espaços em branco.")
        << "a new one keeps the form rules";
}

// What the platform answers wrong fails the save with its message, and the row stays as it was.
TEST_F(ConfiguracaoCatalogoServiceTest, APlatformFaultLeavesTheRowAsItWas) {
    configuracao->saveOrUpdate(config(true, "minhaloja"));
    const ConfiguracaoCatalogoDto antes = *armazenado();
    const struct {
        const char* nome;
        QString subdominio;
        const char* metodo;
        QString caminho;
        std::optional<LoopbackResponse> resposta;
        QString mensagem;
    } casos[] = {
        {"taken", "lojaocupada", "GET", {}, std::nullopt, "O subdomínio \"lojaocupada\" já está em uso."},
        {"availability without its key", "lojanova", "GET", "domains/available/lojanova",
         LoopbackResponse::of(200, "{}"), "Não foi possível verificar a disponibilidade da página."},
        {"availability 500", "lojanova", "GET", "domains/available/lojanova", LoopbackResponse::of(500, "{}"),
         "Erro interno no servidor."},
        {"registration without its key", "lojanova", "POST", "domains", LoopbackResponse::of(200, "{}"),
         "Não foi possível configurar a sua página na Web."},
        {"registration 500", "lojanova", "POST", "domains", LoopbackResponse::of(500, "{}"), "Erro interno no servidor."},
        {"withdrawal 500", "lojanova", "DELETE", "domains/minhaloja", LoopbackResponse::of(500, "{}"),
         "Erro interno no servidor."},
    };
    for (const auto& caso : casos) {
        if (caso.resposta) catalogo.scriptOnce(caso.metodo, caso.caminho, {*caso.resposta});
        const QString falha = falhaDe(config(true, caso.subdominio));
        EXPECT_TRUE(falha.contains(caso.mensagem)) << caso.nome << ": " << falha.toStdString();
        const ConfiguracaoCatalogoDto agora = *armazenado();
        EXPECT_EQ(agora.subdominio, antes.subdominio) << caso.nome;
        EXPECT_EQ(agora.base->dataHoraUltimaAlteracao, antes.base->dataHoraUltimaAlteracao) << caso.nome;
    }
    // Another company's sub-domain is refused by the platform too.
    catalogo.scriptOnce("GET", "domains/available/lojaocupada", {LoopbackResponse::of(200, R"({"available":true})")});
    EXPECT_THROW(configuracao->saveOrUpdate(config(true, "lojaocupada")), ConflictException);
    EXPECT_EQ(armazenado()->subdominio, "minhaloja");
}

// Without the centralised base nothing checks the record before the platform hears of it but the
// save itself: a record this device refuses never moves the published sub-domain.
TEST_F(ConfiguracaoCatalogoServiceTest, ARecordTheDeviceRefusesNeverReachesThePlatform) {
    const IBaseCentralizada* ativa = BaseCentralizadaState::setStore(nullptr);
    configuracao->saveOrUpdate(config(true, "minhaloja"));
    chamadasAoCatalogo();
    ConfiguracaoCatalogoDto semEntrega = config(true, "lojab");
    semEntrega.opcoesEntrega.clear();
    EXPECT_EQ(falhaDe(semEntrega), "Informe pelo menos uma opção de entrega.");
    EXPECT_EQ(chamadasAoCatalogo(), QStringList{"GET domains/available/lojab"});
    EXPECT_EQ(catalogo.subdominios().keys(), (QStringList{"lojaocupada", "minhaloja"}));
    EXPECT_EQ(armazenado()->subdominio, "minhaloja");
    BaseCentralizadaState::setStore(ativa);
}

// The order intake's fields survive a settings page's save: the last migrated order when the
// record has none, the last imported order never moving back, the polling device over the
// all-zero id; also when the intake writes them while the platform is still answering, which
// never waits on the database.
TEST_F(ConfiguracaoCatalogoServiceTest, TheIntakesFieldsSurviveASaveAndTheDatabaseIsFreeWhileThePlatformAnswers) {
    configuracao->saveOrUpdate(config(true, "minhaloja"));
    db()->execute(QStringLiteral("UPDATE config_catalogo SET ultimo_id_pedido_migracao = 'm-77', "
                                 "ultimo_id_pedido_importado = 50"));
    ConfiguracaoCatalogoDto pagina = config(true, "lojab");
    pagina.ultimoIdPedidoMigracao = QString();
    pagina.ultimoIdPedidoImportado = 10;
    pagina.idDispositivoPolling = kZero;

    LoopbackResponse retida = LoopbackResponse::of(200, R"({"Subdominio":"lojab"})");
    retida.held = true;
    catalogo.scriptOnce("POST", "domains", {retida});
    std::future<ConfiguracaoCatalogoDto> salvando =
        std::async(std::launch::async, [&] { return configuracao->saveOrUpdate(pagina); });
    // A save that fails before its POST ends the wait too, and the test with it.
    while (cloud.heldAnswers() == 0 && salvando.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        std::this_thread::yield();
    ASSERT_EQ(cloud.heldAnswers(), 1) << "the save ended before the platform held its answer";
    EscritorDeOutraConexao escritor = escritorDeOutraConexao();
    escritor.escrever();
    escritor.conexao->execute(QStringLiteral("UPDATE config_catalogo SET ultimo_id_pedido_importado = 90"));
    EXPECT_TRUE(escritor.falhas.isEmpty()) << escritor.falhas.join("; ").toStdString();
    cloud.releaseHeldAnswers();
    const ConfiguracaoCatalogoDto salvo = salvando.get();

    EXPECT_EQ(salvo.ultimoIdPedidoImportado, 90);
    const ConfiguracaoCatalogoDto linha = *armazenado();
    EXPECT_EQ(linha.subdominio, "lojab");
    EXPECT_EQ(linha.ultimoIdPedidoMigracao, "m-77");
    EXPECT_EQ(linha.ultimoIdPedidoImportado, 90);
    EXPECT_EQ(linha.idDispositivoPolling, kEste);

    pagina = *armazenado();
    pagina.ultimoIdPedidoImportado = 120;
    EXPECT_EQ(configuracao->saveOrUpdate(pagina).ultimoIdPedidoImportado, 120);
}

// Each save decides whether this device polls: on for this device or for nobody yet it starts;
// off, or another device's (or nobody's while it runs), it stops.
TEST_F(ConfiguracaoCatalogoServiceTest, ASaveStartsOrStopsThePollerAsTheSettingsSay) {
    const struct {
        const char* nome;
        bool catalogo, menu;
        QString dispositivo;
        bool rodava, roda;
    } casos[] = {
        {"menu on, nobody polls yet", false, true, kZero, false, true},
        {"catalogue on, this device", true, false, kEste, false, true},
        {"both on, this device, already running", true, true, kEste, true, true},
        {"catalogue on, another device", true, false, kOutro, false, false},
        {"catalogue on, handed to another device", true, false, kOutro, true, false},
        {"both off, this device", false, false, kEste, true, false},
    };
    for (const auto& caso : casos) {
        if (caso.rodava)
            poller.start();
        else
            poller.stop();
        configuracao->saveOrUpdate(config(caso.catalogo, caso.menu, caso.dispositivo));
        QCoreApplication::processEvents();
        EXPECT_EQ(poller.running(), caso.roda) << caso.nome;
    }
    // A running poller of a row nobody polls yet is stopped too.
    db()->execute(QStringLiteral("UPDATE config_catalogo SET id_dispositivo_polling = ?"), {kZero});
    poller.start();
    configuracao->saveOrUpdate(config(true, false, kZero));
    QCoreApplication::processEvents();
    EXPECT_FALSE(poller.running());
}

// The intake saves the settings on the poller's worker: the poller is reached and moved on its
// own thread, once that thread's loop turns, never on the worker.
TEST_F(ConfiguracaoCatalogoServiceTest, ASaveOnAWorkerMovesThePollerOnItsOwnThread) {
    std::thread trabalhador([this] { configuracao->saveOrUpdate(config(true, false, kEste)); });
    trabalhador.join();
    EXPECT_FALSE(poller.running()) << "started before the interface thread's loop turned";
    QCoreApplication::processEvents();
    EXPECT_TRUE(poller.running());

    std::thread outro([this] { configuracao->saveOrUpdate(config(false, false, kEste)); });
    outro.join();
    EXPECT_TRUE(poller.running()) << "stopped before the interface thread's loop turned";
    QCoreApplication::processEvents();
    EXPECT_FALSE(poller.running());
    EXPECT_EQ(threadsQueAcharamOPoller, QList<QThread*>(2, poller.thread()));
}

// Without the centralised base no channel takes orders on this device: a running poller stops.
TEST_F(ConfiguracaoCatalogoServiceTest, WithoutTheBaseASaveStopsThePoller) {
    const IBaseCentralizada* ativa = BaseCentralizadaState::setStore(nullptr);
    poller.start();
    configuracao->saveOrUpdate(config(true, false, kEste));
    QCoreApplication::processEvents();
    EXPECT_FALSE(poller.running());
    BaseCentralizadaState::setStore(ativa);
}

// The intake's switch-off touches the row only: no platform, no centralised base.
TEST_F(ConfiguracaoCatalogoServiceTest, SwitchingOffForANewInitialLoadWritesOnlyTheRow) {
    configuracao->saveOrUpdate(config(true, true, kEste));
    chamadasAoCatalogo();
    const QStringList antes = chamadas();
    configuracao->desativaCatalogoOnline();
    const ConfiguracaoCatalogoDto linha = *armazenado();
    EXPECT_FALSE(linha.habilitado);
    EXPECT_FALSE(linha.menuDigitalHabilitado);
    EXPECT_EQ(linha.subdominio, "mercadoexemplo");
    EXPECT_TRUE(chamadasAoCatalogo().isEmpty());
    EXPECT_EQ(chamadas(), antes);
}

TEST(ConfiguracaoCatalogoLojaFechada, TheCatalogueShowsClosedOnlyWhenItBlocksOrdersAndHasNoLivePeriod) {
    CatalogoHorarioAtendimentoDto vivo;
    vivo.base = BaseDtoFields{QStringLiteral("h-1"), {}, {}, {}};
    CatalogoHorarioAtendimentoDto apagado = vivo;
    apagado.base->dataHoraDeletado = QDateTime(QDate(2026, 1, 1), QTime(8, 0));
    using Lista = std::optional<QList<CatalogoHorarioAtendimentoDto>>;
    const struct {
        bool habilitado, bloquear;
        Lista horarios;
        bool fechada;
    } casos[] = {
        {true, true, std::nullopt, true},
        {true, true, Lista(QList{apagado}), true},
        {true, true, Lista(QList{apagado, vivo}), false},
        {true, false, std::nullopt, false},
        {false, true, std::nullopt, false},
    };
    for (const auto& caso : casos) {
        ConfiguracaoCatalogoDto dto;
        dto.habilitado = caso.habilitado;
        dto.bloquearPedidosForaDoHorario = caso.bloquear;
        dto.horarios = caso.horarios;
        EXPECT_EQ(ConfiguracaoCatalogoService::exibirMensagemLojaFechadaCatalogoOnline(dto), caso.fechada);
    }
}

}  // namespace configuracao_catalogo_service_test

/*
 * Drives the settings page and the picker through the real router, controller and a test database,
 * with the hub replaced by a scripted fake or, in the last fixture, by a loopback server behind
 * the real hub client. The fixture binds the services, opens the route and reads the stored rows
 * back; the tests click, type and then check the screen, the hub's record and the table together.
 * Dialog handlers are registered before the click that opens the dialog, and results are awaited
 * because they arrive on later turns of the event loop.
 */
#include "app/modules/pagamento_integrado/submodules/config/pages/pagamento_integrado_pos_page.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryFile>

#include "app/app_module_provisorio.h"
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_operacao.h"
#include "app/modules/pagamento_integrado/services/pagamento_integrado_pos_service.h"
#include "app/modules/pagamento_integrado/submodules/config/pagamento_integrado_config_module.h"
#include "app/modules/pagamento_integrado/submodules/config/services/pagamento_integrado_config_service.h"
#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/router/injector.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/testdata/app_database_test.h"
#include "pkg_utils/utils/deployment_settings.h"
#include "testing/pagamento_hub_fake.h"
#include "testing/scoped_environment_variable.h"
#include "testing/screen_testing.h"
#include "testing/stand_ins/pagamento_hub/pagamento_hub_server.h"

namespace pagamento_integrado_pos_page_test {

// Every link the page makes goes to the one scripted hub.
class HubsDeTeste : public IPagamentoHubFactory {
public:
    // Counts connections while handing out the same fake, so a test can script and inspect it
    // through `hub`. `conexoes` is mutable because the interface's `novo` is const.
    std::shared_ptr<IPagamentoHub> novo() const override {
        ++conexoes;
        return hub;
    }
    std::shared_ptr<PagamentoHubFake> hub = std::make_shared<PagamentoHubFake>();
    mutable int conexoes = 0;
};

// Holds the hub factory and configuration service that both the page and the test use, so the
// checks see what the page did. A derived fixture changes the hub by overriding `fabrica` alone.
class PagamentoIntegradoPOSPageTest : public RoutedScreenTest<AppDatabaseTest> {
protected:
    // Takes the place of the application's module: a provisional home page, the module under test
    // at the path `abrir` opens, and the three services it asks for. It binds no application
    // controller, which the module under test allows.
    class RootModule : public Module {
    public:
        RootModule(std::shared_ptr<IPagamentoHubFactory> hubs, std::shared_ptr<PagamentoIntegradoConfigService> config)
            : hubs_(std::move(hubs)), config_(std::move(config)) {}
        std::vector<Binding> binds() const override {
            // The two instances are the fixture's own objects, while the POS service is made on
            // first use and answers for its interface too.
            return {Bind::lazySingleton<PagamentoIntegradoPOSService>(As<IPagamentoIntegradoPOSService>{}),
                    Bind::instance<PagamentoIntegradoConfigService>(config_), Bind::instance<IPagamentoHubFactory>(hubs_)};
        }
        std::vector<ModuleRoute> routes() const override {
            return {ModuleRoute::mount(QStringLiteral("/"), std::make_shared<AppModuleProvisorio>(QStringLiteral("Início"))),
                    ModuleRoute::mount(QStringLiteral("/configuracoes/pagamento_integrado_config"),
                                       std::make_shared<PagamentoIntegradoConfigModule>())};
        }

    private:
        std::shared_ptr<IPagamentoHubFactory> hubs_;
        std::shared_ptr<PagamentoIntegradoConfigService> config_;
    };
    // The hub connections the page makes.
    virtual std::shared_ptr<IPagamentoHubFactory> fabrica() { return hubs; }
    // Asks `fabrica` at this point, so an overriding fixture can prepare its surroundings before
    // the module exists.
    std::shared_ptr<Module> rootModule() override { return std::make_shared<RootModule>(fabrica(), config); }

    void SetUp() override {
        // Set ahead of the base set-up, so that the default device name the tests expect,
        // "caixa01", is in place before a page reads it.
        qputenv("USERNAME", "caixa01");
        RoutedScreenTest::SetUp();
    }
    void TearDown() override {
        RoutedScreenTest::TearDown();
        qunsetenv("USERNAME");
    }
    static void abrir() { Modular::instance().pushNamed(QStringLiteral("/configuracoes/pagamento_integrado_config")); }
    void fotografar(const QString& nome) {
        for (const QSize tamanho : {ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)}) {
            ScreenTest::showAt(window.get(), tamanho);
            ScreenTest::saveScreenshot(QStringLiteral("%1_%2x%3").arg(nome).arg(tamanho.width()).arg(tamanho.height()));
        }
        ScreenTest::showAt(window.get(), ScreenTest::kLandscape);
    }
    // Links a POS through the dialogs: the code typed, then the name given.
    void vincular(const QString& codigo, const QString& nome, const QString& foto = QString()) {
        // The handlers are nested in the order of the dialogs: the naming one is registered before
        // VINCULAR is clicked, and the first before the button that opens it. They copy the
        // arguments because they may run after this method has returned. The method does not wait
        // for the outcome; the caller does.
        ScreenTest::whenShown(QStringLiteral("AdicionarNovoDispositivoDialog card"), [=, this](QWidget*) {
            digitar(QStringLiteral("Código de vinculação"), codigo);
            ScreenTest::whenShown(QStringLiteral("NomearAplicativoConectadoDialog card"), [=, this](QWidget*) {
                digitar(QStringLiteral("Nome"), nome);
                if (!foto.isEmpty()) fotografar(foto);
                ScreenTest::click(ScreenTest::findButton(QStringLiteral("SALVAR")));
            });
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("VINCULAR")));
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Vincular POS")));
    }
    // Leaves soft-deleted rows out, so an unlinked POS disappears from this list while its row
    // stays in the table.
    QList<SqlRow> vivos() {
        return db()->rawQuery(
            "SELECT nome, serial, possui_pix FROM config_pagamento_integrado_pos WHERE data_hora_deletado IS NULL ORDER BY rowid");
    }

    // Made with the fixture, so a test can script `hubs->hub` before it opens the page.
    std::shared_ptr<HubsDeTeste> hubs = std::make_shared<HubsDeTeste>();
    std::shared_ptr<PagamentoIntegradoConfigService> config = std::make_shared<PagamentoIntegradoConfigService>(nullptr);
};

// The device shows the system user's name until it is edited; a POS is linked by a code typed
// in small letters (sent in capitals), named and listed; a removal asks first.
TEST_F(PagamentoIntegradoPOSPageTest, APosIsLinkedNamedAndRemovedAndTheDeviceIsRenamed) {
    naPagina(QStringLiteral("PagamentoIntegradoPOSPage"), abrir, [&](QWidget*) {
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Nenhum POS vinculado")); }));
        EXPECT_EQ(texto(QStringLiteral("Nome deste dispositivo")), "caixa01");
        fotografar(QStringLiteral("pagamento_integrado_vazio"));

        vincular(QStringLiteral("ab12cd"), QStringLiteral("Caixa frente"), QStringLiteral("pagamento_integrado_nome"));
        // Appears with the first row of the list, so the link has been stored and drawn by then.
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Inicial dispositivo")); }));
        EXPECT_EQ(hubs->hub->codigosVinculacao, QStringList{"AB12CD"});
        EXPECT_EQ(hubs->conexoes, 1) << "a connection of its own";
        ASSERT_EQ(vivos().size(), 1);
        // The name comes from the dialog; serial and Pix flag come from the hub's announcement.
        EXPECT_EQ(vivos()[0].value("nome").toString(), "Caixa frente");
        EXPECT_EQ(vivos()[0].value("serial").toString(), "POS-SERIAL-01");
        EXPECT_EQ(vivos()[0].value("possui_pix").toInt(), 1);
        fotografar(QStringLiteral("pagamento_integrado_lista"));

        // The same POS again: the naming refuses it and nothing more is stored.
        QString erro;
        aoErro(erro);
        // Capitals this time: both spellings reach the hub as AB12CD, and the fake announces the
        // same serial, which the naming dialog is given beside those already linked.
        vincular(QStringLiteral("AB12CD"), QStringLiteral("Outro"));
        ASSERT_TRUE(ScreenTest::waitFor([&] { return !erro.isEmpty(); }));
        EXPECT_TRUE(erro.contains(QStringLiteral("Este POS já está vinculado com o seu dispositivo."))) << erro.toStdString();
        EXPECT_EQ(vivos().size(), 1);

        ScreenTest::whenShown(QStringLiteral("AlterarNomeDispositivoDialog card"), [this](QWidget*) {
            EXPECT_EQ(texto(QStringLiteral("Nome")), "caixa01");
            digitar(QStringLiteral("Nome"), QStringLiteral("Caixa do meio"));
            fotografar(QStringLiteral("pagamento_integrado_editar_nome"));
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("SALVAR")));
        });
        // The button stands level with the name's box at every size.
        for (const QSize tamanho : {ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)}) {
            ScreenTest::showAt(window.get(), tamanho);
            QWidget* editar = ScreenTest::find(QStringLiteral("EDITAR"));
            auto* caixa = window->findChild<QLineEdit*>(QStringLiteral("Nome deste dispositivo"));
            ASSERT_TRUE(editar && caixa);
            // Both centres are mapped to the window, since the two widgets have different parents.
            // A difference of up to 2 pixels passes: 300 against 302 is accepted, 303 is not.
            const int centroEditar = editar->mapTo(window.get(), editar->rect().center()).y();
            const int centroCaixa = caixa->mapTo(window.get(), caixa->rect().center()).y();
            EXPECT_LE(std::abs(centroEditar - centroCaixa), 2) << tamanho.width() << "x" << tamanho.height();
        }
        ScreenTest::showAt(window.get(), ScreenTest::kLandscape);
        ScreenTest::click(ScreenTest::find(QStringLiteral("EDITAR")));
        // The field changes only after the service has stored the name, so the query that follows
        // can run at once.
        ASSERT_TRUE(ScreenTest::waitFor([] { return texto(QStringLiteral("Nome deste dispositivo")) == "Caixa do meio"; }));
        EXPECT_EQ(db()->rawQuery("SELECT nome_dispositivo AS n FROM config_pagamento_integrado").first().value("n").toString(),
                  "Caixa do meio");

        // The rename redrew the rows: the new ones show on the next turn.
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Remover dispositivo")); }));
        // Answers the confirmation the removal asks for; the row goes only after this click.
        ScreenTest::whenShown(QStringLiteral("REMOVER"), [](QWidget* botao) { ScreenTest::click(botao); });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Remover dispositivo")));
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Nenhum POS vinculado")); }));
        EXPECT_TRUE(vivos().isEmpty());
        Navigator::instance().popRoute();
    });
}

// A link the hub refuses shows its message and stores nothing.
TEST_F(PagamentoIntegradoPOSPageTest, ALinkTheHubRefusesStoresNothing) {
    // Scripts the timeout before the page opens, so the first link request meets it.
    PagamentoHubFake::RoteiroVinculacao semResposta;
    semResposta.desfecho = PagamentoHubFake::DesfechoVinculacao::tempoExcedido;
    hubs->hub->roteirizarVinculacao(semResposta);
    naPagina(QStringLiteral("PagamentoIntegradoPOSPage"), abrir, [&](QWidget*) {
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Nenhum POS vinculado")); }));
        QString erro;
        aoErro(erro);
        // Only the code dialog is answered: the link ends before the naming dialog and the save.
        ScreenTest::whenShown(QStringLiteral("AdicionarNovoDispositivoDialog card"), [](QWidget*) {
            digitar(QStringLiteral("Código de vinculação"), QStringLiteral("XYZ"));
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("VINCULAR")));
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Vincular POS")));
        ASSERT_TRUE(ScreenTest::waitFor([&] { return !erro.isEmpty(); }));
        EXPECT_TRUE(erro.contains(QStringLiteral("Tempo excedido durante a conexão com o aplicativo."))) << erro.toStdString();
        EXPECT_TRUE(vivos().isEmpty());
        Navigator::instance().popRoute();
    });
}

// Opened to pick a POS from an empty list, the picker links one and answers it at once.
TEST_F(PagamentoIntegradoPOSPageTest, AnEmptyPickerAnswersThePosJustLinked) {
    std::optional<PagamentoIntegradoPOSDto> escolhido;
    // Separate from `escolhido` so that a picker closed without a choice also ends the wait and
    // then fails on the absent POS, instead of running into the timeout.
    bool respondeu = false;
    // Runs as a detached coroutine up to the answer. Its references point to this test's locals,
    // so the test has to wait for `respondeu` before it returns.
    [](RouteResult resultado, std::optional<PagamentoIntegradoPOSDto>& escolhido, bool& respondeu) -> QCoro::Task<> {
        const RouteAnswer resposta = co_await resultado;
        if (resposta && resposta->canConvert<PagamentoIntegradoPOSDto>()) escolhido = resposta->value<PagamentoIntegradoPOSDto>();
        respondeu = true;
    }(Modular::instance().pushNamed(QStringLiteral("/configuracoes/pagamento_integrado_config/selecionar"),
                                    {{QStringLiteral("returnItem"), true}}),
      escolhido, respondeu);
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Nenhum POS")); }));
    EXPECT_EQ(ScreenTest::find<NenhumRegistroWidget>(QStringLiteral("Nenhum POS"))->message(),
              QStringLiteral("Nenhum registro encontrado."));
    fotografar(QStringLiteral("pagamento_integrado_selecionar_vazio"));
    vincular(QStringLiteral("QW12"), QStringLiteral("Totem"));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return respondeu; }));
    ASSERT_TRUE(escolhido);
    EXPECT_EQ(escolhido->nome, "Totem");
    EXPECT_EQ(escolhido->serial, "POS-SERIAL-01");
    EXPECT_FALSE(escolhido->id.isEmpty()) << "the stored record";
    EXPECT_EQ(vivos().size(), 1);
}

// The picker lists the POS by name, accents and capitals aside, and its search keeps those whose
// name holds every word typed; the POS tapped in a filtered list is the one answered.
TEST_F(PagamentoIntegradoPOSPageTest, ThePickerSortsByNameAndSearchesByEveryWordTyped) {
    // Rows are written through the service before the picker opens, so its `load` finds them; no
    // hub is involved.
    PagamentoIntegradoPOSService servico;
    // Saved out of order, with mixed capitals and accents, so that neither the storage order nor a
    // plain comparison gives the expected list.
    for (const char* nome : {"caixa 2", "Balcão", "Caixa Ágil", "Ábaco", "Totem"}) {
        PagamentoIntegradoPOSDto pos;
        pos.nome = QString::fromUtf8(nome);
        pos.serial = QStringLiteral("S-") + pos.nome;
        servico.save(pos);
    }
    std::optional<PagamentoIntegradoPOSDto> escolhido;
    [](RouteResult resultado, std::optional<PagamentoIntegradoPOSDto>& escolhido) -> QCoro::Task<> {
        const RouteAnswer resposta = co_await resultado;
        if (resposta && resposta->canConvert<PagamentoIntegradoPOSDto>()) escolhido = resposta->value<PagamentoIntegradoPOSDto>();
    }(Modular::instance().pushNamed(QStringLiteral("/configuracoes/pagamento_integrado_config/selecionar"),
                                    {{QStringLiteral("returnItem"), true}}),
      escolhido);
    auto* lista = ScreenTest::shownWhen<QListWidget>(QStringLiteral("Lista POS"));
    ASSERT_NE(lista, nullptr);
    // Takes the first line of each row's text, which is the name; what follows a line break is
    // left out.
    const auto nomes = [lista] {
        QStringList r;
        for (int i = 0; i < lista->count(); ++i) r << lista->item(i)->text().section(u'\n', 0, 0);
        return r;
    };
    // Compared as "abaco", "balcao", "caixa 2", "caixa agil" and "totem"; the digit 2 sorts before
    // the letter a, which puts "caixa 2" ahead of "Caixa Ágil".
    EXPECT_EQ(nomes(), (QStringList{"Ábaco", "Balcão", "caixa 2", "Caixa Ágil", "Totem"}));
    const auto linha = lista->item(2)->data(default_list_roles::kTile).value<DefaultListTile>();
    EXPECT_EQ(linha.avatar, QStringLiteral("C")) << "the name's letter, in capitals";
    EXPECT_EQ(linha.title, QStringLiteral("caixa 2"));
    EXPECT_EQ(linha.subtitle, QStringLiteral("Serial: S-caixa 2"));

    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn buscar")));
    // Set rather than typed: the test keyboard has no accented keys.
    auto* campo = ScreenTest::shownWhen<QLineEdit>(QStringLiteral("SearchField"));
    ASSERT_NE(campo, nullptr);
    EXPECT_EQ(campo->placeholderText(), QStringLiteral("Digite para buscar"));
    // Words may come in any order and with blanks around them: "agil caixa" finds "Caixa Ágil",
    // "caixa totem" finds nothing because no single name holds both, and a blank search restores
    // the five names in sorted order.
    const struct Caso {
        const char* busca;
        QStringList mostrados;
    } casos[] = {
        {"CAIXA", {"caixa 2", "Caixa Ágil"}},
        {"agil caixa", {"Caixa Ágil"}},
        {"  balcao  ", {"Balcão"}},
        {"caixa totem", {}},
        {" ", {"Ábaco", "Balcão", "caixa 2", "Caixa Ágil", "Totem"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.busca);
        campo->setText(QString::fromUtf8(caso.busca));
        // Read right after `setText`, so the filter has to run within the text change, not on a
        // later turn.
        EXPECT_EQ(nomes(), caso.mostrados);
        if (caso.mostrados.isEmpty()) {
            auto* vazio = ScreenTest::shownWhen<NenhumRegistroWidget>(QStringLiteral("Nenhum POS"));
            ASSERT_NE(vazio, nullptr) << "the empty search says so";
            EXPECT_EQ(vazio->message(), QStringLiteral("Nenhum registro encontrado."));
        }
    }
    campo->setText(QStringLiteral("caixa"));
    ScreenTest::settle();
    fotografar(QStringLiteral("pagamento_integrado_selecionar_busca"));
    campo->setText(QStringLiteral("ágil"));
    ASSERT_EQ(lista->count(), 1);
    // Row 0 of the filtered list is "Caixa Ágil", row 3 of the full one. An answer taken by
    // position in the full list would be "Ábaco".
    ScreenTest::clickRow(lista, lista->model()->index(0, 0));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return escolhido.has_value(); }));
    EXPECT_EQ(escolhido->nome, QStringLiteral("Caixa Ágil"));
}

// The page's link through the hub client the application binds, against the hub's loopback
// double whose POS app answers every code: the device's identity is made for the connection
// and the app the hub announced is stored under the name given.
class PagamentoIntegradoPOSPageHubTest : public PagamentoIntegradoPOSPageTest {
protected:
    // The settings must be in place before the factory is prepared: the server's address, its
    // certificate authority and the keys reach the hub client through the environment.
    std::shared_ptr<IPagamentoHubFactory> fabrica() override {
        servidor.setPos(PagamentoHubServer::posAprovando(30));
        autoridade.open();
        autoridade.write(servidor.certificateAuthorityPem());
        // Flushed because the file is read by name elsewhere; text still in the buffer would not
        // be there.
        autoridade.flush();
        url.set(servidor.url().toUtf8());
        autoridadeExtra.set(autoridade.fileName().toUtf8());
        chave.set(PagamentoHubServer::kChave);
        aesKey.set(PagamentoHubServer::kAesKey);
        aesIv.set(PagamentoHubServer::kAesIv);
        // The application's identity as its controller makes it from this device's record.
        const auto identidade = [config = config] {
            const PagamentoIntegradoConfigDto dispositivo = config->getOuCriar();
            ClienteHubDto cliente;
            cliente.nome = dispositivo.nomeDispositivo;
            cliente.cpfCnpj = QStringLiteral("12345678000195");
            cliente.empresa = QStringLiteral("Mercado Exemplo");
            cliente.serial = dispositivo.serialDispositivo;
            cliente.pdv.versao = QStringLiteral("3.1.0");
            return PagamentoHubFactory::Cliente{cliente, {}};
        };
        return std::make_shared<PagamentoHubFactory>(PagamentoHubFactory::preparar(config, identidade));
    }

    PagamentoHubServer servidor;
    // Kept as a member because a QTemporaryFile removes its file when destroyed, and the hub
    // client is given only the file's name.
    QTemporaryFile autoridade;
    ScopedEnvironmentVariable url{PagamentoHubOpcoes::kUrlSetting};
    ScopedEnvironmentVariable autoridadeExtra{DeploymentSettings::kExtraCertificateAuthorityFile};
    ScopedEnvironmentVariable chave{DeploymentSettings::kPagamentoHubChave};
    ScopedEnvironmentVariable aesKey{DeploymentSettings::kPagamentoHubAesKey};
    ScopedEnvironmentVariable aesIv{DeploymentSettings::kPagamentoHubAesIv};
};

TEST_F(PagamentoIntegradoPOSPageHubTest, APosAppIsLinkedThroughTheHub) {
    naPagina(QStringLiteral("PagamentoIntegradoPOSPage"), abrir, [&](QWidget*) {
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Nenhum POS vinculado")); }));
        QString erro;
        aoErro(erro);
        vincular(QStringLiteral("ab12cd"), QStringLiteral("Caixa frente"));
        // Ends on either outcome: a refused link stops the wait and shows its message in the next
        // check, instead of using up the 10 seconds.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return ScreenTest::find(QStringLiteral("Inicial dispositivo")) || !erro.isEmpty(); },
                                        10000));
        EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
        ASSERT_EQ(servidor.invocacoes().size(), 1);
        EXPECT_EQ(servidor.invocacoes()[0].metodo, QStringLiteral("VincularPOS"));
        EXPECT_EQ(servidor.invocacoes()[0].mensagem["codigoVinculacao"], "AB12CD");
        ASSERT_EQ(vivos().size(), 1);
        EXPECT_EQ(vivos()[0].value("nome").toString(), "Caixa frente");
        EXPECT_EQ(vivos()[0].value("serial").toString(), "POS-SERIAL-01");
        EXPECT_EQ(vivos()[0].value("possui_pix").toInt(), 1);
        ASSERT_TRUE(config->get()) << "the connection made this device's identity";
        EXPECT_EQ(config->get()->nomeDispositivo, "caixa01");
        // Polled because the connection may close later than the list is drawn.
        EXPECT_TRUE(ScreenTest::waitFor([&] { return servidor.conexoesAbertas() == 0; }, 5000)) << "the link closed its connection";
        Navigator::instance().popRoute();
    });
}

}  // namespace pagamento_integrado_pos_page_test

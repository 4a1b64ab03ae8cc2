#include "app/modules/ordem_pagamento/pages/ordem_pagamento_config_page.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <cstdlib>

#include "app/modules/aplicativo_vinculado/components/dispositivos_vinculados_widget.h"

#include "app/app_module_provisorio.h"
#include "app/modules/ordem_pagamento/ordem_pagamento_config_module.h"
#include "app/modules/ordem_pagamento/services/ordem_pagamento_config_pos_service.h"
#include "app/modules/ordem_pagamento/testdata/ordem_pagamento_stand_in.h"
#include "testing/screen_testing.h"
#include "app/shared/router/injector.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/testdata/app_database_test.h"

namespace ordem_pagamento_config_page_test {

// RootModule stands in for the application's own root, with just the bindings and routes this
// screen needs.
class OrdemPagamentoConfigPageTest : public RoutedScreenTest<AppDatabaseTest> {
protected:
    class RootModule : public Module {
    public:
        std::vector<Binding> binds() const override {
            return {Bind::lazySingleton<OrdemPagamentoConfigPosService>(
                [](Injector&) { return std::make_shared<OrdemPagamentoConfigPosService>(OrdemPagamentoStandIn::api()); })};
        }
        std::vector<ModuleRoute> routes() const override {
            // The module's own "/" route is reached at the mount path, which is the one abrir
            // pushes.
            return {ModuleRoute::mount(QStringLiteral("/"), std::make_shared<AppModuleProvisorio>(QStringLiteral("Início"))),
                    ModuleRoute::mount(QStringLiteral("/configuracoes/ordem_pagamento_config"),
                                       std::make_shared<OrdemPagamentoConfigModule>())};
        }
    };
    std::shared_ptr<Module> rootModule() override { return std::make_shared<RootModule>(); }

    void SetUp() override {
        RoutedScreenTest::SetUp();
        // POS 3 is linked by the code ABC123. Its name starts with a small letter on purpose: a
        // "P" on the screen then proves that the page capitalises the initial.
        servico.knowPos(3, QStringLiteral("pOS da frente"), QStringLiteral("PB0123"), QStringLiteral("ABC123"));
    }
    static void abrir() { Modular::instance().pushNamed(QStringLiteral("/configuracoes/ordem_pagamento_config")); }
    void fotografar(const QString& nome) {
        // One picture for each size, with the size in its name, such as
        // ordem_pagamento_config_vazia_1024x768.
        for (const QSize tamanho : {ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)}) {
            ScreenTest::showAt(window.get(), tamanho);
            ScreenTest::saveScreenshot(QStringLiteral("%1_%2x%3").arg(nome).arg(tamanho.width()).arg(tamanho.height()));
        }
        // Back to landscape, since the width and centring checks that follow a picture measure the
        // page at the size left here.
        ScreenTest::showAt(window.get(), ScreenTest::kLandscape);
    }
    // An absent label gives an empty string, so the comparison fails with a message instead of
    // reading through a null pointer.
    static QString inicial() {
        auto* label = ScreenTest::find<QLabel>(QStringLiteral("Inicial dispositivo"));
        return label ? label->text() : QString();
    }
    // Counts straight from the table, past the repository, leaving out soft-deleted rows. COUNT
    // answers one row even for an empty table, so first() has something to read.
    int vivos() {
        return db()->rawQuery(QStringLiteral("SELECT COUNT(*) AS n FROM config_ordem_pagamento_pos WHERE data_hora_deletado IS NULL"))
            .first()
            .value(QStringLiteral("n"))
            .toInt();
    }

    OrdemPagamentoStandIn servico;
};

// An empty list, then a POS linked by a code typed in small letters, named and listed; a
// cancelled removal keeps it and a confirmed one unlinks it at the service and here.
TEST_F(OrdemPagamentoConfigPageTest, APosIsLinkedByItsCodeNamedListedAndRemoved) {
    // A failed ASSERT inside this lambda leaves only the lambda, skipping the remaining steps and
    // the popRoute at its end.
    naPagina(QStringLiteral("OrdemPagamentoConfigPage"), abrir, [&](QWidget* pagina) {
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Nenhum POS vinculado")); }));
        fotografar(QStringLiteral("ordem_pagamento_config_vazia"));

        // Closing the code dialog does nothing.
        ScreenTest::whenShown(QStringLiteral("AdicionarNovoDispositivoDialog card"),
                              [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR"))); });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Vincular POS")));
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("AdicionarNovoDispositivoDialog card")); }));
        // Checked once the card is gone, so a request sent by closing the dialog would be seen.
        EXPECT_TRUE(servico.paymentOrderRequestsTo(QStringLiteral("empresa/vincularPOS")).isEmpty());

        // A handler whose dialog never opens fails nothing by itself; this flag proves that the
        // naming step ran.
        bool nomeado = false;
        ScreenTest::whenShown(QStringLiteral("AdicionarNovoDispositivoDialog card"), [&](QWidget*) {
            digitar(QStringLiteral("Código de vinculação"), QStringLiteral("abc123"));
            EXPECT_EQ(texto(QStringLiteral("Código de vinculação")), "ABC123") << "typed in capitals";
            fotografar(QStringLiteral("ordem_pagamento_config_codigo"));
            // Armed inside the first handler, before VINCULAR is clicked, because the naming
            // dialog follows from that click.
            ScreenTest::whenShown(QStringLiteral("NomearAplicativoConectadoDialog card"), [&](QWidget*) {
                EXPECT_EQ(texto(QStringLiteral("Nome")), "pOS da frente") << "the service's name first";
                EXPECT_EQ(ScreenTest::findButton(QStringLiteral("CANCELAR")), nullptr) << "no way out but a name";
                // A name unlike the service's, so the list shows which of the two was kept: its
                // initial is C, where the service's name would give P.
                digitar(QStringLiteral("Nome"), QStringLiteral("caixa frente"));
                fotografar(QStringLiteral("ordem_pagamento_config_nome"));
                nomeado = true;
                ScreenTest::click(ScreenTest::findButton(QStringLiteral("SALVAR")));
            });
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("VINCULAR")));
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Vincular POS")));
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Inicial dispositivo")); }));
        EXPECT_TRUE(nomeado);
        EXPECT_EQ(inicial(), "C") << "the first letter in capitals";
        EXPECT_TRUE(mostra(QStringLiteral("POS's vinculados:"), QStringLiteral("caixa frente")));
        EXPECT_EQ(vivos(), 1);
        fotografar(QStringLiteral("ordem_pagamento_config_lista"));
        // The list stands in a centred card as on the integrated-payment page, never across a
        // wide screen.
        auto* lista = pagina->findChild<DispositivosVinculadosWidget*>();
        ASSERT_TRUE(lista);
        // The list sits inside other widgets, so its corner is mapped to page coordinates before
        // it is compared with the page's edges.
        const QRect area(lista->mapTo(pagina, QPoint(0, 0)), lista->size());
        EXPECT_LT(area.width(), pagina->width() * 3 / 4);
        // QRect::right() is left + width - 1, hence the extra 1. On a page 1000 wide, a list at
        // 200 with width 600 has right() 799, and 1000 - 1 - 799 = 200 equals the left margin. Up
        // to 24 pixels of difference pass.
        EXPECT_LE(std::abs(area.left() - (pagina->width() - 1 - area.right())), 24) << "centred";

        // REMOVER is the confirmation's button: its appearance means the dialog is open, and its
        // absence below that it has closed.
        ScreenTest::whenShown(QStringLiteral("REMOVER"), [](QWidget*) {
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Remover dispositivo")));
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("REMOVER")); }));
        EXPECT_EQ(vivos(), 1) << "a cancelled removal keeps the POS";
        EXPECT_TRUE(servico.posLinked(3));

        // This time the handler receives the REMOVER button itself and clicks it.
        ScreenTest::whenShown(QStringLiteral("REMOVER"), [](QWidget* botao) { ScreenTest::click(botao); });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Remover dispositivo")));
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Nenhum POS vinculado")); }));
        // The row is still in the table with its deletion time set; only the live count falls to
        // 0.
        EXPECT_EQ(vivos(), 0);
        EXPECT_FALSE(servico.posLinked(3));
        Navigator::instance().popRoute();
    });
}

// Linking the same POS again: the naming dialog refuses it and nothing more is stored.
TEST_F(OrdemPagamentoConfigPageTest, APosAlreadyListedIsRefused) {
    // Linked without the page, so no naming dialog runs and the POS keeps the service's name. The
    // page later finds it through its own service instance.
    OrdemPagamentoConfigPosService(OrdemPagamentoStandIn::api()).vincular(QStringLiteral("ABC123"));
    naPagina(QStringLiteral("OrdemPagamentoConfigPage"), abrir, [&](QWidget*) {
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Inicial dispositivo")); }));
        EXPECT_EQ(inicial(), "P");
        QString erro;
        // Set up before the dialogs open, so the refusal's text lands in erro; the wait below ends
        // when it is no longer empty.
        aoErro(erro);
        ScreenTest::whenShown(QStringLiteral("AdicionarNovoDispositivoDialog card"), [&](QWidget*) {
            digitar(QStringLiteral("Código de vinculação"), QStringLiteral("ABC123"));
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("VINCULAR")));
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Vincular POS")));
        ASSERT_TRUE(ScreenTest::waitFor([&] { return !erro.isEmpty(); }));
        EXPECT_TRUE(erro.contains(QStringLiteral("Este POS já foi cadastrado."))) << erro.toStdString();
        // Still the one row stored at the start: the refused attempt added none.
        EXPECT_EQ(vivos(), 1);
        Navigator::instance().popRoute();
    });
}

}  // namespace ordem_pagamento_config_page_test

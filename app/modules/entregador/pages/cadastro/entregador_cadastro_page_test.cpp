#include "app/modules/entregador/pages/cadastro/entregador_cadastro_page.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/modules/entregador/pages/cadastro/entregador_cadastro_controller.h"
#include "app/modules/entregador/services/entregador_service.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/modules/rovix/factories/rovix_factory.h"
#include "app/modules/rovix/services/entregador_api_service.h"
#include "app/modules/rovix/services/rovix_service.h"
#include "app/modules/rovix/testdata/app_entregador_no_stand_in.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "testing/screen_testing.h"

namespace entregador_cadastro_page_test {

// The registration page over the real drivers' service and the app-linking service on the
// HTTPS stand-in.
class EntregadorCadastroPageTest : public ProdutoDatabaseTest {
protected:
    std::shared_ptr<EntregadorCadastroController> controller() {
        EntregadorService::Servicos s;
        s.entregadorApi = api;
        s.vinculacao = std::make_shared<VinculacaoApi>();
        s.contexto = [] {
            ContextoVinculacaoAplicativo contexto;
            contexto.empresa = ContextoVinculacaoAplicativo::Empresa{QStringLiteral("11222333000181"), QStringLiteral("Pão Quente")};
            return contexto;
        };
        return std::make_shared<EntregadorCadastroController>(std::make_shared<EntregadorService>(std::move(s)), nullptr, api,
                                                              rovix);
    }
    qsizetype vinculacoes() const {
        qsizetype n = 0;
        for (const LoopbackRequest& r : appEntregador.server.requests())
            if (r.path == OskelApiServer::vinculacaoPathOf(QStringLiteral("v1/vinculacao-aplicativo"))) ++n;
        return n;
    }

    AppEntregadorNoStandIn appEntregador;
    std::shared_ptr<EntregadorApiService> api = std::make_shared<EntregadorApiService>();
    std::shared_ptr<RovixService> rovix = std::make_shared<RovixService>();
};

TEST_F(EntregadorCadastroPageTest, EnterAndAClickOnVincularLinkOnce) {
    // The settings already on: no success dialog to close afterwards.
    RovixDto config = RovixFactory::newDto();
    config.rovixHabilitado = true;
    rovix->saveOrUpdate(config);
    appEntregador.server.serveAppLinking(LoopbackResponse::of(200, R"({"idVinculacaoAplicativo":"V-5"})"));
    QWidget janela;
    janela.resize(1024, 768);
    auto* pagina = new EntregadorCadastroPage(controller(), std::nullopt, false, false, &janela);
    pagina->resize(janela.size());
    janela.show();
    pagina->findChild<QLineEdit*>(QStringLiteral("Nome do Entregador"))->setText(QStringLiteral("Ana"));
    QLineEdit* codigo = pagina->findChild<QLineEdit*>(QStringLiteral("Código de vinculação"));
    ASSERT_TRUE(codigo);
    codigo->setText(QStringLiteral("AB12"));

    emit codigo->returnPressed();
    pagina->findChild<QPushButton*>(QStringLiteral("Btn vincular"))->click();

    const auto carregando = [] {
        qsizetype n = 0;
        for (QWidget* w : QApplication::allWidgets())
            if (qobject_cast<LoadingDialog*>(w)) ++n;
        return n;
    };
    EXPECT_EQ(carregando(), 1);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return carregando() == 0 && vinculacoes() > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(vinculacoes(), 1);
}

}  // namespace entregador_cadastro_page_test

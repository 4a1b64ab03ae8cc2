#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/components/integracoes_pedido_error_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_stand_in.h"
#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/controllers/integracoes_pedido_error_controller.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "testing/screen_testing.h"

namespace integracoes_pedido_error_dialog_test {

using json = nlohmann::ordered_json;

// The queue on a real file, shown over a window as the tables screen and the board open it.
class IntegracoesPedidoErrorDialogTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema schema;
        schema.tableCreators = {[](Batch& b) { IntegracoesPedidoErrorRepositoryLocal::create(b); }};
        schema.triggerCreators = {[](Batch& b) { IntegracoesPedidoErrorRepositoryLocal::createTrigger(b); }};
        return schema;
    }
    void SetUp() override {
        DatabaseTest::SetUp();
        AppTheme().apply(*qApp);
        window = std::make_unique<MainWindow>();
        Navigator::instance().setMainWindow(window.get());
        ScreenTest::showAt(window.get(), ScreenTest::kLandscape);
    }
    void TearDown() override {
        closeOpenDialogs();
        window.reset();
        DatabaseTest::TearDown();
    }
    static void enfileirar(const QString& id, EnumIntegrador integrador, const QString& texto, const QString& erro) {
        IntegracoesPedidoErrorRepositoryLocal::salvar(id, integrador, texto, erro);
    }
    static QString textos(QWidget* w) {
        QStringList t;
        for (QLabel* l : w->findChildren<QLabel*>()) t << l->text();
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) t << b->text();
        return t.join(u'|');
    }
    void abrir(QList<EnumIntegrador> integradores, int linhas) {
        IntegracoesPedidoErrorDialog::show(window.get(), controller, std::move(integradores));
        // The dialog stays open: its list is drawn once the read has ended.
        ASSERT_TRUE(ScreenTest::waitFor([linhas] {
            QWidget* lista = ScreenTest::find(QStringLiteral("IntegracoesPedidoErrorDialog"));
            return lista && lista->isVisible() &&
                   textos(lista).contains(QStringLiteral("Existem %1 pedido(s) com erro:").arg(linhas));
        }));
    }

    std::unique_ptr<MainWindow> window;
    std::shared_ptr<IntegracoesPedidoErrorController> controller =
        std::make_shared<IntegracoesPedidoErrorController>(std::make_shared<IntegracoesPedidoErrorService>(), nullptr, nullptr);
};

TEST_F(IntegracoesPedidoErrorDialogTest, TheCountOfItemsReadsItemOrItens) {
    const std::pair<int, const char*> casos[] = {{0, "0 item"}, {1, "1 item"}, {2, "2 itens"}};
    for (const auto& [qtd, texto] : casos) EXPECT_EQ(IntegracoesPedidoErrorDialog::itens(qtd), QString::fromUtf8(texto));
}

// A marketplace order is read with the marketplace's reader; text that no reader takes is
// still listed, under the order's id, as unreadable.
TEST_F(IntegracoesPedidoErrorDialogTest, EachRowIsReadWithItsChannelsReaderAndAnUnreadableOneStaysListed) {
    const json pedido = IFoodServer::pedido(IFoodServer::Pedido::entregaDinheiro, QStringLiteral("ord-1234"));
    enfileirar("ord-1234", EnumIntegrador::iFood, QString::fromStdString(pedido.dump()), "Exception: Produto não encontrado.");
    enfileirar("ord-9", EnumIntegrador::iFood, "{\"id\": \"ord-9\", \"items\": ", "Exception: Unexpected end of input");
    enfileirar("77", EnumIntegrador::menuDigital, "[1, 2]", "Exception: Mesa não encontrada.");
    enfileirar("78", EnumIntegrador::catalogoOnline, "{}", "Exception: fora da lista");

    abrir({EnumIntegrador::iFood, EnumIntegrador::menuDigital}, 3);
    QWidget* lista = ScreenTest::find(QStringLiteral("IntegracoesPedidoErrorDialog"));
    ScreenTest::saveScreenshotsAtEachSize(window.get(), QStringLiteral("pedidos_com_erro"));
    const QString mostrado = textos(lista);
    EXPECT_TRUE(mostrado.contains(QStringLiteral("Existem 3 pedido(s) com erro:"))) << mostrado.toStdString();
    EXPECT_TRUE(mostrado.contains(QStringLiteral("iFood")) && mostrado.contains(QStringLiteral("Menu Digital")));
    EXPECT_FALSE(mostrado.contains(QStringLiteral("Catálogo Online"))) << "a channel the host does not count";
    auto* legivel = ScreenTest::find<QAbstractButton>(QStringLiteral("Pedido com erro ord-1234"));
    ASSERT_NE(legivel, nullptr);
    EXPECT_TRUE(legivel->text().startsWith(QStringLiteral("1234 - Maria \"Mãe\" Souza\nRealizado em: "))) << legivel->text().toStdString();
    EXPECT_TRUE(legivel->text().contains(QStringLiteral("1 item")));
    auto* ilegivel = ScreenTest::find<QAbstractButton>(QStringLiteral("Pedido com erro ord-9"));
    ASSERT_NE(ilegivel, nullptr);
    EXPECT_TRUE(ilegivel->text().startsWith(QStringLiteral("ord-9 - \nPedido ilegível")));

    ScreenTest::click(ilegivel);
    QWidget* detalhe = ScreenTest::shownWhen(QStringLiteral("PedidoErrorDetalheDialog"));
    ASSERT_NE(detalhe, nullptr);
    const QString conteudo = textos(detalhe);
    EXPECT_TRUE(conteudo.contains(QStringLiteral("|Unexpected end of input|"))) << "without its first \"Exception: \"";
    EXPECT_TRUE(conteudo.contains(QStringLiteral("{\"id\": \"ord-9\", \"items\": "))) << "the text as it came";

    // Bringing in what cannot be read fails, says so, and keeps the row.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn sincronizar pedido com erro")));
    QWidget* erro = ScreenTest::shownWhen(QStringLiteral("ErrorDialog"));
    ASSERT_NE(erro, nullptr);
    EXPECT_TRUE(textos(erro).contains(QStringLiteral("O pedido recebido não pôde ser lido.")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    EXPECT_EQ(IntegracoesPedidoErrorRepositoryLocal::getQtdPedidosComErro({EnumIntegrador::iFood}), 2);
    EXPECT_NE(ScreenTest::find(QStringLiteral("PedidoErrorDetalheDialog")), nullptr);
}

TEST_F(IntegracoesPedidoErrorDialogTest, RemovingTheLastRowClosesTheDetailAndTheList) {
    enfileirar("55", EnumIntegrador::menuDigital, "x", "Exception: Mesa não encontrada.");
    abrir({EnumIntegrador::menuDigital}, 1);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Pedido com erro 55")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("PedidoErrorDetalheDialog")), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Btn sincronizar pedido com erro")), nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn remover pedido com erro")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ConfirmDialog")), nullptr);
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("REMOVER")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("IntegracoesPedidoErrorDialog")) == nullptr; }));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("PedidoErrorDetalheDialog")), nullptr);
    EXPECT_EQ(IntegracoesPedidoErrorRepositoryLocal::getQtdPedidosComErro({}), 0);
    const QList<SqlRow> linhas = db()->rawQuery("SELECT data_hora_deletado FROM integracoes_pedido_error");
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_FALSE(linhas.first().value("data_hora_deletado").isNull()) << "soft-deleted, kept";
}

}  // namespace integracoes_pedido_error_dialog_test

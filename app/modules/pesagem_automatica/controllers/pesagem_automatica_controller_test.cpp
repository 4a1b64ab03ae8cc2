/*
 * Exercises the settings controller against a test database, with its real services and
 * repositories but no synchronisation or linking service behind them. The tests choose and clear
 * products, save, then build a new controller over the same services to see what a reopened screen
 * would load. Results are read two ways: the controller's own rows, soft-deleted ones included,
 * and direct row counts in the tables. The database state carries over from step to step within a
 * test, so the statements depend on their order.
 */
#include "app/modules/pesagem_automatica/controllers/pesagem_automatica_controller.h"

#include <gtest/gtest.h>

#include "app/modules/produto/dtos/produto_dto.h"
#include "app/modules/pesagem_automatica/testdata/produtos_vendidos.h"
#include "app/testdata/app_database_test.h"
#include "testing/app_exception_message.h"
#include "testing/test_deployment_settings.h"

namespace {

// Builds a catalogue product whose id doubles as its description. The number of decimal places
// decides the kind of unit: the tests pass 3 for a product sold by weight and 0 for one sold by
// the unit.
ProdutoDto catalogo(const char* id, int casasDecimais) {
    ProdutoDto p;
    p.base = BaseDtoFields{QString::fromUtf8(id), {}, {}, {}};
    p.descricao = QString::fromUtf8(id);
    p.prodUnidade.numeroCasasDecimais = casasDecimais;
    return p;
}

class PesagemAutomaticaControllerTest : public AppDatabaseTest {
protected:
    // The products are inserted after the base fixture's SetUp and before the first controller
    // loads, because product rows get their description through a join with the catalogue.
    void SetUp() override {
        TestDeploymentSettings::install();
        AppDatabaseTest::SetUp();
        inserirProdutosVendidos({"Bufê a kg", "Sopa a kg", "Bufê Livre"});
        controller = novo();
    }
    // Loads a new controller from what is stored, over the same two services. Assigning the result
    // to controller discards unsaved edits, which is how the tests reopen the settings.
    std::unique_ptr<PesagemAutomaticaController> novo() {
        auto c = std::make_unique<PesagemAutomaticaController>(vinculacao, config);
        c->load();
        return c;
    }
    // Every product row of the controller's settings as "id[ deleted]", in order.
    QStringList linhas() const {
        QStringList l;
        for (const PesagemAutomaticaProdutoStore& p : controller->configStore().produtos)
            l << p.idProdutoVendido + (p.deletado() ? QStringLiteral(" deletado") : QString());
        return l;
    }
    // Saves the link through the service and not through the controller, so the tests call novo()
    // afterwards to get a controller that has loaded it.
    void vincularUmDispositivo() {
        PesagemAutomaticaVinculacaoDto d = PesagemAutomaticaVinculacaoDto::novo();
        d.pesagemAutomaticaIdVinculacao = QStringLiteral("L-1");
        d.nomeDispositivo = QStringLiteral("Balança 1");
        vinculacao->saveOrUpdate(d);
    }

    // The null arguments stand where the module passes the synchronisation service, the linking
    // API and the linking context, so these tests exercise local storage alone.
    std::shared_ptr<PesagemAutomaticaVinculacaoService> vinculacao = std::make_shared<PesagemAutomaticaVinculacaoService>(
        std::make_shared<PesagemAutomaticaVinculacaoRepository>(), nullptr, nullptr, nullptr);
    std::shared_ptr<PesagemAutomaticaConfigService> config =
        std::make_shared<PesagemAutomaticaConfigService>(std::make_shared<PesagemAutomaticaConfigRepository>(), nullptr);
    std::unique_ptr<PesagemAutomaticaController> controller;
};

TEST_F(PesagemAutomaticaControllerTest, EachKindNeedsItsKindOfUnitAndAFailedChoiceChangesNothing) {
    // Zero decimal places means a unit product, which the main row refuses; the next check is the
    // mirror case, with 3 decimals offered to the free-buffet row.
    EXPECT_EQ(appExceptionMessage([&] { controller->selecionarProduto(true, catalogo("Bufê Livre", 0)); }),
              QStringLiteral("O produto selecionado deverá ser do tipo \"Kg\"."));
    EXPECT_EQ(appExceptionMessage([&] { controller->selecionarProduto(false, catalogo("Bufê a kg", 3)); }),
              QStringLiteral("O produto selecionado deverá ser do tipo \"Unidade\"."));
    // The kind is checked before anything is touched: after two refusals there is neither a row
    // nor a pending change.
    EXPECT_TRUE(controller->configStore().produtos.isEmpty());
    EXPECT_FALSE(controller->formChanged());
    controller->selecionarProduto(true, catalogo("Bufê a kg", 3));
    controller->selecionarProduto(false, catalogo("Bufê Livre", 0));
    ASSERT_NE(controller->produtoPrincipal(), nullptr);
    EXPECT_EQ(controller->produtoPrincipal()->descricaoProduto, QStringLiteral("Bufê a kg"));
    // The new row already carries its parent's id before any save.
    EXPECT_EQ(controller->produtoPrincipal()->idPesagemAutomaticaConfig, controller->configStore().base.id);
    ASSERT_NE(controller->produtoBuffetLivre(), nullptr);
    EXPECT_TRUE(controller->formChanged());
}

// Each kind keeps at most one live row: an unsaved choice that is replaced leaves no trace,
// a saved one stays marked deleted, and choosing it again revives it.
TEST_F(PesagemAutomaticaControllerTest, ReplacingAProductDropsUnsavedRowsAndRevivesSavedOnes) {
    controller->selecionarProduto(true, catalogo("Bufê a kg", 3));
    controller->selecionarProduto(true, catalogo("Sopa a kg", 3));
    EXPECT_EQ(linhas(), QStringList{"Sopa a kg"});

    // From here the first product is a stored row, so replacing it after the reload marks it
    // deleted instead of removing it from the list.
    controller->selecionarProduto(true, catalogo("Bufê a kg", 3));
    controller->save();
    controller = novo();
    controller->selecionarProduto(true, catalogo("Sopa a kg", 3));
    EXPECT_EQ(linhas(), (QStringList{"Bufê a kg deletado", "Sopa a kg"}));
    controller->selecionarProduto(true, catalogo("Bufê a kg", 3));
    EXPECT_EQ(linhas(), QStringList{"Bufê a kg"}) << "the unsaved B is dropped, A revived";

    // Saving this time stores the second product too. Both rows now exist in the table, so
    // switching back can no longer drop either of them.
    controller->selecionarProduto(true, catalogo("Sopa a kg", 3));
    controller->save();
    controller = novo();
    EXPECT_EQ(linhas(), (QStringList{"Bufê a kg deletado", "Sopa a kg"}));
    controller->selecionarProduto(true, catalogo("Bufê a kg", 3));
    EXPECT_EQ(linhas(), (QStringList{"Bufê a kg", "Sopa a kg deletado"})) << "a saved B is kept, marked deleted";
    controller->save();
    // Reviving reuses the stored row: after all the switching there are two rows for two products,
    // one of them live, and no duplicate.
    EXPECT_EQ(count("SELECT COUNT(*) FROM pesagem_automatica_produto"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM pesagem_automatica_produto WHERE data_hora_deletado IS NULL"), 1);
}

TEST_F(PesagemAutomaticaControllerTest, WithADeviceLinkedTheAppMustKeepSomethingToSell) {
    // With no device linked, a password alone can be saved, without any product.
    controller->setSenha(QStringLiteral("1234"));
    controller->save();
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_pesagem_automatica"), 1) << "no device: nothing required";

    controller->selecionarProduto(true, catalogo("Bufê a kg", 3));
    controller->selecionarProduto(false, catalogo("Bufê Livre", 0));
    controller->save();
    vincularUmDispositivo();
    controller = novo();
    const QString recusa = QStringLiteral("Para desvincular os produtos, é necessário remover todos os dispositivos vinculados.");
    // Clearing is accepted at once and the refusal comes on save. The free-buffet product is still
    // chosen here, but it does not count while its switch is off.
    controller->limparProduto(true);
    EXPECT_EQ(controller->produtoPrincipal(), nullptr);
    EXPECT_EQ(appExceptionMessage([&] { controller->save(); }), recusa) << "free buffet off";
    controller->setProdutoBuffetLivreHabilitado(true);
    controller->limparProduto(false);
    EXPECT_EQ(appExceptionMessage([&] { controller->save(); }), recusa) << "free buffet on without its product";
    // Both refused saves left the tables alone: the main and the free-buffet rows stored earlier
    // are still live.
    EXPECT_EQ(count("SELECT COUNT(*) FROM pesagem_automatica_produto WHERE data_hora_deletado IS NULL"), 2) << "nothing saved";

    // Choosing the stored free-buffet product again revives its row in place. With the switch on,
    // that one product is enough for the save to pass although the main one is deleted.
    controller->selecionarProduto(false, catalogo("Bufê Livre", 0));
    EXPECT_EQ(linhas(), (QStringList{"Bufê a kg deletado", "Bufê Livre"}));
    controller->save();
    EXPECT_EQ(count("SELECT COUNT(*) FROM pesagem_automatica_produto WHERE data_hora_deletado IS NULL"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_pesagem_automatica WHERE produto_buffet_livre_habilitado = 1"), 1);
}

TEST_F(PesagemAutomaticaControllerTest, ThePasswordAndLinksLoadAndTheSettingsCannotBeDeleted) {
    controller->setSenha(QStringLiteral("4321"));
    controller->save();
    vincularUmDispositivo();
    controller = novo();
    EXPECT_EQ(controller->configStore().senha, QStringLiteral("4321"));
    EXPECT_EQ(controller->dispositivos().nomes(), QStringList{"Balança 1"});
    EXPECT_FALSE(controller->canDelete());
    EXPECT_THROW(controller->deleteRecord(), AppException);
    EXPECT_FALSE(controller->mostrarSenha());
    // The call flips the visibility and returns the new state, true here because the password
    // started hidden.
    EXPECT_TRUE(controller->setMostrarSenha());
    EXPECT_FALSE(controller->formChanged()) << "showing the digits is no edit";
}

}  // namespace

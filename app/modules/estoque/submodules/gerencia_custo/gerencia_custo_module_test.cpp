#include "app/modules/estoque/submodules/gerencia_custo/gerencia_custo_module.h"

#include <gtest/gtest.h>

#include "app/app_controller.h"
#include "app/modules/dorvak/testdata/dorvak_service_local.h"
#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/enums/tipo_acesso_fenmar.h"
#include "app/modules/estoque/submodules/entrada/factories/entrada_factory.h"
#include "app/modules/fornecedor/repositories/fornecedor_repository_local.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/api/testdata/dorvak_stand_in.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/router/injector.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "testing/scoped_environment_variable.h"

namespace gerencia_custo_module_test {

// An entry's module as the invoice and manual entries are: its page at "/", cost management
// mounted at "/gerencia_custo" beside it.
class EntradaModule : public Module {
public:
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::child(QStringLiteral("/"), [](Injector&, const RouteArgs&) -> QWidget* { return new QWidget; }),
                ModuleRoute::mount(QStringLiteral("/gerencia_custo"), std::make_shared<GerenciaCustoModule>())};
    }
};

// What the shell gives the stock area: the application's controller and the tax-data service
// (a shop without its settings, so a demonstration); the entry's module under "/entrada".
class RootModule : public Module {
public:
    std::vector<Binding> binds() const override {
        return {Bind::instance(std::shared_ptr<AppController>(&AppController::instance(), [](AppController*) {})),
                Bind::instance(dorvakServiceDeLojaEmMinas())};
    }
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::child(QStringLiteral("/"), [](Injector&, const RouteArgs&) -> QWidget* { return new QWidget; }),
                ModuleRoute::mount(QStringLiteral("/entrada"), std::make_shared<EntradaModule>())};
    }
};

class GerenciaCustoModuleTest : public RoutedScreenTest<ProdutoDatabaseTest> {
protected:
    std::shared_ptr<Module> rootModule() override { return std::make_shared<RootModule>(); }
    void SetUp() override {
        standIn.emplace();
        standIn->dorvak.setCartao(DorvakServer::Cartao::resumoEntrada);
        RoutedScreenTest::SetUp();
        fornecedor.base = BaseDtoFields{QStringLiteral("forn-1"), {}, {}, {}};
        fornecedor.razaoSocial = QStringLiteral("Cerealista Sul Ltda");
        fornecedor.nomeFantasia = QStringLiteral("Cerealista Sul");
        fornecedor.cpfCnpj = QStringLiteral("44555666000199");
        FornecedorRepositoryLocal().save(fornecedor, false);
    }
    void TearDown() override {
        RoutedScreenTest::TearDown();
        standIn.reset();
    }

    std::optional<DorvakStandIn> standIn;
    FornecedorDto fornecedor;
};

// The page is reached from the entry's page by the route relative to it, with the entry, as the
// entry screens open it; with the tax-data service classifying, its button leads to the
// classification at "/classificacao_fiscal", whose "Finalizar" finishes the entry, and both pages
// close answering the finished entry to the one that opened them.
TEST_F(GerenciaCustoModuleTest, TheEntryGoesThroughCostsAndClassificationAndComesBackFinished) {
    ProdutoDto arroz = novoProduto(QStringLiteral("Arroz 5 kg"));
    arroz.precoCusto = 20;
    arroz.margem = 50;
    arroz.precoVenda = 30;
    arroz = salvar(arroz);
    EntradaDto e;
    e.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
    e.dataHora = QDateTime(QDate(2026, 12, 2), QTime(10, 0));
    e.fornecedor = fornecedor;
    EntradaItemDto item;
    item.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
    item.idEntrada = e.base->id;
    item.produto = arroz;
    item.precoCusto = 22;
    item.quantidade = 4;
    e.itens << item;
    const std::shared_ptr<EntradaStore> entrada = EntradaFactory::fromDto(e);

    const QVariantMap argumentos{{QStringLiteral("entrada"), QVariant::fromValue(entrada)}};
    Modular::instance().navigate(QStringLiteral("/entrada/"));
    ASSERT_TRUE(ScreenTest::settle());
    const RouteResult resposta = Modular::instance().pushNamed(QStringLiteral("./gerencia_custo"), argumentos);
    auto* botao = ScreenTest::shownWhen<QPushButton>(QStringLiteral("BtnContinuarGerenciaCusto"),
                                                     [](QPushButton* b) { return b->isEnabled(); });
    ASSERT_NE(botao, nullptr);
    EXPECT_EQ(botao->text(), QStringLiteral("Classificação fiscal"));
    ScreenTest::click(botao);
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ClassificacaoFiscalResultado")), nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFinalizar")));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return resposta.isGiven(); }));
    ASSERT_TRUE(resposta.value().has_value());
    ASSERT_TRUE(resposta.value()->canConvert<EstoqueFinalizacaoEntradaDto>());
    const EstoqueFinalizacaoEntradaDto finalizacao = resposta.value()->value<EstoqueFinalizacaoEntradaDto>();
    ASSERT_EQ(finalizacao.produtosGerenciaCusto.size(), 1);
    EXPECT_DOUBLE_EQ(finalizacao.produtosGerenciaCusto[0].precoCusto, 22);
    EXPECT_DOUBLE_EQ(finalizacao.produtosGerenciaCusto[0].precoVenda, 33);
    EXPECT_DOUBLE_EQ(db()->rawQuery("SELECT qtd_estoque FROM produto WHERE id_produto = ?", {arroz.base->id}).first()["qtd_estoque"].toDouble(),
                     arroz.qtdEstoque + 4);
    EXPECT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("GerenciaCustoPage")); })) << "both pages closed";
}

}  // namespace gerencia_custo_module_test

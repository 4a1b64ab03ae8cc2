/*
 * Drives the form controller through its multi-flavour section and checks both the product store
 * in memory and the rows written to the database. A scripted page function stands in for the
 * selection page and answers with the rows a test prepares. Tests load a form, change flavours by
 * the page or by a direct merge, save, and then read back through the repository, plain SQL or a
 * second controller. The second controller matters because its state can come from storage alone,
 * not from the form edited before.
 */
#include <gtest/gtest.h>

#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"
#include "app/modules/produto/cadastro/testdata/produto_cadastro_servicos_locais.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/dtos/uuid.h"
#include "testing/flow_testing.h"

namespace produto_cadastro_controller_multissabor_test {

// The product form's multi-flavour section against a real database file; the multi-selection
// page is played by a function that ticks what each test says.
class ProdutoCadastroControllerMultissaborTest : public ProdutoDatabaseTest {
protected:
    // The selector captures the fixture, so the controller must not outlive it. Each call gives a
    // new form over the same services.
    std::unique_ptr<ProdutoCadastroController> controller() {
        ProdutoCadastroController::Seletores seletores;
        seletores.produtos = [this](ProdutoSelecionarDto dto,
                                    std::function<QCoro::Task<>(ProdutosSelecionar)> onSave) -> QCoro::Task<> {
            // Kept before the page answers, so a test can inspect what the controller asked for.
            // The copy shares its row objects with the page, so ticks changed there show up here
            // too.
            aberta = dto;
            // With no page function set, the page closes without saving and the callback does not
            // run.
            if (naPagina) co_await onSave(naPagina(dto));
        };
        return std::make_unique<ProdutoCadastroController>(locais.servicos, ProdutoCadastroServicosLocais::ambiente(),
                                                           seletores);
    }

    // Returns the product as salvar hands it back; the tests use its id to link and look up rows.
    ProdutoDto armazenado(const QString& descricao, double preco = 10) {
        ProdutoDto p = novoProduto(descricao);
        p.precoVenda = preco;
        return salvar(p);
    }

    // A stored pizza with these flavours, as the form saved it.
    ProdutoDto pizzaCom(const QList<ProdutoDto>& sabores, const QString& descricao = QStringLiteral("Pizza")) {
        auto c = controller();
        // The form is loaded before anything is edited, as in the tests below.
        c->load();
        c->produto()->setDescricao(descricao);
        c->setMultissaborHabilitado(true);
        // Captures the flavours by value because naPagina is a member and lives on after this
        // helper returns. A test that picks again has to set its own page function first.
        naPagina = [sabores](const ProdutoSelecionarDto&) {
            ProdutosSelecionar linhas;
            // Ticked now but not at the start, so the merge treats every row as a new flavour.
            for (const ProdutoDto& sabor : sabores) linhas << std::make_shared<ProdutoSelecionarStore>(sabor, true, false);
            return linhas;
        };
        ScreenTest::await(c->selecionarProdutosMultissabor());
        c->save();
        // Relies on the save having succeeded, since produtoSalvo is dereferenced without a check.
        return *c->produtoSalvo();
    }

    // Names come in composition order, so comparisons also check the position of each flavour. An
    // item that lost its product shows as "?" instead of vanishing from the list.
    static QStringList sabores(const ProdutoStore& p) {
        QStringList nomes;
        if (p.multissabor())
            for (const ProdComposicaoItemDto& item : p.multissabor()->produtosComposicao())
                nomes << (item.produtoItem ? item.produtoItem->descricao : QStringLiteral("?"));
        return nomes;
    }

    // Reads the live rows straight from the database, leaving out those marked deleted. They are
    // sorted by description, so the result says nothing about the order in the form.
    QStringList saboresGravados(const QString& idPizza) {
        QStringList nomes;
        for (const SqlRow& row : db()->rawQuery("SELECT produto.descricao FROM prod_composicao_item JOIN produto "
                                                "ON produto.id_produto = prod_composicao_item.id_produto_item "
                                                "WHERE id_produto_composto = ? AND prod_composicao_item.data_hora_deletado IS NULL "
                                                "ORDER BY produto.descricao",
                                                {idPizza}))
            nomes << row["descricao"].toString();
        return nomes;
    }

    ProdutoCadastroServicosLocais locais;
    // Empty until a page opens, then holds the request of the latest visit.
    std::optional<ProdutoSelecionarDto> aberta;
    std::function<ProdutosSelecionar(const ProdutoSelecionarDto&)> naPagina;
};

// The pick opens on the current flavours ticked, never offers the product itself nor another
// composite, and applies only what changed: unticked flavours leave, newly ticked products
// join at the end with quantity 1, untouched ones keep their place.
TEST_F(ProdutoCadastroControllerMultissaborTest, ThePickAppliesOnlyWhatChangedOnThePage) {
    const ProdutoDto atum = armazenado("Atum"), calabresa = armazenado("Calabresa"), mussarela = armazenado("Mussarela");
    const ProdutoDto milho = armazenado("Milho"), frango = armazenado("Frango");
    auto c = controller();
    // abrir hands over the stored product first, and load then fills the form from it.
    c->abrir(pizzaCom({atum, calabresa, mussarela}));
    c->load();
    ASSERT_EQ(sabores(*c->produto()), QStringList({"Atum", "Calabresa", "Mussarela"})) << "the stored flavours load";

    // The cases run in order on the same form, so the second starts from the result of the first:
    // Atum, Mussarela, Milho, Frango. Calabresa is no longer a flavour by then, and ticking and
    // unticking it must leave the list alone.
    struct Caso {
        const char* nome;
        QStringList desmarcar, marcar, marcarEDesmarcar;
        QStringList esperado;
    } casos[] = {
        {"untick one, tick two", {"Calabresa"}, {"Milho", "Frango"}, {}, {"Atum", "Mussarela", "Milho", "Frango"}},
        {"tick and untick in one visit", {}, {}, {"Calabresa"}, {"Atum", "Mussarela", "Milho", "Frango"}},
    };
    for (const Caso& caso : casos) {
        // Reset before every visit, so the check below proves that this pick marked the form as
        // changed.
        c->setFormChanged(false);
        // Captures the current case by reference, so this function is good for this iteration
        // alone; the await below finishes within it.
        naPagina = [&](const ProdutoSelecionarDto& dto) {
            ProdutosSelecionar linhas = dto.produtosSelecionados;
            for (const auto& linha : linhas)
                if (caso.desmarcar.contains(linha->produto.descricao)) linha->setSelecionado(false);
            // Adds a row for each product not yet listed, ticked or not, as a page showing all of
            // them would. Milho comes before Frango here, which fixes their order in the expected
            // result.
            for (const ProdutoDto& outro : {atum, calabresa, mussarela, milho, frango}) {
                const bool jaListado = std::any_of(linhas.begin(), linhas.end(), [&](const auto& l) {
                    return l->produto.base->id == outro.base->id;
                });
                if (jaListado) continue;
                auto linha = std::make_shared<ProdutoSelecionarStore>(outro, caso.marcar.contains(outro.descricao), false);
                if (caso.marcarEDesmarcar.contains(outro.descricao)) {
                    // The row ends unticked and was unticked at the start, so the merge has
                    // nothing to add for it.
                    linha->setSelecionado(true);
                    linha->setSelecionado(false);
                }
                linhas << linha;
            }
            return linhas;
        };
        ScreenTest::await(c->selecionarProdutosMultissabor());
        EXPECT_EQ(sabores(*c->produto()), caso.esperado) << caso.nome;
        EXPECT_TRUE(c->formChanged()) << caso.nome;
        // Covers kept and newly added flavours alike.
        for (const ProdComposicaoItemDto& item : c->produto()->multissabor()->produtosComposicao())
            EXPECT_EQ(item.qtd, 1.0) << caso.nome;
    }

    // These checks see the second visit. Its case unticks none of the rows sent, which is why the
    // shared rows still carry both flags.
    ASSERT_TRUE(aberta);
    EXPECT_EQ(aberta->titulo, "Produtos");
    EXPECT_EQ(aberta->subtitulo, "Selecione os produtos para formar os sabores.");
    EXPECT_FALSE(aberta->incluirProdutosCompostos);
    ASSERT_TRUE(aberta->produtosIgnorados && aberta->produtosIgnorados->size() == 1);
    // The product being edited is the one excluded, so it cannot be picked as its own flavour.
    EXPECT_EQ(aberta->produtosIgnorados->first().base->id, c->produto()->base().id);
    ASSERT_TRUE(aberta->produto);
    EXPECT_EQ(aberta->produto->base->id, c->produto()->base().id) << "the base of the quick registration";
    for (const auto& linha : aberta->produtosSelecionados) EXPECT_TRUE(linha->selecionado() && linha->selecionadoInicial);

    // Index 0 is Atum, the first flavour of the list left by the second case.
    c->removerSabor(0);
    EXPECT_EQ(sabores(*c->produto()), QStringList({"Mussarela", "Milho", "Frango"}));
    c->save();
    // The same three flavours as in the form, but in alphabetical order because of the query.
    EXPECT_EQ(saboresGravados(c->produto()->base().id), QStringList({"Frango", "Milho", "Mussarela"}))
        << "the removed and unticked flavours are marked deleted";
}

// Switching the section on turns the product's own platform prices off; the limit reaches the
// stored settings as the form's save step writes it, and switching off drops the flavours.
TEST_F(ProdutoCadastroControllerMultissaborTest, TheSwitchAndTheLimitReachTheStoredSettings) {
    const ProdutoDto atum = armazenado("Atum");
    auto c = controller();
    c->load();
    auto p = c->produto();
    p->setDescricao("Pizza limitada");
    // The null base stands for a price without a stored row. That is why switching the section on
    // can drop it from the list instead of marking it deleted.
    p->precosPlataformas() << std::make_shared<ProdPrecoPlataformaStore>(nullptr, p->base().id, EnumPlataformaVenda::iFood, 40);
    p->precosPlataformas().first()->setUsarPrecoDiferente(true);
    p->setPrecoVenda(30);
    // Clears the flag so that the next check depends on the switch alone.
    c->setFormChanged(false);
    c->setMultissaborHabilitado(true);
    EXPECT_TRUE(c->formChanged());
    EXPECT_TRUE(p->precosPlataformas().isEmpty()) << "an own price never stored goes";
    // The price of 30 set above is zeroed by the switch.
    EXPECT_DOUBLE_EQ(p->precoVenda(), 0);
    ASSERT_TRUE(p->multissabor());
    EXPECT_EQ(p->multissabor()->formaCalculoMultissabor(), EnumFormaCalculoMultissabor::proporcional);
    EXPECT_FALSE(p->multissabor()->limitarSabores());

    // Calls the merge directly, without the page, with one newly ticked row.
    c->aplicarSelecaoMultissabor({std::make_shared<ProdutoSelecionarStore>(atum, true, false)});
    p->multissabor()->setLimitarSabores(true);
    p->multissabor()->setLimiteSabores(2);
    p->multissabor()->setFormaCalculoMultissabor(EnumFormaCalculoMultissabor::maiorPreco);
    c->save();
    // Read back through the repository, so the limit of 2 and the calculation mode are the stored
    // ones.
    const ProdutoDto lido = *repository.getById(c->produtoSalvo()->base->id);
    ASSERT_TRUE(lido.multissabor);
    EXPECT_EQ(lido.multissabor->limiteSabores, 2);
    EXPECT_EQ(lido.multissabor->formaCalculoMultissabor, EnumFormaCalculoMultissabor::maiorPreco);

    // A second form shows what loading rebuilds from the stored settings.
    auto reaberto = controller();
    reaberto->abrir(lido);
    reaberto->load();
    ASSERT_TRUE(reaberto->produto()->multissabor());
    EXPECT_TRUE(reaberto->produto()->multissabor()->limitarSabores()) << "a stored limit ticks the box";
    EXPECT_EQ(sabores(*reaberto->produto()), QStringList{"Atum"});
    // Nothing is saved between the two calls, so the reset to no flavours, no limit and the
    // proportional mode happens in the form itself.
    reaberto->setMultissaborHabilitado(false);
    reaberto->setMultissaborHabilitado(true);
    EXPECT_TRUE(sabores(*reaberto->produto()).isEmpty()) << "off and on again starts empty";
    EXPECT_EQ(reaberto->produto()->multissabor()->formaCalculoMultissabor(), EnumFormaCalculoMultissabor::proporcional);
    EXPECT_FALSE(reaberto->produto()->multissabor()->limiteSabores());
}

// A stored product turned into a pizza loses its stored own prices on the platforms: they are
// marked deleted when the form saves, so no platform keeps selling it at its old price.
TEST_F(ProdutoCadastroControllerMultissaborTest, TurningAStoredProductIntoAPizzaDeletesItsOwnPlatformPrices) {
    const ProdutoDto atum = armazenado("Atum");
    ProdutoDto produto = novoProduto("Pizza de sempre");
    // One row for each of two platforms, which gives the counts of 2 below.
    for (const EnumPlataformaVenda plataforma : {EnumPlataformaVenda::iFood, EnumPlataformaVenda::catalogoOnline}) {
        ProdPrecoPlataformaDto preco;
        preco.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
        preco.idProduto = produto.base->id;
        preco.plataformaVenda = plataforma;
        preco.precoVenda = 55;
        produto.precosPlataformas << preco;
    }
    const ProdutoDto gravado = salvar(produto);
    const QString contarVivos = "SELECT COUNT(*) FROM prod_preco_plataforma WHERE id_produto = ? AND data_hora_deletado IS NULL";
    // Confirms that both prices were stored live; otherwise the later count of 0 would prove
    // nothing.
    ASSERT_EQ(db()->rawQuery(contarVivos, {gravado.base->id}).first().first().toInt(), 2);

    auto c = controller();
    c->abrir(*repository.getById(gravado.base->id));
    c->load();
    c->setMultissaborHabilitado(true);
    // Unlike a price that was never stored, these stay in the list with a deletion mark, so the
    // save still has them to write.
    for (const auto& preco : c->produto()->precosPlataformas()) {
        EXPECT_FALSE(preco->usarPrecoDiferente());
        EXPECT_TRUE(preco->base()->isDeleted());
    }
    c->aplicarSelecaoMultissabor({std::make_shared<ProdutoSelecionarStore>(atum, true, false)});
    c->save();
    // No live price is left, while the next count, without the deletion filter, still finds both
    // rows.
    EXPECT_EQ(db()->rawQuery(contarVivos, {gravado.base->id}).first().first().toInt(), 0);
    EXPECT_EQ(db()->rawQuery("SELECT COUNT(*) FROM prod_preco_plataforma WHERE id_produto = ?", {gravado.base->id})
                  .first()
                  .first()
                  .toInt(),
              2)
        << "marked deleted, not removed, so the deletion reaches the other devices";

    auto reaberto = controller();
    reaberto->abrir(*repository.getById(gravado.base->id));
    reaberto->load();
    // A price marked deleted must not come back as an own price when the form is opened again.
    for (const auto& preco : reaberto->produto()->precosPlataformas()) EXPECT_FALSE(preco->usarPrecoDiferente());
}

// A product that is already a flavour of a pizza cannot get flavours of its own while the
// centralised base is inactive; the refusal names the reason and nothing is written.
TEST_F(ProdutoCadastroControllerMultissaborTest, AFlavourOfAnotherPizzaCannotHaveFlavours) {
    const ProdutoDto broto = armazenado("Broto"), atum = armazenado("Atum");
    // Run for its effect: Broto becomes a stored flavour of another product, which is what the
    // save below must refuse.
    pizzaCom({broto});
    auto c = controller();
    // Read again after the pizza was saved, so the form starts from the product as it is stored
    // now.
    c->abrir(*repository.getById(broto.base->id));
    c->load();
    c->setMultissaborHabilitado(true);
    c->aplicarSelecaoMultissabor({std::make_shared<ProdutoSelecionarStore>(atum, true, false)});
    // Choosing the flavour is accepted; the refusal comes at save time, and its message is
    // compared.
    EXPECT_EQ(falha([&] { c->save(); }), "Já existe um multissabor utilizando este produto.");
    // Neither a composition row nor the product's type was written, so the refused save left
    // nothing half done.
    EXPECT_TRUE(saboresGravados(broto.base->id).isEmpty());
    EXPECT_EQ(repository.getById(broto.base->id)->tipoProdutoComposicao, EnumTipoProdutoComposicao::normal);
    EXPECT_EQ(sabores(*c->produto()), QStringList{"Atum"}) << "the form keeps what the operator chose";
}

}  // namespace produto_cadastro_controller_multissabor_test

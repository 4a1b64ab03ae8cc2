/*
 * Runs the sale controller against a seeded database, with its dialogs played by a scripted
 * double, to check add-ons and multi-flavour lines. A test first scripts what the dialogs tick,
 * pick and answer, then adds a product and reads the outcome from the sale and from what the
 * double recorded. The fixture seeds the catalogue before it builds and loads the controller, so
 * products saved later need a new controller. Prices in the catalogue are chosen so that shares
 * leave odd cents, which the pricing tests follow to the hundredth.
 */
#include <gtest/gtest.h>

#include "app/modules/pdv/components/multissabor/informar_produtos_multissabor_controller.h"
#include "app/modules/produto/cadastro/testdata/produto_cadastro_servicos_locais.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store_factory.h"
#include "app/modules/pdv/testdata/pdv_controller_banco_fixture.h"
#include "app/modules/pdv/testdata/pdv_dialogos_sem_respostas.h"
#include "pkg_utils/extensions/double_extension.h"
#include "testing/flow_testing.h"

namespace pdv_controller_complementos_test {

// The add-on dialog and the flavour chooser as a test plays them: the add-on dialog ticks
// what `marcar` ticks and confirms (or cancels); the chooser runs `escolher` on its state.
class DialogosDeComplementos : public PdvDialogosSemRespostas {
public:
    // Dialogs opened, in order. The add-on entry also tells which value of `novoItem` the
    // controller passed.
    QStringList pedidos;
    // Messages of the refusals that `confirmar` threw, which the controller's caller does not see.
    QStringList recusas;
    // A queue with one answer per add-on dialog. Once it is empty, further dialogs are cancelled.
    QList<bool> confirmarComplementos;
    // Works on the offered objects themselves, so its ticks are what `confirmar` receives.
    std::function<void(const VendaItemComplementoItemStores&)> marcar;
    // Left unset, the chooser closes without a pick.
    std::function<QCoro::Task<>(std::shared_ptr<InformarProdutosMultissaborController>)> escolher;
    // What the last add-on dialog was shown: "group/description" per offered add-on.
    QStringList ofertados;


    // Plays the whole life of the dialog: record, tick, answer, confirm. A refusal from
    // `confirmar` is caught and ends as not confirmed, so the task gives false and the controller
    // adds nothing.
    QCoro::Task<bool> informarComplementos(std::shared_ptr<VendaItemStore>, VendaItemComplementoItemStores oferecidos,
                                           bool novoItem,
                                           std::function<void(const VendaItemComplementoItemStores&)> confirmar) override {
        pedidos << (novoItem ? QStringLiteral("complementos") : QStringLiteral("complementos sem novo item"));
        ofertados.clear();
        // Written down before `marcar` runs, so a star shows a tick that came with the offer and
        // not one made by the test.
        for (const auto& c : oferecidos)
            ofertados << c->descricaoComplemento() + "/" + c->descricao() + (c->selecionado() ? "*" : "");
        if (marcar) marcar(oferecidos);
        // The emptiness test comes first because takeFirst needs a non-empty list.
        if (confirmarComplementos.isEmpty() || !confirmarComplementos.takeFirst()) co_return false;
        try {
            confirmar(oferecidos);
        } catch (const AppException& e) {
            recusas << e.message();
            co_return false;
        }
        co_return true;
    }
    QCoro::Task<> informarMultissabor(std::shared_ptr<InformarProdutosMultissaborController> escolha) override {
        pedidos << QStringLiteral("multissabor");
        // The chooser's result stays in its own state object; the controller gets no value back
        // from this dialog.
        if (escolher) co_await escolher(escolha);
    }
};

// Sets every flag, so add-ons not named are unticked. The match is by description alone and would
// tick a "Bacon" in each group offered.
void marcarPorDescricao(const VendaItemComplementoItemStores& oferecidos, const QStringList& descricoes) {
    for (const auto& c : oferecidos) c->setSelecionado(descricoes.contains(c->descricao()));
}

// A catalogue on a real file: a pizza subgroup whose add-on groups the tests choose, a drinks
// subgroup with optional ones, flavours of several prices and two multi-flavour products.
class PdvControllerComplementosTest : public PdvControllerBancoTest {
protected:
    // Order matters: subgroups before the products that name them, flavours before the pizzas that
    // list them, and the controller last so that its load finds them all.
    void SetUp() override {
        PdvControllerBancoTest::SetUp();
        subgrupo("pizzas");
        subgrupo("bebidas");
        subgrupo("lanches");
        subgrupo("porcoes");
        produto("cola", "Cola", "bebidas", 6);
        produto("fritas", "Batata frita", "porcoes", 15);
        produto("xburguer", "X-Burguer", "lanches", 20);
        produto("calabresa", "Calabresa", "pizzas", 49.99);
        produto("mussarela", "Mussarela", "pizzas", 30);
        produto("marguerita", "Marguerita", "pizzas", 20);
        produto("portuguesa", "Portuguesa", "pizzas", 40);
        produto("atum", "Atum", "pizzas", 50);
        produto("frango", "Frango", "pizzas", 35);
        produto("brocolis", "Brócolis", "pizzas", 45);
        // Costs nothing on purpose: the chooser has to refuse a flavour without a price.
        produto("gratis", "Sabor Cortesia", "pizzas", 0);
        // The third argument is the pricing rule, 2 for the dearest flavour and 1 for the
        // proportional price, and the fourth the limit of flavours. With limit 0 up to seven are
        // picked below without a refusal.
        multissabor("pizza_maior", "Pizza Grande", 2, 0,
                    {"calabresa", "mussarela", "marguerita", "portuguesa", "atum", "frango", "brocolis", "gratis"});
        multissabor("pizza_prop", "Pizza Média", 1, 0, {"portuguesa", "mussarela", "atum"});
        multissabor("pizza_vazia", "Pizza sem sabores", 1, 0, {});
        // The last two numbers are minimum and maximum. Gelo may be skipped, Molhos needs one or
        // two, and 0 and 0 leave a group without limits. No group is given to the pizzas here, so
        // flavours raise no add-on dialog unless a test adds one.
        grupoComplementos("ref", "bebidas", "Gelo", 0, 1, {{"Com gelo", 0}, {"Limão", 1}});
        grupoComplementos("molho", "lanches", "Molhos", 1, 2, {{"Maionese", 2.5}, {"Barbecue", 3}, {"Mostarda", 1}});
        grupoComplementos("extra", "lanches", "Adicionais", 0, 0, {{"Bacon", 4}, {"Ovo", 2}});
        grupoComplementos("cobertura", "porcoes", "Coberturas", 0, 0, {{"Cheddar", 5}, {"Bacon", 4}});
        controller = std::make_unique<PdvController>(servicos(dialogos));
        controller->load(EnumTipoVenda::delivery);
        controller->filtrarProdutos();
    }

    // Group and subgroup share one id, which lets `produto` fill both from a single name.
    void subgrupo(const QString& id) {
        VendaBancoFixture::inserir(*db(), "prod_grupo", {{"id_prod_grupo", id}, {"descricao", id},
                                                         {"data_hora_criado", "2026-01-01T00:00:00.000"}});
        VendaBancoFixture::inserir(*db(), "prod_subgrupo", {{"id_prod_subgrupo", id}, {"id_prod_grupo", id},
                                                            {"descricao", id},
                                                            {"data_hora_criado", "2026-01-01T00:00:00.000"}});
    }

    // Saved through the repository rather than by raw insert, so the rows are those the program
    // itself writes.
    void produto(const QString& id, const QString& descricao, const QString& grupo, double preco) {
        ProdutoDto p = novoProduto(descricao);
        p.base->id = id;
        p.prodGrupo.base->id = grupo;
        p.prodSubgrupo.base->id = grupo;
        p.precoVenda = preco;
        repository.save(p);
    }

    // Saves an ordinary product at price 0 and then turns it into a multi-flavour one by SQL. Its
    // price comes from the flavours picked, which must already exist under the ids given.
    void multissabor(const QString& id, const QString& descricao, int forma, int limite, const QStringList& sabores) {
        produto(id, descricao, "pizzas", 0);
        db()->execute("UPDATE produto SET tipo_produto_composicao = 2, forma_calculo_multissabor = ?, limite_sabores = ? "
                      "WHERE id_produto = ?",
                      {forma, limite, id});
        for (const QString& sabor : sabores)
            VendaBancoFixture::inserir(*db(), "prod_composicao_item",
                                       {{"id_prod_composicao_item", id + "-" + sabor}, {"id_produto_composto", id},
                                        {"id_produto_item", sabor}, {"qtd", 1},
                                        {"data_hora_criado", "2026-01-01T00:00:00.000"}});
    }

    void grupoComplementos(const QString& id, const QString& subgrupo, const QString& nome, double minimo, double maximo,
                           const QList<QPair<QString, double>>& itens) {
        VendaBancoFixture::inserir(*db(), "prod_complemento",
                                   {{"id_prod_complemento", id}, {"id_prod_subgrupo", subgrupo}, {"nome", nome},
                                    {"limite_minimo", minimo}, {"limite_maximo", maximo},
                                    {"data_hora_criado", "2026-01-01T00:00:00.000"}});
        // Numbers the item ids within their group, giving "molho1", "molho2" and "molho3".
        int n = 0;
        for (const auto& [descricao, preco] : itens)
            VendaBancoFixture::inserir(*db(), "prod_complemento_item",
                                       {{"id_prod_complemento_item", id + QString::number(++n)},
                                        {"id_prod_complemento", id}, {"descricao", descricao}, {"preco", preco},
                                        {"data_hora_criado", "2026-01-01T00:00:00.000"}});
    }

    // Hands out the controller's own shared product: a test that sets `limiteSabores` through it
    // changes what the chooser sees. It is null for an id that is not loaded.
    ProdutoPdv carregado(const QString& id) const {
        for (const auto& p : controller->produtos())
            if (p->id == id) return p;
        return nullptr;
    }

    // Runs the task to its end and gives the refusal as text. The fixed answer for success differs
    // from an empty message, and exceptions of other types pass through and fail the test.
    std::string erro(QCoro::Task<> tarefa) {
        try {
            ScreenTest::await(std::move(tarefa));
        } catch (const AppException& e) {
            return e.message().toStdString();
        }
        return "(nenhum erro)";
    }

    // The chooser picks these flavours (ids, repeated for several picks) and confirms; its
    // refusal, if any, goes to `recusaEscolha`.
    void escolherSabores(const QStringList& ids) {
        // A coroutine lambda reads its captures from the closure, so `escolher` must not be
        // replaced while a chooser is still waiting. An id that matches no candidate is passed
        // over in silence.
        dialogos->escolher = [this, ids](std::shared_ptr<InformarProdutosMultissaborController> escolha) -> QCoro::Task<> {
            for (const QString& id : ids)
                for (const auto& candidato : escolha->saboresOriginais())
                    if (candidato->idProduto == id) escolha->adicionarSabor(candidato);
            // Read before save, while the picks are still only in the chooser.
            totalEscolha = escolha->valorTotalMultissabor();
            try {
                confirmouEscolha = co_await escolha->save();
            } catch (const AppException& e) {
                recusaEscolha = e.message();
            }
        };
    }

    // The comparison is exact on the doubles, so both sides must hold rounded values; linhas()
    // sees to that.
    struct Linha {
        QString descricao;
        double qtd;
        double valorUnitario;
        bool operator==(const Linha&) const = default;
    };
    QList<Linha> linhas() const {
        QList<Linha> l;
        // To a hundredth of a cent: the pricing's subtractions leave binary dust.
        const auto fino = [](double v) { return DoubleExtension::toRound(v, 4); };
        for (const auto& item : controller->venda()->itens())
            l << Linha{item->descricao(), fino(item->qtd()), fino(item->valorUnitario())};
        return l;
    }
    // Rounds each line before adding, as the cents have to agree line by line. For 0.34 × 49.98
    // and twice 0.33 × 49.99 that is 16.99 + 16.50 + 16.50 = 49.99.
    double totalLiquido() const {
        double total = 0;
        for (const auto& item : controller->venda()->itens()) total += DoubleExtension::toRound(item->valorTotalLiquido(), 2);
        return DoubleExtension::toRound(total, 2);
    }

    std::shared_ptr<DialogosDeComplementos> dialogos = std::make_shared<DialogosDeComplementos>();
    double totalEscolha = -1;
    // Set from what save returns, so it tells a confirmed choice from one whose add-on dialog was
    // cancelled.
    bool confirmouEscolha = false;
    QString recusaEscolha;
};

// Whether the dialog opens depends on the kind of sale and on the limits, so the same product
// appears under both kinds. An empty offer asks nothing, even in the kiosk.
TEST_F(PdvControllerComplementosTest, AProductAsksForItsAddOnsOnlyWhenAGroupIsRequiredOrInTheKiosk) {
    struct Caso {
        const char* nome;
        EnumTipoVenda tipo;
        QString produto;
        bool pergunta;
    };
    const Caso casos[] = {
        {"no add-on group", EnumTipoVenda::delivery, "atum", false},
        {"optional groups only", EnumTipoVenda::delivery, "cola", false},
        // No minimum and no maximum: the line starts without add-ons, given later from its menu.
        {"a group without limits", EnumTipoVenda::delivery, "fritas", false},
        {"a group without limits in the kiosk", EnumTipoVenda::autoatendimento, "fritas", true},
        {"a required group", EnumTipoVenda::delivery, "xburguer", true},
        {"optional groups in the kiosk", EnumTipoVenda::autoatendimento, "cola", true},
        {"nothing offered in the kiosk", EnumTipoVenda::autoatendimento, "atum", false},
    };
    controller->abrirCaixa("d1", QDateTime(QDate(2026, 1, 2), QTime(8, 0)), 0);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Loading must start an empty sale: the counts checked below are 0 or 1 for each case, not
        // a running total.
        controller->load(caso.tipo);
        controller->filtrarProdutos();
        dialogos->pedidos.clear();
        // Queued even where no dialog is expected; an unused answer is replaced in the next case.
        dialogos->confirmarComplementos = {false};
        EXPECT_EQ(erro(controller->adicionarProduto(carregado(caso.produto))), "(nenhum erro)");
        // In the kiosk the controller passes false for `novoItem`, and the double records that as
        // a different text.
        const QString pedido = caso.tipo == EnumTipoVenda::autoatendimento ? "complementos sem novo item" : "complementos";
        EXPECT_EQ(dialogos->pedidos, caso.pergunta ? QStringList{pedido} : QStringList{});
        // A cancelled add-on dialog adds nothing.
        EXPECT_EQ(controller->venda()->itens().size(), caso.pergunta ? 0 : 1);
    }
}

// Three burgers at 20 make 60 gross, and one Maionese at 2.50 counts once per burger, 7.50, for
// 67.50 net.
TEST_F(PdvControllerComplementosTest, ConfirmedAddOnsAreChargedOncePerUnitOfTheLine) {
    // Must be set before the product is added, since the new line takes its quantity from here.
    controller->setQuantidadeItemAInserir(3);
    dialogos->marcar = [](const VendaItemComplementoItemStores& o) { marcarPorDescricao(o, {"Maionese"}); };
    dialogos->confirmarComplementos = {true};
    ASSERT_EQ(erro(controller->adicionarProduto(carregado("xburguer"))), "(nenhum erro)");
    // Offered by description, every group's items together.
    EXPECT_EQ(dialogos->ofertados, (QStringList{"Adicionais/Bacon", "Molhos/Barbecue", "Molhos/Maionese",
                                                "Molhos/Mostarda", "Adicionais/Ovo"}));
    ASSERT_EQ(controller->venda()->itens().size(), 1);
    const auto& linha = controller->venda()->itens().first();
    // Of the five offered, the line keeps the ticked one alone.
    ASSERT_EQ(linha->complementoItens().size(), 1);
    // The add-on offered from the catalogue belonged to no line; applying it ties the clone to
    // this one.
    EXPECT_EQ(linha->complementoItens().first()->idVendaItem, linha->base().id);
    EXPECT_DOUBLE_EQ(linha->valorTotalBruto(), 60);
    EXPECT_DOUBLE_EQ(linha->valorComplementosTotal(), 7.5);
    EXPECT_DOUBLE_EQ(linha->valorTotalLiquido(), 67.5);
}

TEST_F(PdvControllerComplementosTest, GroupLimitsRefuseTheFirstGroupOutOfBounds) {
    // Builds one group in which the first `marcados` rows are ticked: with 1 of 3, that is "Molho
    // 0".
    const auto oferta = [](double minimo, double maximo, int marcados, int total = 3) {
        VendaItemComplementoItemStores lista;
        for (int i = 0; i < total; ++i) {
            VendaItemComplementoItemStore::Campos c;
            c.descricaoComplemento = "Molhos";
            c.descricao = QString("Molho %1").arg(i);
            c.limiteMinimo = minimo;
            c.limiteMaximo = maximo;
            c.selecionado = i < marcados;
            lista << std::make_shared<VendaItemComplementoItemStore>(c);
        }
        return lista;
    };
    struct Caso {
        double minimo, maximo;
        int marcados;
        QString mensagem;
    };
    const QString menor = "Número de complementos selecionados em 'Molhos' é menor que o mínimo obrigatório.";
    const QString maior = "Número de complementos selecionados em 'Molhos' é maior que o máximo permitido.";
    // Covers both sides of each bound. Both are inclusive, so 1..1 with one passes; 0..0 with
    // three passes because a maximum of 0 sets no limit, yet 2..0 with one still falls short of
    // its minimum.
    for (const Caso& caso : {Caso{2, 3, 1, menor}, Caso{0, 1, 2, maior}, Caso{0, 1, 0, ""}, Caso{0, 0, 3, ""},
                             Caso{2, 0, 1, menor}, Caso{1, 1, 1, ""}}) {
        SCOPED_TRACE(QString("%1..%2 with %3").arg(caso.minimo).arg(caso.maximo).arg(caso.marcados).toStdString());
        // Stays empty when nothing is thrown, which is what the accepted cases expect.
        QString mensagem;
        try {
            PdvController::validarComplementos(oferta(caso.minimo, caso.maximo, caso.marcados));
        } catch (const AppException& e) {
            mensagem = e.message();
        }
        EXPECT_EQ(mensagem, caso.mensagem);
    }

    // Through the dialog: the refusal keeps the line out of the sale.
    dialogos->marcar = [](const VendaItemComplementoItemStores& o) {
        marcarPorDescricao(o, {"Maionese", "Barbecue", "Mostarda"});
    };
    // The user confirms, but three sauces exceed the maximum of 2. The double catches the refusal,
    // so the add itself ends without an error.
    dialogos->confirmarComplementos = {true};
    EXPECT_EQ(erro(controller->adicionarProduto(carregado("xburguer"))), "(nenhum erro)");
    EXPECT_EQ(dialogos->recusas, QStringList{maior});
    EXPECT_TRUE(controller->venda()->itens().isEmpty());
}

// One pass through every fate an add-on can meet: kept, unticked after a save, unticked before a
// save, and newly ticked.
TEST_F(PdvControllerComplementosTest, EditingAddOnsKeepsSavedIdsSoftDeletesUntickedSavedOnesAndDropsUnsavedOnes) {
    dialogos->marcar = [](const VendaItemComplementoItemStores& o) { marcarPorDescricao(o, {"Maionese", "Bacon", "Ovo"}); };
    dialogos->confirmarComplementos = {true};
    ASSERT_EQ(erro(controller->adicionarProduto(carregado("xburguer"))), "(nenhum erro)");
    const auto linha = controller->venda()->itens().first();
    // The sale was saved with Maionese and Bacon; Ovo was added afterwards.
    QString idMaionese, idBacon;
    // Stamping a creation date is enough to imitate a save, as that date is what
    // aplicarComplementos looks at. The pointers are the line's own, so the change lands on it.
    for (const auto& c : linha->complementoItens()) {
        if (c->descricao() == "Ovo") continue;
        BaseStoreFields base = c->base();
        base.dataHoraCriado = QDateTime(QDate(2026, 1, 2), QTime(9, 0));
        c->setBase(base);
        (c->descricao() == "Maionese" ? idMaionese : idBacon) = base.id;
    }

    // All three ticked add-ons come back, saved or not, and the two sauces still on offer join
    // them unticked.
    const VendaItemComplementoItemStores lista = controller->carregarComplementos(*linha);
    QStringList listados;
    for (const auto& c : lista) listados << c->descricao() + (c->selecionado() ? "*" : "");
    EXPECT_EQ(listados, (QStringList{"Bacon*", "Barbecue", "Maionese*", "Mostarda", "Ovo*"}));
    // Copies: ticking in the dialog does not touch the line before it is confirmed.
    marcarPorDescricao(lista, {"Maionese", "Mostarda"});
    EXPECT_EQ(linha->complementoItens().size(), 3);

    // Called directly, without the dialog and its check of the limits.
    controller->aplicarComplementos(*linha, lista);
    QStringList vivos, apagados;
    // The full list is needed here because complementoItens() leaves out the deleted records.
    for (const auto& c : linha->complementoItensAll())
        (c->base().isDeleted() ? apagados : vivos) << c->descricao();
    EXPECT_EQ(vivos, (QStringList{"Maionese", "Mostarda"}));
    EXPECT_EQ(apagados, QStringList{"Bacon"});  // Ovo was never saved: it is gone
    for (const auto& c : linha->complementoItensAll()) {
        if (c->descricao() == "Maionese") {
            // Same id as before, so saving updates the existing record instead of adding a second
            // one.
            EXPECT_EQ(c->base().id, idMaionese);
        } else if (c->descricao() == "Bacon") {
            EXPECT_EQ(c->base().id, idBacon);
            // Exact equality works because the test clock moves only when a test advances it.
            EXPECT_EQ(c->base().dataHoraDeletado, relogio.now());
        } else {
            // Mostarda is new to the line and has no creation date until the sale is saved.
            EXPECT_FALSE(c->base().dataHoraCriado.isValid());
        }
    }
    // 2.50 for Maionese plus 1 for Mostarda; the deleted Bacon no longer counts its 4.
    EXPECT_DOUBLE_EQ(linha->valorComplementosTotal(), 3.5);
}

TEST_F(PdvControllerComplementosTest, EditingTheAddOnsOfAProductNoLongerLoadedIsRefused) {
    // Built from a product that exists and then pointed at an id that does not, as when a product
    // leaves the catalogue after being sold.
    auto linha = VendaItemStoreFactory::novo(*carregado("cola"), controller->venda()->base().id, 1);
    linha->idProduto = "apagado";
    EXPECT_THROW(
        {
            try {
                // This line has no composition, so it is the ordinary branch that refuses.
                controller->carregarComplementos(*linha);
            } catch (const AppException& e) {
                EXPECT_EQ(e.message(), "Produto não encontrado.");
                // Thrown again after the message is checked, because EXPECT_THROW must see the
                // exception itself.
                throw;
            }
        },
        AppException);
}

TEST_F(PdvControllerComplementosTest, GroupSubtitles) {
    struct Caso {
        double minimo, maximo;
        QString texto;
    };
    // The wording turns on whether the minimum is 0, 1 or more: 0..3 and 1..3 name their numbers,
    // while 2..3 falls back to the sentence used when there are no limits.
    for (const Caso& caso : {Caso{0, 0, "Escolha os complementos"}, Caso{0, 3, "Escolha até 3 complementos"},
                             Caso{1, 3, "Escolha de 1 até 3 complementos"}, Caso{2, 3, "Escolha os complementos"},
                             Caso{1, 1, "Escolha 1 complemento"}, Caso{0, 1, "Escolha o complemento"},
                             Caso{1, 0, "Escolha os complemento"}, Caso{2, 1, "Escolha os complemento"}}) {
        EXPECT_EQ(PdvController::setSubtitulo(caso.minimo, caso.maximo), caso.texto) << caso.minimo << ".." << caso.maximo;
    }
}

// Each flavour becomes a line with a share of one pizza, and the shares times their prices must
// add up to the whole price once every line is rounded.
TEST_F(PdvControllerComplementosTest, FlavoursAreSharedAndPricedByEitherRuleToTheCent) {
    struct Caso {
        const char* nome;
        QString produto;
        QStringList sabores;
        QList<Linha> linhas;
        double total;
    };
    // In the first case 0.34 × 49.99 rounds to 17.00 and with twice 16.50 gives 50.00, a cent too
    // much. At 49.98 the first line is 16.99 and the sum 49.99. In the second the average is 40,
    // so Portuguesa takes 0.34: 13.60 + 9.90 + 16.50 = 40.
    const Caso casos[] = {
        {"dearest price, one cent taken off the first flavour",
         "pizza_maior",
         {"calabresa", "mussarela", "marguerita"},
         {{"Calabresa", 0.34, 49.98}, {"Mussarela", 0.33, 49.99}, {"Marguerita", 0.33, 49.99}},
         49.99},
        {"proportional, closest to the average first, ties in picking order",
         "pizza_prop",
         {"portuguesa", "mussarela", "atum"},
         {{"Portuguesa", 0.34, 40}, {"Mussarela", 0.33, 30}, {"Atum", 0.33, 50}},
         40},
        {"two flavours, the dearest priced", "pizza_maior", {"mussarela", "atum"}, {{"Mussarela", 0.5, 50}, {"Atum", 0.5, 50}}, 50},
        {"the same flavour twice", "pizza_prop", {"atum", "atum"}, {{"Atum", 0.5, 50}, {"Atum", 0.5, 50}}, 50},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Empties the sale, otherwise the lines of the previous case would be compared too.
        controller->limparOperacao();
        escolherSabores(caso.sabores);
        ASSERT_EQ(erro(controller->adicionarProduto(carregado(caso.produto))), "(nenhum erro)");
        EXPECT_TRUE(confirmouEscolha);
        EXPECT_EQ(linhas(), caso.linhas);
        EXPECT_DOUBLE_EQ(totalLiquido(), caso.total);
        const auto composicao = controller->venda()->itens().first()->composicao;
        ASSERT_TRUE(composicao);
        EXPECT_EQ(composicao->tipoProdutoComposicao, EnumTipoProdutoComposicao::multissabor);
        // The lists hold shared pointers, so this proves that the composition and the sale refer
        // to the same line objects in the same order, not to equal copies.
        EXPECT_EQ(composicao->itens(), controller->venda()->itens());
        // However many flavours it has, the pizza counts as one item of the sale.
        EXPECT_EQ(controller->venda()->qtdItensNaoCancelados(), 1);
    }
}

// Shares are cut to two decimals and the first flavour takes what is left. Six times 0.16 is 0.96,
// so the first gets 0.20; seven times 0.14 is 0.98, so the first gets 0.16.
TEST_F(PdvControllerComplementosTest, SharesOfSixAndSevenFlavours) {
    const QStringList sete{"calabresa", "mussarela", "marguerita", "portuguesa", "atum", "frango", "brocolis"};
    for (const int n : {6, 7}) {
        SCOPED_TRACE(n);
        controller->limparOperacao();
        // Takes the first n names, so both rounds start with Calabresa, the flavour that receives
        // the remainder.
        escolherSabores(sete.mid(0, n));
        ASSERT_EQ(erro(controller->adicionarProduto(carregado("pizza_maior"))), "(nenhum erro)");
        QList<double> partes;
        for (const auto& l : linhas()) partes << l.qtd;
        QList<double> esperadas(n, n == 6 ? 0.16 : 0.14);
        esperadas[0] = n == 6 ? 0.2 : 0.16;
        EXPECT_EQ(partes, esperadas);
    }
}

// With a single pick there is nothing to share: the flavour enters the sale as a plain product at
// its own price of 30, without a composition.
TEST_F(PdvControllerComplementosTest, OnePickIsAnOrdinaryItemAndBadPicksAreRefused) {
    escolherSabores({"mussarela"});
    ASSERT_EQ(erro(controller->adicionarProduto(carregado("pizza_maior"))), "(nenhum erro)");
    EXPECT_EQ(linhas(), (QList<Linha>{{"Mussarela", 1, 30}}));
    EXPECT_FALSE(controller->venda()->itens().first()->composicao);

    struct Caso {
        const char* nome;
        QString produto;
        QStringList sabores;
        QString recusa;
    };
    for (const Caso& caso : {Caso{"nothing picked", "pizza_maior", {}, "Nenhum sabor informado."},
                             Caso{"a flavour without price", "pizza_maior", {"mussarela", "gratis"},
                                  "Os sabores devem ter o preço maior que zero."},
                             Caso{"more than the limit", "pizza_prop", {"atum", "atum", "mussarela"},
                                  "A quantidade de sabores excedeu o limite do multissabor."}}) {
        SCOPED_TRACE(caso.nome);
        controller->limparOperacao();
        // Has to be emptied for each case, because the lambda below appends to it instead of
        // assigning.
        recusaEscolha.clear();
        // The limit is the chooser's to keep: here the test picks past it to see the refusal.
        if (caso.produto == "pizza_prop") carregado("pizza_prop")->multissabor->limiteSabores = 2;
        // Written out here instead of using escolherSabores, because it must ask before each pick
        // whether one more is allowed.
        dialogos->escolher = [this, caso](std::shared_ptr<InformarProdutosMultissaborController> escolha) -> QCoro::Task<> {
            for (const QString& id : caso.sabores)
                for (const auto& candidato : escolha->saboresOriginais())
                    if (candidato->idProduto == id) {
                        // Asked before adding: with limit 2 it is true for the first two picks and
                        // false for the third. The pick goes in all the same, and save is what
                        // refuses it.
                        const bool podia = escolha->podeInserirSabores();
                        escolha->adicionarSabor(candidato);
                        if (!podia) recusaEscolha = "passou do limite: ";
                    }
            try {
                co_await escolha->save();
            } catch (const AppException& e) {
                recusaEscolha += e.message();
            }
        };
        // The refusal is caught inside the chooser, so the controller sees a normal end with
        // nothing added.
        ASSERT_EQ(erro(controller->adicionarProduto(carregado(caso.produto))), "(nenhum erro)");
        EXPECT_EQ(recusaEscolha, (caso.produto == "pizza_prop" ? "passou do limite: " : "") + caso.recusa);
        EXPECT_TRUE(controller->venda()->itens().isEmpty());
    }

    // Refused before any chooser opens, so it leaves no entry in `pedidos`.
    EXPECT_EQ(erro(controller->adicionarProduto(carregado("pizza_vazia"))), "Nenhum sabor cadastrado para este multissabor.");
    // One for the single pick and three for the refused cases; the pizza without flavours adds
    // none.
    EXPECT_EQ(dialogos->pedidos.count("multissabor"), 4);
}

// Drives the chooser directly, without the dialog, so the search, its delay and the count of picks
// can be checked step by step.
TEST_F(PdvControllerComplementosTest, TheChooserFiltersItsFlavoursAndCountsItsPicks) {
    auto escolha = std::make_shared<InformarProdutosMultissaborController>(controller->prodComposicaoService(),
                                                                           controller.get());
    // The order fixes the indexes used below: 0 is Atum at 50 and 3 is Frango at 35.
    VendaItemStores candidatos;
    for (const char* id : {"atum", "brocolis", "calabresa", "frango"})
        candidatos << VendaItemStoreFactory::novo(*carregado(id), controller->venda()->base().id, 1);
    escolha->abrir(carregado("pizza_prop"), candidatos);
    const auto descricoes = [&] {
        QStringList d;
        for (const auto& s : escolha->saboresFiltrados()) d << s->descricao();
        return d;
    };
    escolha->setSearch(true);
    // The spaces around the word and its capitals must not matter to the search.
    escolha->filtrarComDebounce("  BRÓ  ");
    // The test clock drives the delay: at 299 ms the list is still whole, and the next millisecond
    // applies the filter.
    relogio.advance(299);
    EXPECT_EQ(descricoes().size(), 4);
    relogio.advance(1);
    EXPECT_EQ(descricoes(), QStringList{"Brócolis"});
    // Calling filtrar applies at once, and a text of blanks alone brings back all the flavours.
    escolha->filtrar("   ");
    EXPECT_EQ(descricoes().size(), 4);
    // Of the four, only "Atum" holds both "a" and "at"; Calabresa and Frango have the first but
    // not the second.
    escolha->filtrar("a at");  // every word, in any order
    EXPECT_EQ(descricoes(), QStringList{"Atum"});
    // Closing the search also clears its text and its filter.
    escolha->setSearch(false);
    EXPECT_EQ(descricoes().size(), 4);
    EXPECT_EQ(escolha->textoBusca(), "");

    // Limit 2 (the proportional pizza's is 2 here): picks stop at two, one removed at a time.
    carregado("pizza_prop")->multissabor->limiteSabores = 2;
    // The same flavour may be picked twice, and each pick counts towards the limit.
    escolha->adicionarSabor(candidatos[0]);
    escolha->adicionarSabor(candidatos[0]);
    EXPECT_FALSE(escolha->podeInserirSabores());
    EXPECT_DOUBLE_EQ(escolha->qtdDoSabor("atum"), 2);
    // Two halves of a flavour at 50 cost 50, not 100.
    EXPECT_DOUBLE_EQ(escolha->valorTotalMultissabor(), 50);
    // Takes away one pick of the flavour and leaves the other, which frees a place under the
    // limit.
    escolha->removerSabor(candidatos[0]);
    EXPECT_DOUBLE_EQ(escolha->qtdDoSabor("atum"), 1);
    EXPECT_TRUE(escolha->podeInserirSabores());
    escolha->adicionarSabor(candidatos[3]);  // 50 and 35 in proportion
    // Half of 50 plus half of 35.
    EXPECT_DOUBLE_EQ(escolha->valorTotalMultissabor(), 42.5);
    escolha->removerSabor(candidatos[3]);
    escolha->removerSabor(candidatos[0]);
    // With no picks left the total is 0 and not an error; the refusal of an empty choice belongs
    // to save.
    EXPECT_DOUBLE_EQ(escolha->valorTotalMultissabor(), 0);
}

TEST_F(PdvControllerComplementosTest, RequiredAddOnsOfTheFlavoursAreAskedAndCopiedOntoEveryFlavour) {
    // Added after the controller was loaded, yet it is found: add-ons are looked up when the
    // flavours are confirmed, not kept from the load.
    grupoComplementos("borda", "pizzas", "Borda", 1, 1, {{"Catupiry", 8}, {"Cheddar", 7.99}});
    // Portuguesa is picked last but priced first, being exactly at the average of 40: hence its
    // 0.34 and the 13.60 in the total below.
    escolherSabores({"mussarela", "atum", "portuguesa"});
    // First round: the add-on dialog is cancelled, so save gives false and none of the three
    // flavours reaches the sale.
    dialogos->confirmarComplementos = {false};
    ASSERT_EQ(erro(controller->adicionarProduto(carregado("pizza_prop"))), "(nenhum erro)");
    EXPECT_FALSE(confirmouEscolha);
    EXPECT_TRUE(controller->venda()->itens().isEmpty());

    dialogos->marcar = [](const VendaItemComplementoItemStores& o) { marcarPorDescricao(o, {"Cheddar"}); };
    dialogos->confirmarComplementos = {true};
    ASSERT_EQ(erro(controller->adicionarProduto(carregado("pizza_prop"))), "(nenhum erro)");
    EXPECT_TRUE(confirmouEscolha);
    const VendaItemStores itens = controller->venda()->itens();
    ASSERT_EQ(itens.size(), 3);
    double complementosTotal = 0;
    QStringList ids;
    // Every flavour must carry the add-on, tied to its own line.
    for (const auto& item : itens) {
        ASSERT_EQ(item->complementoItens().size(), 1);
        EXPECT_EQ(item->complementoItens().first()->idVendaItem, item->base().id);
        ids << item->complementoItens().first()->base().id;
        // 7.99 does not divide into whole cents: 0.34 of it is 2.7166 and 0.33 is 2.6367. So the
        // shares are added first and only the sum is rounded.
        complementosTotal += item->valorComplementosTotal();
    }
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), 3);  // each flavour holds a record of its own
    // The add-on charged once on the whole line, to the cent.
    EXPECT_DOUBLE_EQ(DoubleExtension::toRound(complementosTotal, 2), 7.99);
    EXPECT_DOUBLE_EQ(totalLiquido(), 47.99);  // 13,60 + 9,90 + 16,50 and the add-on
}

TEST_F(PdvControllerComplementosTest, ADiscountOnAMultiFlavourLinePricesItsFlavoursAgain) {
    escolherSabores({"calabresa", "mussarela", "marguerita"});
    ASSERT_EQ(erro(controller->adicionarProduto(carregado("pizza_maior"))), "(nenhum erro)");
    // One flavour stands for the whole pizza: the discount is given on this line and is expected
    // to reach all three.
    auto primeiro = controller->venda()->itens().first();
    controller->setDescontoItem(DescontoDto(49.99, 5, 10), *primeiro);
    QList<double> partes;
    for (const auto& l : linhas()) partes << l.qtd;
    // The discount moves prices and leaves the shares of the pizza unchanged.
    EXPECT_EQ(partes, (QList<double>{0.34, 0.33, 0.33}));
    // 49,99 less 10%: the exact target rounded, whatever the flavours' cents.
    EXPECT_DOUBLE_EQ(totalLiquido(), 44.99);

    // Without the product loaded the line cannot be priced again and stays as it was.
    const QList<Linha> antes = linhas();
    // Points the composition at a product that is not loaded, while the sale's lines stay as they
    // are.
    controller->venda()->itens().first()->composicao->idProduto = "apagado";
    // The throw must come before the quantities are set back to 1, or the comparison that follows
    // would find 1 in place of 0.34 and 0.33.
    EXPECT_THROW(controller->recalcularItensMultissabor(*controller->venda()->itens().first()->composicao), AppException);
    EXPECT_EQ(linhas(), antes);
}

TEST_F(PdvControllerComplementosTest, TheMultiFlavourSectionCanBeHidden) {
    EXPECT_TRUE(controller->visibleMultissabores());
    QStringList multissabores;
    for (const auto& p : controller->produtosMultissabores()) multissabores << p->descricao;
    // A pizza without flavours is listed as well; it is refused only when someone tries to sell
    // it.
    EXPECT_EQ(multissabores, (QStringList{"Pizza Grande", "Pizza Média", "Pizza sem sabores"}));
    // Each call flips the setting and gives the new state, so the second one shows the section
    // again.
    EXPECT_FALSE(controller->setVisibleMultissabores());
    EXPECT_TRUE(controller->setVisibleMultissabores());
}

// A pizza as the product form stores it, with the flavours ticked on its multi-selection,
// is sold at the counter with two of them, priced by the rule the form chose.
TEST_F(PdvControllerComplementosTest, APizzaRegisteredOnTheProductFormSellsWithTwoFlavours) {
    // Works on the same database as the fixture: it reads the group seeded there, and the
    // controller later loads what the form saves.
    ProdutoCadastroServicosLocais locais;
    ProdutoCadastroController form(locais.servicos, ProdutoCadastroServicosLocais::ambiente());
    form.load();
    form.produto()->setDescricao("Pizza da casa");
    auto pizzas = ProdGrupoStoreFactory::fromDto(*locais.grupos->getById("pizzas"));
    form.produto()->setProdGrupo(pizzas);
    // The seeded group has a single subgroup, so the first one is the pizzas' own.
    form.produto()->setProdSubgrupo(pizzas->subgrupos().first());
    form.setMultissaborHabilitado(true);
    // This local hides the fixture's method of the same name, which is why the check further down
    // calls it through `this`.
    ProdutosSelecionar linhas;
    for (const QString& id : {QStringLiteral("calabresa"), QStringLiteral("atum"), QStringLiteral("frango")})
        linhas << std::make_shared<ProdutoSelecionarStore>(*locais.servicos.produtos->getById(id), true, false);
    form.aplicarSelecaoMultissabor(linhas);
    // Picks the rule of the dearest flavour, the one the expected prices rest on.
    form.produto()->multissabor()->setFormaCalculoMultissabor(EnumFormaCalculoMultissabor::maiorPreco);
    form.save();
    // The id is known only after the save, so it is read from the saved product.
    const QString pizza = form.produtoSalvo()->base->id;

    // The controller from SetUp was loaded before this pizza existed, so a new one takes its
    // place. It uses the same scripted dialogs.
    controller = std::make_unique<PdvController>(servicos(dialogos));
    controller->load(EnumTipoVenda::delivery);
    controller->filtrarProdutos();
    // Stops here if the pizza is not loaded, because the calls below dereference it.
    ASSERT_TRUE(carregado(pizza));
    escolherSabores({"calabresa", "frango"});
    ASSERT_EQ(erro(controller->adicionarProduto(carregado(pizza))), "(nenhum erro)");
    EXPECT_TRUE(confirmouEscolha);
    // The dearest flavour's price shared to the cent: the first share gives up the odd cent.
    EXPECT_EQ(this->linhas(), (QList<Linha>{{"Calabresa", 0.5, 49.98}, {"Frango", 0.5, 49.99}}));
    // 0.5 × 49.98 is 24.99 and 0.5 × 49.99 rounds to 25.00, together 49.99. With both halves at
    // 49.99 the two roundings would give 50.00.
    EXPECT_DOUBLE_EQ(totalLiquido(), 49.99) << "the dearest flavour's price";
    ASSERT_TRUE(controller->venda()->itens().first()->composicao);
    // The lines name their flavours, so the composition is what leads back to the pizza that was
    // sold.
    EXPECT_EQ(controller->venda()->itens().first()->composicao->idProduto, pizza);
}

}  // namespace pdv_controller_complementos_test

#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/controllers/transferir_produtos_controller.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"
#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/components/grid_selecao_mesas_comandas.h"
#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/components/transferir_produtos_dialog.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_dtos_fixture.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/flow_testing.h"

namespace transferir_produtos_controller_test {

// The moving dialog reads the cards alone; the rest of the tables' service is not asked here.
class CardsFixos : public IMesaComandaService {
public:
    // The only call with a useful answer; the others return empty or neutral values just to
    // satisfy the interface.
    QList<MesaComandaDto> load() override { return cards; }
    QList<MesaComandaDto> getByIds(const QStringList&) override { return {}; }
    std::optional<MesaComandaDto> getById(const std::optional<QString>&) override { return std::nullopt; }
    QList<QuantidadeAtendimentoMesaDto> getQuantidadeMesasComLocalizacao() override { return {}; }
    std::optional<VendaDto> getVendaById(const QString&) override { return std::nullopt; }
    std::optional<MesaConfigDto> atualizarMesa(const MesaConfigDto&) override { return std::nullopt; }
    bool validarVersoesCloud(const std::optional<VendaAtendimentoDto>&, const std::optional<MesaConfigDto>&,
                             const std::optional<VendaDto>&) override {
        return true;
    }
    void updateFromCloud(MesaComandaStore*, const std::shared_ptr<VendaAtendimentoStore>&,
                         const std::shared_ptr<VendaStore>&) override {}
    std::optional<Atualizados> buscarAtualizacoesCloud(const std::optional<VendaAtendimentoDto>&, const std::optional<MesaConfigDto>&,
                                                       const std::optional<VendaDto>&) override {
        return std::nullopt;
    }
    void aplicarAtualizacoesCloud(MesaComandaStore*, const std::shared_ptr<VendaAtendimentoStore>&,
                                  const std::shared_ptr<VendaStore>&, const Atualizados&) override {}
    std::optional<VendaAtendimentoDto> updateEmFechamento(VendaAtendimentoDto, const Perguntas&) override {
        return std::nullopt;
    }
    // Filled by the fixture before a load, in the order the controller is expected to keep.
    QList<MesaComandaDto> cards;
};

// Records the last request so that a test can compare it with the lines the controller still
// holds.
class TransferenciaGravada : public IVendaTransferenciaService {
public:
    void transferirItens(const VendaItemTransferenciaStores& linhas, const MesaComandaDto& destino) override {
        recebidas = linhas;
        this->destino = destino;
        // Writes to the received lines on purpose: if the controller passed its own lines instead
        // of copies, their ids would change and the test would notice.
        for (const auto& linha : linhas) linha->setIdVendaItem(QStringLiteral("novo"));
        // Refuses only after recording, so the lines can be inspected for a failed move as well.
        if (recusa) throw AppException(*recusa);
    }
    VendaItemTransferenciaStores recebidas;
    std::optional<MesaComandaDto> destino;
    // When set, the message of the exception the move ends with; when empty, the move succeeds.
    std::optional<QString> recusa;
};

// A card with a table and no sale, which is how a free or blocked table is represented here.
MesaComandaDto mesa(int numero, bool bloqueada = false) {
    return MesaComandaDto{.mesa = MesaConfigDto(VendaDtosFixture::novo(), numero, bloqueada)};
}

// A card with a sale and no table; the sale id decides whether it is the source's own.
MesaComandaDto comServico(const QString& idVenda, const QString& identificador, bool emFechamento = false) {
    VendaAtendimentoSimpleDto s;
    s.idVenda = idVenda;
    s.atendimento.identificador = identificador;
    s.atendimento.emFechamento = emFechamento;
    return MesaComandaDto{.venda = s};
}

// Table 5's sale: 3 units, 1.25 kg, a two-flavour pizza, a paid line and a cancelled one.
class TransferirProdutosControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        venda.base = VendaDtosFixture::novo();
        // The sale is dated 20:00 and its table service 19:30, so a test can tell which of the two
        // times ends up in the lines.
        venda.base->dataHoraCriado = QDateTime(QDate(2026, 12, 27), QTime(20, 0));
        venda.tipoVenda = EnumTipoVenda::atendimento;
        VendaAtendimentoDto atendimento;
        atendimento.base = VendaDtosFixture::novo();
        atendimento.base->dataHoraCriado = QDateTime(QDate(2026, 12, 27), QTime(19, 30));
        atendimento.identificador = QStringLiteral("5");
        venda.atendimento = atendimento;
        // Returns a reference into the sale's list, good only until the next append may move the
        // elements; each use below therefore finishes within its own statement.
        const auto linha = [&](const char* descricao, double qtd, int casas) -> VendaItemDto& {
            VendaItemDto i = VendaDtosFixture::item(QStringLiteral("p1"), QString::fromUtf8(descricao), qtd, 10);
            i.casasDecimaisUnidade = casas;
            venda.itens << i;
            return venda.itens.last();
        };
        linha("Cerveja", 3, 0);
        linha("Picanha", 1.25, 3);
        VendaItemComposicaoDto pizza;
        pizza.base = VendaDtosFixture::novo();
        pizza.qtd = 1;
        pizza.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
        venda.composicoes << pizza;
        // The two halves share the pizza's id, which is what makes the controller treat them as
        // one group. Their unit has no decimals although the quantity is 0.5.
        linha("Calabresa", 0.5, 0).idVendaItemComposicao = pizza.base.id;
        linha("Marguerita", 0.5, 0).idVendaItemComposicao = pizza.base.id;
        VendaItemPagamentoParcelaDto paga;
        paga.base = VendaDtosFixture::novo();
        paga.quantidade = 1;
        paga.valor = 10;
        paga.pago = true;
        // The paid share locks this line: it is listed, but its quantity must stay at 0.
        linha("Água", 1, 0).vendaItemPagamentoParcelas << paga;
        linha("Suco", 1, 0).cancelado = true;
        // Six cards, three of which must go: the sale's own service, blocked table 9 and closing
        // bill 7. Free table 5 stays although its label equals the source's, because it carries no
        // sale.
        cards->cards = {mesa(5), comServico(venda.base->id, "5"), mesa(9, true), comServico("x", "7", true),
                        comServico("y", "8"), mesa(10)};
    }

    void carregar() { ScreenTest::await(controller.load(venda)); }

    // On a missing description the test is marked as failed and null is returned, so a test that
    // then uses the line stops there.
    std::shared_ptr<VendaItemTransferenciaStore> linha(const QString& descricao) {
        for (const auto& l : controller.transferencia()->itens())
            if (l->item()->descricao() == descricao) return l;
        ADD_FAILURE() << "no line " << descricao.toStdString();
        return nullptr;
    }

    // Turns the outcome into text, so success and failure are compared alike. Only AppException is
    // translated; another exception would escape and fail the test.
    static QString erro(QCoro::Task<> tarefa) {
        try {
            ScreenTest::await(std::move(tarefa));
        } catch (const AppException& e) {
            return e.message();
        }
        return QStringLiteral("(nenhum erro)");
    }

    VendaDto venda;
    std::shared_ptr<CardsFixos> cards = std::make_shared<CardsFixos>();
    std::shared_ptr<TransferenciaGravada> servico = std::make_shared<TransferenciaGravada>();
    // Declared after the two services because members are initialised in that order and the
    // controller receives both.
    TransferirProdutosController controller{servico, cards};
};

TEST_F(TransferirProdutosControllerTest, LoadingOffersOneLinePerLiveItemAndOnlyTheCardsThatCanReceiveThem) {
    carregar();
    QStringList descricoes;
    for (const auto& l : controller.transferencia()->itens()) {
        descricoes << l->item()->descricao();
        EXPECT_EQ(l->qtd(), 0);
        EXPECT_EQ(l->idVendaOriginal(), venda.base->id);
        // The expected time is the 19:30 of the table service, not the 20:00 of the sale.
        EXPECT_EQ(l->dataHoraAberturaVendaOriginal(), venda.atendimento->base->dataHoraCriado);
    }
    // The cancelled juice is absent, while the paid water is still listed.
    EXPECT_EQ(descricoes, (QStringList{"Cerveja", "Picanha", "Calabresa", "Marguerita", "Água"}));
    QStringList oferecidos;
    for (const MesaComandaDto& c : controller.mesasComandas()) oferecidos << c.identificador();
    EXPECT_EQ(oferecidos, (QStringList{"5", "8", "10"})) << "not its own service, a blocked table or a closing bill";
    EXPECT_FALSE(controller.isLoading());
    EXPECT_TRUE(controller.temItemTravado());
}

TEST_F(TransferirProdutosControllerTest, AddAndRemoveStepByUnitsTakeAWeighedItemWholeAndMoveACompositionTogether) {
    carregar();
    auto cerveja = linha("Cerveja");
    // Three steps of 1 reach the 3 units sold; the next one is no longer offered.
    for (double esperado : {1.0, 2.0, 3.0}) {
        ASSERT_TRUE(controller.podeAdicionar(*cerveja));
        controller.adicionar(*cerveja);
        EXPECT_EQ(cerveja->qtd(), esperado);
    }
    EXPECT_FALSE(controller.podeAdicionar(*cerveja));
    // Set straight to 1 so that a single removal lands on 0 and the lower limit can be checked.
    cerveja->setQtd(1);
    controller.remover(*cerveja);
    EXPECT_EQ(cerveja->qtd(), 0);
    EXPECT_FALSE(controller.podeRemover(*cerveja));

    auto picanha = linha("Picanha");
    controller.adicionar(*picanha);
    // One step takes the full 1.25, as the unit has 3 decimals, and one step back returns to 0.
    EXPECT_EQ(picanha->qtd(), 1.25);
    controller.remover(*picanha);
    EXPECT_EQ(picanha->qtd(), 0);

    auto calabresa = linha("Calabresa");
    auto marguerita = linha("Marguerita");
    EXPECT_TRUE(controller.primeiraDaComposicao(*calabresa));
    EXPECT_FALSE(controller.primeiraDaComposicao(*marguerita));
    // Called with the first half only, yet both must reach 0.5, which adds up to 1.
    controller.adicionarComposicao(*calabresa);
    EXPECT_EQ(calabresa->qtd(), 0.5);
    EXPECT_EQ(marguerita->qtd(), 0.5);
    EXPECT_EQ(controller.qtdComposicao(*calabresa), 1.0);
    controller.removerComposicao(*calabresa);
    EXPECT_EQ(controller.qtdComposicao(*calabresa), 0.0);

    auto agua = linha("Água");
    EXPECT_TRUE(TransferirProdutosController::travada(*agua));
    EXPECT_FALSE(controller.podeAdicionar(*agua));
    // Called in spite of podeAdicionar being false, to show that the function itself refuses and
    // does not rely on a disabled button.
    controller.adicionar(*agua);
    EXPECT_EQ(agua->qtd(), 0) << "a paid line never moves";
}

TEST_F(TransferirProdutosControllerTest, SelectAllLeavesThePaidLineAndStaysOfferedWhileItHoldsSomething) {
    EXPECT_FALSE(controller.podeSelecionarTodos()) << "nothing is loaded";
    carregar();
    controller.selecionarTodos();
    // 5.25 in all: 3 units, 1.25 kg and the two halves of the pizza as 1.
    EXPECT_EQ(controller.transferencia()->qtdTotalSelecionada(), 3 + 1.25 + 1);
    EXPECT_EQ(linha("Água")->qtd(), 0);
    // The paid unit makes 6.25 available against 5.25 selected, so the totals still differ.
    EXPECT_TRUE(controller.podeSelecionarTodos()) << "the paid line keeps what is chosen below what there is";
}

TEST_F(TransferirProdutosControllerTest, TheMoveIsCheckedThenHandedCopiesThatLeaveTheLinesAsTheyWere) {
    // The three checks are met one at a time, in the order the controller makes them, by supplying
    // just what the previous message asked for.
    EXPECT_EQ(erro(controller.transferirProdutos()),
              "É necessário aguardar o carregamento dos componentes para transferência.");
    carregar();
    EXPECT_EQ(erro(controller.transferirProdutos()), "É necessário selecionar um destino.");
    // The last card offered is table 10, which the recording service must receive further down.
    controller.escolherDestino(controller.mesasComandas().last());
    EXPECT_EQ(erro(controller.transferirProdutos()),
              "É necessário selecionar pelo menos um item para realizar a transferência.");

    auto cerveja = linha("Cerveja");
    controller.adicionar(*cerveja);
    servico->recusa = QStringLiteral("O valor pago em \"Cartão\" não pode ultrapassar o valor total.");
    // The service's own message must come through unchanged.
    EXPECT_EQ(erro(controller.transferirProdutos()), *servico->recusa);
    ASSERT_EQ(servico->recebidas.size(), 5) << "every line goes, those at 0 too";
    // A different object that points to the same item shows that the line is copied and the item
    // is not.
    EXPECT_NE(servico->recebidas[0].get(), cerveja.get());
    EXPECT_EQ(servico->recebidas[0]->item(), cerveja->item()) << "the copy shares the item";
    // The recorder has set its line's id to another text, so an unchanged id here proves the write
    // did not reach the controller's line.
    EXPECT_EQ(cerveja->idVendaItem(), cerveja->item()->base().id) << "the dialog's line is untouched";
    EXPECT_EQ(servico->destino->identificador(), "10");

    servico->recusa.reset();
    // The second try works with the same line and destination, so a failed move must not have
    // cleared them.
    EXPECT_EQ(erro(controller.transferirProdutos()), "(nenhum erro)");

    // The page is moved first, so that the return to 0 below can only come from loading again.
    controller.setIndexPage(1);
    carregar();
    EXPECT_EQ(controller.indexPage(), 0) << "every opening starts over";
    EXPECT_EQ(controller.transferencia()->qtdTotalSelecionada(), 0);
    EXPECT_FALSE(controller.transferencia()->destino());
}

TEST(VendaItemTransferenciaStoreTest, ALineGetsItsOwnIdAndItsCloneSharesTheItem) {
    // Built without fields: the line still gets an id, while its creation time stays invalid.
    const VendaItemTransferenciaStore linha;
    EXPECT_FALSE(linha.base.id.isEmpty());
    EXPECT_FALSE(linha.base.dataHoraCriado.isValid());
    VendaItemStore::Campos campos;
    campos.qtd = 2;
    auto item = std::make_shared<VendaItemStore>(campos);
    VendaItemTransferenciaStore comItem({.item = item, .qtd = 1});
    // The clone keeps the line's id; it is not a new line with an id of its own.
    const auto copia = comItem.clone();
    EXPECT_EQ(copia->base.id, comItem.base.id);
    // Changing the quantity through the clone's item shows 5 in the first line as well, where it
    // was 2, because both hold the same item.
    copia->item()->setQtd(5);
    EXPECT_EQ(comItem.item()->qtd(), 5);
    // With no lines both totals are 0, so neither sum depends on there being an item.
    const VendaTransferenciaStore vazia(QStringLiteral("v"), {});
    EXPECT_EQ(vazia.qtdTotalSelecionada(), 0);
    EXPECT_EQ(vazia.qtdTotalDisponivel(), 0);
}


TEST(GridSelecaoMesasComandasTest, ColumnsAndCardWidthFollowTheWidth) {
    struct Caso {
        int largura;
        int colunas;
        // 250 wide gives 2 columns, as the part below 100 is dropped, and cards of 125. 160 gives
        // one card held at 150, and 90 still gives one column, with a card of 90. In 320 the three
        // cards share the whole width.
        double card;
    } casos[] = {{250, 2, 125}, {1000, 10, 100}, {320, 3, 320.0 / 3}, {160, 1, 150}, {90, 1, 90}};
    for (const Caso& c : casos) {
        const GridSelecaoMesasComandas::Medidas m = GridSelecaoMesasComandas::medidas(c.largura);
        EXPECT_EQ(m.colunas, c.colunas) << c.largura;
        EXPECT_DOUBLE_EQ(m.larguraCard, c.card) << c.largura;
    }
}

// Follows one move from the first page to the answer. The steps are registered beforehand because
// waiting on show returns only when the dialog closes.
TEST_F(TransferirProdutosControllerTest, TheDialogMovesTheChosenItemsToTheTappedCardAndAnswersTrue) {
    auto* janela = new QWidget;
    ScreenTest::showAt(janela, ScreenTest::kLandscape);
    // A controller of its own, shared with the dialog, fed by the same services so the recorder
    // can be read afterwards.
    auto controle = std::make_shared<TransferirProdutosController>(servico, cards);
    // The first row's button exists only once the lines are loaded, so its appearance also marks
    // the end of the load.
    ScreenTest::whenShown(QStringLiteral("BtnAdicionar0"), [](QWidget*) {
        ScreenTest::settle(1000);
        auto* transferir = ScreenTest::find<QAbstractButton>(QStringLiteral("BtnTransferirProdutos"));
        EXPECT_FALSE(transferir->isEnabled()) << "nothing chosen yet";
        ScreenTest::saveScreenshot(QStringLiteral("transferir_produtos_itens"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnSelecionarTodosProdutosTransferencia")));
        // ASSERT leaves only this callback, not the test around it.
        ASSERT_TRUE(transferir->isEnabled());
        // This first click turns the page; the same button starts the move at the end.
        ScreenTest::click(transferir);
        auto* grade = ScreenTest::shownWhen<GridSelecaoMesasComandas>(QStringLiteral("GridSelecaoMesasComandas"));
        ASSERT_NE(grade, nullptr);
        EXPECT_EQ(ScreenTest::find<QAbstractButton>(QStringLiteral("BtnVoltarTransferirProdutos"))->text(), "VOLTAR");
        EXPECT_FALSE(transferir->isEnabled()) << "no destination yet";
        // The labels come in the order of the controller's filtered cards.
        EXPECT_EQ(grade->rotulos(), (QStringList{"5", "8", "10"}));
        grade->tocar(QStringLiteral("10"));
        ScreenTest::settle(500);
        ScreenTest::saveScreenshot(QStringLiteral("transferir_produtos_destino"));
        // Registered before the click that starts the move, so the success message finds its
        // handler waiting; dismissing it is what lets the dialog close.
        ScreenTest::whenShown(QStringLiteral("btn ok success"), [](QWidget* ok) { ScreenTest::click(ok); });
        ScreenTest::click(transferir);
    });
    EXPECT_TRUE(ScreenTest::await(TransferirProdutosDialog::show(janela, venda, controle)));
    ASSERT_TRUE(servico->destino);
    EXPECT_EQ(servico->destino->identificador(), "10");
    double movido = 0;
    for (const auto& l : servico->recebidas) movido += l->qtd();
    // The same 5.25 as selecting all gives; the paid line is among those received but adds 0.
    EXPECT_EQ(movido, 3 + 1.25 + 1);
    // The window is the dialog's context, so it must live until show has answered.
    delete janela;
}

}  // namespace transferir_produtos_controller_test

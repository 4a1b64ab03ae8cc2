/*
 * Drives the menu operations of the sales counter (leaving, cancelling, closing and reopening a
 * bill, printing, moving items, customer and settings pages) and checks them in three places: the
 * log of the screens, the sale in memory and the stored rows. The controller is given scripted
 * dialogs that take their answers from lists filled beforehand and write down what they were
 * asked. A usual run loads a sale, moves the clock on so the sale gets its fingerprint, perhaps
 * changes it, queues the answers, awaits the menu call and compares. The scripted dialogs live as
 * long as the fixture, so logs and answers carry over between the cases of one test unless they
 * are cleared or assigned again.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/permissoes_repository_local.h"
#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/ordem_pagamento/services/ordem_pagamento_api_service.h"
#include "app/modules/ordem_pagamento/services/ordem_pagamento_config_pos_service.h"
#include "app/modules/ordem_pagamento/testdata/ordem_pagamento_stand_in.h"
#include "app/modules/pdv/submodules/venda/services/venda_ordem_pagamento_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store_factory.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/stores/venda_atendimento_store.h"
#include "app/modules/pdv/submodules/venda/submodules/taxa/stores/venda_taxa_servico_store.h"
#include "app/modules/pdv/testdata/pdv_controller_banco_fixture.h"
#include "app/modules/pdv/testdata/pdv_dialogos_sem_respostas.h"
#include "testing/flow_testing.h"
#include "testing/venda_de_teste.h"

namespace pdv_controller_operacoes_test {

// The screens the operations menu asks, as a test answers them: every question is recorded,
// and the answers come from the scripted lists.
class TelasDoMenu : public PdvDialogosSemRespostas {
public:
    // Questions in the order they came. The prefix tells the kind: "permissão: ", "folha: " or
    // "POS: ", while a plain confirmation is stored as "title | message | button".
    QStringList pedidos;
    // Navigation in the order it happened, as a verb and a route: "abrir", "voltar", "substituir",
    // "transferir" with the sale's id, or "fechar" alone.
    QStringList rotas;
    // Taken from the front, one per confirmation. When the list runs out the answer is no, so an
    // unexpected question declines instead of hanging.
    QList<bool> confirmacoes;
    QList<bool> folhas;        // true presses the sheet's confirm button, false its cancel
    // Taken from the front, one per authorisation request. An empty list refuses, so a test that
    // leaves it empty and still gets through shows that no authorisation was required.
    QList<bool> permissoes;
    // Position of the entry to pick, counted from 0 over all the entries, disabled ones included.
    // Unlike the lists it is not used up: it answers each later menu until it is reassigned or
    // reset, and no value means the menu was dismissed.
    std::optional<int> escolhaMenu;
    // One list of entry texts per menu opened, with " (desabilitado)" and " (vermelho)" added, so
    // a single comparison covers text, order, state and colour.
    QList<QStringList> menus;
    QList<ComprovantesDaVenda> comprovantes;


    // A grant gives back a default operator and a refusal gives back nothing; the caller can tell
    // the two apart only by whether there is a value. The emptiness test has to come before
    // takeFirst(), which must not be called on an empty list.
    QCoro::Task<std::optional<OperadorDto>> solicitarPermissao(const QString& mensagem, const QString&,
                                                               EnumTipoAutenticacao) override {
        pedidos << "permissão: " + mensagem;
        if (permissoes.isEmpty() || !permissoes.takeFirst()) co_return std::nullopt;
        co_return OperadorDto();
    }
    // The third parameter is left out of the log. A question without a message still keeps its
    // place, as in "Descartar atendimento? |  | Descartar e sair", with two spaces between the
    // bars.
    QCoro::Task<bool> confirmar(QString titulo, QString mensagem, QString, QString botao) override {
        pedidos << QString("%1 | %2 | %3").arg(titulo, mensagem, botao);
        co_return !confirmacoes.isEmpty() && confirmacoes.takeFirst();
    }
    // The result is true only when aoConfirmar itself returned true, that is, when the sheet
    // agreed to close. With folhas {true, false} and a callback that refuses, the first answer
    // runs the callback and logs "folha continua aberta", the second ends the loop, and the caller
    // gets false.
    QCoro::Task<bool> perguntarEmFolha(QString pergunta, QString, QString,
                                       std::function<QCoro::Task<bool>()> aoConfirmar) override {
        pedidos << "folha: " + pergunta;
        // The operator presses confirm until the sheet closes, then cancel when it stays.
        while (!folhas.isEmpty() && folhas.takeFirst()) {
            QCoro::Task<bool> fecha = aoConfirmar();
            const bool fechou = co_await std::move(fecha);
            if (fechou) co_return true;
            pedidos << "folha continua aberta";
        }
        // Reached by a cancel or by running out of answers, so a sheet that refuses to close
        // cannot loop for ever.
        co_return false;
    }
    // The position on the screen is ignored. Only the entries are kept, and the answer is a copy
    // of escolhaMenu, which stays set for the next menu.
    QCoro::Task<std::optional<int>> menu(QPoint, QList<EntradaMenuPdv> entradas) override {
        QStringList textos;
        for (const EntradaMenuPdv& e : entradas)
            textos << e.texto + (e.habilitada ? "" : " (desabilitado)") + (e.vermelha ? " (vermelho)" : "");
        menus << textos;
        co_return std::optional<int>(escolhaMenu);
    }
    // What the routes opened answer; none without it.
    std::function<std::optional<QVariant>(const QString&, const QVariantMap&)> responder;

    // The route is logged before responder runs, so whatever the callback logs, such as a
    // "fechar", comes after its "abrir". Without a responder the page behaves as one closed with
    // no answer.
    QCoro::Task<std::optional<QVariant>> abrirRota(QString rota, QVariantMap argumentos) override {
        rotas << "abrir " + rota;
        co_return responder ? responder(rota, argumentos) : std::nullopt;
    }
    // Reports that items were moved but touches no rows. A test that needs the sale changed or
    // gone has to edit the database itself before the call.
    QCoro::Task<bool> transferirProdutos(VendaDto venda) override {
        rotas << "transferir " + venda.base->id;
        co_return true;
    }
    void voltarPara(QString rota) override { rotas << "voltar " + rota; }
    void fecharPagina() override { rotas << "fechar"; }
    // The arguments are dropped. The answer comes from respostaSubstituida, which is kept apart
    // from responder because replacing a page and opening one are scripted separately.
    QCoro::Task<std::optional<QVariant>> substituirRota(QString rota, QVariantMap) override {
        rotas << "substituir " + rota;
        co_return respostaSubstituida;
    }
    std::optional<QVariant> respostaSubstituida;
    // The messages of the waiting overlays shown, in order.
    QStringList carregamentos;
    // Runs the work at once on the calling thread, so it is finished when the task ends. An
    // exception thrown by the work is kept by the coroutine and comes out where the task is
    // awaited, which lets tests see errors raised under the overlay.
    QCoro::Task<> carregando(QString mensagem, std::function<void()> trabalho) override {
        carregamentos << mensagem;
        trabalho();
        co_return;
    }
    QCoro::Task<> informarCpfCnpjNota(PdvController*) override {
        pedidos << "CPF/CNPJ na nota";
        co_return;
    }
    // Keeps the receipts instead of printing them, so a test can look at the sale, company and
    // accounts that would have gone to the printer.
    QCoro::Task<> imprimirComprovantes(ComprovantesDaVenda c) override {
        comprovantes << c;
        co_return;
    }
    // The POS picked for a closing bill, by its name ("IGNORAR" goes on without one); none
    // closes the choice.
    std::optional<QString> posEscolhido;
    // Logs the names offered before deciding, so the list can be checked even when the choice is
    // closed. A name that matches no terminal ends like a closed choice, which means a mistyped
    // name in a test looks like the operator giving up.
    QCoro::Task<std::optional<OrdemPagamentoConfigPosDto>> selecionarPosOrdemPagamento(
        QList<OrdemPagamentoConfigPosDto> terminais) override {
        QStringList nomes;
        for (const OrdemPagamentoConfigPosDto& pos : terminais) nomes << pos.nome;
        pedidos << "POS: " + nomes.join(", ");
        if (!posEscolhido) co_return std::nullopt;
        // Going on without a terminal is an answer with a value, not an absent one: a made-up
        // terminal whose id is "IGNORAR" and whose idPos is 0. An absent answer means the closing
        // was abandoned.
        if (*posEscolhido == "IGNORAR") co_return OrdemPagamentoConfigPosDto{.base = {.id = "IGNORAR"}, .idPos = 0, .nome = "IGNORAR", .serial = "IGNORAR"};
        for (const OrdemPagamentoConfigPosDto& pos : terminais)
            if (pos.nome == *posEscolhido) co_return pos;
        co_return std::nullopt;
    }
};

// Joins the database fixture with the scripted screens. GoogleTest builds a new fixture object for
// each test, so scripts and logs do not leak from one test to another.
class PdvControllerOperacoesTest : public PdvControllerBancoTest {
protected:
    // The base has to be set up before the controller is built from its services. Tests that need
    // further services replace this controller with their own, passing the same telas.
    void SetUp() override {
        PdvControllerBancoTest::SetUp();
        controller = std::make_unique<PdvController>(servicos(telas), adicionais());
    }

    // Awaits the task and turns its outcome into text, so success and failure can sit in one table
    // column. Only AppException is caught; an exception of another type leaves this helper and
    // fails the test.
    std::string erro(QCoro::Task<> tarefa) {
        try {
            ScreenTest::await(std::move(tarefa));
        } catch (const AppException& e) {
            return e.message().toStdString();
        }
        return "(nenhum erro)";
    }

    // A table service stored as "v1" with its session "a1" (replacing an earlier one), loaded at
    // the counter.
    std::shared_ptr<VendaStore> mesaSalva(bool emFechamento = false) {
        // Removes the session rows before the sale rows they refer to. Clearing both lets a test
        // call this helper again with the same ids "v1" and "a1".
        db()->execute("DELETE FROM venda_atendimento");
        db()->execute("DELETE FROM venda");
        VendaBancoFixture::inserir(*db(), "venda", {{"id_venda", "v1"}, {"tipo_venda", 3}, {"valor_total_liquido", 0},
                                                    {"data_hora_criado", "2026-01-02T09:00:00.000"}});
        VendaBancoFixture::inserir(*db(), "venda_atendimento",
                                   {{"id_venda_atendimento", "a1"}, {"id_venda", "v1"}, {"identificador", "Mesa 4"},
                                    {"em_fechamento", emFechamento ? 1 : 0}, {"data_hora_criado", "2026-01-02T09:00:00.000"}});
        VendaStore::Campos campos;
        // The store is built by hand, not read from the rows above. Ids, times, name and closing
        // flag must be kept equal in both places, or memory and database would already differ
        // before the operation under test.
        campos.base = BaseStoreFields("v1", QDateTime(QDate(2026, 1, 2), QTime(9, 0)));
        campos.dataHoraCriado = QDateTime(QDate(2026, 1, 2), QTime(9, 0));
        campos.tipoVenda = EnumTipoVenda::atendimento;
        campos.atendimento = std::make_shared<VendaAtendimentoStore>(
            BaseStoreFields("a1", QDateTime(QDate(2026, 1, 2), QTime(9, 0))), "v1", QString(), QString(), "Mesa 4",
            emFechamento, QString(), 1);
        auto venda = std::make_shared<VendaStore>(campos);
        controller->load(EnumTipoVenda::atendimento, venda);
        relogio.advance(600);  // the sale takes its fingerprint
        // Gives back what the controller holds after loading, so later checks look at the object
        // the controller really works on.
        return controller->venda();
    }

    // Writes a note on the current sale, enough to make it differ from its fingerprint. Call it
    // after the clock has advanced, so that the fingerprint does not already include the note.
    void alterar() { controller->venda()->setObservacao("mudou"); }

    // Reads the stored flag directly, past the store in memory, so a test can show that both
    // agree. It needs the row "a1" to exist, because first() must not be called on an empty
    // result.
    int emFechamentoNoBanco() {
        return db()->rawQuery("SELECT em_fechamento FROM venda_atendimento WHERE id_venda_atendimento = 'a1'")
            .first()
            .value("em_fechamento")
            .toInt();
    }

    // Shared with the controller, so a test can go on changing the answers and reading the logs
    // after the controller has been built.
    std::shared_ptr<TelasDoMenu> telas = std::make_shared<TelasDoMenu>();
};

// Walks through the kinds of sale with and without a change. The question appears only if the sale
// changed and the caller asked for confirmation; the route depends on the kind of sale.
TEST_F(PdvControllerOperacoesTest, LeavingTheCounterAsksOnlyForAChangedSaleAndGoesWhereTheSaleCameFrom) {
    // saiu is what the menu call returns, not proof of navigation: for the kiosk it is true when
    // the sale was discarded, although no route is logged.
    struct Caso {
        const char* nome;
        EnumTipoVenda tipo;
        bool alterada;
        bool pedirConfirmacao;
        QList<bool> folhas;
        QList<bool> confirmacoes;
        bool saiu;
        QStringList pedidos;
        QStringList rotas;
    };
    // Counter sales are asked through the sheet, so their answers sit in folhas; the kiosk is
    // asked through a plain confirmation, so its answers sit in confirmacoes. Filling the wrong
    // list would leave the other one empty, which counts as a no.
    const QList<Caso> casos{
        {"unchanged counter sale", EnumTipoVenda::negociacao, false, true, {}, {}, true, {}, {"voltar /dashboard/"}},
        {"changed, discarded", EnumTipoVenda::negociacao, true, true, {true}, {}, true,
         {"folha: Descartar operação e sair do caixa?"}, {"voltar /dashboard/"}},
        {"changed, kept", EnumTipoVenda::negociacao, true, true, {false}, {}, false,
         {"folha: Descartar operação e sair do caixa?"}, {}},
        {"changed, no confirmation asked", EnumTipoVenda::negociacao, true, false, {}, {}, true, {}, {"voltar /dashboard/"}},
        {"delivery", EnumTipoVenda::delivery, false, true, {}, {}, true, {}, {"voltar /delivery/"}},
        {"table", EnumTipoVenda::atendimento, false, true, {}, {}, true, {}, {"voltar /mesas_comandas/"}},
        {"changed kiosk, kept", EnumTipoVenda::autoatendimento, true, true, {}, {false}, false,
         {"Descartar atendimento? |  | Descartar e sair"}, {}},
        {"changed kiosk, discarded: reset, never left", EnumTipoVenda::autoatendimento, true, true, {}, {true}, true,
         {"Descartar atendimento? |  | Descartar e sair"}, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        telas->pedidos.clear();
        telas->rotas.clear();
        // Assigning instead of appending drops the answers an earlier case did not use.
        telas->folhas = caso.folhas;
        telas->confirmacoes = caso.confirmacoes;
        controller->load(caso.tipo);
        // The pause comes before the change, so the note is compared with a fingerprint that was
        // already taken.
        relogio.advance(600);
        if (caso.alterada) alterar();
        // Holding the old sale also keeps it alive. The pointer comparison below depends on that,
        // since a freed sale's address could be given to the new one.
        const auto venda = controller->venda();
        const bool saiu = ScreenTest::await(controller->sairCaixaOptionMenu(caso.pedirConfirmacao));
        EXPECT_EQ(saiu, caso.saiu);
        EXPECT_EQ(telas->pedidos, caso.pedidos);
        EXPECT_EQ(telas->rotas, caso.rotas);
        // The kiosk stays on its page, so the only visible effect of discarding is that a
        // different sale object takes the place of the old one.
        if (caso.tipo == EnumTipoVenda::autoatendimento && caso.saiu) {
            EXPECT_NE(controller->venda(), venda);
        }
    }

    // A merged sale of several tabs goes back to where the tabs are merged.
    controller->load(EnumTipoVenda::atendimento);
    // The flag outweighs the route of an ordinary table: the kind is still atendimento, yet the
    // return goes to the merging page and not to the grid. The sale is unchanged, so the default
    // argument brings up no question.
    controller->venda()->finalizacaoAtendimentos = true;
    telas->rotas.clear();
    EXPECT_TRUE(ScreenTest::await(controller->sairCaixaOptionMenu()));
    EXPECT_EQ(telas->rotas, QStringList{"voltar /mesas_comandas/finalizar_comandas"});
}

// Checks the way back once payment is done: the sale is replaced by an empty one of the same kind,
// and the page to go to depends on that kind.
TEST_F(PdvControllerOperacoesTest, LeavingThePaymentFlowClearsTheCounterAndGoesWhereTheSaleContinues) {
    struct Caso {
        const char* nome;
        EnumTipoVenda tipo;
        // What the page put in place of the current one answers. Only the kiosk cases give one:
        // true for a new order, false when the countdown ended, and only false leads back to the
        // kiosk's start.
        std::optional<QVariant> resposta;
        QStringList rotas;
        bool inicioAutoatendimento;
    };
    const QString pedidoRealizado = QStringLiteral("substituir /pdv/autoatendimento_pedido_realizado");
    const Caso casos[] = {
        {"counter sale: one page back", EnumTipoVenda::negociacao, std::nullopt, {"fechar"}, false},
        {"delivery: the delivery list", EnumTipoVenda::delivery, std::nullopt, {"voltar /delivery/"}, false},
        {"kiosk, a new order tapped", EnumTipoVenda::autoatendimento, QVariant(true), {pedidoRealizado}, false},
        {"kiosk, the countdown ran out", EnumTipoVenda::autoatendimento, QVariant(false), {pedidoRealizado}, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        controller->load(caso.tipo);
        // Leaves a note on the sale, so the empty note checked further down can only belong to a
        // fresh sale.
        alterar();
        const auto venda = controller->venda();
        telas->rotas.clear();
        // Assigned even when empty, so an answer from an earlier case is not reused.
        telas->respostaSubstituida = caso.resposta;
        EXPECT_EQ(erro(controller->voltarAoCaixa()), "(nenhum erro)");
        EXPECT_EQ(telas->rotas, caso.rotas);
        EXPECT_NE(controller->venda(), venda) << "the counter starts over";
        EXPECT_EQ(controller->venda()->tipoVenda(), caso.tipo);
        EXPECT_TRUE(controller->venda()->observacao().isEmpty());
        EXPECT_EQ(controller->inicioAutoatendimento(), caso.inicioAutoatendimento);
        EXPECT_FALSE(controller->isLoading());
    }
}

// Covers both actions that throw a sale away. With the right missing, a refusal on leaving keeps
// the sheet open, while a refusal on "Cancelar operação" leaves the same sale in place.
TEST_F(PdvControllerOperacoesTest, DiscardingNeedsTheCancelRightOrAnAuthorisationAndARefusalKeepsTheSheetOpen) {
    // Two things together make the question appear: this row, which asks for a check on
    // cancelling, and an operator with the cashier role. The row is stored before the service that
    // reads it is installed.
    db()->execute("INSERT INTO permissoes_operadores (id_permissoes_operadores, validar_cancelamento) VALUES ('p1', 1)");
    app.setPermissoesService(std::make_shared<PermissoesService>(std::make_shared<PermissoesRepositoryLocal>()));
    OperadorDto caixa;
    caixa.base = BaseDtoFields();
    caixa.funcao = EnumFuncaoOperador::caixa;
    app.setOperador(caixa);
    controller->load(EnumTipoVenda::negociacao);
    relogio.advance(600);
    alterar();

    // Refused, then "Cancelar": the counter stays.
    telas->folhas = {true, false};
    telas->permissoes = {false};
    EXPECT_FALSE(ScreenTest::await(controller->sairCaixaOptionMenu()));
    EXPECT_EQ(telas->pedidos, (QStringList{"folha: Descartar operação e sair do caixa?",
                                           "permissão: Usuário sem permissão para efetuar o cancelamento.",
                                           "folha continua aberta"}));
    EXPECT_TRUE(telas->rotas.isEmpty());

    // Granted: it leaves.
    telas->pedidos.clear();
    // The sale was not loaded again: it is still the changed one the refusal kept, so the same
    // question comes up a second time.
    telas->folhas = {true};
    telas->permissoes = {true};
    EXPECT_TRUE(ScreenTest::await(controller->sairCaixaOptionMenu()));
    EXPECT_EQ(telas->rotas, QStringList{"voltar /dashboard/"});

    // "Cancelar operação" with the authorisation refused closes its sheet and keeps the sale.
    controller->load(EnumTipoVenda::negociacao);
    relogio.advance(600);
    alterar();
    const auto venda = controller->venda();
    telas->folhas = {true};
    telas->permissoes = {false};
    ASSERT_EQ(erro(controller->cancelarOperacaoOptionMenu()), "(nenhum erro)");
    // Comparing pointers shows that the very same sale object stayed, not a reloaded copy of it.
    EXPECT_EQ(controller->venda(), venda);
    telas->folhas = {true};
    telas->permissoes = {true};
    ASSERT_EQ(erro(controller->cancelarOperacaoOptionMenu()), "(nenhum erro)");
    EXPECT_NE(controller->venda(), venda);
    // The fresh sale must count as unchanged, or the next attempt to leave would ask about
    // discarding something nobody entered.
    EXPECT_FALSE(controller->venda()->alterada());
}

// Cancelling on a table goes back to the grid, and the counter keeps the table kind. permissoes
// stays empty, which would refuse a request, so getting there shows that no authorisation was
// needed.
TEST_F(PdvControllerOperacoesTest, CancellingATableOperationReturnsToTheGrid) {
    mesaSalva();
    alterar();
    telas->folhas = {true};
    ASSERT_EQ(erro(controller->cancelarOperacaoOptionMenu()), "(nenhum erro)");
    EXPECT_EQ(telas->rotas, QStringList{"voltar /mesas_comandas/"});
    EXPECT_TRUE(controller->isAtendimento());
}

// The closing flag lives in the store that the screen shows, so a way out that forgot to restore
// it would display a closed bill that the database still has open. The steps go through a refusal,
// a declined question, a failing store and a success.
TEST_F(PdvControllerOperacoesTest, ClosingTheBillFlipsTheFlagBackOnEveryWayOutButSuccess) {
    // Not a table: refused, nothing to flip.
    controller->load(EnumTipoVenda::negociacao);
    EXPECT_EQ(erro(controller->fecharContaOptionMenu()), "Apenas atendimentos podem ser fechados.");

    // A changed table: refused, the flag as it was.
    auto venda = mesaSalva();
    alterar();
    // The flag is checked next to the message, because a refusal must leave the table as it was
    // and not only report an error.
    EXPECT_EQ(erro(controller->fecharContaOptionMenu()), "Não é possível fechar a conta de um atendimento alterado.");
    EXPECT_FALSE(venda->atendimento()->emFechamento());

    // Declined: the flag back, still on the table.
    venda = mesaSalva();
    telas->confirmacoes = {false};
    EXPECT_EQ(erro(controller->fecharContaOptionMenu()), "(nenhum erro)");
    EXPECT_FALSE(venda->atendimento()->emFechamento());
    EXPECT_TRUE(telas->rotas.isEmpty());
    EXPECT_EQ(telas->pedidos.last(),
              "Fechar conta | Enquanto o atendimento estiver fechado, nenhum item poderá ser inserido. | Fechar conta");

    // The store fails: the flag back and the failure to the caller.
    db()->execute("ALTER TABLE venda_atendimento RENAME TO venda_atendimento_fora");
    // The answer is yes here, so the operation gets past the question and fails on the renamed
    // table. erro() catches only AppException, so the check also shows that the failure arrives as
    // one.
    telas->confirmacoes = {true};
    EXPECT_NE(erro(controller->fecharContaOptionMenu()), "(nenhum erro)");
    EXPECT_FALSE(venda->atendimento()->emFechamento());
    // The table must have its name back before the next step, which stores the flag and reads it
    // again.
    db()->execute("ALTER TABLE venda_atendimento_fora RENAME TO venda_atendimento");

    // Confirmed: stored closing, back to the grid.
    telas->confirmacoes = {true};
    // The same store is used again without a reload. Closing works only because the failed attempt
    // put its flag back; otherwise this call would take the reopening path.
    EXPECT_EQ(erro(controller->fecharContaOptionMenu()), "(nenhum erro)");
    EXPECT_TRUE(venda->atendimento()->emFechamento());
    EXPECT_EQ(emFechamentoNoBanco(), 1);
    // An exact list with one entry: neither the declined nor the failed attempt above navigated.
    EXPECT_EQ(telas->rotas, QStringList{"voltar /mesas_comandas/"});
}

// With terminals linked for payment orders the bill goes to one of them, which receives the
// sale's order before the bill is closed, or, "IGNORAR", to none; a service in trouble keeps
// the bill open with no order recorded.
TEST_F(PdvControllerOperacoesTest, ClosingTheBillWithLinkedTerminalsSendsTheOrderToTheOneChosen) {
    // Simulated payment-order service. It must outlive the calls made through the API objects
    // built below, so it is declared before them.
    OrdemPagamentoStandIn servicoOrdens;
    // The number 5 is the one stored as id_pos for "Varanda" below. The service and the local row
    // have to agree on it for the order to reach that terminal.
    servicoOrdens.knowPos(5, QStringLiteral("Varanda"), QStringLiteral("SP5"));
    PdvController::ServicosAdicionais a = adicionais();
    a.ordemPagamentoConfigPosService = std::make_shared<OrdemPagamentoConfigPosService>(OrdemPagamentoStandIn::api());
    VendaService::Dependencias vendas;
    vendas.repository = std::make_shared<VendaRepositoryLocal>();
    vendas.atendimentoRepository = std::make_shared<VendaAtendimentoRepository>();
    vendas.contaPagarReceberService = std::make_shared<ContaPagarReceberService>(std::make_shared<ContaPagarReceberRepositoryLocal>());
    // A sale service with local repositories, so the sale to be ordered is read from the test
    // database and the closing flag is written back to it.
    a.vendaService = std::make_shared<VendaService>(vendas);
    PdvController::ServicosTransacao t;
    t.ordemPagamentoApiService = std::make_shared<OrdemPagamentoApiService>(OrdemPagamentoStandIn::api());
    // Replaces the controller made in SetUp. It uses the same telas, so the scripted answers still
    // reach it.
    controller = std::make_unique<PdvController>(servicos(telas), a, t);
    // Inserts one linked terminal. A null deletado is stored as a null column, which marks the row
    // as active.
    const auto pos = [this](const char* id, int idPos, const char* nome, const char* deletado) {
        VendaBancoFixture::inserir(*db(), "config_ordem_pagamento_pos",
                                   {{"id_config_ordem_pagamento_pos", id}, {"id_pos", idPos}, {"nome", nome},
                                    {"serial", QString("S") + id}, {"data_hora_deletado", deletado ? QVariant(deletado) : QVariant()}});
    };
    pos("p1", 3, "Caixa 1", nullptr);
    // A deleted terminal. It must not be offered, which is why the expected question lists only
    // "Caixa 1" and "Varanda".
    pos("p2", 4, "Antigo", "2026-01-01T08:00:00.000");
    pos("p3", 5, "Varanda", nullptr);

    // ordens counts the stored orders that are not cancelled, and fechada applies to the flag in
    // memory, the flag in the database and the return to the grid alike. In the first case the
    // service would accept, so the closed choice alone keeps the bill open.
    struct Caso {
        const char* nome;
        std::optional<QString> escolha;
        int statusServico;
        std::string erro;
        bool fechada;
        int ordens;
        // The sale is no longer read once the POS is chosen.
        bool vendaSumiu = false;
    };
    const QList<Caso> casos{
        {"choice closed", std::nullopt, 200, "(nenhum erro)", false, 0},
        {"service in trouble", QString("Varanda"), 500, "Erro interno no servidor.", false, 0},
        {"a terminal", QString("Varanda"), 200, "(nenhum erro)", true, 1},
        {"ignored", QString("IGNORAR"), 200, "(nenhum erro)", true, 0},
        {"sale gone", QString("Varanda"), 200, "Não foi possível enviar a ordem de pagamento.", false, 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Orders left by an earlier case would be counted in this one.
        db()->execute("DELETE FROM venda_ordem_pagamento");
        servicoOrdens.acceptPaymentOrders(c.statusServico);
        auto venda = mesaSalva();
        // Has to follow mesaSalva(), which deletes and inserts the sale again. The value 25 is the
        // one looked for in the request further down.
        db()->execute("UPDATE venda SET valor_total = 25");
        // Only marks the sale row as deleted. The session row stays, so the closing flag can still
        // be read from the database afterwards.
        if (c.vendaSumiu) db()->execute("UPDATE venda SET data_hora_deletado = '2026-01-01T00:00:00.000'");
        telas->pedidos.clear();
        telas->rotas.clear();
        telas->confirmacoes = {true};
        telas->posEscolhido = c.escolha;
        EXPECT_EQ(erro(controller->fecharContaOptionMenu()), c.erro);
        // The choice of terminal is the last question in all the cases, including those that fail
        // later, so nothing more is asked once a terminal was picked.
        EXPECT_EQ(telas->pedidos.last(), "POS: Caixa 1, Varanda");
        EXPECT_EQ(venda->atendimento()->emFechamento(), c.fechada);
        EXPECT_EQ(emFechamentoNoBanco(), c.fechada ? 1 : 0);
        EXPECT_EQ(telas->rotas, c.fechada ? QStringList{"voltar /mesas_comandas/"} : QStringList{});
        // An order the service refused stays recorded as it went out, cancelled: no order.
        const QList<SqlRow> ordens =
            db()->rawQuery("SELECT id_ordem_pagamento, nome_pos, status FROM venda_ordem_pagamento WHERE status <> 2");
        // Stops the test on a wrong count, because the next lines index the first row.
        ASSERT_EQ(ordens.size(), c.ordens);
        if (c.ordens) {
            EXPECT_EQ(ordens[0].value("nome_pos").toString(), "Varanda");
            EXPECT_EQ(ordens[0].value("status").toInt(), 0) << "pending";
            const nlohmann::ordered_json corpo = nlohmann::ordered_json::parse(
                servicoOrdens.paymentOrderRequestsTo(QStringLiteral("ordemPagamento")).last().body.toStdString());
            // The request carries the terminal's service number 5, not the local key "p3".
            EXPECT_EQ(corpo["idPOS"], 5);
            // Compares the written text, not the number: a whole number would be dumped as "25"
            // and would still compare equal to 25.0, so only the text shows that the total goes
            // out as a decimal.
            EXPECT_EQ(corpo["total"].dump(), "25.0");
        }
    }
}

// The same menu call opens and closes the bill. The flag it finds decides: set, it asks about
// reopening; unset, about closing.
TEST_F(PdvControllerOperacoesTest, ReopeningTheBillAsksAndStoresItAndAGoneSaleChangesNothing) {
    auto venda = mesaSalva(true);
    telas->confirmacoes = {true};
    EXPECT_EQ(erro(controller->fecharContaOptionMenu()), "(nenhum erro)");
    EXPECT_FALSE(venda->atendimento()->emFechamento());
    EXPECT_EQ(emFechamentoNoBanco(), 0);
    EXPECT_EQ(telas->pedidos.last(), "Reabrir conta | A conta está em fechamento. Deseja reabrir a conta? | Reabrir conta");

    // The stored sale went meanwhile: nothing asked, the flag as it was.
    venda->atendimento()->setEmFechamento(true);
    // Only the rows go; the store in memory still says closing. That is the state of a screen
    // whose sale was finished somewhere else.
    db()->execute("DELETE FROM venda_atendimento");
    db()->execute("DELETE FROM venda");
    // The question from the first half has to be cleared, so that an empty log means nothing was
    // asked this time.
    telas->pedidos.clear();
    EXPECT_EQ(erro(controller->fecharContaOptionMenu()), "(nenhum erro)");
    EXPECT_TRUE(venda->atendimento()->emFechamento());
    EXPECT_TRUE(telas->pedidos.isEmpty());
}

// The counter's reopening withdraws the pending order at the payment-order service off the
// screen's thread; an order the service no longer knows lets it go on, any other refusal stops it.
TEST_F(PdvControllerOperacoesTest, ReopeningTheBillGoesOnPastAnOrderTheServiceNoLongerKnows) {
    // A local order still marked as pending has to be withdrawn at the service before the bill may
    // reopen. The two cases differ only in how the service answers that withdrawal.
    OrdemPagamentoStandIn servicoOrdens;
    PdvController::ServicosAdicionais a = adicionais();
    VendaService::Dependencias vendas;
    vendas.repository = std::make_shared<VendaRepositoryLocal>();
    vendas.atendimentoRepository = std::make_shared<VendaAtendimentoRepository>();
    vendas.contaPagarReceberService = std::make_shared<ContaPagarReceberService>(std::make_shared<ContaPagarReceberRepositoryLocal>());
    a.vendaService = std::make_shared<VendaService>(vendas);
    // The company comes from a function that returns fixed values and touches neither the database
    // nor the fixture, so it does not depend on the thread it is called from.
    a.vendaOrdemPagamentoService = std::make_shared<VendaOrdemPagamentoService>(
        std::make_shared<VendaOrdemPagamentoRepositoryLocal>(),
        std::make_shared<OrdemPagamentoApiService>(OrdemPagamentoApi(
            [] { return OrdemPagamentoEmpresa{QStringLiteral("Mercado Exemplo Ltda"), QStringLiteral("11222333000181"), QString()}; })));
    controller = std::make_unique<PdvController>(servicos(telas), a);
    struct Caso {
        const char* nome;
        int resposta;  // 0: the service does not know the order
        bool reaberta;
    };
    for (const Caso& c : {Caso{"unknown order (404)", 0, true}, Caso{"service in trouble (500)", 500, false}}) {
        SCOPED_TRACE(c.nome);
        db()->execute("DELETE FROM venda_ordem_pagamento");
        auto venda = mesaSalva(true);
        // Gives the cases different order numbers, 80 for the unknown order and 580 for the
        // service in trouble, so the request looked up by path belongs to the current case.
        const int numero = 80 + c.resposta;
        VendaBancoFixture::inserir(*db(), "venda_ordem_pagamento",
                                   {{"id_venda_ordem_pagamento", "o1"}, {"id_venda", "v1"}, {"id_ordem_pagamento", numero},
                                    {"nome_pos", "Balcão"}, {"status", 0}});
        // With 0 the number is not registered at the simulated service at all, which makes it
        // unknown there. With 500 the order exists first and is then set to fail.
        if (c.resposta) {
            servicoOrdens.servePaymentOrder(numero, "{}");
            servicoOrdens.troublePaymentOrder(numero, c.resposta);
        }
        // Both answers are yes, so only the service's reply decides the outcome. One that is not
        // used is overwritten in the next case.
        telas->confirmacoes = {true, true};
        // The comparison yields true when no error came out and must match reaberta: reopening
        // goes with no error, staying closed with one.
        EXPECT_EQ(erro(controller->fecharContaOptionMenu()) == "(nenhum erro)", c.reaberta);
        EXPECT_EQ(venda->atendimento()->emFechamento(), !c.reaberta);
        EXPECT_EQ(emFechamentoNoBanco(), c.reaberta ? 0 : 1);
        // Checks that the withdrawal was really sent in both cases, so the unknown order was found
        // out by asking the service and not skipped beforehand.
        EXPECT_EQ(servicoOrdens.paymentOrderRequestsTo(QStringLiteral("ordemPagamento/%1").arg(numero)).last().method, "DELETE");
    }
}

// The entries shown depend on the kind of delivery, and the chosen position has to be read against
// that same list. Position 2 means "Pronto para retirar" for a pickup but "Pronto para entregar"
// for an order eaten at the store.
TEST_F(PdvControllerOperacoesTest, TheDeliveryStatusMenuFollowsTheKindOfDelivery) {
    struct Caso {
        const char* nome;
        // May be empty: a delivery without a kind gets the same three entries as one eaten at the
        // store.
        std::optional<EnumDeliveryTipoEntrega> tipo;
        QStringList entradas;
        // Position in entradas, counted from 0. For an address, 3 is "Saiu para entrega", the
        // fourth of its five entries.
        int escolha;
        EnumDeliveryPedidoStatus status;
    };
    const QList<Caso> casos{
        {"to the address", EnumDeliveryTipoEntrega::entregaNoEndereco,
         {"Aberto", "Em preparo", "Pronto para entregar", "Saiu para entrega", "Entregue"}, 3,
         EnumDeliveryPedidoStatus::saiuParaEntrega},
        {"pickup", EnumDeliveryTipoEntrega::retiradaNoLocal, {"Aberto", "Em preparo", "Pronto para retirar"}, 2,
         EnumDeliveryPedidoStatus::prontoParaRetirar},
        {"eaten at the store", EnumDeliveryTipoEntrega::consumirNoLocal, {"Aberto", "Em preparo", "Pronto para entregar"},
         2, EnumDeliveryPedidoStatus::prontoParaEntregar},
        {"no kind", std::nullopt, {"Aberto", "Em preparo", "Pronto para entregar"}, 1, EnumDeliveryPedidoStatus::emPreparo},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        controller->load(EnumTipoVenda::delivery);
        auto delivery = std::make_shared<VendaDeliveryStore>();
        // The kind is set before the delivery is attached to the sale, so the menu opened below
        // already finds it.
        delivery->setTipoEntrega(caso.tipo);
        controller->venda()->setDelivery(delivery);
        telas->menus.clear();
        telas->escolhaMenu = caso.escolha;
        ASSERT_EQ(erro(controller->statusDeliveryOptionMenu(QPoint(10, 10))), "(nenhum erro)");
        // Stops on a wrong count, because first() on the next line needs an entry.
        ASSERT_EQ(telas->menus.size(), 1);
        EXPECT_EQ(telas->menus.first(), caso.entradas);
        EXPECT_EQ(delivery->status(), caso.status);
    }

    // Without delivery data an entry does nothing; dismissing the menu neither.
    controller->venda()->setDelivery(nullptr);
    // escolhaMenu is still 1 from the last case, so an entry is picked here although there is no
    // delivery to change. The call must end without an error.
    EXPECT_EQ(erro(controller->statusDeliveryOptionMenu(QPoint())), "(nenhum erro)");
    auto delivery = std::make_shared<VendaDeliveryStore>();
    delivery->setStatus(EnumDeliveryPedidoStatus::aberto);
    controller->venda()->setDelivery(delivery);
    // No choice now means the menu was dismissed, and the status set above has to survive that.
    telas->escolhaMenu.reset();
    EXPECT_EQ(erro(controller->statusDeliveryOptionMenu(QPoint())), "(nenhum erro)");
    EXPECT_EQ(delivery->status(), EnumDeliveryPedidoStatus::aberto);
}

// The checks come in a fixed order: the sale must be saved and unchanged, then have something to
// print, and then the company must load. Each step removes one obstacle so that the next one
// shows.
TEST_F(PdvControllerOperacoesTest, PrintingATableNeedsItSavedWithItemsOrAFixedFee) {
    controller->load(EnumTipoVenda::atendimento);
    EXPECT_EQ(erro(controller->imprimirOptionMenu()), "Para imprimir, o atendimento deve estar salvo.");

    auto venda = mesaSalva();
    alterar();
    EXPECT_EQ(erro(controller->imprimirOptionMenu()), "Para imprimir, o atendimento deve estar salvo.");

    venda = mesaSalva();
    // Builds a selected fee of 10 whose meaning depends on its type. As a percentage it is worth
    // nothing on a table without items; as a fixed value it is an amount of its own, so there is
    // something to print.
    const auto taxa = [&](EnumTipoTaxaServico tipo) {
        VendaTaxaServicoStore::Campos c;
        c.base = BaseStoreFields("t1");
        c.nome = "Taxa";
        c.tipo = tipo;
        c.valor = 10;
        c.selecionada = true;
        return std::make_shared<VendaTaxaServicoStore>(c);
    };
    venda->setTaxasServico({taxa(EnumTipoTaxaServico::percentual)});
    // Setting the fees changed the sale. Taking the fingerprint again makes it count as saved;
    // without this the call would stop at the earlier message about saving.
    venda->setHash(venda->generateHash());
    EXPECT_EQ(erro(controller->imprimirOptionMenu()), "Não é possível imprimir um atendimento sem itens ou taxas.");
    // The refusal must come before anything is handed to the printer.
    EXPECT_TRUE(telas->comprovantes.isEmpty());

    venda->setTaxasServico({taxa(EnumTipoTaxaServico::valor)});
    venda->setHash(venda->generateHash());
    EXPECT_EQ(erro(controller->imprimirOptionMenu()), "(nenhum erro)");
    ASSERT_EQ(telas->comprovantes.size(), 1);
    EXPECT_EQ(telas->comprovantes.first().venda->base->id, "v1");
    EXPECT_TRUE(telas->comprovantes.first().dadosEmpresa.has_value());
    EXPECT_TRUE(telas->comprovantes.first().contas.isEmpty());

    // Left for the end, since it breaks printing for good. The sale itself has just been printed,
    // so the error can come only from the missing company.
    db()->execute("DELETE FROM dados_empresa");
    EXPECT_EQ(erro(controller->imprimirOptionMenu()), "Não foi possível carregar os dados da empresa.");
}

// An order still pending or already imported locks fees and discount; a finished or cancelled one
// does not.
TEST_F(PdvControllerOperacoesTest, APendingOrImportedPaymentOrderBlocksFeesAndDiscount) {
    const QList<std::pair<EnumStatusOrdemPagamento, bool>> casos{{EnumStatusOrdemPagamento::pendente, true},
                                                                  {EnumStatusOrdemPagamento::importada, true},
                                                                  {EnumStatusOrdemPagamento::finalizada, false},
                                                                  {EnumStatusOrdemPagamento::cancelada, false}};
    for (const auto& [status, bloqueia] : casos) {
        SCOPED_TRACE(static_cast<int>(status));
        controller->load(EnumTipoVenda::atendimento);
        // The first order is finished in all the cases, and the status under test sits on the
        // second. A check that looked only at the first order would let the blocking cases
        // through.
        controller->venda()->setOrdensPagamento(
            {std::make_shared<VendaOrdemPagamentoStore>(BaseStoreFields("o0"), 1, "v", EnumStatusOrdemPagamento::finalizada, "POS"),
             std::make_shared<VendaOrdemPagamentoStore>(BaseStoreFields("o1"), 2, "v", status, "POS")});
        telas->rotas.clear();
        EXPECT_EQ(erro(controller->taxasServicoOptionMenu()),
                  bloqueia ? "Não é permitido alterar as taxas com ordem de pagamento pendente." : "(nenhum erro)");
        // A blocked call must not open the page either, so both the message and the route are
        // compared.
        EXPECT_EQ(telas->rotas, bloqueia ? QStringList{} : QStringList{"abrir /pdv/pdv_taxa_servico"});
        EXPECT_EQ(erro(controller->descontoGlobalOptionMenu()),
                  bloqueia ? "Não é permitido alterar o desconto com ordem de pagamento pendente." : "(nenhum erro)");
    }
}

// The outer spaces and the line break go and the space inside stays: "  sem cebola \n" becomes
// "sem cebola". A note of blanks alone ends up empty and replaces the earlier one.
TEST_F(PdvControllerOperacoesTest, TheSaleNoteIsTrimmedAndBlankClearsIt) {
    controller->load(EnumTipoVenda::negociacao);
    controller->adicionarObservacaoVenda("  sem cebola \n");
    EXPECT_EQ(controller->venda()->observacao(), "sem cebola");
    controller->adicionarObservacaoVenda(" \t ");
    EXPECT_EQ(controller->venda()->observacao(), "");
}

TEST_F(PdvControllerOperacoesTest, TheCustomerMenuOffersItsEntriesByKindOfSale) {
    // A register opening with no closing date. The customer menu is tried with the register open,
    // because other counter operations are refused while it is closed.
    db()->execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, id_dispositivo, data_abertura) "
                  "VALUES ('fc1', 'd1', '2026-01-02T08:00:00.000')");
    controller->load(EnumTipoVenda::negociacao);
    // The customer has a name but an empty id, so there is no record to open. The entry is still
    // listed, but disabled.
    controller->venda()->setCliente(std::make_shared<VendaClienteStore>("", "", "", "", "Ana", "", nullptr, "", ""));
    telas->escolhaMenu.reset();
    ASSERT_EQ(erro(controller->clienteOptionMenu(QPoint())), "(nenhum erro)");
    EXPECT_EQ(telas->menus.last(), (QStringList{"Buscar", "Abrir cadastro (desabilitado)", "Limpar (vermelho)"}));

    // Gives the counter a number of earlier sales for this customer, so the check below can show
    // that clearing the customer clears it too.
    controller->setQtdVendasCliente(3);
    // Position 2 is "Limpar", counting the disabled entry before it. In a delivery, where "Abrir
    // cadastro" is missing, the same action would be at 1.
    telas->escolhaMenu = 2;
    ASSERT_EQ(erro(controller->clienteOptionMenu(QPoint())), "(nenhum erro)");
    EXPECT_FALSE(controller->venda()->cliente());
    EXPECT_FALSE(controller->qtdVendasCliente().has_value());

    controller->load(EnumTipoVenda::delivery);
    controller->venda()->setCliente(std::make_shared<VendaClienteStore>("", "", "", "", "Ana", "", nullptr, "", ""));
    telas->escolhaMenu.reset();
    ASSERT_EQ(erro(controller->clienteOptionMenu(QPoint())), "(nenhum erro)");
    EXPECT_EQ(telas->menus.last(), (QStringList{"Buscar", "Limpar (vermelho)"}));
}

// "Abrir cadastro" hands the form the stored record and then takes the sale's customer from what
// is stored after it: an edit shows with the address the sale had chosen, a deleted customer
// leaves an empty one.
TEST_F(PdvControllerOperacoesTest, TheCustomerIsReadAgainAfterItsFormCloses) {
    // The customer record has to be read from the database, so the controller is built again with
    // a customer service.
    PdvController::ServicosAdicionais a = adicionais();
    a.clienteService = std::make_shared<ClienteService>();
    controller = std::make_unique<PdvController>(servicos(telas), a);
    db()->execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, id_dispositivo, data_abertura) "
                  "VALUES ('fc1', 'd1', '2026-01-02T08:00:00.000')");
    VendaBancoFixture::inserir(*db(), "cliente", {{"id_cliente", "c1"}, {"nome", "Ana"}});
    // Two addresses, of which e1 is the main one. The sale chooses e2, so finding "Rua e2"
    // afterwards shows that its own choice was kept and not replaced by the main address.
    for (const char* id : {"e1", "e2"})
        VendaBancoFixture::inserir(*db(), "cliente_endereco",
                                   {{"id_cliente_endereco", id}, {"id_cliente", "c1"}, {"id_cidade", "sp"},
                                    {"nome", QString("Endereço ") + id}, {"logradouro", QString("Rua ") + id},
                                    {"principal", QString(id) == "e1" ? 1 : 0}});
    struct Caso {
        const char* nome;
        // Runs while the form is open, in place of what the operator would save there.
        const char* mudanca;
        QString nomeCliente;
        QString idCliente;
        QString logradouro;
    };
    // The order matters: the second case deletes the customer, and both cases begin by reading
    // that record.
    const QList<Caso> casos{
        {"edited", "UPDATE cliente SET nome = 'Ana Maria' WHERE id_cliente = 'c1'", "Ana Maria", "c1", "Rua e2"},
        {"deleted", "UPDATE cliente SET data_hora_deletado = '2026-01-02T09:00:00.000' WHERE id_cliente = 'c1'", "", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        controller->load(EnumTipoVenda::negociacao);
        const std::optional<ClienteDto> cadastro = ClienteService().getById("c1");
        ASSERT_TRUE(cadastro);
        controller->venda()->setCliente(VendaClienteStoreFactory::fromClienteDto(*cadastro, "e2"));
        // Holds the id of the record handed to the form. It stays empty if the form was not opened
        // or got no stored record.
        QString recebido;
        // The form gives no answer back, so the new name can reach the sale only by reading the
        // database again.
        telas->responder = [this, &c, &recebido](const QString& rota, const QVariantMap& argumentos) {
            if (rota == "/cliente/atualizar") {
                const auto registro = argumentos.value("cliente").value<ClienteDto>();
                recebido = registro.base ? registro.base->id : QString();
                db()->execute(c.mudanca);
            }
            return std::optional<QVariant>();
        };
        // Position 1 is "Abrir cadastro", which is enabled here because the customer has an id.
        telas->escolhaMenu = 1;
        ASSERT_EQ(erro(controller->clienteOptionMenu(QPoint())), "(nenhum erro)");
        EXPECT_EQ(telas->rotas.last(), "abrir /cliente/atualizar");
        EXPECT_EQ(recebido, "c1");
        const std::shared_ptr<VendaClienteStore> cliente = controller->venda()->cliente();
        // Deleting the record leaves a customer object with empty fields, not a null pointer, so
        // the checks below apply to both cases.
        ASSERT_TRUE(cliente);
        EXPECT_EQ(cliente->nome(), c.nomeCliente);
        EXPECT_EQ(cliente->idCliente, c.idCliente);
        EXPECT_EQ(cliente->endereco() ? cliente->endereco()->logradouro() : QString(), c.logradouro);
        // The callback refers to variables of this pass of the loop. It has to be dropped before
        // they go out of scope.
        telas->responder = nullptr;
    }
}

// Checks the conditions in turn: an open register, a chosen customer and a sale that is not a
// delivery. A closed register or a delivery raises an error, while a missing customer just gives
// false.
TEST_F(PdvControllerOperacoesTest, TheCustomersOrdersInstalmentsAndReturnsNeedTheRegisterAndACounterSale) {
    controller->load(EnumTipoVenda::negociacao);
    const std::string fechado = "Não é possível realizar esta operação com o caixa fechado.";
    // Does the work of erro() for tasks that return a bool. The bool is thrown away, so this
    // helper tells only whether an error came out.
    const auto falhaBool = [](QCoro::Task<bool> tarefa) {
        try {
            ScreenTest::await(std::move(tarefa));
        } catch (const AppException& e) {
            return e.message().toStdString();
        }
        return std::string("(nenhum erro)");
    };
    EXPECT_EQ(falhaBool(controller->ultimasNegociacoesOptionMenu()), fechado);
    // The call before may have shown an overlay of its own; only the one for the instalments
    // should be compared.
    telas->carregamentos.clear();
    EXPECT_EQ(falhaBool(controller->recebimentosOptionMenu()), fechado);
    EXPECT_EQ(telas->carregamentos, QStringList{"Buscando recebimentos..."}) << "the register is checked under the overlay";
    EXPECT_EQ(erro(controller->devolucaoOptionMenu()), fechado);
    EXPECT_EQ(erro(controller->cpfCnpjNotaOptionMenu()), fechado);
    EXPECT_EQ(erro(controller->numeroAtendimentoOptionMenu()), fechado);
    EXPECT_TRUE(telas->rotas.isEmpty());

    // With the register open the first condition is met, so what follows can fail only for the
    // customer or the kind of sale.
    db()->execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, id_dispositivo, data_abertura) "
                  "VALUES ('fc1', 'd1', '2026-01-02T08:00:00.000')");
    // No customer chosen: nothing opens.
    EXPECT_FALSE(ScreenTest::await(controller->ultimasNegociacoesOptionMenu()));
    EXPECT_FALSE(ScreenTest::await(controller->recebimentosOptionMenu()));
    EXPECT_TRUE(telas->rotas.isEmpty());

    controller->load(EnumTipoVenda::delivery);
    EXPECT_EQ(falhaBool(controller->recebimentosOptionMenu()), "Módulo inacessível quando a Negociação for um Delivery.");
    EXPECT_EQ(erro(controller->devolucaoOptionMenu()), "Módulo inacessível quando a Negociação for um Delivery.");
}

// What a page answers decides what happens to the sale. No answer leaves it alone, while an empty
// list is a real answer and is applied.
TEST_F(PdvControllerOperacoesTest, WhatTheMenusPagesAnswerGoesIntoTheSale) {
    db()->execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, id_dispositivo, data_abertura) "
                  "VALUES ('fc1', 'd1', '2026-01-02T08:00:00.000')");
    controller->load(EnumTipoVenda::negociacao);
    controller->venda()->setCliente(std::make_shared<VendaClienteStore>("c1", "", "", "", "Ana", "", nullptr, "", ""));
    // The customer's last order: its line joins the sale under a new id.
    auto pedido = std::make_shared<VendaStore>();
    // An old line with a recognisable id. Keeping that id in the new sale would make two sales
    // share one line.
    pedido->setItens({linhaDeVenda("item-antigo", "p1", "Arroz", 2, 10)});
    QVariantMap argumentos;
    // Keeps the arguments of the last page opened, so they can be checked after the call, and
    // chooses its answer by route.
    telas->responder = [&](const QString& rota, const QVariantMap& a) -> std::optional<QVariant> {
        argumentos = a;
        if (rota == "/pdv/buscar/pedidos_cliente") return QVariant::fromValue(pedido);
        if (rota == "/recebimento_pagamento/") return QVariant::fromValue(RecebimentoPagamentoStores{});
        return std::nullopt;
    };
    EXPECT_TRUE(ScreenTest::await(controller->ultimasNegociacoesOptionMenu()));
    EXPECT_EQ(argumentos.value("idCliente").toString(), "c1");
    ASSERT_EQ(controller->venda()->itens().size(), 1);
    EXPECT_EQ(controller->venda()->itens().first()->descricao(), "Arroz");
    EXPECT_NE(controller->venda()->itens().first()->base().id, "item-antigo");
    // The instalments page answered (an empty choice is a choice).
    EXPECT_TRUE(ScreenTest::await(controller->recebimentosOptionMenu()));
    EXPECT_TRUE(argumentos.value("venda").canConvert<VendaDto>());

    // The returns page works on copies: what it changes reaches the sale only through its answer.
    VendaItemDevolvidoStore::Campos campoDevolvido;
    campoDevolvido.base = BaseStoreFields(QStringLiteral("dev1"));
    // The pointer is kept to tell the sale's own object from the copies handed to the page.
    auto devolvido = std::make_shared<VendaItemDevolvidoStore>(campoDevolvido);
    controller->venda()->setItensDevolvidos({devolvido});
    // Looks at what the page receives and then closes without an answer. The list must hold one
    // item, and it must be a different object from the one in the sale.
    telas->responder = [&](const QString&, const QVariantMap& a) -> std::optional<QVariant> {
        const auto copias = a.value("itens").value<VendaItemDevolvidoStores>();
        EXPECT_EQ(copias.size(), 1);
        EXPECT_NE(copias.value(0), devolvido);
        return std::nullopt;
    };
    ScreenTest::await(controller->devolucaoOptionMenu());
    // Same object, same list: closing the page without an answer changed nothing.
    EXPECT_EQ(controller->venda()->itensDevolvidos(), VendaItemDevolvidoStores{devolvido});
    // The page now answers with an empty list, meaning the operator took all the returns out, and
    // the sale has to follow.
    telas->responder = [&](const QString&, const QVariantMap&) -> std::optional<QVariant> {
        return QVariant::fromValue(VendaItemDevolvidoStores{});
    };
    ScreenTest::await(controller->devolucaoOptionMenu());
    EXPECT_TRUE(controller->venda()->itensDevolvidos().isEmpty());
}

// Saving a settings page must not undo a number that sales moved on in the meantime. The page
// holds a copy from before the change and hands it back through the callback.
TEST_F(PdvControllerOperacoesTest, TheAttendanceNumberPageSavesThroughTheCounterAndCloses) {
    db()->execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, id_dispositivo, data_abertura) "
                  "VALUES ('fc1', 'd1', '2026-01-02T08:00:00.000')");
    // One service is used by both the controller and the test, so reading it after saving shows
    // what the controller stored.
    auto comprovantes = std::make_shared<ConfigComprovantesService>(std::make_shared<ConfigComprovantesRepositoryLocal>());
    PdvController::ServicosAdicionais a = adicionais();
    a.configComprovantesService = comprovantes;
    controller = std::make_unique<PdvController>(servicos(telas), a);
    controller->load(EnumTipoVenda::negociacao);
    db()->execute("UPDATE config_comprovantes SET proximo_numero_atendimento = 7");
    // Plays the page: it copies the settings, switches the number on, lets the stored number go
    // from 7 to 8 and only then saves the copy. The copy did not touch the number, so 8 has to
    // survive.
    telas->responder = [this, comprovantes](const QString&, const QVariantMap& argumentos) -> std::optional<QVariant> {
        ConfigComprovantesDto editado = *comprovantes->get();
        editado.habilitadoNumeroAtendimento = true;
        // A sale stored while the page was open raised the number the page read.
        db()->execute("UPDATE config_comprovantes SET proximo_numero_atendimento = 8");
        // The type asked for must match the stored function exactly. Otherwise the variant gives
        // back an empty function, and calling it throws.
        argumentos.value("onSaved").value<std::function<void(const ConfigComprovantesDto&, bool)>>()(editado, false);
        return std::nullopt;
    };
    ScreenTest::await(controller->numeroAtendimentoOptionMenu());
    // The "fechar" comes from saving, not from the page's answer, so it follows the "abrir" in the
    // log.
    EXPECT_EQ(telas->rotas, (QStringList{"abrir /configuracoes/config_comprovantes/config_numero_atendimento", "fechar"}));
    EXPECT_TRUE(controller->configComprovantes().habilitadoNumeroAtendimento);
    EXPECT_TRUE(comprovantes->get()->habilitadoNumeroAtendimento) << "stored";
    EXPECT_EQ(comprovantes->get()->proximoNumeroAtendimento, 8) << "the number untouched on the page stays as sales left it";
    // The controller's own copy has to follow the stored number too, not only the switch.
    EXPECT_EQ(controller->configComprovantes().proximoNumeroAtendimento, 8);
}

// Goes through the conditions first (bill not closing, sale saved, right granted), then through
// the two endings: the sale is still stored or it is gone.
TEST_F(PdvControllerOperacoesTest, MovingItemsNeedsASavedOpenTableAndTheRightAndFollowsWhatIsLeft) {
    auto venda = mesaSalva(true);
    EXPECT_EQ(erro(controller->transferirProdutosOptionMenu()),
              "Operação não permitida enquanto o atendimento estiver em fechamento.");
    controller->load(EnumTipoVenda::atendimento);
    EXPECT_EQ(erro(controller->transferirProdutosOptionMenu()), "Para transferir produtos, o atendimento deve estar salvo.");

    // This row together with the cashier role below makes moving items ask for an authorisation.
    // It is added only after the first two refusals, which do not depend on it.
    db()->execute("INSERT INTO permissoes_operadores (id_permissoes_operadores, validar_transferencia_itens_atendimento) "
                  "VALUES ('p1', 1)");
    app.setPermissoesService(std::make_shared<PermissoesService>(std::make_shared<PermissoesRepositoryLocal>()));
    OperadorDto garcom;
    garcom.base = BaseDtoFields();
    garcom.funcao = EnumFuncaoOperador::caixa;
    app.setOperador(garcom);
    venda = mesaSalva();
    // Refused authorisation: no dialog.
    telas->permissoes = {false};
    ASSERT_EQ(erro(controller->transferirProdutosOptionMenu()), "(nenhum erro)");
    EXPECT_EQ(telas->pedidos.last().toStdString(),
              "permissão: Usuário sem permissão para realizar a transferência de produtos entre mesas.");
    // The dialog logs a "transferir" route, so an empty log shows it did not open.
    EXPECT_TRUE(telas->rotas.isEmpty());
    // Granted, items moved, the sale still there: read again into a new store.
    telas->permissoes = {true};
    ASSERT_EQ(erro(controller->transferirProdutosOptionMenu()), "(nenhum erro)");
    EXPECT_EQ(telas->rotas, QStringList{"transferir v1"});
    // A different object with the same id: the sale was read again from the database, since the
    // items moved may have changed it there.
    EXPECT_NE(controller->venda(), venda);
    EXPECT_EQ(controller->venda()->base().id, "v1");
    // Every item moved: the sale is gone and the counter goes back to the grid without asking.
    db()->execute("DELETE FROM venda_atendimento");
    // Does what moving the last item would do, since the scripted dialog moves nothing itself.
    db()->execute("DELETE FROM venda");
    telas->rotas.clear();
    telas->permissoes = {true};
    ASSERT_EQ(erro(controller->transferirProdutosOptionMenu()), "(nenhum erro)");
    // The dialog comes first and the return after it. With no stored sale left to read, the
    // counter cannot stay on this table.
    EXPECT_EQ(telas->rotas, (QStringList{"transferir v1", "voltar /mesas_comandas/"}));
}

}  // namespace pdv_controller_operacoes_test

namespace pdv_controller_operacoes_test {

// Cashier and manager have to get an authorisation, while an administrator goes straight in. A
// refusal opens nothing and raises no error.
TEST_F(PdvControllerOperacoesTest, TheFiscalSettingsOpenForACashierOnlyWithAnAuthorisation) {
    OperadorDto operador;
    operador.base = BaseDtoFields();
    const QString pedido = "permissão: É necessária permissão para alterar as configurações de nota fiscal.";
    struct Caso {
        EnumFuncaoOperador funcao;
        QList<bool> permissoes;
        QStringList pedidos;
        QStringList rotas;
    };
    // The administrator's permissoes list is empty, which would refuse a request. The page opens
    // all the same, and pedidos is expected empty, so nothing was asked.
    const QList<Caso> casos{
        {EnumFuncaoOperador::caixa, {false}, {pedido}, {}},
        {EnumFuncaoOperador::caixa, {true}, {pedido}, {"abrir /nfe_config/"}},
        {EnumFuncaoOperador::gerente, {false}, {pedido}, {}},
        {EnumFuncaoOperador::admin, {}, {}, {"abrir /nfe_config/"}},
    };
    for (const Caso& caso : casos) {
        // The trace shows only the number of the role. Both cashier cases print the same one, and
        // the log of routes tells them apart.
        SCOPED_TRACE(static_cast<int>(caso.funcao));
        operador.funcao = caso.funcao;
        // The operator must be set again after the role changes and before the menu call.
        app.setOperador(operador);
        telas->pedidos.clear();
        telas->rotas.clear();
        telas->permissoes = caso.permissoes;
        ScreenTest::await(controller->configuracoesNfceOptionMenu());
        EXPECT_EQ(telas->pedidos, caso.pedidos);
        EXPECT_EQ(telas->rotas, caso.rotas);
    }
}

}  // namespace pdv_controller_operacoes_test

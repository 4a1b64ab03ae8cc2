/*
 * Runs the counter's customer, delivery, driver, table and renaming actions on a real controller
 * over a test database, with scripted answers in place of the pages. A test loads a kind of sale,
 * sets what the next page will answer, and hands the action's task to erro, which waits for it and
 * turns a refusal into text to compare. The checks then read the sale and the log of pages opened.
 * Answers and log both last from one call to the next, so a test empties an answer to stand for a
 * closed page and clears the log before looking for new entries.
 */
#include <gtest/gtest.h>

#include "app/modules/conta_pagar_receber/stores/recebimento_pagamento_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store_factory.h"
#include "app/modules/pdv/testdata/pdv_controller_banco_fixture.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/stores/venda_atendimento_store.h"
#include "app/modules/pdv/testdata/pdv_dialogos_sem_respostas.h"
#include "testing/flow_testing.h"

namespace pdv_controller_cliente_test {

// The pages the customer, delivery and tab actions open, as a test answers them.
class PaginasRoteirizadas : public PdvDialogosSemRespostas {
public:
    // One entry per page opened, in order, with the arguments that matter written into the text.
    // An empty list therefore proves that nothing was asked.
    QStringList pedidos;
    // Here and in the answers below, an empty value stands for a page closed without a choice.
    std::optional<ClienteDto> cliente;
    std::shared_ptr<VendaClienteStore> clienteDeliveryEscolhido;
    std::optional<TaxaDeliveryDto> taxa;
    std::optional<EntregadorConfigDto> entregador;
    std::optional<MesaEscolhida> mesa;
    QString identificador;


    QCoro::Task<std::optional<ClienteDto>> buscarCliente() override {
        pedidos << "buscar cliente";
        co_return std::optional<ClienteDto>(cliente);  // a copy: the answer is moved out
    }
    QCoro::Task<std::shared_ptr<VendaClienteStore>> clienteDelivery(std::shared_ptr<VendaClienteStore> atual,
                                                                    QList<CampoRequerido> campos,
                                                                    bool modoNotaFiscal) override {
        QString pedido = QStringLiteral("painel delivery");
        // Each required field adds its own words, so a pane asking only for the address logs
        // "painel delivery com endereço" and one asking for nothing logs "painel delivery".
        for (CampoRequerido campo : campos)
            pedido += campo == CampoRequerido::endereco ? " com endereço" : campo == CampoRequerido::cpfCnpj ? " com CPF/CNPJ" : " com telefone";
        // The last suffix appears only when a customer was passed in, which tells an edit from a
        // first choice.
        pedidos << pedido + (modoNotaFiscal ? " da nota" : "") + (atual ? " do cliente" : "");
        co_return std::shared_ptr<VendaClienteStore>(clienteDeliveryEscolhido);
    }
    QCoro::Task<std::optional<TaxaDeliveryDto>> buscarTaxaDelivery() override {
        pedidos << "taxa";
        co_return std::optional<TaxaDeliveryDto>(taxa);
    }
    QCoro::Task<std::optional<EntregadorConfigDto>> buscarEntregador(std::optional<bool> rovix) override {
        // Keeps the three states apart: "nenhum" for no service, "sim" and "não" for the setting.
        pedidos << QString("buscar entregador rovix=%1").arg(rovix ? (*rovix ? "sim" : "não") : "nenhum");
        co_return std::optional<EntregadorConfigDto>(entregador);
    }
    // The last argument is left unnamed and out of the log, so these entries say nothing about it.
    QCoro::Task<std::optional<EntregadorConfigDto>> editarEntregador(std::optional<EntregadorConfigDto> atual,
                                                                     bool podeDeletar, std::optional<bool>) override {
        pedidos << QString("editar entregador %1%2").arg(atual ? atual->nome : "(nenhum)", podeDeletar ? " podendo excluir" : "");
        co_return std::optional<EntregadorConfigDto>(entregador);
    }
    QCoro::Task<std::optional<MesaEscolhida>> localizacaoComanda() override {
        pedidos << "localização";
        co_return std::optional<MesaEscolhida>(mesa);
    }
    QCoro::Task<QString> atendimentoAvulso(QString atual) override {
        pedidos << "avulso " + atual;
        co_return QString(identificador);
    }
};

ClienteDto clienteRegistrado(const QString& id, const QString& nome) {
    ClienteDto c;
    // The base must be filled, because selecionarCliente takes the id from it to decide whether
    // the customer changed.
    c.base = BaseDtoFields{id, QDateTime(QDate(2026, 1, 1), QTime(8, 0)), {}, {}};
    c.nome = nome;
    c.cpf = "12345678909";
    return c;
}

class PdvControllerClienteTest : public PdvControllerBancoTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, since the controller is built from the services it
        // supplies.
        PdvControllerBancoTest::SetUp();
        controller = std::make_unique<PdvController>(servicos(paginas), adicionais());
    }

    // Waits for the task to end and returns the refusal's message, or a fixed text when there was
    // none. Only AppException is caught: any other exception escapes and fails the test.
    std::string erro(QCoro::Task<> tarefa) {
        try {
            ScreenTest::await(std::move(tarefa));
        } catch (const AppException& e) {
            return e.message().toStdString();
        }
        return "(nenhum erro)";
    }

    // The controller is given this same object, so an answer changed in the middle of a test is
    // what the next page returns.
    std::shared_ptr<PaginasRoteirizadas> paginas = std::make_shared<PaginasRoteirizadas>();
};

TEST_F(PdvControllerClienteTest, ReceiptsStayWithTheSameCustomerAndTheTypedDocumentGoes) {
    controller->load(EnumTipoVenda::negociacao);
    // An empty receipt is enough, as the test looks only at how many there are.
    const auto recebimento = std::make_shared<RecebimentoPagamentoStore>();
    paginas->cliente = clienteRegistrado("a", "Ana");
    ASSERT_EQ(erro(controller->selecionarCliente()), "(nenhum erro)");
    // Added after Ana is first chosen, because going from no customer to one would have cleared
    // it.
    controller->venda()->setRecebimentos({recebimento});
    controller->venda()->setCpfCnpjNotaFiscal("98765432100");

    // The same customer again: the receipts stay, the typed document goes.
    ASSERT_EQ(erro(controller->selecionarCliente()), "(nenhum erro)");
    EXPECT_EQ(controller->venda()->recebimentos().size(), 1);
    EXPECT_EQ(controller->venda()->cpfCnpjNotaFiscal(), "");
    EXPECT_EQ(controller->venda()->cliente()->nome(), "Ana");

    // Closing the search changes nothing.
    paginas->cliente.reset();
    // A marker value: a new count would overwrite it, so finding 7 afterwards shows that closing
    // the search ran no query.
    controller->setQtdVendasCliente(7);
    ASSERT_EQ(erro(controller->selecionarCliente()), "(nenhum erro)");
    EXPECT_EQ(controller->venda()->cliente()->nome(), "Ana");
    EXPECT_EQ(controller->qtdVendasCliente(), 7);

    // Bruno has two finished sales, counted once he is chosen.
    VendaBancoFixture::inserir(*db(), "cliente", {{"id_cliente", "b"}, {"nome", "Bruno"}});
    for (const char* id : {"v1", "v2"})
        VendaBancoFixture::inserir(*db(), "venda", {{"id_venda", id}, {"id_cliente", "b"}, {"valor_total_liquido", 10},
                                                    {"data_hora_finalizada", "2026-01-01T12:00:00.000"}});
    paginas->cliente = clienteRegistrado("b", "Bruno");
    ASSERT_EQ(erro(controller->selecionarCliente()), "(nenhum erro)");
    // The id went from "a" to "b", so the receipt that survived Ana's second choice is dropped
    // now.
    EXPECT_TRUE(controller->venda()->recebimentos().isEmpty());
    EXPECT_EQ(controller->qtdVendasCliente(), 2);
    EXPECT_EQ(controller->venda()->cliente()->idCliente, "b");
    // Ana twice, the closed search once and Bruno once.
    EXPECT_EQ(paginas->pedidos.count("buscar cliente"), 4);
}

TEST_F(PdvControllerClienteTest, ADeliveryChoosesItsCustomerInThePaneWithTheAddressOnlyWhenDeliveredThere) {
    struct Caso {
        EnumDeliveryTipoEntrega tipo;
        QString pedido;
    };
    for (const Caso& caso : {Caso{EnumDeliveryTipoEntrega::entregaNoEndereco, "painel delivery com endereço"},
                             Caso{EnumDeliveryTipoEntrega::retiradaNoLocal, "painel delivery"}}) {
        // Each case starts from a new sale with no customer, which is why the expected text lacks
        // " do cliente".
        controller->load(EnumTipoVenda::delivery);
        controller->venda()->delivery()->setTipoEntrega(caso.tipo);
        paginas->pedidos.clear();
        // The first case leaves Carla as the answer. Without this reset the second case would
        // choose her on its first call, and the check for no customer would fail.
        paginas->clienteDeliveryEscolhido.reset();
        ASSERT_EQ(erro(controller->selecionarCliente()), "(nenhum erro)");
        EXPECT_EQ(paginas->pedidos, QStringList{caso.pedido});
        EXPECT_FALSE(controller->venda()->cliente());
        paginas->clienteDeliveryEscolhido =
            std::make_shared<VendaClienteStore>("", "", "", "", "Carla", "", nullptr, "11999998888", "");
        ASSERT_EQ(erro(controller->selecionarCliente()), "(nenhum erro)");
        // Compares pointers: a delivery keeps the very store the pane returned, where the plain
        // search builds a new one from a record.
        EXPECT_EQ(controller->venda()->cliente(), paginas->clienteDeliveryEscolhido);
    }
}

TEST_F(PdvControllerClienteTest, AFreeDeliveryCouponKeepsTheDiscountEqualToTheFee) {
    // One item at 90 and, below, a fee of 10 make a total of 100, so the percentage expected
    // equals the fee.
    const auto venda90 = [this] {
        controller->load(EnumTipoVenda::delivery);
        controller->venda()->setItens({VendaItemStoreFactory::novo(ProdutoDto::novo(), controller->venda()->base().id, 1)});
        controller->venda()->itens().first()->setValorUnitario(90);
    };
    paginas->taxa = TaxaDeliveryDto{};
    paginas->taxa->nome = "Centro";
    paginas->taxa->valor = 10;
    struct Caso {
        const char* nome;
        QString cupom;
        std::optional<EnumAplicacaoCupom> aplicacao;
        double aplicado;
        double desconto;
    };
    // The first case meets all three conditions, and each of the others breaks at least one: no
    // coupon id, another kind, or nothing applied. The 5 already applied in the first case does
    // not limit the result, which comes from the fee: 10 of 100.
    for (const Caso& caso : {Caso{"free delivery", "c1", EnumAplicacaoCupom::entregaGratis, 5, 10},
                             Caso{"no coupon", "", std::nullopt, 0, 0},
                             Caso{"a coupon of another kind", "c1", EnumAplicacaoCupom::descontoPedido, 5, 0},
                             Caso{"free delivery not applied", "c1", EnumAplicacaoCupom::entregaGratis, 0, 0}}) {
        SCOPED_TRACE(caso.nome);
        // A new sale for each case, so a discount set by one cannot pass for the result of the
        // next.
        venda90();
        auto delivery = controller->venda()->delivery();
        delivery->idConfigCupomDesconto = caso.cupom;
        delivery->tipoAplicacaoCupom = caso.aplicacao;
        delivery->valorDescontoAplicadoCupom = caso.aplicado;
        ASSERT_EQ(erro(controller->selecionarTaxaDelivery()), "(nenhum erro)");
        // The fee is taken in every case; only the discount depends on the coupon.
        EXPECT_DOUBLE_EQ(delivery->taxaEntrega()->valor(), 10);
        EXPECT_DOUBLE_EQ(controller->venda()->descontoPercentual(), caso.desconto);
    }
    // The scripted fee is still there, so the refusal comes from the kind of sale and not from a
    // missing answer.
    controller->load(EnumTipoVenda::negociacao);
    EXPECT_EQ(erro(controller->selecionarTaxaDelivery()), "\"Taxa de entrega\" está disponível apenas para delivery.");
}

TEST_F(PdvControllerClienteTest, ACancelledDriverEditKeepsTheDriverTheSaleHad) {
    controller->load(EnumTipoVenda::delivery);
    EntregadorConfigDto joao;
    joao.base = BaseDtoFields{"e1", {}, {}, {}};
    joao.nome = "João";
    paginas->entregador = joao;
    ASSERT_EQ(erro(controller->selecionarEntregador()), "(nenhum erro)");
    // Kept to compare by pointer after the cancelled edit: the same store must be there, not
    // merely one with the same name.
    const auto escolhido = controller->venda()->entregador();
    ASSERT_TRUE(escolhido);
    EXPECT_EQ(escolhido->nome(), "João");

    // The earlier choice left João as the answer, and both driver pages share it, so it is emptied
    // to stand for a cancelled edit.
    paginas->entregador.reset();
    ASSERT_EQ(erro(controller->alterarEntregador()), "(nenhum erro)");
    EXPECT_EQ(controller->venda()->entregador(), escolhido);
    EntregadorConfigDto renomeado = joao;
    renomeado.nome = "João Silva";
    paginas->entregador = renomeado;
    ASSERT_EQ(erro(controller->alterarEntregador()), "(nenhum erro)");
    EXPECT_EQ(controller->venda()->entregador()->nome(), "João Silva");
    // Both edits open on João: the first was cancelled, so the second starts from the driver that
    // was kept. Neither entry offers deletion, and "não" shows that the service exists with its
    // setting off.
    EXPECT_EQ(paginas->pedidos, (QStringList{"buscar entregador rovix=não", "editar entregador João",
                                             "editar entregador João"}));

    controller->load(EnumTipoVenda::negociacao);
    EXPECT_EQ(erro(controller->selecionarEntregador()), "\"Entregador\" está disponível apenas para delivery.");
    // Each action carries its own check of the kind of sale, so both are tried.
    EXPECT_EQ(erro(controller->alterarEntregador()), "\"Entregador\" está disponível apenas para delivery.");
}

TEST_F(PdvControllerClienteTest, ATabAsksForItsTableOnlyWhenTheSettingsAskAndNoneIsSet) {
    // Any existing settings row is removed, leaving the one inserted below as the only one to be
    // read.
    db()->execute("DELETE FROM config_mesas_comandas");
    db()->execute("INSERT INTO config_mesas_comandas (id_config_mesas_comandas, tipo_atendimento, pedir_localizacao) "
                  "VALUES ('m', ?, ?)",
                  {1, 1});
    // Loads a new tab sale every time, so a location stored by an earlier step does not carry
    // over.
    const auto atendimento = [this](const QString& localizacao) {
        controller->load(EnumTipoVenda::atendimento);
        controller->venda()->setAtendimento(std::make_shared<VendaAtendimentoStore>(
            BaseStoreFields("at1"), controller->venda()->base().id, "", "c1", "7", false, localizacao, 1));
    };
    atendimento("");
    paginas->mesa = IPdvDialogos::MesaEscolhida{12};
    ASSERT_EQ(erro(controller->solicitarLocalizacaoComanda()), "(nenhum erro)");
    // The table's number 12 is stored as the text "12".
    EXPECT_EQ(controller->venda()->atendimento()->localizacao(), "12");

    // A location already set asks nothing; a page left without a table refuses.
    paginas->pedidos.clear();
    ASSERT_EQ(erro(controller->solicitarLocalizacaoComanda()), "(nenhum erro)");
    EXPECT_TRUE(paginas->pedidos.isEmpty());
    // The location is emptied again because a filled one would return before the page and never
    // reach the refusal.
    atendimento("");
    paginas->mesa.reset();
    EXPECT_EQ(erro(controller->solicitarLocalizacaoComanda()), "Mesa não selecionada.");

    // Tables configured instead of tabs: nothing asked.
    db()->execute("UPDATE config_mesas_comandas SET tipo_atendimento = 0");
    atendimento("");
    paginas->pedidos.clear();
    // The table answer is still empty here, so had the page been opened this call would have
    // failed with "Mesa não selecionada."
    ASSERT_EQ(erro(controller->solicitarLocalizacaoComanda()), "(nenhum erro)");
    EXPECT_TRUE(paginas->pedidos.isEmpty());
}

TEST_F(PdvControllerClienteTest, APastOrdersItemsJoinTheSaleUnderNewIds) {
    controller->load(EnumTipoVenda::negociacao);
    auto pedido = std::make_shared<VendaStore>();
    auto item = VendaItemStoreFactory::novo(ProdutoDto::novo(), pedido->base().id, 2);
    // Read before the call, since the past order passed in is itself given new ids.
    const QString idAntigo = item->base().id;
    pedido->setItens({item});
    controller->preencherComPedidoCliente(*pedido);
    ASSERT_EQ(controller->venda()->itens().size(), 1);
    EXPECT_NE(controller->venda()->itens().first()->base().id, idAntigo);
    // The item was created under the past order's id and must now point to the current sale.
    EXPECT_EQ(controller->venda()->itens().first()->idVenda, controller->venda()->base().id);
    EXPECT_EQ(controller->pageViewItemActive(), 1);
}

TEST_F(PdvControllerClienteTest, RenamingAWalkInServiceChecksOnlyANewNameAndRefusesOneInUse) {
    VendaBancoFixture::inserir(*db(), "venda", {{"id_venda", "outra"}});
    // Another service, on another sale, already holds "#Varanda", the name the steps below run
    // into.
    VendaBancoFixture::inserir(*db(), "venda_atendimento",
                               {{"id_venda_atendimento", "a9"}, {"id_venda", "outra"}, {"identificador", "#Varanda"}});
    controller->load(EnumTipoVenda::atendimento);
    controller->venda()->setAtendimento(std::make_shared<VendaAtendimentoStore>(
        BaseStoreFields("at1"), controller->venda()->base().id, "", "", "#Balcão", false, "", 1));
    const auto identificador = [this] { return controller->venda()->atendimento()->identificador(); };

    // Differs from the stored "#Varanda" by its small letter and trailing space and is still
    // refused, so the lookup ignores both. The message quotes the name as typed.
    paginas->identificador = "#varanda ";
    EXPECT_EQ(erro(controller->editarIdentificadorComanda("#Balcão")),
              "Identificador \"#varanda \" já está sendo utilizado.");
    EXPECT_EQ(identificador(), "#Balcão");
    // The dialog opens with the name held by the sale, not with the title passed in.
    EXPECT_EQ(paginas->pedidos.last(), "avulso #Balcão");

    // Cancelled: nothing; the title shown is not checked again; a free name is taken.
    paginas->identificador = "";
    EXPECT_EQ(erro(controller->editarIdentificadorComanda("#Balcão")), "(nenhum erro)");
    EXPECT_EQ(identificador(), "#Balcão");
    paginas->identificador = "#Varanda";
    // This name is in use by the other service, yet it passes: the title given equals it, so no
    // lookup is made.
    EXPECT_EQ(erro(controller->editarIdentificadorComanda("#Varanda")), "(nenhum erro)");
    EXPECT_EQ(identificador(), "#Varanda");
    paginas->identificador = "#Janela";
    // The name now differs from the title, so it is looked up, found free and taken.
    EXPECT_EQ(erro(controller->editarIdentificadorComanda("#Varanda")), "(nenhum erro)");
    EXPECT_EQ(identificador(), "#Janela");

    // The centralised base active without its exchange: refused, never a crash.
    setBaseCentralizada(true);
    paginas->identificador = "#Porta";
    // "#Porta" differs from the title, so the lookup is attempted and its refusal reaches the
    // caller. The name stays "#Janela", as after any failed check.
    EXPECT_EQ(erro(controller->editarIdentificadorComanda("#Janela")),
              "A sincronização com a base centralizada não está disponível nesta versão do aplicativo.");
    EXPECT_EQ(identificador(), "#Janela");
}

}  // namespace pdv_controller_cliente_test

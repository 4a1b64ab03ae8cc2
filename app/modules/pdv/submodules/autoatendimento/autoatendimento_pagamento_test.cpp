#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include "app/modules/administrativo/config_autoatendimento/services/config_autoatendimento_service.h"
#include "app/modules/administrativo/config_conta_digital/services/conta_digital_config_service.h"
#include "app/modules/pdv/submodules/autoatendimento/pages/autoatendimento_erro_apos_pagamento_page.h"
#include "app/modules/pdv/submodules/autoatendimento/pages/autoatendimento_pagamento_page.h"
#include "app/modules/pdv/submodules/autoatendimento/pages/autoatendimento_pedido_realizado_page.h"
#include "app/modules/pdv/testdata/hub_do_servidor_de_teste.h"
#include "app/modules/pdv/testdata/janela_pagamento_de_teste.h"
#include "app/modules/pdv/testdata/pdv_finalizacao_fixture.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "testing/venda_de_teste.h"

namespace autoatendimento_pagamento_test {

// The kiosk's pages over the test's window, as the counter module builds them; an
// authorisation answers the scripted operator.
class TelasDoQuiosque : public PdvDialogosSemRespostas {
public:
    PdvController* controller = nullptr;
    // Empty means that the authorisation is refused. Once a test assigns an operator, later
    // requests are granted too, because the value is not consumed.
    std::optional<OperadorDto> autorizador;
    QStringList permissoes;
    QStringList rotas;

    // The order-done page is the fallback for a route that matches neither comparison, so a
    // further kiosk route needs its own branch here before a test can open it.
    QWidget* pagina(const QString& rota) {
        if (rota == PdvController::kRotaPagamentoAutoatendimento) return new AutoatendimentoPagamentoPage(*controller);
        if (rota == PdvController::kRotaErroAposPagamento) return new AutoatendimentoErroAposPagamentoPage(*controller);
        return new AutoatendimentoPedidoRealizadoPage(*controller);
    }
    // The route's arguments are ignored, as the pages are built from the controller alone. The
    // caller waits until the navigator delivers the route's result.
    QCoro::Task<std::optional<QVariant>> abrirRota(QString rota, QVariantMap) override {
        rotas << rota;
        co_return co_await Navigator::instance().push(pagina(rota), rota);
    }
    // Replacing keeps the number of stacked pages unchanged, which the error page test relies on
    // when it expects a count of 2.
    QCoro::Task<std::optional<QVariant>> substituirRota(QString rota, QVariantMap) override {
        rotas << rota;
        co_return co_await Navigator::instance().replace(pagina(rota), rota);
    }
    void fecharRotasAcima(QString rota) override { Navigator::instance().popUntil(rota); }
    QCoro::Task<std::optional<OperadorDto>> solicitarPermissao(const QString& mensagem, const QString&,
                                                               EnumTipoAutenticacao) override {
        // Recorded before the answer is given, so a refused request leaves its message behind as
        // well.
        permissoes << mensagem;
        co_return autorizador;
    }
};

// A kiosk sale of 50.00 on the real finishing (its NFC-e at the SEFAZ stand-in), the kiosk's
// POS app linked and charged through the payment hub's fake.
class AutoatendimentoPagamentoTest : public pdv_finalizacao_fixture::PdvControllerFinalizacaoTest {
protected:
    // The base fixture goes first because the rows below need its database. The kiosk's row points
    // at pos1, so the POS with that id has to be linked for the card to be chargeable.
    void SetUp() override {
        PdvControllerFinalizacaoTest::SetUp();
        vincularPosDeTeste(*db(), QStringLiteral("pos1"), QStringLiteral("Maquininha 1"));
        VendaBancoFixture::inserir(*db(), "config_autoatendimento",
                                   {{"id_config_autoatendimento", "k"}, {"habilitado", 1},
                                    {"id_config_pagamento_integrado_pos", "pos1"}});
        janela = std::make_unique<JanelaPagamentoDeTeste>();
        PdvController::Servicos s = servicos();
        s.dialogos = telas;
        PdvController::ServicosAdicionais a = adicionais();
        a.configAutoatendimentoService = std::make_shared<ConfigAutoatendimentoService>();
        a.contaDigitalConfigService = std::make_shared<ContaDigitalConfigService>();
        controller = std::make_unique<PdvController>(std::move(s), std::move(a), transacao());
        // The controller takes this object at construction and this object needs the controller to
        // build pages, so the pointer can be filled in only now, before the first route is opened.
        telas->controller = controller.get();
        controller->load(EnumTipoVenda::autoatendimento);
        // Two units at 25 make the 50.00 that the page's total, the hub's message and the note are
        // checked against.
        controller->venda()->setItens({linhaDeVenda(Uuid::v1(), QStringLiteral("p2"), QStringLiteral("Refrigerante"), 2, 25)});
        controller->iniciarAutoatendimento();
        dialogos->respostas = {true, true, true};  // the homologation notices
    }
    // Open dialogs are closed while the controller still exists. The base fixture is taken down
    // last, after everything this class built on top of it.
    void TearDown() override {
        janela->fecharDialogos();
        controller.reset();
        janela.reset();
        PdvControllerFinalizacaoTest::TearDown();
    }

    // The payment page opened from the sale screen, loaded.
    AutoatendimentoPagamentoPage* abrirPagamento() {
        controller->abrirPaginaAutoatendimento(PdvController::kRotaPagamentoAutoatendimento);
        auto* pagina = ScreenTest::shownWhen<AutoatendimentoPagamentoPage>(QStringLiteral("AutoatendimentoPagamentoPage"));
        // The total's label is the sign that loading has ended. If it does not show, the null
        // pointer makes the caller's ASSERT stop the test.
        return ScreenTest::shownWhen(QStringLiteral("AutoatendimentoTotal")) ? pagina : nullptr;
    }
    // "CARTÃO", then the credit card in the card-type dialog.
    static void pagarComCartaoDeCredito() {
        // Both lookups wait, since the second button belongs to the dialog that the first click
        // opens.
        ScreenTest::click(ScreenTest::shownWhen(QStringLiteral("Btn cartao")));
        ScreenTest::click(ScreenTest::shownWhen(QStringLiteral("Btn cartao C")));
    }
    int transacoesSalvas() { return db()->rawQuery("SELECT 1 FROM venda_forma_pagamento_transacao").size(); }
    // Only the kiosk's list of payment forms has an entry. The other three lists are empty, so
    // reading another channel's list would yield no form to offer.
    void contaDigitalNoQuiosque() {
        VendaBancoFixture::inserir(*db(), "config_conta_digital",
                                   {{"id_config_conta_digital", "cd1"}, {"habilitado", 1}, {"token", "tok"}, {"habilitado_pix_pdv", 1},
                                    {"catalogo_formas_pagamento", "[]"}, {"entregador_formas_pagamento", "[]"},
                                    {"caixa_formas_pagamento", "[]"}, {"autoatendimento_formas_pagamento", "[3]"}});
    }

    // Shared with the controller's services, so a test can change the answer or read the recorded
    // messages while the controller is in use.
    std::shared_ptr<TelasDoQuiosque> telas = std::make_shared<TelasDoQuiosque>();
    std::unique_ptr<JanelaPagamentoDeTeste> janela;
};

// Goes through the four combinations of POS and PIX. The settings are written before the page
// opens, and each round returns to the counter, so no page from an earlier case is left to supply
// the buttons.
TEST_F(AutoatendimentoPagamentoTest, TheButtonsFollowTheSettingsReadWhenThePageOpens) {
    struct Caso {
        const char* nome;
        bool pos;
        bool pix;
        QStringList botoes;
    };
    const Caso casos[] = {
        {"the POS alone", true, false, {"Btn cartao"}},
        {"PIX through the digital account alone", false, true, {"Btn pix"}},
        {"both", true, true, {"Btn cartao", "Btn pix"}},
        {"neither", false, false, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        db()->execute("UPDATE config_autoatendimento SET id_config_pagamento_integrado_pos = ?",
                      {caso.pos ? QVariant("pos1") : QVariant()});
        // Emptied in each round because the PIX row has the fixed id cd1 and is inserted in two
        // cases, and because "neither" follows "both" and must start without an account.
        db()->execute("DELETE FROM config_conta_digital");
        if (caso.pix) contaDigitalNoQuiosque();
        AutoatendimentoPagamentoPage* pagina = abrirPagamento();
        ASSERT_NE(pagina, nullptr);
        QStringList botoes;
        // The keys are tried in the order in which the expected lists are written, so the
        // comparison does not depend on where the buttons stand on the page.
        for (const char* key : {"Btn cartao", "Btn pix"})
            if (ScreenTest::find(QString::fromLatin1(key))) botoes << key;
        EXPECT_EQ(botoes, caso.botoes);
        const bool semFormas = caso.botoes.isEmpty();
        // Comparing the two booleans checks both directions: the empty notice has to appear
        // without payment forms and has to be absent as soon as there is one.
        EXPECT_EQ(pagina->findChild<NenhumRegistroWidget*>() != nullptr, semFormas);
        EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("AutoatendimentoTotal"))->text(), DoubleExtension::money(50));
        if (caso.pos && caso.pix) {
            ScreenTest::saveScreenshot(QStringLiteral("autoatendimento_pagamento_1366x768"));
            Navigator::instance().mainWindow()->resize(768, 1366);
            ScreenTest::settle(2000);
            ScreenTest::saveScreenshot(QStringLiteral("autoatendimento_pagamento_768x1366"));
            // Back to landscape, so that the last case runs at the size the first ones had.
            Navigator::instance().mainWindow()->resize(ScreenTest::kLandscape);
        }
        if (semFormas) ScreenTest::saveScreenshot(QStringLiteral("autoatendimento_pagamento_sem_formas"));
        Navigator::instance().pop();
        ASSERT_TRUE(ScreenTest::waitFor([] { return Navigator::instance().currentRouteName() == "/pdv/"; }));
    }
}

// The POS is unlinked after the buttons were drawn, so the refusal can come only from reading the
// setting again during the payment. Neither a hub request nor a sale may result.
TEST_F(AutoatendimentoPagamentoTest, APosRemovedWhilePayingIsRefusedAndASecondTapStartsNothing) {
    AutoatendimentoPagamentoPage* pagina = abrirPagamento();
    ASSERT_NE(pagina, nullptr);
    db()->execute("UPDATE config_autoatendimento SET id_config_pagamento_integrado_pos = NULL");
    auto* cartao = ScreenTest::find<QAbstractButton>(QStringLiteral("Btn cartao"));
    ASSERT_NE(cartao, nullptr) << "the buttons stay as the page opened";
    // Clicked directly twice with no wait in between, so the second tap arrives while the payment
    // begun by the first is still under way.
    cartao->click();
    cartao->click();
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("CreditoOuDebitoDialog")), nullptr);
    EXPECT_EQ(Navigator::instance().dialogs().size(), 1) << "one card-type dialog for two taps";
    ScreenTest::click(ScreenTest::shownWhen(QStringLiteral("Btn cartao C")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ErrorDialog")), nullptr);
    EXPECT_NE(ScreenTest::findButton(QStringLiteral("OK")), nullptr);
    bool mensagem = false;
    for (QWidget* w : ScreenTest::visibleWidgets(QStringLiteral("QLabel")))
        mensagem = mensagem || qobject_cast<QLabel*>(w)->text() == QStringLiteral("Forma de pagamento não cadastrada.");
    EXPECT_TRUE(mensagem);
    janela->fecharDialogos();
    // The counts below are final only when the page is idle again. Before that, the payment
    // attempt could still be running.
    ASSERT_TRUE(ScreenTest::waitFor([pagina] { return pagina->ocioso(); }));
    EXPECT_TRUE(hub->pedidos.isEmpty());
    EXPECT_EQ(vendasSalvas(), 0);
}

// The trigger aborts the insert into venda, so the charge succeeds and the save fails: one hub
// request and no sale. After the retry there is still one request, now with one sale and one
// transaction.
TEST_F(AutoatendimentoPagamentoTest, ASaveFailingAfterTheChargeLeadsToTheErrorPageAndTheRetryNeverChargesTwice) {
    ASSERT_NE(abrirPagamento(), nullptr);
    db()->execute("CREATE TRIGGER venda_falha BEFORE INSERT ON venda BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    pagarComCartaoDeCredito();
    auto* erro = ScreenTest::shownWhen<AutoatendimentoErroAposPagamentoPage>(QStringLiteral("AutoatendimentoErroAposPagamentoPage"));
    ASSERT_NE(erro, nullptr);
    EXPECT_EQ(hub->pedidos.size(), 1);
    EXPECT_EQ(vendasSalvas(), 0);
    // The counter and the error page make 2. Had the error page been stacked on the payment page,
    // the count would be 3.
    EXPECT_EQ(Navigator::instance().mainWindow()->pageCount(), 2) << "it took the payment page's place";
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Voltar")), nullptr) << "no way back";
    ScreenTest::saveScreenshot(QStringLiteral("autoatendimento_erro_apos_pagamento_1366x768"));
    Navigator::instance().mainWindow()->resize(768, 1366);
    ScreenTest::settle(2000);
    ScreenTest::saveScreenshot(QStringLiteral("autoatendimento_erro_apos_pagamento_768x1366"));
    Navigator::instance().mainWindow()->resize(ScreenTest::kLandscape);

    // Back does nothing: the charged sale is not dropped.
    Navigator::instance().pop();
    EXPECT_EQ(Navigator::instance().currentRouteName(), PdvController::kRotaErroAposPagamento);

    // Dropped before the retry is clicked, otherwise the second save would abort like the first.
    db()->execute("DROP TRIGGER venda_falha");
    // Queued again so that the second attempt finds its answers, however many the first one used.
    dialogos->respostas = {true, true, true};
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn tentar novamente")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("AutoatendimentoPedidoRealizadoPage")), nullptr);
    EXPECT_EQ(hub->pedidos.size(), 1) << "the retry keeps the charge already taken";
    EXPECT_EQ(vendasSalvas(), 1);
    EXPECT_EQ(transacoesSalvas(), 1);
    EXPECT_EQ(db()->rawQuery("SELECT tipo_venda FROM venda").first().value("tipo_venda").toInt(),
              static_cast<int>(EnumTipoVenda::autoatendimento));
}

// Presses the same refund button three times: authorisation refused (0 cancellations), POS refusal
// (1), accepted (2). The hub's payment requests stay at 1 throughout.
TEST_F(AutoatendimentoPagamentoTest, TheRefundNeedsAnAuthorisationCancelsTheChargeOnThePosAndReturnsToTheStart) {
    ASSERT_NE(abrirPagamento(), nullptr);
    db()->execute("CREATE TRIGGER venda_falha BEFORE INSERT ON venda BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    pagarComCartaoDeCredito();
    auto* erro = ScreenTest::shownWhen<AutoatendimentoErroAposPagamentoPage>(QStringLiteral("AutoatendimentoErroAposPagamentoPage"));
    ASSERT_NE(erro, nullptr);

    // Refused: the page stays as it was.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn estornar pagamento")));
    // The message is recorded before the refusal returns, so its arrival alone would be too early
    // to conclude that nothing was cancelled. Waiting for the idle page as well closes that gap.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return telas->permissoes.size() == 1 && erro->ocioso(); }));
    EXPECT_EQ(telas->permissoes.first(), QStringLiteral("Necessário permissão para fazer estorno."));
    EXPECT_TRUE(hub->cancelamentos.isEmpty());

    // The POS refuses the cancellation: the charge stands, so does the page.
    PagamentoHubFake::RoteiroCancelamento recusado;
    // One refusal is scripted, for the next press. The press after it has no script and is
    // expected to go through.
    recusado.desfecho = PagamentoHubFake::DesfechoCancelamento::recusada;
    hub->roteirizarCancelamento(recusado);
    telas->autorizador = OperadorDto();
    ScreenTest::whenShown(QStringLiteral("StepperLoadingDialog"), [](QWidget*) {
        ScreenTest::click(ScreenTest::shownWhen<QAbstractButton>(QStringLiteral("btn fechar step"), [](auto* b) {
            return b->isEnabled();
        }));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn estornar pagamento")));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return hub->cancelamentos.size() == 1 && erro->ocioso(); }, 10000));
    // The refused cancellation must leave the transaction active, since the customer's money is
    // still taken.
    EXPECT_TRUE(controller->temTransacaoAtiva());
    EXPECT_EQ(Navigator::instance().currentRouteName(), PdvController::kRotaErroAposPagamento);

    // Cancelled on the POS: back to the start screen with a new sale.
    ScreenTest::whenShown(QStringLiteral("StepperLoadingDialog"), [](QWidget*) {});
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn estornar pagamento")));
    // The start screen is the last step of a successful refund, so the checks below wait for it.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->inicioAutoatendimento(); }, 10000));
    EXPECT_EQ(hub->cancelamentos.size(), 2);
    EXPECT_EQ(Navigator::instance().currentRouteName(), QStringLiteral("/pdv/"));
    EXPECT_FALSE(controller->temTransacaoAtiva());
    EXPECT_TRUE(controller->venda()->itens().isEmpty());
    EXPECT_EQ(hub->pedidos.size(), 1);
    EXPECT_EQ(vendasSalvas(), 0);
}

// The kiosk's card payment through the real hub client against the hub's loopback double,
// whose POS approves every charge.
class AutoatendimentoPagamentoHubTest : public AutoatendimentoPagamentoTest {
protected:
    // The server's POS and the client factory have to be set before the base SetUp, because that
    // call builds the controller and its services.
    void SetUp() override {
        servidor.setPos(PagamentoHubServer::posAprovando(30));
        novoHub = [this] { return hubDoServidorDeTeste(servidor); };
        AutoatendimentoPagamentoTest::SetUp();
    }
    PagamentoHubServer servidor;
};

TEST_F(AutoatendimentoPagamentoHubTest, TheCardIsChargedOnTheKiosksPosAndTheOrderEndsWithItsNfceAuthorised) {
    ASSERT_NE(abrirPagamento(), nullptr);
    pagarComCartaoDeCredito();
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("AutoatendimentoPedidoRealizadoPage")), nullptr);
    // Exactly one call, so the fields below belong to the only request the server received.
    ASSERT_EQ(servidor.invocacoes().size(), 1);
    const nlohmann::ordered_json pedido = servidor.invocacoes()[0].mensagem;
    EXPECT_EQ(servidor.invocacoes()[0].metodo, QStringLiteral("SolicitarPagamento"));
    EXPECT_EQ(pedido["serialPOS"], "SER-pos1") << "the kiosk's own POS";
    EXPECT_EQ(pedido["serialCliente"], "SERIAL-PDV-1");
    // The dumped text also fixes the JSON type: an integer would give 50, and a string would carry
    // quotes.
    EXPECT_EQ(pedido["valor"].dump(), "50.0");
    const QList<SqlRow> venda = db()->rawQuery("SELECT id_venda FROM venda");
    ASSERT_EQ(venda.size(), 1);
    // The authorisation code is read from the saved row and then looked for in the note, so the
    // database and the note have to agree.
    const QList<SqlRow> transacao = db()->rawQuery("SELECT codigo_autorizacao FROM venda_forma_pagamento_transacao");
    ASSERT_EQ(transacao.size(), 1);
    const QString chave = notaAutorizada(venda.first().value("id_venda").toString());
    ASSERT_FALSE(chave.isEmpty());
    // The credit card as the double's POS confirmed it, an integrated payment.
    const QStringList grupos = gruposDePagamento(chave);
    // A single payment group shows that the sale was neither split nor paid twice in the note.
    ASSERT_EQ(grupos.size(), 1);
    for (const QString& parte :
         {QStringLiteral("<tPag>03</tPag>"), QStringLiteral("<vPag>50.00</vPag>"), QStringLiteral("<tpIntegra>1</tpIntegra>"),
          QStringLiteral("<CNPJ>16501555000157</CNPJ>"), QStringLiteral("<tBand>02</tBand>"),
          QStringLiteral("<cAut>%1</cAut>").arg(transacao.first().value("codigo_autorizacao").toString()),
          QStringLiteral("<idTermPag>POS-DEVICE-01</idTermPag>")})
        EXPECT_TRUE(grupos.first().contains(parte)) << parte.toStdString() << " in " << grupos.first().toStdString();
    // Waited for because the connection may close after the order-done page has appeared.
    EXPECT_TRUE(ScreenTest::waitFor([&] { return servidor.conexoesAbertas() == 0; }, 5000)) << "the charge closed its connection";
}

}  // namespace autoatendimento_pagamento_test

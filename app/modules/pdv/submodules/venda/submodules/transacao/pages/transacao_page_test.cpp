/*
 * Opens the charge screen through the real router and module, with a scripted terminal and a
 * recording screen lock in place of the device. Each test first queues what the terminal will
 * answer, then calls cobrar to push the route, acts on the dialogs as an operator would, and
 * awaits the route's result with fechouCom. The fakes live in one static Dispositivo shared by the
 * root module and the tests. The checks cover the result, the payment store, the statuses shown
 * and the calls the fakes counted.
 */
#include "app/modules/pdv/submodules/venda/submodules/transacao/pages/transacao_page.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "app/app_controller.h"
#include "app/modules/pdv/submodules/venda/stores/venda_forma_pagamento_store.h"
#include "app/modules/pdv/submodules/venda/submodules/transacao/transacao_module.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/testdata/app_database_test.h"
#include "testing/flow_testing.h"
#include "testing/pos_terminal_fake.h"
#include "testing/wakelock_plugin_fake.h"

namespace transacao_page_test {

using Desfecho = PosTerminalFake::Desfecho;

// The terminal and the screen lock the application controller of each test hands out.
struct Dispositivo {
    std::shared_ptr<PosTerminalFake> pos = std::make_shared<PosTerminalFake>();
    std::shared_ptr<WakelockPluginFake> wakelock = std::make_shared<WakelockPluginFake>();
    // Makes inicializaPOS return null. It is read only when that function runs, so a change needs
    // a new configurePOS.
    bool semTerminal = false;
};
// Static so that the service function, which captures nothing, and the test bodies see the same
// fakes.
Dispositivo& dispositivo() {
    static Dispositivo d;
    return d;
}

class Raiz : public Module {
public:
    std::vector<Binding> binds() const override {
        AppController::Services services;
        // The application controller gets this very fake. A test must therefore clear its log
        // rather than put another fake in dispositivo(), which this controller would not see.
        services.wakelock = dispositivo().wakelock;
        services.inicializaPOS = []() -> std::shared_ptr<IPOS> {
            if (dispositivo().semTerminal) return nullptr;
            // Looked up at call time, unlike the lock, so a test can swap the terminal and call
            // configurePOS again.
            return dispositivo().pos;
        };
        auto app = std::make_shared<AppController>(services);
        app->configurePOS();
        return {Bind::instance<AppController>(app)};
    }
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::child(QStringLiteral("/"), [](Injector&, const RouteArgs&) { return new QWidget; }),
                ModuleRoute::mount(QStringLiteral("/pdv/transacao"), std::make_shared<TransacaoModule>())};
    }
};

class TransacaoPageTest : public RoutedScreenTest<AppDatabaseTest> {
protected:
    std::shared_ptr<Module> rootModule() override { return std::make_shared<Raiz>(); }

    void SetUp() override {
        // Reset before the base SetUp, so that a root module bound from there on takes the new
        // fakes and nothing is left from the previous test.
        dispositivo() = Dispositivo();
        RoutedScreenTest::SetUp();
    }

    // Opens the screen for a payment of 80,00 and follows the statuses it shows.
    RouteResult cobrar(EnumFormaPagamento forma = EnumFormaPagamento::cartaoCredito) {
        // Each call makes a new payment, so checks on pagamento concern the latest charge only.
        pagamento = VendaFormaPagamentoStore::novo(forma, QStringLiteral("disp"), QStringLiteral("venda-1"), 80);
        const RouteResult resultado = Modular::instance().pushNamed(
            QStringLiteral("/pdv/transacao/"),
            {{QStringLiteral("pagamento"), QVariant::fromValue(pagamento)},
             {QStringLiteral("info_forma_pagamento"), QStringLiteral("Crédito parcelado em 3x")},
             {QStringLiteral("tipo_parcelamento"), EnumTipoParcelamentoPosValues::value(EnumTipoParcelamentoPos::parceladoLojista)},
             {QStringLiteral("numero_parcelas"), 3},
             {QStringLiteral("id_transacao_pendente"), 7},
             {QStringLiteral("tipo_venda"), EnumTipoVendaHelper::value(EnumTipoVenda::negociacao)}});
        if (auto* page = ScreenTest::shownWhen<TransacaoPage>(QStringLiteral("TransacaoPage"))) {
            // The first status is stored before connecting, because the handler compares with
            // last(), which needs a non-empty list. Repeats in a row are dropped, since the store
            // also signals changes of other fields. The page is the connection's context, so it
            // ends with the page.
            statuses << page->controller().status();
            QObject::connect(&page->controller(), &ObservableStore::changed, page, [this, page] {
                if (statuses.last() != page->controller().status()) statuses << page->controller().status();
            });
        }
        return resultado;
    }
    // Gives nullopt when the route closed without an answer, which keeps that case apart from
    // false.
    static std::optional<bool> fechouCom(const RouteResult& resultado) {
        const RouteAnswer resposta = ScreenTest::await(resultado);
        if (!resposta) return std::nullopt;
        return resposta->toBool();
    }
    // The retry dialog's message and buttons, once it shows.
    static QStringList dialogoTentarNovamente() {
        QWidget* dialogo = ScreenTest::shownWhen(QStringLiteral("TentarPagamentoNovamenteDialog"));
        if (!dialogo) return {};
        QStringList partes{dialogo->findChild<QLabel*>(QStringLiteral("Mensagem erro pagamento"))->text()};
        // The order of the parts comes from this list and not from the dialog's layout: the
        // message, then whichever buttons exist. One button gives two parts, and the retry pair
        // gives three.
        for (const char* botao : {"btn tentar novamente", "btn cancelar", "btn ok"})
            if (dialogo->findChild<QWidget*>(QString::fromLatin1(botao))) partes << QString::fromLatin1(botao);
        return partes;
    }

    std::shared_ptr<VendaFormaPagamentoStore> pagamento;
    QStringList statuses;
};

// Runs one table through a single mounted application, renewing the terminal for each row.
TEST_F(TransacaoPageTest, EachTerminalOutcomeClosesTheScreenAsTheOperatorExpects) {
    struct Caso {
        const char* nome;
        EnumFormaPagamento forma;
        PosTerminalFake::Roteiro roteiro;
        bool semTerminal;
        // The retry dialog's message and buttons; none when no dialog shows.
        QStringList dialogo;
        bool fechaCom;
        bool comTransacao;
    };
    const auto erro = [](const char* codigo, const char* mensagem = "") {
        PosTerminalFake::Roteiro r;
        r.desfecho = Desfecho::erro;
        r.codigo = QString::fromLatin1(codigo);
        r.mensagem = QString::fromUtf8(mensagem);
        return r;
    };
    PosTerminalFake::Roteiro semResposta;
    semResposta.desfecho = Desfecho::semResposta;
    // The expected texts also pin how messages are cleaned: "Exception: Falha de comunicação"
    // loses its prefix and gains a full stop, while the text for a missing terminal already ends
    // in one and gets no second. The cancellation rows expect no dialog, even when only the text
    // tells of it, in capitals.
    const Caso casos[] = {
        {"a transaction", EnumFormaPagamento::cartaoCredito, {}, false, {}, true, true},
        {"an answer without a transaction", EnumFormaPagamento::cartaoCredito, semResposta, false, {}, true, false},
        {"CANCELLED", EnumFormaPagamento::cartaoDebito, erro("CANCELLED"), false, {}, false, false},
        {"B018", EnumFormaPagamento::cartaoDebito, erro("B018"), false, {}, false, false},
        {"UNKNOWN_ERROR", EnumFormaPagamento::pix, erro("UNKNOWN_ERROR"), false, {}, false, false},
        {"a text saying Cancelada", EnumFormaPagamento::cartaoCredito, erro("E42", "Operação CANCELADA pelo cliente"), false, {},
         false, false},
        {"AMOUNT_MINIMUM", EnumFormaPagamento::cartaoCredito, erro("AMOUNT_MINIMUM", "Valor mínimo: R$ 1,00"), false,
         {"Valor mínimo: R$ 1,00.", "btn ok"}, false, false},
        {"another failure", EnumFormaPagamento::cartaoCredito, erro("E99", "Exception: Falha de comunicação"), false,
         {"Falha de comunicação.", "btn tentar novamente", "btn cancelar"}, false, false},
        {"a cash payment", EnumFormaPagamento::dinheiro, {}, false,
         {"Forma de pagamento inválida.", "btn tentar novamente", "btn cancelar"}, false, false},
        {"no terminal on this device", EnumFormaPagamento::cartaoCredito, {}, true,
         {"Nenhum terminal POS disponível neste dispositivo.", "btn ok"}, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new fake starts its counters afresh, so the check for one restore counts this row
        // alone. The application controller keeps using the old one until configurePOS runs below.
        dispositivo().pos = std::make_shared<PosTerminalFake>();
        dispositivo().pos->roteirizar(c.roteiro);
        dispositivo().semTerminal = c.semTerminal;
        Modular::instance().injector().get<AppController>()->configurePOS();
        dispositivo().wakelock->pedidos.clear();
        statuses.clear();

        const RouteResult resultado = cobrar(c.forma);
        if (!c.dialogo.isEmpty()) {
            EXPECT_EQ(dialogoTentarNovamente(), c.dialogo);
            // Two parts mean the dialog without a retry, which has only "btn ok"; otherwise the
            // operator gives up with "btn cancelar".
            ScreenTest::click(ScreenTest::find(c.dialogo.size() == 2 ? QStringLiteral("btn ok") : QStringLiteral("btn cancelar")));
        }
        EXPECT_EQ(fechouCom(resultado), std::optional<bool>(c.fechaCom));
        EXPECT_EQ(ScreenTest::find(QStringLiteral("TentarPagamentoNovamenteDialog")), nullptr);
        EXPECT_EQ(pagamento->transacao().has_value(), c.comTransacao);
        EXPECT_EQ(statuses.contains(QStringLiteral("Pagamento finalizado.")), c.comTransacao);
        // The true comes from iniciar and the false from the page's destructor, so this also shows
        // that the page was destroyed.
        EXPECT_EQ(dispositivo().wakelock->pedidos, (std::vector<bool>{true, false})) << "the lock goes back as it was";
        // The row without a terminal leaves the fake untouched, so there is nothing to count.
        if (!c.semTerminal) EXPECT_EQ(dispositivo().pos->restauracoes, 1);
    }
}

// Checks both directions: what the route's arguments become in the request, and what the answer
// writes into the payment.
TEST_F(TransacaoPageTest, ATransactionFillsThePaymentAndTheTerminalGetsTheRoutesInstalments) {
    PosTerminalFake::Roteiro outraBandeira;
    outraBandeira.bandeira = static_cast<EnumBandeiraCartaoPos>(55);
    // The three scripts are used in order, one for each charge below; only the middle one changes
    // the brand.
    dispositivo().pos->roteirizar({});
    dispositivo().pos->roteirizar(outraBandeira);
    dispositivo().pos->roteirizar({});

    EXPECT_EQ(fechouCom(cobrar(EnumFormaPagamento::cartaoCredito)), true);
    // This refers to an element inside the list, so it is read only before the next cobrar, which
    // may move the elements as the list grows.
    const IPOS::Cobranca& enviada = dispositivo().pos->cobrancas.first();
    EXPECT_EQ(enviada.pagamento.formaPagamento, EnumFormaPagamentoPos::cartaoCredito);
    EXPECT_EQ(enviada.pagamento.valor, 80);
    EXPECT_EQ(enviada.tipoParcelamento, EnumTipoParcelamentoPos::parceladoLojista);
    EXPECT_EQ(enviada.numeroParcelas, 3);
    EXPECT_EQ(enviada.idTransacaoPendente, 7);
    EXPECT_EQ(enviada.tipoVenda, EnumTipoVendaHelper::value(EnumTipoVenda::negociacao));
    EXPECT_EQ(pagamento->cnpjInstituicaoFinanceira(), QStringLiteral("01425787000104"));
    EXPECT_EQ(pagamento->bandeiraCartao(), EnumBandeiraCartao::mastercard);
    EXPECT_EQ(pagamento->transacao()->nsuTransacao, QStringLiteral("NSU-1"));

    EXPECT_EQ(fechouCom(cobrar(EnumFormaPagamento::cartaoDebito)), true);
    EXPECT_EQ(pagamento->bandeiraCartao(), EnumBandeiraCartao::outros) << "a brand no card brand matches";

    EXPECT_EQ(fechouCom(cobrar(EnumFormaPagamento::pix)), true);
    // The script is the same default one that gave mastercard to the credit charge, so the brand
    // is left unset because of the payment type.
    EXPECT_FALSE(pagamento->bandeiraCartao()) << "a PIX payment keeps its brand";
    EXPECT_TRUE(pagamento->transacao());
}

// Only the first charge has a script. The second runs on the fake's unscripted answer and goes
// through, which gives two charges on one route.
TEST_F(TransacaoPageTest, TryingAgainAfterAFailureRunsANewChargeThatCanGoThrough) {
    PosTerminalFake::Roteiro falha;
    falha.desfecho = Desfecho::erro;
    falha.codigo = QStringLiteral("E99");
    falha.mensagem = QStringLiteral("Falha de comunicação");
    dispositivo().pos->roteirizar(falha);
    const RouteResult resultado = cobrar();
    ASSERT_FALSE(dialogoTentarNovamente().isEmpty());
    ScreenTest::click(ScreenTest::find(QStringLiteral("btn tentar novamente")));
    EXPECT_EQ(fechouCom(resultado), true);
    EXPECT_EQ(dispositivo().pos->cobrancas.size(), 2);
    EXPECT_TRUE(pagamento->transacao());
}

TEST_F(TransacaoPageTest, TheBackKeyAsksAndAnAbortTurnsTheTerminalsLaterAnswerIntoFalseOnce) {
    PosTerminalFake::Roteiro retida;
    // The fake holds its answer until liberar, which leaves time to act while the charge is
    // running.
    retida.segurar = true;
    dispositivo().pos->roteirizar(retida);
    dispositivo().pos->abortoFalha = true;
    const RouteResult resultado = cobrar();
    // The charge starts from a queued timer, so the test waits until the terminal really holds it
    // before looking at the animation.
    ASSERT_TRUE(ScreenTest::waitFor([] { return dispositivo().pos->retida(); }));
    auto* page = ScreenTest::find<TransacaoPage>(QStringLiteral("TransacaoPage"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("Animacao cartao"))->isVisible());
    ScreenTest::saveScreenshot(QStringLiteral("transacao_aguardando"));

    // Declined, the charge goes on.
    Navigator::instance().pop();
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ConfirmDialog")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("transacao_abortar"));
    // Answers the confirmation with false; the route popped is the dialog's, and the page stays.
    Navigator::instance().popRoute(false);
    ScreenTest::settle();
    EXPECT_TRUE(dispositivo().pos->retida());
    EXPECT_EQ(dispositivo().pos->abortos, 0);

    // The terminal's own abort fails: only the log hears of it, and the charge still ends false.
    ScreenTest::await(page->controller().abortarPagamento());
    // The second request must do nothing: the terminal counts one abort and "Cancelando..."
    // appears once.
    ScreenTest::await(page->controller().abortarPagamento());
    EXPECT_EQ(dispositivo().pos->abortos, 1);
    EXPECT_EQ(statuses.count(QStringLiteral("Cancelando...")), 1);
    // The script sets no error, so the terminal now answers as for a normal charge, and only the
    // earlier abort makes the result false.
    dispositivo().pos->liberar();
    EXPECT_EQ(fechouCom(resultado), false);
    EXPECT_FALSE(pagamento->transacao()) << "an aborted charge keeps no transaction";
}

// The charge itself succeeds here, so the print trouble may delay the close but must not change
// the result.
TEST_F(TransacaoPageTest, AFailedMerchantCopyIsOfferedAgainUntilItPrintsOrTheOperatorGoesOn) {
    PosTerminalFake::Roteiro roteiro;
    roteiro.falhaImpressao = true;
    dispositivo().pos->roteirizar(roteiro);
    // The first reprint fails and the second works, which takes the loop in falhaImpressao through
    // both outcomes.
    dispositivo().pos->reimpressoesComFalha = 1;
    dispositivo().pos->restauracaoFalha = true;
    const RouteResult resultado = cobrar();
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ImpressoraErroDialog")), nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn reimprimir")));
    // The reprint failed: the dialog comes back with the first failure.
    ASSERT_TRUE(ScreenTest::waitFor([] { return dispositivo().pos->impressoes.size() == 1; }));
    // The wait for the recorded print comes first, so that the reprint has been tried before a
    // dialog is looked for.
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ImpressoraErroDialog")), nullptr);
    EXPECT_NE(ScreenTest::find(QStringLiteral("TransacaoPage")), nullptr) << "the screen waits for the print";
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn reimprimir")));
    EXPECT_EQ(fechouCom(resultado), true);
    // The failed reprint is recorded too, and both entries name the transaction of this charge.
    EXPECT_EQ(dispositivo().pos->impressoes, (QStringList{"POS-1", "POS-1"}));
    EXPECT_EQ(dispositivo().pos->restauracoes, 1) << "a failing restore reaches only the log";
}

}  // namespace transacao_page_test

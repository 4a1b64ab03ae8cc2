/*
 * Tests the payment step of PdvController on a test database, with a clock set by hand and
 * scripted dialogs. A test starts a sale with venda(), puts payments in directly with adicionar()
 * or as the page's buttons do with botao(), and often compares the list as one line of text from
 * resumo(). Dialog answers must be queued before the call that asks for them, because an empty
 * script answers as if the dialog was cancelled. The fixture opens the register first, as the
 * buttons refuse to work without one.
 */
#include <gtest/gtest.h>

#include "app/app_controller.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/permissoes_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/permissoes_service.h"
#include "app/modules/administrativo/pix_config/services/pix_config_service.h"
#include "app/modules/pagamento_integrado/services/pagamento_integrado_pos_service.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/fechamento_caixa_service.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/flow_testing.h"
#include "testing/venda_de_teste.h"

namespace pdv_controller_pagamento_test {

// The payment page's dialogs as a test scripts them: each answers its next scripted value
// (none when the script ran out) and records what it was asked.
class PagamentoDialogosRoteirizados : public IPdvPagamentoDialogos {
public:
    QList<bool> dadosPos;
    QList<std::optional<double>> valores;
    QList<std::optional<double>> trocos;
    QList<std::optional<EnumFormaPagamento>> cartoes;
    // One queue shared by confirmar, cancelarPagamentos and autorizarRemocaoPagamento, so answers
    // are listed in the order in which the controller asks.
    QList<bool> respostas;
    // The requests in the order they came, as text. Tests compare it to prove which dialogs
    // opened, with what values, and that none opened at all.
    QStringList pedidos;

    QCoro::Task<bool> informarDadosPos(QList<std::shared_ptr<InstituicaoFinanceiraStore>>, std::optional<NfeConfigDto>,
                                       std::shared_ptr<VendaFormaPagamentoStore> pagamento) override {
        pedidos << QStringLiteral("pos %1").arg(EnumFormaPagamentoExtension::descricao(pagamento->formaPagamento()));
        // The emptiness test comes first, as takeFirst must not be called on an empty list.
        co_return !dadosPos.isEmpty() && dadosPos.takeFirst();
    }
    QCoro::Task<std::optional<double>> informarValor(double faltaPagar, double inicial, bool rapidos) override {
        // The flag is written as 0 or 1, so a cash request for 100 reads "valor 100 100 1".
        pedidos << QStringLiteral("valor %1 %2 %3").arg(faltaPagar).arg(inicial).arg(rapidos);
        co_return valores.isEmpty() ? std::nullopt : valores.takeFirst();
    }
    QCoro::Task<std::optional<double>> calcularTroco(double valor) override {
        pedidos << QStringLiteral("troco %1").arg(valor);
        co_return trocos.isEmpty() ? std::nullopt : trocos.takeFirst();
    }
    QCoro::Task<std::optional<EnumFormaPagamento>> tipoCartao(QList<EnumFormaPagamento> formas) override {
        pedidos << QStringLiteral("cartao %1").arg(formas.size());
        co_return cartoes.isEmpty() ? std::nullopt : cartoes.takeFirst();
    }
    QCoro::Task<bool> cancelarPagamentos(std::optional<QString> texto, bool) override {
        pedidos << texto.value_or(QString());
        co_return !respostas.isEmpty() && respostas.takeFirst();
    }
    QCoro::Task<bool> confirmar(QString, QString texto, QString) override {
        pedidos << texto;
        co_return !respostas.isEmpty() && respostas.takeFirst();
    }
    QCoro::Task<bool> autorizarRemocaoPagamento(QString mensagem, QString) override {
        pedidos << mensagem;
        co_return !respostas.isEmpty() && respostas.takeFirst();
    }
    // Unlike the queues, this one answer is not used up and serves each call until a test changes
    // it.
    std::optional<bool> qrCodePixResposta;
    QCoro::Task<std::optional<bool>> qrCodePix(PixConfigDto config, QList<double> valores, QString identificador,
                                               ImprimirQrCodePix) override {
        QStringList v;
        // Two fixed decimals make the list comparable as text, such as [10.00 15.50].
        for (double valor : valores) v << QString::number(valor, 'f', 2);
        pedidos << QStringLiteral("pix %1 [%2] %3").arg(config.chavePix, v.join(' '), identificador);
        co_return qrCodePixResposta;
    }
};

// A company in São Paulo, this device "d1" with its register open, cash as the counter's
// default method, and the clock on 10 January 2026.
class PdvControllerPagamentoTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        // The clock is made before the base fixture and dropped after it, so set-up and tear-down
        // run at the chosen time too.
        relogio = std::make_unique<ManualClock>(inicio());
        ProdutoDatabaseTest::SetUp();
        central.setIdDispositivo(QStringLiteral("d1"));
        VendaBancoFixture::inserir(*db(), "cidade", {{"id_cidade", "sp"}, {"codigo_cidade", 3550308}, {"descricao", "São Paulo"}, {"sigla_estado", "SP"}});
        VendaBancoFixture::inserir(*db(), "dados_empresa", {{"id_dados_empresa", "e1"}, {"cpf_cnpj", "12345678000195"}, {"id_cidade", "sp"}});
        // Payment method 0 is cash, which prepararPagamento then puts into a counter sale.
        db()->execute("UPDATE app_config SET forma_pagamento_padrao = 0, serial_hardware = 'este-computador', "
                      "serial_aplicativo = 'APP-1'");
        // Must be set before the controller is built, as the services are handed over in its
        // constructor.
        servicos.pagamentoDialogos = dialogos;
        controller = std::make_unique<PdvController>(servicos);
        // adicionarPagamentoPdv checks for an open register, so without this the button tests
        // would stop at that check.
        controller->abrirCaixa("d1", QDateTime(QDate(2026, 1, 10), QTime(8, 0)), 0);
    }
    void TearDown() override {
        // The controller goes before the base fixture's tear-down, since its services work on that
        // database.
        controller.reset();
        ProdutoDatabaseTest::TearDown();
        relogio.reset();
    }

    // A new sale of `tipo` with lines of these prices (quantity 1 each).
    std::shared_ptr<VendaStore> venda(const QList<double>& precos, EnumTipoVenda tipo = EnumTipoVenda::negociacao) {
        // Loads a new sale into the same controller, so a test can call venda() several times and
        // start without payments each time.
        controller->load(tipo);
        auto v = controller->venda();
        VendaItemStores itens;
        int n = 0;
        for (double preco : precos) {
            // Ids count from 1: the first line is i1 with product p1, the second i2 with p2. A
            // test that saves the sale must store products under these ids.
            const QString numero = QString::number(++n);
            itens << linhaDeVenda("i" + numero, "p" + numero, "Item " + numero, 1, preco);
        }
        v->setItens(itens);
        return v;
    }

    // Goes past the button's rules: no spread, no dialog for the amount and no register check.
    // Tests use it to build a starting state with exact amounts.
    void adicionar(EnumFormaPagamento forma, double valor, bool modificado = false) {
        ScreenTest::await(controller->adicionarFormaPagamento(forma, modificado, valor));
    }
    bool botao(EnumFormaPagamento forma) { return ScreenTest::await(controller->adicionarPagamentoPdv(forma)); }
    // The index is that of pagamentos(), which does not list removed payments.
    bool remover(int indice) {
        return ScreenTest::await(controller->removerPagamentoPdv(pagamentos().at(indice)));
    }
    // Gives back the message of the AppException, or a marker text when none came, so a missing
    // refusal shows up as a failed comparison.
    std::string erro(QCoro::Task<bool> tarefa) {
        try {
            ScreenTest::await(std::move(tarefa));
        } catch (const AppException& e) {
            return e.message().toStdString();
        }
        return "(nenhum erro)";
    }

    FormasPagamentoStores pagamentos() const {
        const auto& p = controller->venda()->pagamento();
        // A sale without a payment set reads as an empty list, so resumo() is empty both before
        // the first payment and after the last removal.
        return p ? p->formasPagamentos() : FormasPagamentoStores{};
    }
    // "Pix 50.00, Dinheiro 30.00*": each payment's method and amount, * when fixed.
    QString resumo() const {
        QStringList partes;
        for (const auto& f : pagamentos())
            partes << QStringLiteral("%1 %2%3")
                          .arg(EnumFormaPagamentoExtension::descricao(f->formaPagamento()))
                          .arg(f->valor(), 0, 'f', 2)
                          .arg(f->fixada() ? QStringLiteral("*") : QString());
        return partes.join(QStringLiteral(", "));
    }
    // Lists only crediário payments, in list order, as the other methods have no due date to
    // check.
    QStringList vencimentos() const {
        QStringList datas;
        for (const auto& f : pagamentos())
            if (f->formaPagamento() == EnumFormaPagamento::crediario) datas << f->vencimento().toString("yyyy-MM-dd");
        return datas;
    }

    // Called from SetUp and not from the constructor, so a derived fixture's date takes effect.
    virtual QDateTime inicio() const { return QDateTime(QDate(2026, 1, 10), QTime(10, 0)); }

    std::unique_ptr<ManualClock> relogio;
    AppController app;
    // Shared with the controller through servicos, so a test can queue answers and read requests
    // while the controller uses the same object.
    std::shared_ptr<PagamentoDialogosRoteirizados> dialogos = std::make_shared<PagamentoDialogosRoteirizados>();
    std::shared_ptr<DadosEmpresaRepositoryLocal> empresas = std::make_shared<DadosEmpresaRepositoryLocal>();
    std::shared_ptr<SangriaRepositoryLocal> sangrias = std::make_shared<SangriaRepositoryLocal>();
    std::shared_ptr<SuprimentoRepositoryLocal> suprimentos = std::make_shared<SuprimentoRepositoryLocal>();
    // Members are initialised in the order they are declared, so app, empresas, sangrias and
    // suprimentos must stay above this one, which uses them.
    PdvController::Servicos servicos{
        std::make_shared<DadosEmpresaService>(empresas),
        std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr),
        std::make_shared<SuprimentoService>(suprimentos),
        std::make_shared<SangriaService>(sangrias),
        std::make_shared<FechamentoCaixaService>(std::make_shared<FechamentoCaixaRepositoryLocal>(),
                                                 FechamentoCaixaService::Fontes{suprimentos, sangrias,
                                                                                std::make_shared<VendaRepositoryLocal>()}),
        &app,
        std::make_shared<NfeConfigService>(std::make_shared<NfeConfigRepositoryLocal>()),
        std::make_shared<BalancaCheckoutConfigService>(std::make_shared<BalancaCheckoutConfigRepositoryLocal>()),
        std::make_shared<AppConfigService>(std::make_shared<AppConfigRepositoryLocal>(), empresas,
                                           std::make_shared<AppConfigDefaultUfRepositoryLocal>()),
        std::make_shared<ConfigBalancaEtiquetadoraService>(std::make_shared<ConfigBalancaEtiquetadoraRepositoryLocal>()),
        std::make_shared<PermissoesService>(std::make_shared<PermissoesRepositoryLocal>()),
        nullptr,
        {}};
    // A pointer, so that a test can build the controller again with further services.
    std::unique_ptr<PdvController> controller;
};

// Follows one sale of 100.00 through the button's paths: the default cash payment is switched to
// PIX, a second PIX splits it, and a crediário payment makes it three.
TEST_F(PdvControllerPagamentoTest, TheDefaultPaymentTakesTheChosenMethodAndFurtherMethodsShareTheFloatingAmount) {
    venda({60, 40});
    controller->prepararPagamento();
    EXPECT_EQ(resumo(), "Dinheiro 100.00") << "the counter's default method for the whole total";
    EXPECT_TRUE(botao(EnumFormaPagamento::pix)) << "switched in place";
    EXPECT_EQ(resumo(), "Pix 100.00");
    // The same method again is an addition and not a switch, so the button returns false and the
    // amount is halved.
    EXPECT_FALSE(botao(EnumFormaPagamento::pix));
    EXPECT_EQ(resumo(), "Pix 50.00, Pix 50.00");
    EXPECT_FALSE(botao(EnumFormaPagamento::crediario));
    EXPECT_EQ(resumo(), "Pix 33.33, Pix 33.33, Crediário 33.34") << "the cents left over go to the new payment";
    EXPECT_TRUE(dialogos->pedidos.isEmpty()) << "no value is asked of a method other than cash";
}

// Each case builds the payments directly and then presses one button, so only that button's spread
// is measured.
TEST_F(PdvControllerPagamentoTest, SpreadingFollowsWhatIsFixedAndWhatIsLeft) {
    struct Caso {
        const char* nome;
        double total;
        QList<std::tuple<EnumFormaPagamento, double, bool>> antes;
        EnumFormaPagamento botao;
        const char* depois;
    };
    // First case: 5.00 + 5.00 with nothing left is 1000 cents over three, 333, 333 and 334.
    // Second: nothing is left and no payment is floating, so the new one would be 0 and is not
    // added. Third: 20.00 floating plus 50.00 left is 70.00, shared as 35.00 and 35.00.
    const Caso casos[] = {
        {"10,00 over three", 10, {{EnumFormaPagamento::cartaoCredito, 5, false}, {EnumFormaPagamento::pix, 5, false}},
         EnumFormaPagamento::cartaoDebito, "Cartão de crédito 3.33, Pix 3.33, Cartão de débito 3.34"},
        {"a typed card leaves nothing to pay", 100, {{EnumFormaPagamento::cartaoCredito, 100, true}},
         EnumFormaPagamento::pix, "Cartão de crédito 100.00*"},
        {"a typed payment keeps its amount, the new one takes what is left", 100,
         {{EnumFormaPagamento::dinheiro, 30, true}, {EnumFormaPagamento::pix, 20, false}}, EnumFormaPagamento::crediario,
         "Dinheiro 30.00*, Pix 35.00, Crediário 35.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        venda({c.total});
        for (const auto& [forma, valor, modificado] : c.antes) adicionar(forma, valor, modificado);
        botao(c.botao);
        EXPECT_EQ(resumo(), c.depois);
    }
}

TEST_F(PdvControllerPagamentoTest, AFloatingPaymentOfZeroBlocksAnotherMethod) {
    venda({100});
    adicionar(EnumFormaPagamento::pix, 50);
    adicionar(EnumFormaPagamento::pix, 50);
    // The amount is zeroed afterwards because adicionarFormaPagamento does not accept a zero
    // payment.
    pagamentos().first()->setValor(0);
    EXPECT_EQ(erro(controller->adicionarPagamentoPdv(EnumFormaPagamento::cartaoCredito)),
              "Já existe uma forma de pagamento inserida no valor de R$ 0,00");
    // The refusal comes before the spread, so the other payment still holds its 50.00.
    EXPECT_EQ(resumo(), "Pix 0.00, Pix 50.00");
}

// The first sale covers a typed amount that differs from what is left; the second goes through the
// same amount, a new amount and a closed dialog on one open cash payment.
TEST_F(PdvControllerPagamentoTest, CashAsksTheAmountAndEditsTheOpenCashPayment) {
    venda({100});
    dialogos->valores = {40.0};
    botao(EnumFormaPagamento::dinheiro);
    // takeFirst also empties the log of this request.
    EXPECT_EQ(dialogos->pedidos.takeFirst(), "valor 100 100 1") << "starts at what is left, with the banknote buttons";
    EXPECT_EQ(resumo(), "Dinheiro 40.00*") << "an amount other than what is left is typed";

    venda({100});
    // One answer for each press below: add 100.00, confirm 100.00, change to 120.00, close the
    // dialog.
    dialogos->valores = {100.0, 100.0, 120.0, std::nullopt};
    botao(EnumFormaPagamento::dinheiro);
    EXPECT_EQ(resumo(), "Dinheiro 100.00") << "exactly what is left stays open";
    EXPECT_FALSE(botao(EnumFormaPagamento::dinheiro)) << "the same amount changes nothing";
    EXPECT_EQ(resumo(), "Dinheiro 100.00");
    // True because the payment that was there changed; the earlier press added one and returned
    // false.
    EXPECT_TRUE(botao(EnumFormaPagamento::dinheiro));
    EXPECT_EQ(resumo(), "Dinheiro 120.00*") << "the open cash payment is edited, not a second one added";
    // 120.00 received for a total of 100.00 leaves 20.00 of change.
    EXPECT_DOUBLE_EQ(controller->venda()->valorTroco(), 20);
    botao(EnumFormaPagamento::dinheiro);
    EXPECT_EQ(resumo(), "Dinheiro 120.00*") << "a closed dialog changes nothing";
}

// A table whose customer pays only for chosen shares: the payment must equal their value, whatever
// sum was handed over.
TEST_F(PdvControllerPagamentoTest, CashForSelectedSharesOfATableAddsExactlyTheirValue) {
    auto v = venda({30, 70}, EnumTipoVenda::atendimento);
    for (const auto& item : v->itens()) item->dividirEmParcelas(1, 0);
    // Only the line of 30.00 is selected, so 30.00 is charged although the table owes 100.00.
    v->itens().first()->parcelas().first()->setSelecionado(true);
    // The first press finds the calculator closed and the second gets 50.00.
    dialogos->trocos = {std::nullopt, 50.0};
    EXPECT_FALSE(botao(EnumFormaPagamento::dinheiro));
    EXPECT_EQ(resumo(), "") << "the change calculator closed";
    botao(EnumFormaPagamento::dinheiro);
    EXPECT_EQ(dialogos->pedidos, QStringList({"troco 30", "troco 30"}));
    EXPECT_EQ(resumo(), "Dinheiro 30.00*") << "50,00 received pays the 30,00 selected";
    // Adding the payment marks the selected share as paid, after which none is selected any more.
    EXPECT_TRUE(v->itens().first()->parcelas().first()->pago());
    EXPECT_FALSE(v->temParcelaSelecionada());
}

// Checks the new spread after removing a floating payment, a fixed one, and one of three with
// uneven cents.
TEST_F(PdvControllerPagamentoTest, RemovingGivesTheFloatingPaymentsWhatIsLeft) {
    struct Caso {
        const char* nome;
        QList<std::tuple<EnumFormaPagamento, double, bool>> antes;
        int removido;
        const char* depois;
    };
    // First case: 50.00 stays and 50.00 comes free, so the other card takes 100.00. Second:
    // removing the fixed 30.00 leaves 30.00 to pay, added to the floating 70.00. Third: 66.66 +
    // 33.34 is 100.00, halved.
    const Caso casos[] = {
        {"a floating card", {{EnumFormaPagamento::cartaoCredito, 50, false}, {EnumFormaPagamento::cartaoCredito, 50, false}},
         0, "Cartão de crédito 100.00"},
        {"a typed cash payment", {{EnumFormaPagamento::dinheiro, 30, true}, {EnumFormaPagamento::cartaoCredito, 70, false}},
         0, "Cartão de crédito 100.00"},
        {"the last of three", {{EnumFormaPagamento::pix, 33.33, false}, {EnumFormaPagamento::pix, 33.33, false},
                               {EnumFormaPagamento::pix, 33.34, false}},
         2, "Pix 50.00, Pix 50.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        venda({100});
        for (const auto& [forma, valor, modificado] : c.antes) adicionar(forma, valor, modificado);
        EXPECT_TRUE(remover(c.removido));
        EXPECT_EQ(resumo(), c.depois);
    }
}

TEST_F(PdvControllerPagamentoTest, CustomerCreditFallsDueMonthByMonthWhateverTheDatesWere) {
    venda({90});
    // The amounts go from 90.00 to 45.00 twice and then 30.00 three times, while each new payment
    // falls due a month after the latest one.
    for (int i = 0; i < 3; ++i) botao(EnumFormaPagamento::crediario);
    EXPECT_EQ(resumo(), "Crediário 30.00, Crediário 30.00, Crediário 30.00");
    EXPECT_EQ(vencimentos(), QStringList({"2026-02-10", "2026-03-10", "2026-04-10"}));
    // A date changed by hand on the payment that will move to the front; the removal must replace
    // it.
    pagamentos().at(1)->setVencimento(QDateTime(QDate(2026, 7, 1), QTime(0, 0)));
    remover(0);
    EXPECT_EQ(vencimentos(), QStringList({"2026-02-10", "2026-03-10"})) << "today + 1 and + 2 months, whatever they had";
}

// The same on 31 January, a day February lacks.
class PdvControllerPagamentoFimDeMesTest : public PdvControllerPagamentoTest {
protected:
    // SetUp reads this date, so the register, the sale and the due dates all start from 31
    // January.
    QDateTime inicio() const override { return QDateTime(QDate(2026, 1, 31), QTime(10, 0)); }
};

// The two ways of dating differ at the end of a month: adding counts from the latest due date,
// removing counts each month from today.
TEST_F(PdvControllerPagamentoFimDeMesTest, DueDatesClampToTheMonthsLastDay) {
    venda({90});
    botao(EnumFormaPagamento::crediario);
    botao(EnumFormaPagamento::crediario);
    // The second date comes from 28 February and therefore stays on the 28th.
    EXPECT_EQ(vencimentos(), QStringList({"2026-02-28", "2026-03-28"})) << "a month after the latest";
    botao(EnumFormaPagamento::crediario);
    // The third payment goes and the two left are counted from 31 January again, so the second
    // moves from 28 to 31 March.
    remover(2);
    EXPECT_EQ(vencimentos(), QStringList({"2026-02-28", "2026-03-31"}));
}

// Runs the same changes with four page results. Only a bool false restores the sale; true, no
// result and an integer 0 keep the changes.
TEST_F(PdvControllerPagamentoTest, LeavingWithFalseRestoresTheSaleExactly) {
    for (const auto& [resultado, restaurada] :
         {std::pair{std::optional<QVariant>(false), true}, std::pair{std::optional<QVariant>(true), false},
          std::pair{std::optional<QVariant>(), false}, std::pair{std::optional<QVariant>(0), false}}) {
        SCOPED_TRACE(resultado ? resultado->toString().toStdString() : "none");
        auto v = venda({60, 40});
        // Taken before prepararPagamento, so an equal hash later means that the default payment is
        // gone too.
        const QString antes = v->generateHash();
        const auto copia = controller->prepararPagamento();
        botao(EnumFormaPagamento::pix);
        botao(EnumFormaPagamento::cartaoCredito);
        // A discount and a quantity are changed as well, to show that the whole sale goes back and
        // not just its payments.
        v->setDescontoPercentual(10);
        v->itens().first()->setQtd(3);
        controller->concluirPagamento(*copia, resultado);
        // Read through the pointer taken at the start, which works because the restore updates the
        // sale in place.
        EXPECT_EQ(v->generateHash() == antes, restaurada);
        EXPECT_EQ(v->temPagamento(), !restaurada);
    }
}

// A table left unpaid is compared again with the fingerprint it had before the page, so the
// shares the page gave its lines are no change. A table read again while the page was open
// (synced from another device) is what is stored and the older copy is not put over it.
TEST_F(PdvControllerPagamentoTest, LeavingWithFalsePutsTheCopyBackOnlyOnTheSaleItWasTakenFrom) {
    auto v = venda({60, 40}, EnumTipoVenda::atendimento);
    relogio->advance(500);  // the reference fingerprint
    ASSERT_TRUE(v->hash());
    auto copia = controller->prepararPagamento();
    v->itens().first()->dividirEmParcelas(1, 2);
    v->setHash(v->generateHash());  // as the page takes it after its own shares
    controller->concluirPagamento(*copia, QVariant(false));
    // Passes only if the hash from before the page is back; the one taken two lines above belongs
    // to the sale with its shares.
    EXPECT_FALSE(v->alterada());

    copia = controller->prepararPagamento();
    VendaDto lida = v->toDto();
    lida.observacao = QStringLiteral("Sem gelo");
    // The whole sale is replaced here by one with the same versions, so the versions alone could
    // not tell the two apart; the note must survive all the same.
    controller->setVenda(VendaStoreFactory::fromDto(lida));
    relogio->advance(500);
    controller->concluirPagamento(*copia, QVariant(false));
    EXPECT_EQ(controller->venda()->observacao(), QStringLiteral("Sem gelo"));

    // Synced in place, as the tables' refresh does: the sale's stored version or its table
    // session's moved on.
    VendaDto comSessao = controller->venda()->toDto();
    // The sale needs a session before the session's version can move in the loop below.
    comSessao.atendimento = VendaAtendimentoDto();
    comSessao.atendimento->versao = 1;
    controller->setVenda(VendaStoreFactory::fromDto(comSessao));
    // Each round moves just one of the two versions, so each of the two comparisons in
    // concluirPagamento is shown to be enough by itself.
    for (const bool daSessao : {false, true}) {
        SCOPED_TRACE(daSessao ? "table session's version" : "sale's version");
        copia = controller->prepararPagamento();
        VendaDto nuvem = controller->venda()->toDto();
        const QString observacao = daSessao ? QStringLiteral("Sem sal") : QStringLiteral("Com gelo");
        nuvem.observacao = observacao;
        if (daSessao) {
            ++nuvem.atendimento->versao;
        } else {
            ++nuvem.versao;
        }
        // Updates the same sale object, so only the moved version shows that the copy is out of
        // date.
        controller->venda()->atualizarDados(*VendaStoreFactory::fromDto(nuvem));
        controller->concluirPagamento(*copia, QVariant(false));
        // Each round writes a different note, so a value left from the round before cannot pass.
        EXPECT_EQ(controller->venda()->observacao(), observacao);
    }
}

// A card charge approved on the page is stored with the sale, finishing then fails and the
// operator leaves the page: the payment stays in memory and in the file, and saving the sale
// again keeps its row.
TEST_F(PdvControllerPagamentoTest, LeavingAfterTheSaleWasStoredKeepsItsSavedPayment) {
    // The stored lines point to products p1 and p2, the ids that venda() gives its lines.
    for (int i : {1, 2})
        VendaBancoFixture::inserir(*db(), "produto", {{"id_produto", QStringLiteral("p%1").arg(i)},
                                                      {"descricao", QStringLiteral("Item %1").arg(i)},
                                                      {"codigo_produto", i}});
    venda({60, 40});
    const VendaRepositoryLocal vendas;
    const auto copia = controller->prepararPagamento();
    // The default cash payment is switched to the card in place, so there is one payment of 100.00
    // to save and not two.
    botao(EnumFormaPagamento::cartaoCredito);
    ASSERT_EQ(pagamentos().size(), 1);
    VendaDto registro = controller->venda()->toDto();
    const QString id = vendas.save(registro);
    std::optional<VendaDto> salva = vendas.getById(id);
    ASSERT_TRUE(salva);
    controller->setVenda(VendaStoreFactory::fromDto(*salva));  // as finishing does after its save
    // The copy was taken before the save and has no payment; putting it back would lose the one
    // just stored.
    controller->concluirPagamento(*copia, QVariant(false));
    ASSERT_EQ(pagamentos().size(), 1);
    EXPECT_EQ(pagamentos().first()->formaPagamento(), EnumFormaPagamento::cartaoCredito);

    // Saves the sale once more from memory and reads it back: the payment must still be there
    // once, with its full 100.00.
    VendaDto denovo = controller->venda()->toDto();
    vendas.update(denovo, true);
    const std::optional<VendaDto> lida = vendas.getById(id);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->pagamento.formasPagamento().size(), 1);
    EXPECT_DOUBLE_EQ(lida->pagamento.valorTotalPago(), 100);
}

// Covers the two ends of adicionarFormaPagamento: amounts it refuses and the kiosk's replacement
// of the payment set.
TEST_F(PdvControllerPagamentoTest, AddingNothingAndTheKioskSinglePayment) {
    auto v = venda({100});
    adicionar(EnumFormaPagamento::pix, 0);
    adicionar(EnumFormaPagamento::pix, -5);
    // The refusal comes before a payment set is made, so the sale still has none.
    EXPECT_FALSE(v->pagamento());
    venda({100}, EnumTipoVenda::autoatendimento);
    adicionar(EnumFormaPagamento::pix, 100);
    adicionar(EnumFormaPagamento::cartaoDebito, 100);
    EXPECT_EQ(resumo(), "Cartão de débito 100.00") << "the kiosk's second payment replaces the first";
}

// With card data enabled, a card enters the sale only after its dialog was accepted. Both a
// cancelled and an accepted dialog are tried on the same sale.
TEST_F(PdvControllerPagamentoTest, CardDataAreAskedWhenEnabledAndTheirCancelUndoesTheAddition) {
    // The last two columns, nfc_habilitada and informacoes_pos_habilitado, must both be 1 for the
    // dialog to be asked.
    db()->execute(
        "INSERT INTO config_nfe (id_config_nfe, senha, certificado_digital_arquivo, id_csc, csc, motivo_cancelamento_nfce, "
        "tipo_emissao_nfce, justificativa_contingencia_nfce, serie_nfce, ultimo_numero_nfce, serie_nfe, ultimo_numero_nfe, "
        "nfc_habilitada, informacoes_pos_habilitado) VALUES ('n', '', x'00', 1, '', '', 1, '', 1, 0, 1, 0, 1, 1)");
    // The row was written after the controller was built, so the settings are loaded by hand.
    controller->carregarNfeConfig();
    venda({100});
    adicionar(EnumFormaPagamento::pix, 100);
    // One answer for each card press below: cancelled, accepted, cancelled.
    dialogos->dadosPos = {false, true, false};
    EXPECT_FALSE(botao(EnumFormaPagamento::cartaoCredito));
    EXPECT_EQ(resumo(), "Pix 100.00") << "the lone payment keeps its method when the card data are cancelled";
    EXPECT_TRUE(botao(EnumFormaPagamento::cartaoCredito));
    EXPECT_EQ(resumo(), "Cartão de crédito 100.00");
    // The last answer cancels the debit card, so the payments must come out as they were before
    // the press.
    botao(EnumFormaPagamento::cartaoDebito);
    EXPECT_EQ(resumo(), "Cartão de crédito 100.00") << "the spread is undone with the cancelled card";
    // PIX was added without a request; each card press asked exactly once.
    EXPECT_EQ(dialogos->pedidos,
              QStringList({"pos Cartão de crédito", "pos Cartão de crédito", "pos Cartão de débito"}));
}

// Goes through the refusals in the order of the code: a sale without payments, another device's
// saved payment, and then a confirmation that is first declined and then given.
TEST_F(PdvControllerPagamentoTest, RemovalRefusalsAndConfirmations) {
    venda({100});
    EXPECT_THROW(controller->removerFormaPagamento(VendaFormaPagamentoStore::novo(EnumFormaPagamento::pix, "d1", "", 1)),
                 AppException);
    adicionar(EnumFormaPagamento::pix, 60);
    adicionar(EnumFormaPagamento::dinheiro, 40, true);
    // An id and a creation date make the payment a saved one, which brings in the device check and
    // the confirmation.
    pagamentos().first()->setBase(BaseStoreFields(QStringLiteral("salvo"), QDateTime(QDate(2026, 1, 9), QTime(9, 0))));
    pagamentos().first()->idDispositivo = QStringLiteral("d2");
    EXPECT_EQ(erro(controller->removerPagamentoPdv(pagamentos().first())),
              "Não é permitido remover uma forma de pagamento realizada por outro dispositivo.")
        << "also with nobody logged in, who counts as an administrator";
    pagamentos().first()->idDispositivo = QStringLiteral("d1");
    // One answer for each removal below. No further answer is needed, as an administrator is not
    // asked for an authorisation.
    dialogos->respostas = {false, true};
    EXPECT_FALSE(remover(0));
    EXPECT_TRUE(remover(0));
    EXPECT_EQ(dialogos->pedidos.count("Remover forma de pagamento realizada anteriormente?"), 2);
    // The cash payment was typed and is therefore fixed, so it does not take over the 60.00 that
    // came free.
    EXPECT_EQ(resumo(), "Dinheiro 40.00*");
    ASSERT_EQ(controller->venda()->pagamento()->getPagamentos().size(), 2) << "a saved payment stays, deleted";
    EXPECT_TRUE(controller->venda()->pagamento()->getPagamentos().first()->pagamentoCanceladoPeloUsuario());
}

// Each case changes one condition of showDialogQrCodePix and checks both its result and whether
// the dialog was opened.
TEST_F(PdvControllerPagamentoTest, TheStaticPixCodesAreAskedForTheUnsavedPixPaymentsOnlyWhenTheKeyIsOnForTheCounter) {
    struct Caso {
        const char* nome;
        const char* configuracao;  // the settings row's values, none: no row
        bool posComPix;
        EnumTipoVenda tipo;
        std::optional<bool> resposta;
        std::optional<bool> esperado;
        QStringList pedidos;
    };
    // The values are the key, the switch for the counter and the type of key; the cases below
    // change the first or the second.
    const char* ligada = "'(11) 98765-4321', 1, 1";
    const QList<Caso> casos = {
        {"no settings", nullptr, false, EnumTipoVenda::negociacao, std::nullopt, true, {}},
        {"off for the counter", "'(11) 98765-4321', 0, 1", false, EnumTipoVenda::negociacao, std::nullopt, true, {}},
        {"no key", "'', 1, 1", false, EnumTipoVenda::negociacao, std::nullopt, true, {}},
        {"a POS takes PIX", ligada, true, EnumTipoVenda::negociacao, std::nullopt, true, {}},
        {"confirmed", ligada, false, EnumTipoVenda::negociacao, true, true, {"pix (11) 98765-4321 [10.00 15.50] VENDA"}},
        {"cancelled", ligada, false, EnumTipoVenda::negociacao, std::nullopt, std::nullopt,
         {"pix (11) 98765-4321 [10.00 15.50] VENDA"}},
        {"a delivery", ligada, false, EnumTipoVenda::delivery, true, true, {"pix (11) 98765-4321 [10.00 15.50] DELIVERY"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The cases share one database, so both settings tables are emptied before each.
        db()->execute("DELETE FROM config_pix");
        db()->execute("DELETE FROM config_pagamento_integrado_pos");
        if (caso.configuracao)
            db()->execute(QStringLiteral("INSERT INTO config_pix (id_config_pix, chave_pix, caixa_habilitado, tipo_chave, "
                                         "titular_conta, cidade) VALUES ('px', %1, 'Loja', 'Sao Paulo')")
                              .arg(QString::fromUtf8(caso.configuracao)));
        if (caso.posComPix)
            VendaBancoFixture::inserir(*db(), "config_pagamento_integrado_pos",
                                       {{"id_config_pagamento_integrado_pos", "pos1"}, {"data_hora_criado", "2026-01-01T09:00:00.000"},
                                        {"nome", "Maquininha"}, {"serial", "SER-1"}, {"possui_pix", 1}});
        PdvController::ServicosAdicionais a;
        a.pixConfigService = std::make_shared<PixConfigService>();
        PdvController::ServicosTransacao t;
        t.pagamentoIntegradoPOSService = std::make_shared<PagamentoIntegradoPOSService>();
        // Built anew for each case because the extra services go in through the constructor. No
        // register is opened on it, which is enough here, as adicionar() does not check for one.
        controller = std::make_unique<PdvController>(servicos, std::move(a), std::move(t));
        // The total of 60.00 is the sum of the three payments, 34.50, 10.00 and 15.50.
        venda({60}, caso.tipo);
        adicionar(EnumFormaPagamento::pix, 34.5, true);
        adicionar(EnumFormaPagamento::pix, 10, true);
        adicionar(EnumFormaPagamento::pix, 15.5, true);
        // Makes the first payment a saved one, so its 34.50 is missing from the expected requests.
        pagamentos().first()->setBase(BaseStoreFields(QStringLiteral("salvo"), QDateTime(QDate(2026, 1, 9), QTime(9, 0))));
        dialogos->pedidos.clear();
        dialogos->qrCodePixResposta = caso.resposta;
        // True stands both for a confirmed dialog and for no dialog at all; the requests checked
        // next tell the two apart.
        EXPECT_EQ(ScreenTest::await(controller->showDialogQrCodePix()), caso.esperado);
        EXPECT_EQ(dialogos->pedidos, caso.pedidos);
    }
}

TEST_F(PdvControllerPagamentoTest, ASettingsRowThatCannotBeReadStopsTheFinishingWithTheKeysMessage) {
    // Key type 9 is unknown, so reading the row throws instead of giving settings.
    db()->execute("INSERT INTO config_pix (id_config_pix, chave_pix, caixa_habilitado, tipo_chave) VALUES ('px', 'k', 1, 9)");
    PdvController::ServicosAdicionais a;
    a.pixConfigService = std::make_shared<PixConfigService>();
    controller = std::make_unique<PdvController>(servicos, std::move(a));
    venda({10});
    adicionar(EnumFormaPagamento::pix, 10);
    try {
        ScreenTest::await(controller->showDialogQrCodePix());
        FAIL() << "read as if it were settings";
    } catch (const AppException& e) {
        // The text of the inner error follows the fixed beginning, so the operator sees the cause
        // as well.
        EXPECT_EQ(e.message(), QStringLiteral("Erro ao buscar sua chave pix. \nTipo de chave pix desconhecido: 9."));
    }
    // The settings are read before the dialog is asked, so the failure must leave the log empty.
    EXPECT_TRUE(dialogos->pedidos.isEmpty());
}

// Tries podeRatearConta on a table with 50.00 owed, on the same table once paid, and on a counter
// sale with the same amount owed.
TEST_F(PdvControllerPagamentoTest, TheEmptyListMessageAndApportioning) {
    auto v = venda({50}, EnumTipoVenda::atendimento);
    // The sale has no returns, so the plain message for an empty list is expected.
    EXPECT_EQ(controller->mensagemPagamentoPage(), "Nenhuma forma de pagamento inserida.");
    EXPECT_TRUE(controller->podeRatearConta());
    adicionar(EnumFormaPagamento::pix, 50);
    EXPECT_FALSE(controller->podeRatearConta()) << "nothing left to pay";
    venda({50});
    EXPECT_FALSE(controller->podeRatearConta()) << "a counter sale";
}

}  // namespace pdv_controller_pagamento_test

/*
 * Runs the dialogs for opening the register, withdrawing and depositing against the services and
 * the test database, and checks amounts, steps, stored rows and printed jobs. Keys go in through
 * `teclar`, the work to be done comes back from `passos`, and most tests run a step's action by
 * hand so that its exception reaches the test. The printer and receipt settings in `recibos` are
 * set before `passos` is asked, because the number of steps depends on them. Two tests go through
 * `show` instead and act on the dialogs as they appear on screen.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "app/modules/pdv/components/abertura_caixa/abertura_caixa_dialog.h"
#include "app/modules/pdv/components/sangria_suprimento/sangria_suprimento_dialog.h"
#include "app/modules/pdv/submodules/fechamento_caixa/testdata/caixa_database_test.h"
#include "app/modules/pdv/submodules/sangria/services/sangria_service.h"
#include "app/modules/pdv/submodules/suprimento/services/suprimento_service.h"
#include "app/shared/components/dialogs/stepper_loading/step_impressora.h"
#include "app/shared/components/dialogs/stepper_loading/step_store.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/flow_testing.h"

namespace caixa_dialogs_test {

using caixa_database_test::dia;

// Adds to the base fixture the two movement services and the switches the dialogs read. The
// callbacks handed to the dialogs capture `this`, so a dialog must not outlive the test that made
// it. The device is "d1" for openings and movements alike, which ties both to the same register.
class CaixaDialogsTest : public caixa_database_test::CaixaTelaTest {
protected:
    // The caller owns the result and holds it in a unique_ptr. The dialog goes before its parent
    // page does, so it is not deleted twice.
    AberturaCaixaDialog* abertura() { return new AberturaCaixaDialog(pagina(), {service, comprovantesCaixa}, "d1"); }

    // The counter's recording through the withdrawal and deposit services of the real file.
    SangriaSuprimentoDialog::Servicos servicosPdv() {
        SangriaSuprimentoDialog::Servicos s;
        // Recording goes through the real services, so a test can count the rows afterwards. The
        // amount is passed on with the sign the dialog gave it; nothing here negates it.
        s.registrar = [this](SangriaSuprimentoType tipo, const QString& observacao, double valor) {
            // Generic in both parameters because the two services and their DTOs are different
            // types with the same fields. The service is taken by reference and the DTO by value,
            // so each call fills a fresh one.
            auto registrar = [&](auto& servico, auto movimento) {
                movimento.base = BaseDtoFields();
                movimento.valor = valor;
                movimento.idDispositivo = QStringLiteral("d1");
                movimento.observacao = observacao;
                servico.saveOrUpdate(movimento);
            };
            if (tipo == SangriaSuprimentoType::Sangria)
                registrar(sangrias, SangriaDto());
            else
                registrar(suprimentos, SuprimentoDto());
        };
        s.comprovantesCaixaService = comprovantesCaixa;
        // These callbacks read the fixture's fields when they are called, not when the struct is
        // built, so a test may flip `mascarado` or `olho` later and a click on the eye is seen in
        // `mascarado`.
        s.totaisOcultos = [this] { return mascarado; };
        s.alternarTotais = [this] { mascarado = !mascarado; };
        s.exibirBotaoVisualizar = [this] { return olho; };
        return s;
    }

    // Presses one key per character, where "<" becomes nullopt, the erase key. "1234<" leaves the
    // digits 123, that is 1.23. An exception from a refused key passes through and ends the
    // sequence there.
    static void teclar(TecladoValorCaixaDialog& dialogo, const QString& teclas) {
        for (const QChar tecla : teclas)
            dialogo.teclar(tecla == u'<' ? std::nullopt : std::optional<QString>(QString(tecla)));
    }

    // `chave` must be the object name of a QLabel inside the dialog, since the pointer findChild
    // gives is used directly.
    static QString texto(QWidget* dialogo, const char* chave) {
        return dialogo->findChild<QLabel*>(QString::fromLatin1(chave))->text();
    }

    SangriaService sangrias{std::make_shared<SangriaRepositoryLocal>()};
    SuprimentoService suprimentos{std::make_shared<SuprimentoRepositoryLocal>()};
    // Whether the totals are masked, and whether the button that unmasks them is offered.
    // googletest builds a new fixture for each test, so both start false again.
    bool mascarado = false;
    bool olho = false;
};

// Digits enter from the right as cents: 1, 2, 3, 4 gives 12.34. Erasing with nothing typed stays
// at zero, and twelve digits is the longest amount taken.
TEST_F(CaixaDialogsTest, TheKeypadCountsCentsUpToTheMaximum) {
    struct Caso {
        const char* teclas;  // "<" erases
        double valor;
        const char* exibido;
    };
    const Caso casos[] = {{"1234", 12.34, "R$ 12,34"},   {"1234<", 1.23, "R$ 1,23"}, {"<", 0, "R$ 0,00"},
                          {"5<<", 0, "R$ 0,00"},         {"", 0, "R$ 0,00"},
                          {"999999999999", 9999999999.99, "R$ 9.999.999.999,99"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.teclas);
        std::unique_ptr<AberturaCaixaDialog> dialogo(abertura());
        teclar(*dialogo, QString::fromLatin1(c.teclas));
        EXPECT_DOUBLE_EQ(dialogo->valor(), c.valor);
        // The money text has a no-break space (0xA0) after "R$", so the plain space in the table
        // is replaced before comparing.
        EXPECT_EQ(texto(dialogo.get(), "Valor Abertura").toStdString(), QString::fromUtf8(c.exibido).replace(' ', QChar(0xA0)).toStdString());
    }
    // With twelve digits in place the next one throws instead of being dropped silently, and the
    // digits already typed stay as they were.
    std::unique_ptr<AberturaCaixaDialog> dialogo(abertura());
    teclar(*dialogo, "999999999999");
    try {
        dialogo->teclar(QStringLiteral("9"));
        FAIL() << "a thirteenth digit was taken";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message().toStdString(), "O valor máximo é 9.999.999.999,99");
    }
    EXPECT_EQ(dialogo->digitos(), "999999999999");
}

// The opening's steps by the amount and what the printer and receipt settings say.
TEST_F(CaixaDialogsTest, OpeningRunsItsStepAndPrintsTheDepositOnlyWhenAskedFor) {
    struct Caso {
        const char* nome;
        double valor;
        bool impressora;
        bool suprimento;
        const char* sucesso;
        int passos;
    };
    // The second step appears only when three things hold together: an amount above zero, a
    // printer and the deposit receipt switched on. The first three rows each take one of them
    // away, and the last row has them all.
    const Caso casos[] = {{"sem valor", 0, true, true, "Caixa aberto sem suprimento.", 1},
                          {"sem impressora", 100, false, true, "Suprimento confirmado", 1},
                          {"comprovante desligado", 100, true, false, "Suprimento confirmado", 1},
                          {"com impressão", 100, true, true, "Suprimento confirmado", 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The settings outlive each pass of the loop, so the printer is cleared first; otherwise a
        // row without a printer would inherit the one set by the row before. No step is run in
        // this loop, so nothing is sent to it.
        recibos.impressora->dados.reset();
        if (c.impressora) recibos.impressora->dados = comprovante_fixture::impressoraDeRede("127.0.0.1:9");
        recibos.comprovantes->dados.habilitadoSuprimento = c.suprimento;
        std::unique_ptr<AberturaCaixaDialog> dialogo(abertura());
        const auto passos = dialogo->passos(c.valor);
        ASSERT_EQ(passos.size(), c.passos);
        EXPECT_EQ(passos[0]->label(), "Confirmar suprimento");
        EXPECT_EQ(passos[0]->labelLoading(), "Confirmando abertura de caixa...");
        EXPECT_EQ(passos[0]->labelSuccess().toStdString(), c.sucesso);
    }

    recibos.impressora->dados.reset();
    std::unique_ptr<AberturaCaixaDialog> dialogo(abertura());
    const auto semValor = dialogo->passos(0);
    // Running the step by hand opens the register in the database. With an amount of 0 it must
    // leave no deposit row, which the count below confirms.
    semValor[0]->action()(*semValor[0], false);
    EXPECT_TRUE(service->temCaixaAberto("d1"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM suprimento"), 0);
    // A second opening is refused inside the step, which shows the service's message.
    try {
        semValor[0]->action()(*semValor[0], false);
        FAIL() << "opened twice";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message().toStdString(), "Já existe um caixa aberto.");
    }
}

// Follows one withdrawal from the keypad to the printed receipt, with 150.00 available.
TEST_F(CaixaDialogsTest, AWithdrawalIsLimitedToTheCashAvailableAndStoredNegative) {
    NetworkPrinterCapture impressora;
    recibos.impressora->dados = comprovante_fixture::impressoraDeRede(impressora.endereco());
    // The drawer has to be enabled and given a model here, as its opening is one of the two jobs
    // awaited at the end.
    recibos.impressora->dados->gavetaDinheiroHabilitado = true;
    recibos.impressora->dados->gavetaModeloImpressora = EnumGavetaDinheiroImpressora::epson;
    service->abrirCaixa("d1", dia(3, 8), 0);
    SangriaSuprimentoDialog dialogo(pagina(), SangriaSuprimentoType::Sangria, 150, servicosPdv());
    auto* confirmar = dialogo.findChild<QAbstractButton*>(QStringLiteral("Btn Confirmar"));
    // Confirming is disabled until an amount is typed. Going over the limit does not disable it:
    // with 150.01 the button is enabled and `validarLimite` is what refuses.
    EXPECT_FALSE(confirmar->isEnabled());
    teclar(dialogo, "15001");
    EXPECT_TRUE(confirmar->isEnabled());
    try {
        dialogo.validarLimite();
        FAIL() << "150,01 passed with 150,00 in the drawer";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message().toStdString(), "O valor da sangria não pode ultrapassar o valor disponível em caixa.");
    }
    // Turns 15001 into 1500 and then 15000, so 150.00. That equals the cash available, and the
    // limit itself is allowed.
    teclar(dialogo, "<0");
    dialogo.validarLimite();
    EXPECT_DOUBLE_EQ(dialogo.valorComSinal(), -150.0);
    EXPECT_EQ(texto(&dialogo, "Valor Operacao").toStdString(),
              QStringLiteral("-R$ 150,00").replace(' ', QChar(0xA0)).toStdString());

    const auto passos = dialogo.passos(QStringLiteral("banco"));
    ASSERT_EQ(passos.size(), 2);
    EXPECT_EQ(passos[0]->label(), "Confirmar sangria");
    EXPECT_EQ(passos[0]->labelSuccess(), "Sangria confirmada");
    // The steps run in list order, the record first and what depends on it after.
    for (const auto& passo : passos) passo->action()(*passo, false);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sangria WHERE valor = -150 AND observacao = 'banco'"), 1);
    ASSERT_TRUE(impressora.esperarJobs(2));  // the drawer, then the receipt
    // The jobs arrive in order, so the last one is the receipt; it is decoded to text lines before
    // being searched.
    const QString recibo = EscPosDecoder::linhas(impressora.jobs().last()).join('\n');
    EXPECT_TRUE(recibo.contains("SANGRIA")) << recibo.toStdString();
    EXPECT_TRUE(recibo.contains("Observação: banco") || recibo.contains("banco")) << recibo.toStdString();
}

TEST_F(CaixaDialogsTest, AnUnsavedWithdrawalFailsItsStepWithoutDrawerOrReceipt) {
    NetworkPrinterCapture impressora;
    // A working printer is configured on purpose: no job arriving then says something about the
    // failed step, and not about a printer that is absent.
    recibos.impressora->dados = comprovante_fixture::impressoraDeRede(impressora.endereco());
    service->abrirCaixa("d1", dia(3, 8), 0);
    SangriaSuprimentoDialog::Servicos s = servicosPdv();
    s.registrar = [](SangriaSuprimentoType, const QString&, double) {
        throw AppException(QStringLiteral("Não é possível salvar uma sangria de outro dispositivo."));
    };
    SangriaSuprimentoDialog dialogo(pagina(), SangriaSuprimentoType::Sangria, 100, s);
    teclar(dialogo, "5000");
    const auto passos = dialogo.passos(std::nullopt);
    EXPECT_THROW(passos[0]->action()(*passos[0], false), AppException);
    // Absence can only be checked by waiting, so this gives a stray job a short time to arrive
    // before concluding that there is none.
    EXPECT_FALSE(impressora.esperarJobs(1, 300));
}

// A deposit recorded leaves the screen to the counter by itself, its outcome in a notice that
// takes no key; a refused one keeps its outcome until the cashier closes it, then leaves too.
TEST_F(CaixaDialogsTest, ARecordedDepositLeavesItsOutcomeInANoticeAndARefusedOneWaitsForTheCashier) {
    service->abrirCaixa("d1", dia(3, 8), 0);
    // The order matters: the recorded deposit comes first and leaves one row, and the refused one
    // must leave that count at 1. Both passes share the same open register.
    for (const bool recusado : {false, true}) {
        SCOPED_TRACE(recusado ? "refused" : "recorded");
        SangriaSuprimentoDialog::Servicos s = servicosPdv();
        if (recusado) {
            s.registrar = [](SangriaSuprimentoType, const QString&, double) {
                throw AppException(QStringLiteral("Não é possível salvar um suprimento de outro dispositivo."));
            };
        }
        // The returned task is not awaited, because the test itself has to press the keys and
        // buttons that bring the dialog to its end.
        SangriaSuprimentoDialog::show(pagina(), SangriaSuprimentoType::Suprimento, 150, s);
        auto* dialogo = ScreenTest::shownWhen<SangriaSuprimentoDialog>(QStringLiteral("SangriaSuprimentoDialog"));
        ASSERT_NE(dialogo, nullptr);
        teclar(*dialogo, "5000");
        // Registered before the click on confirm, since the observation dialog opens as a result
        // of that click.
        ScreenTest::whenShown(QStringLiteral("ObservationDialog"), [](QWidget*) {
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIRMAR")));
        });
        ScreenTest::click(dialogo->findChild<QWidget*>(QStringLiteral("Btn Confirmar")));
        ASSERT_TRUE(ScreenTest::waitFor([] {
            auto* fechar = ScreenTest::find<QAbstractButton>(QStringLiteral("btn fechar step"));
            return fechar && fechar->isEnabled();
        })) << "the step ended";
        // Time passes on the counter well beyond the stepper's closing delay.
        for (int vez = 0; vez < 5; ++vez) {
            QCoreApplication::processEvents();
            relogio.advance(StepperLoadingDialog::kAutoCloseDelayMs);
        }
        if (recusado) {
            EXPECT_NE(ScreenTest::find(QStringLiteral("StepperLoadingDialog")), nullptr) << "the refusal waits to be read";
            ScreenTest::click(ScreenTest::find(QStringLiteral("btn fechar step")));
        }
        EXPECT_TRUE(ScreenTest::waitFor([] {
            return !ScreenTest::find(QStringLiteral("StepperLoadingDialog")) &&
                   !ScreenTest::find(QStringLiteral("SangriaSuprimentoDialog"));
        })) << "the deposit dialog closed";
        QLabel* aviso = janela->findChild<QLabel*>(QStringLiteral("Toast"));
        if (recusado) {
            EXPECT_EQ(aviso, nullptr) << "a refusal is no news to leave on screen";
        } else {
            ASSERT_NE(aviso, nullptr);
            EXPECT_EQ(aviso->text(), "Suprimento confirmado");
            EXPECT_TRUE(aviso->isVisible());
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM suprimento"), 1);
        // The window outlives the pass, so a notice left behind would be found by the refused
        // pass, which expects none. Deleting null, as happens in that pass, does nothing.
        delete aviso;
    }
}

// Covers both switches: `mascarado` decides what the amount reads, and `olho` whether the button
// that reveals it is there.
TEST_F(CaixaDialogsTest, TheCashAvailableIsMaskedUntilTheEyeShowsIt) {
    mascarado = true;
    olho = true;
    SangriaSuprimentoDialog dialogo(pagina(), SangriaSuprimentoType::Suprimento, 150, servicosPdv());
    EXPECT_EQ(texto(&dialogo, "Valor Disponivel"), "R$ •••••");
    auto* botao = dialogo.findChild<QWidget*>(QStringLiteral("IconBtnVisualizarTotaisCaixa"));
    ASSERT_TRUE(botao);
    // isHidden reads the button's own state, while isVisible would also depend on its parents
    // being on screen.
    EXPECT_FALSE(botao->isHidden());
    // Nobody logged in may see the totals: the eye shows them at once.
    QTest::mouseClick(qobject_cast<QAbstractButton*>(botao), Qt::LeftButton);
    ScreenTest::settle();
    EXPECT_FALSE(mascarado);
    EXPECT_EQ(texto(&dialogo, "Valor Disponivel").toStdString(),
              QStringLiteral("R$ 150,00").replace(' ', QChar(0xA0)).toStdString());

    // A second dialog is built because the first was made while the button was offered; this one
    // has `olho` false from its start.
    olho = false;
    SangriaSuprimentoDialog gerente(pagina(), SangriaSuprimentoType::Sangria, 150, servicosPdv());
    EXPECT_TRUE(gerente.findChild<QWidget*>(QStringLiteral("IconBtnVisualizarTotaisCaixa"))->isHidden());
}

// Takes a screenshot of each dialog with an amount typed, 45.90 and 100.00. Each handler is
// registered before its `show` and must close the route, or the await after it would not get its
// answer.
TEST_F(CaixaDialogsTest, TheDialogsOnScreen) {
    service->abrirCaixa("d1", dia(3, 8), 0);
    mascarado = true;
    olho = true;
    ScreenTest::whenShown(QStringLiteral("SangriaSuprimentoDialog"), [](QWidget* w) {
        auto* d = qobject_cast<SangriaSuprimentoDialog*>(w);
        teclar(*d, "4590");
        ScreenTest::saveScreenshot(QStringLiteral("sangria_dialog_1366x768"));
        d->closeRoute();
    });
    ScreenTest::await(SangriaSuprimentoDialog::show(pagina(), SangriaSuprimentoType::Sangria, 150, servicosPdv()));
    ScreenTest::whenShown(QStringLiteral("AberturaCaixaDialog"), [](QWidget* w) {
        teclar(*qobject_cast<AberturaCaixaDialog*>(w), "10000");
        ScreenTest::saveScreenshot(QStringLiteral("abertura_caixa_dialog_1366x768"));
        qobject_cast<DialogRoute*>(w)->closeRoute();
    });
    ScreenTest::await(AberturaCaixaDialog::show(pagina(), {service, comprovantesCaixa}, "d1"));
}

}  // namespace caixa_dialogs_test

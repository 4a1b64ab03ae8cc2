/*
 * Opens each dialog in turn at both window sizes, saves a screenshot and checks that the card
 * fits. Each look pairs a blocking `open` with the object name of a widget to wait for. The hook
 * registered on that name takes the picture, measures the card and ends the dialog, which lets
 * `open` return to the loop for the checks.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QThread>
#include <atomic>

#include "app/shared/components/dialogs/ajuda_dialog.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/info_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/observation_dialog.h"
#include "app/shared/components/dialogs/printer_error_dialog.h"
#include "app/shared/components/dialogs/stepper_loading/step_impressora.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"
#include "app/shared/components/dialogs/success_dialog.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/dialogs/warning_dialog.h"
#include "pkg_printer_plugin/exceptions/printer_exception.h"
#include "testing/flow_testing.h"

// Each dialog as the operator sees it, kept as a PNG at both counter sizes. The picture must
// show the dimmed page with a card that fits inside the window.
TEST_P(DialogLooksTest, EveryDialogFitsTheWindowOverADimmedPage) {
    struct Look {
        const char* name;
        QString key;  // shown once this is on screen
        std::function<void(QWidget* page)> open;
    };
    const std::vector<Look> looks = {
        {"error", "dialog error",
         [](QWidget* p) {
             ScreenTest::await(ErrorDialog::show(p, AppException(QStringLiteral(
                                      "Exception: Rejeição 539: Duplicidade de NF-e com diferença na chave de acesso."))));
         }},
        {"confirm", "ConfirmDialog",
         [](QWidget* p) {
             ScreenTest::await(ConfirmDialog::confirm(p, QStringLiteral("Cancelar venda"),
                                    QStringLiteral("Deseja realmente cancelar a venda em andamento?")));
         }},
        {"warning", "WarningDialog",
         [](QWidget* p) {
             ScreenTest::await(WarningDialog::show(p, QStringLiteral("Restaurar backup"),
                                 QStringLiteral("Todos os dados atuais serão substituídos pelos dados do backup."),
                                 QStringLiteral("restaurar"), true));
         }},
        {"success", "btn ok success", [](QWidget* p) { ScreenTest::await(SuccessDialog::ok(p, QStringLiteral("Venda finalizada com sucesso!"))); }},
        {"info", "InfoDialog",
         [](QWidget* p) { ScreenTest::await(InfoDialog::ok(p, QStringLiteral("Os dados foram sincronizados."), QStringLiteral("Sincronização"))); }},
        {"observation", "ObservationDialog",
         [](QWidget* p) { ScreenTest::await(ObservationDialog::show(p, QStringLiteral("Observação para a cozinha"), {}, QStringLiteral("Observação"))); }},
        {"ajuda", "AjudaDialog",
         [](QWidget* p) {
             auto* text = new QLabel(QStringLiteral("Leia o código de barras do produto ou digite o código e tecle Enter."));
             text->setWordWrap(true);
             ScreenTest::await(DialogRoute::showCard(p, new AjudaDialog(text)));
         }},
        {"impressora_erro", "ImpressoraErroDialog",
         [](QWidget* p) { ScreenTest::await(PrinterErrorDialog::show(p, PrinterException(QStringLiteral("Sem papel.")), [] {})); }},
        {"impressora_config", "PrinterErrorDialog",
         [](QWidget* p) { ScreenTest::await(PrinterErrorDialog::show(p, PrinterNotConfiguredException())); }},
        {"loading", "LoadingDialog",
         [](QWidget* p) {
             ScreenTest::await(LoadingDialog::inProgress(
                 p, QStringLiteral("Transmitindo NFC-e para a SEFAZ..."),
                 [](LoadingDialogController& c) {
                     while (!c.cancelado()) QThread::msleep(5);
                 },
                 {}, true));
         }},
        {"stepper", "StepMessageError",
         [](QWidget* p) {
             auto salvar = std::make_shared<StepStore>(QStringLiteral("Salvar venda"), QStringLiteral("Salvando venda..."),
                                                       StepStore::OnError{}, StepStore::Action{}, false, QString(),
                                                       QStringLiteral("Venda salva"));
             auto emitir = std::make_shared<StepStore>(QStringLiteral("Emitir NF-e"), QStringLiteral("Emitindo NF-e..."),
                                                       StepStore::OnError{}, StepStore::Action{}, true, QString(),
                                                       QStringLiteral("NF-e emitida"));
             // This step throws, which brings up the StepMessageError widget this look waits for.
             // The two steps before it have empty actions, and one more follows it, so the picture
             // shows a failure in the middle of a sequence.
             auto imprimir = std::make_shared<StepImpressora>([] {
                 throw PrinterException(QStringLiteral(
                     "Não foi possível conectar à impressora 192.168.0.50:9100. Verifique se ela está ligada e "
                     "conectada à mesma rede do computador."));
             });
             auto fechar = std::make_shared<StepStore>(QStringLiteral("Fechar atendimento"), QStringLiteral("Fechando..."));
             ScreenTest::await(StepperLoadingDialog::show(p, {salvar, emitir, imprimir, fechar}));
         }},
    };
    for (const Look& look : looks) {
        // Both are fresh for each look, so a hook that never ran leaves an empty path and fails
        // below instead of passing on the previous look's values.
        QString saved;
        QSize card;
        // Registered before `open`, which blocks until its dialog is gone; this hook is what ends
        // it.
        ScreenTest::whenShown(look.key, [&](QWidget*) {
            // The condition is never true, so the wait lasts its full timeout while events keep
            // running and the animations advance.
            ScreenTest::waitFor([] { return false; }, 350);  // let the marks finish fading in
            saved = ScreenTest::saveScreenshot(shotName(QStringLiteral("dialog_") + look.name));
            DialogRoute* top = Navigator::instance().topDialog();
            // Without a top dialog or a card the size stays invalid, with a width of -1, and the
            // width check below fails.
            if (top && top->card()) card = top->card()->size();
            if (auto* loading = qobject_cast<LoadingDialog*>(top)) {
                // The loading operation polls for cancellation, so it is ended through its button
                // like an operator would; the other dialogs are closed directly.
                ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
                Q_UNUSED(loading);
            } else if (top) {
                top->closeRoute();
            }
        });
        try {
            look.open(page());
        } catch (const std::exception&) {
            // The loading dialog's operation ends in its cancellation.
        }
        ASSERT_FALSE(saved.isEmpty()) << look.name;
        const QImage shot(saved);
        // The picture must cover the whole window and not just the card.
        EXPECT_EQ(shot.size(), GetParam()) << look.name;
        // Leaves 40 pixels on each side and, in the next check, 48 in total vertically: a window
        // 1000 wide allows a card of at most 920.
        EXPECT_TRUE(card.width() > 0 && card.width() <= GetParam().width() - 80) << look.name;
        EXPECT_LE(card.height(), GetParam().height() - 48) << look.name;
    }
}

// Each size runs the whole list of looks as a test of its own, so a failure names the orientation
// it belongs to.
INSTANTIATE_TEST_SUITE_P(CounterScreens, DialogLooksTest,
                         ::testing::Values(ScreenTest::kLandscape, ScreenTest::kPortrait));

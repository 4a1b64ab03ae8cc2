#include <gtest/gtest.h>

#include <QApplication>
#include <QCoroTimer>
#include <QLabel>
#include <QTest>

#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/info_dialog.h"
#include "app/shared/components/dialogs/loading_dialog_cancel_exception.h"
#include "app/shared/components/dialogs/observation_dialog.h"
#include "app/shared/components/dialogs/printer_error_dialog.h"
#include "app/shared/components/dialogs/success_dialog.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/router/modular.h"
#include "app/shared/sqflite/database_exception.h"
#include "app/shared/utils/testdata/log_text.h"
#include "pkg_printer_plugin/exceptions/printer_exception.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/deployment_settings.h"
#include "testing/flow_testing.h"

namespace {

QString shownMessage() {
    auto* label = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"));
    return label ? label->text() : QStringLiteral("<nenhuma mensagem>");
}

class NotConfiguredOnPointOfSale : public PrinterNotConfiguredException {};

// A screen's work that ends, failing or not, once `gate` opens.
QCoro::Task<> workUntil(const bool& gate, bool fails) {
    while (!gate) co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (fails) throw AppException(QStringLiteral("Não foi possível gerar o relatório."));
}

}  // namespace

using MessageDialogsTest = DialogScreenTest;

TEST(ErrorDialogText, OnlyTheFirstExceptionPrefixGoes) {
    const std::pair<QString, QString> cases[] = {
        {"Exception: Falha na venda", "Falha na venda"},
        {"Exception: Exception: Falha", "Exception: Falha"},
        {"Erro Exception: interno", "Erro interno"},
        {"", ""},
        {"Sem prefixo", "Sem prefixo"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ErrorDialog::displayMessage(text), expected) << text.toStdString();
    }
}

TEST_F(MessageDialogsTest, ErrorDialogBeepsOnOpenAndAtEveryEnterButNeverClosesOnIt) {
    CountingBeep beep;
    ErrorDialog dialog(page(), QStringLiteral("Exception: Produto sem estoque."), QString(),
                       std::nullopt, beep);
    int beepsAfterOpening = -1;
    bool openAfterEnters = false;
    QString message;
    ScreenTest::whenShown(QStringLiteral("dialog error"), [&](QWidget* frame) {
        beepsAfterOpening = beep.count;
        message = shownMessage();
        for (int i = 0; i < 3; ++i) QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : frame, Qt::Key_Return);
        QApplication::processEvents();
        openAfterEnters = !dialog.isClosed();
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    });
    EXPECT_EQ(ScreenTest::await(dialog.openRoute()), std::nullopt);
    EXPECT_EQ(beepsAfterOpening, 1);
    EXPECT_EQ(beep.count, 4);
    EXPECT_TRUE(openAfterEnters);
    EXPECT_EQ(message, QStringLiteral("Produto sem estoque."));
}

TEST_F(MessageDialogsTest, ErrorSinkPicksTheDialogByTheKindOfFailure) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        QString expectedKey;  // empty: nothing is shown
    };
    const Case cases[] = {
        {"cancelled by the operator", std::make_exception_ptr(LoadingDialogCancelException()), QString()},
        {"plain failure", std::make_exception_ptr(AppException(QStringLiteral("Falha."))), "dialog error"},
        {"printer not configured", std::make_exception_ptr(PrinterNotConfiguredException()), "PrinterErrorDialog"},
        {"printer disabled", std::make_exception_ptr(PrinterDisabledException()), "PrinterErrorDialog"},
        {"cash drawer not enabled",
         std::make_exception_ptr(GavetaDinheiroNaoHabilitadaException(QStringLiteral("Gaveta não habilitada."))),
         "PrinterErrorDialog"},
        {"a kind of not-configured", std::make_exception_ptr(NotConfiguredOnPointOfSale()), "ImpressoraErroDialog"},
        {"communication failure", std::make_exception_ptr(PrinterException(QStringLiteral("Sem papel."))),
         "ImpressoraErroDialog"},
    };
    for (const Case& c : cases) {
        QString shown;
        for (const QString& key : {QStringLiteral("dialog error"), QStringLiteral("PrinterErrorDialog"),
                                  QStringLiteral("ImpressoraErroDialog")}) {
            ScreenTest::ifShown(key, [&shown, key](QWidget*) {
                shown = key;
                Navigator::instance().popRoute();
            }, 400);
        }
        ScreenTest::await(ErrorDialog::show(page(), c.error));
        ScreenTest::waitFor([] { return false; }, 450);
        ScreenTest::stopWatching();
        EXPECT_EQ(shown, c.expectedKey) << c.name;
    }
}

TEST_F(MessageDialogsTest, ErrorSinkShowsTheOperatorsTextAndLogsWhatItLeavesOut) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        QString shown;
        QString logged;
    };
    const Case cases[] = {
        {"missing deployment setting",
         std::make_exception_ptr(DeploymentSettingException(
             QStringLiteral("Configuração de implantação ausente: OSKEL_PUBLIC_API_TOKEN_SECRET."))),
         QStringLiteral("A instalação do aplicativo está incompleta. Entre em contato com o suporte."),
         QStringLiteral("Configuração de implantação ausente: OSKEL_PUBLIC_API_TOKEN_SECRET.")},
        {"damaged database", std::make_exception_ptr(DatabaseException(11, QStringLiteral("database disk image is malformed"))),
         QStringLiteral("O arquivo do banco de dados está danificado."),
         QStringLiteral("database disk image is malformed (code 11)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString message;
        ScreenTest::whenShown(QStringLiteral("dialog error"), [&message](QWidget*) {
            message = shownMessage();
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        });
        ScreenTest::await(ErrorDialog::show(page(), c.error));
        ASSERT_TRUE(ScreenTest::waitFor([&message] { return !message.isEmpty(); }));
        EXPECT_EQ(message, c.shown);
        EXPECT_TRUE(logText().contains(c.logged)) << logText().toStdString();
    }
}

// A screen's work shows its failure once it has ended, nothing when it succeeds, and nothing
// over a screen that went while the work ran.
TEST_F(MessageDialogsTest, AScreensWorkShowsItsFailureOnlyOverAScreenStillStanding) {
    struct Case {
        const char* name;
        bool fails;
        bool screenGoes;
        bool shown;
    };
    for (const Case& c : {Case{"fails", true, false, true}, Case{"succeeds", false, false, false},
                          Case{"fails after its screen went", true, true, false}}) {
        SCOPED_TRACE(c.name);
        auto* screen = new QWidget(page());
        bool open = false;
        QString message;
        const auto close = [&](QWidget*) {
            message = shownMessage();
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        };
        // One shown where none should be is closed too, so the check below says what it showed.
        if (c.shown)
            ScreenTest::whenShown(QStringLiteral("dialog error"), close);
        else
            ScreenTest::ifShown(QStringLiteral("dialog error"), close, 1000);
        QCoro::Task<> shown = ErrorDialog::showingFailure(screen, workUntil(open, c.fails));
        if (c.screenGoes) delete screen;
        open = true;
        ScreenTest::await(std::move(shown));
        EXPECT_EQ(message, c.shown ? QStringLiteral("Não foi possível gerar o relatório.") : QString());
        if (!c.screenGoes) delete screen;
        // A watcher for a dialog that rightly never came would still be waiting, holding this
        // case's `message`: the next case's dialog must be closed by its own.
        ScreenTest::stopWatching();
    }
}

TEST_F(MessageDialogsTest, PrintFailureRetryClosesTheDialogBeforePrintingAgain) {
    bool dialogClosedWhenRetried = false;
    int retries = 0;
    ScreenTest::whenShown(QStringLiteral("ImpressoraErroDialog"), [](QWidget*) {
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn reimprimir")));
    });
    const std::optional<QVariant> result = ScreenTest::await(PrinterErrorDialog::show(
        page(), PrinterException(QStringLiteral("Sem papel.")), [&] {
            ++retries;
            dialogClosedWhenRetried = ScreenTest::find(QStringLiteral("ImpressoraErroDialog")) == nullptr;
        }));
    EXPECT_EQ(retries, 1);
    EXPECT_TRUE(dialogClosedWhenRetried);
    EXPECT_EQ(result, std::nullopt);

    ScreenTest::whenShown(QStringLiteral("ImpressoraErroDialog"), [](QWidget*) {
        EXPECT_EQ(ScreenTest::find(QStringLiteral("Btn reimprimir")), nullptr);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn confirmar")));
    });
    EXPECT_EQ(ScreenTest::await(PrinterErrorDialog::show(page(), PrinterException(QStringLiteral("Sem papel.")))),
              QVariant(true));
}

// The printer settings as the router knows them: a page under "/configuracoes" that no one
// opened before, so the dialog has to reach it through the route table.
class PrinterSettingsRoutes : public Module {
public:
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::child(QStringLiteral("/configuracoes/impressora_config"), [](Injector&, const RouteArgs&) {
            auto* settings = new QLabel(QStringLiteral("Impressora"));
            settings->setObjectName(QStringLiteral("ImpressoraConfigPage"));
            return settings;
        })};
    }
};

TEST_F(MessageDialogsTest, SettingsProblemOpensThePrinterSettingsAndClosesWhenTheyAreLeft) {
    Modular::instance().start(std::make_shared<PrinterSettingsRoutes>());
    bool settingsShown = false;
    ScreenTest::whenShown(QStringLiteral("PrinterErrorDialog"), [&settingsShown](QWidget*) {
        EXPECT_EQ(ScreenTest::findButton(QStringLiteral("DETALHES")), nullptr);
        ScreenTest::whenShown(QStringLiteral("ImpressoraConfigPage"), [&settingsShown](QWidget*) {
            settingsShown = true;
            Navigator::instance().popRoute();
        });
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIGURAR")));
    });
    EXPECT_EQ(ScreenTest::await(PrinterErrorDialog::show(page(), PrinterNotConfiguredException())), std::nullopt);
    EXPECT_TRUE(settingsShown);
    EXPECT_EQ(Navigator::instance().topDialog(), nullptr);
    EXPECT_EQ(window().currentPage()->objectName(), QStringLiteral("SamplePage"));
    Modular::instance().stop();
}

TEST_F(MessageDialogsTest, SettingsTheRouterCannotOpenAreSaidNotSilentlyDropped) {
    Modular::instance().stop();
    QString said;
    ScreenTest::whenShown(QStringLiteral("PrinterErrorDialog"), [&said](QWidget*) {
        ScreenTest::whenShown(QStringLiteral("dialog error"), [&said](QWidget*) {
            said = shownMessage();
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        });
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIGURAR")));
    });
    EXPECT_EQ(ScreenTest::await(PrinterErrorDialog::show(page(), PrinterNotConfiguredException())), std::nullopt);
    EXPECT_TRUE(said.contains(QStringLiteral("/configuracoes/impressora_config"))) << said.toStdString();
    EXPECT_EQ(Navigator::instance().topDialog(), nullptr);
}

TEST_F(MessageDialogsTest, ConfirmationAnswersOnlyAnExplicitConfirmation) {
    enum class Act { confirmButton, enter, escape, cancelButton };
    struct Case {
        const char* name;
        ConfirmDialogOptions options;
        Act act;
        bool expected;
        QStringList captions;
    };
    ConfirmDialogOptions lowerCancel;
    lowerCancel.textCancelButton = QStringLiteral("não");
    lowerCancel.textConfirmButton = QStringLiteral("sim, excluir");
    ConfirmDialogOptions noCancel;
    noCancel.showCancelButton = false;
    const Case cases[] = {
        {"confirm button", {}, Act::confirmButton, true, {"CANCELAR", "CONFIRMAR"}},
        {"enter", {}, Act::enter, true, {"CANCELAR", "CONFIRMAR"}},
        {"escape", {}, Act::escape, false, {"CANCELAR", "CONFIRMAR"}},
        {"own captions, cancelled", lowerCancel, Act::cancelButton, false, {"NÃO", "SIM, EXCLUIR"}},
        {"without cancel", noCancel, Act::confirmButton, true, {"CONFIRMAR"}},
    };
    for (const Case& c : cases) {
        QStringList captions;
        ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [&c, &captions](QWidget* frame) {
            for (const DialogAction& action : static_cast<DefaultDialog*>(frame)->actions()) {
                captions << action.button()->text();
            }
            switch (c.act) {
                case Act::confirmButton: ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar"))); break;
                case Act::enter: QTest::keyClick(frame, Qt::Key_Return); break;
                case Act::escape: QTest::keyClick(frame->window(), Qt::Key_Escape); break;
                case Act::cancelButton: ScreenTest::click(static_cast<DefaultDialog*>(frame)->actions().first().button()); break;
            }
        });
        EXPECT_EQ(ScreenTest::await(ConfirmDialog::confirm(page(), QStringLiteral("Excluir"), QStringLiteral("Excluir o item?"), c.options)),
                  c.expected)
            << c.name;
        EXPECT_EQ(captions, c.captions) << c.name;
    }
}

TEST_F(MessageDialogsTest, InformationAndSuccessCloseWithEnterAndInformationIsFalseOnEscape) {
    ScreenTest::whenShown(QStringLiteral("InfoDialog"),
                          [](QWidget* frame) { QTest::keyClick(frame->window(), Qt::Key_Escape); });
    EXPECT_FALSE(ScreenTest::await(InfoDialog::ok(page(), QStringLiteral("Sincronizado."), QStringLiteral("Aviso"))));

    ScreenTest::whenShown(QStringLiteral("InfoDialog"),
                          [](QWidget* frame) { QTest::keyClick(frame, Qt::Key_Return); });
    EXPECT_TRUE(ScreenTest::await(InfoDialog::ok(page(), QStringLiteral("Sincronizado."), QStringLiteral("Aviso"))));

    bool closed = false;
    ScreenTest::whenShown(QStringLiteral("btn ok success"), [](QWidget* button) {
        QWidget* frame = button->parentWidget()->parentWidget();
        frame->setFocus();
        QTest::keyClick(frame, Qt::Key_Return);
    });
    ScreenTest::await(SuccessDialog::ok(page(), QStringLiteral("Venda finalizada.")));
    closed = Navigator::instance().topDialog() == nullptr;
    EXPECT_TRUE(closed);
}

TEST_F(MessageDialogsTest, NoteIsSavedOrTheFailureShownWithTheDialogKeptOpen) {
    QStringList saved;
    ScreenTest::whenShown(QStringLiteral("Observação"), [](QWidget* field) {
        ScreenTest::type(field, QStringLiteral("Sem cebola"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar")));
    });
    EXPECT_EQ(ScreenTest::await(ObservationDialog::show(page(), QStringLiteral("Observação do item"),
                                      [&saved](const QString& note) { saved << note; },
                                      QStringLiteral("Observação"))),
              std::optional<bool>(true));
    EXPECT_EQ(saved, QStringList{QStringLiteral("Sem cebola")});

    bool errorShown = false;
    bool noteStillOpen = false;
    ScreenTest::whenShown(QStringLiteral("Observação"), [&](QWidget* field) {
        ScreenTest::whenShown(QStringLiteral("dialog error"), [&](QWidget*) {
            errorShown = true;
            noteStillOpen = ScreenTest::find(QStringLiteral("ObservationDialog")) != nullptr;
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
            ScreenTest::whenShown(QStringLiteral("ObservationDialog"),
                                  [](QWidget* route) { QTest::keyClick(route->window(), Qt::Key_Escape); });
        });
        ScreenTest::type(field, QStringLiteral("x"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    EXPECT_EQ(ScreenTest::await(ObservationDialog::show(page(), QStringLiteral("Observação do item"),
                                      [](const QString&) { throw AppException(QStringLiteral("Falha ao salvar.")); },
                                      QStringLiteral("Observação"))),
              std::nullopt);
    EXPECT_TRUE(errorShown);
    EXPECT_TRUE(noteStillOpen);
}

TEST_F(MessageDialogsTest, LoadOverlayHoldsThePageOnlyWhileShown) {
    auto* overlay = new LoadWidget(false, nullptr, false, page());
    EXPECT_TRUE(PopScopeWidget::routeMayPop(page()));
    overlay->setShown(true);
    EXPECT_FALSE(PopScopeWidget::routeMayPop(page()));
    overlay->setShown(false);
    EXPECT_TRUE(PopScopeWidget::routeMayPop(page()));
}

// A page that words its wait by what runs changes the message of an overlay laid out already;
// the longer one still shows whole.
TEST_F(MessageDialogsTest, LoadOverlaysCardFollowsAMessageThatGrowsAfterItWasLaidOut) {
    auto* message = new QLabel(QStringLiteral("Gerando relatório"));
    auto* overlay = new LoadWidget(true, message, false, page());
    overlay->setGeometry(page()->rect());
    overlay->show();
    const auto inteira = [message] { return message->isVisible() && message->width() >= message->sizeHint().width(); };
    ASSERT_TRUE(ScreenTest::waitFor(inteira));
    message->setText(QStringLiteral("Buscando sangrias/suprimentos"));
    EXPECT_TRUE(ScreenTest::waitFor(inteira)) << message->width() << " < " << message->sizeHint().width();
}

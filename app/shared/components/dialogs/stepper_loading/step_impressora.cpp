/*
 * Runs a print function as a step and offers two ways out of a failure: opening settings or
 * skipping the print. Both start from a widget the step supplies and pass through
 * wrapperSairAutoatendimento. The kind of the stored exception decides which settings open and
 * what the button says. Since these actions finish later, they reach the step and the widget
 * through QPointer and not through plain pointers.
 */
#include "app/shared/components/dialogs/stepper_loading/step_impressora.h"

#include <QPointer>

#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/printer_error_dialog.h"
#include "app/shared/components/dialogs/stepper_loading/step_menu_button.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_controller.h"
#include "app/shared/exceptions/configuracao_impressao_exception.h"
#include "app/shared/utils/autoatendimento_utils.h"

namespace step_impressora {

// Finds out the failure's type by rethrowing and catching it, as an exception_ptr cannot be
// inspected directly. The pointer is valid only while some exception_ptr still holds the
// exception. No failure, or one of another type, gives null.
ConfiguracaoImpressaoException* configuracaoFailure(std::exception_ptr failure) {
    if (!failure) return nullptr;
    try {
        std::rethrow_exception(failure);
    } catch (ConfiguracaoImpressaoException& error) {
        // The exception object is shared with `failure`, so changes to it stay with the step.
        return &error;
    } catch (...) {
        return nullptr;
    }
}

// The settings page the failure asks for, or the printer settings for any other failure.
QCoro::Task<> configurar(QPointer<StepImpressora> step, QPointer<QWidget> context) {
    if (!step) co_return;
    if (ConfiguracaoImpressaoException* failure = configuracaoFailure(step->exception())) {
        // Held while the page is open: the step may go meanwhile, its failure stays.
        const std::exception_ptr held = step->exception();
        // GCC 12 cannot keep a braced list inside an awaited call: the arguments come first.
        const QVariantMap arguments = failure->argumentosConfiguracao();
        const QString path = failure->paginaConfiguracao();
        QCoro::Task<RouteAnswer> settings = PrinterErrorDialog::openSettings(context, path, arguments);
        const RouteAnswer answer = co_await std::move(settings);
        // The answer is handed to the failure itself, which `held` keeps alive. An empty answer
        // leaves it untouched, and the step is not used after the wait.
        if (answer) failure->configuracaoRespondida(*answer);
        co_return;
    }
    QCoro::Task<RouteAnswer> settings = PrinterErrorDialog::openSettings(context);
    co_await std::move(settings);
}

}  // namespace step_impressora

// `label` serves as both the normal and the error text, so it is copied each time; moving it in
// one argument could leave the other empty. The retry flag is ignored: a retry simply prints
// again.
StepImpressora::StepImpressora(std::function<void()> imprimir, QString label,
                               QString labelLoading, QString labelSucess)
    : StepStore(label, std::move(labelLoading), {},
                [imprimir = std::move(imprimir)](StepStore&, bool) { imprimir(); }, true, label,
                std::move(labelSucess)) {}

QWidget* StepImpressora::errorDetails(QWidget* parent) {
    const ConfiguracaoImpressaoException* failure = step_impressora::configuracaoFailure(exception());
    auto* button = new DialogTextButton(failure ? failure->rotuloConfiguracao() : QStringLiteral("CONFIG. IMPRESSORA"),
                                        DialogTextButton::Tone::Primary, parent);
    button->setObjectName(QStringLiteral("StepConfigImpressora"));
    // The error message can stay on screen during a retry, so the button is then shown disabled.
    button->setEnabled(!statusLoading());
    connect(button, &QPushButton::clicked, this, [this, button] { abrirConfiguracao(button); });
    return button;
}

QWidget* StepImpressora::trailOptions(QWidget* parent) {
    if (!statusError()) return nullptr;
    return StepMenuButton::criar(parent, {QStringLiteral("PULAR PASSO")}, !statusLoading(), [this](QString, QWidget* button) {
        QPointer<StepImpressora> self(this);
        AutoatendimentoUtils::wrapperSairAutoatendimento(
            [self]() -> QCoro::Task<> {
                // Checked when the wrapped function runs, not when the menu entry is chosen, as
                // the step may be gone by then.
                if (self) self->pularPasso();
                co_return;
            },
            button);
    });
}

void StepImpressora::pularPasso() {
    setStatus(EnumStepStatus::success);
    setException(nullptr);
    // The controller is null once the stepper has closed; the step is then still marked as done,
    // but nothing further is started.
    if (controller()) controller()->start(false);
}

QCoro::Task<> StepImpressora::abrirConfiguracao(QWidget* context) {
    QPointer<StepImpressora> self(this);
    QPointer<QWidget> origem(context);
    auto configurar = [self, origem]() { return step_impressora::configurar(self, origem); };
    co_await AutoatendimentoUtils::wrapperSairAutoatendimento(std::move(configurar), context);
}

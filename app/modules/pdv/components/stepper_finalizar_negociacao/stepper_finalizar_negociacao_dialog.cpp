/*
 * Shows the steps that finish a sale and controls the keyboard meanwhile. The base dialog runs the
 * steps; changes in the controller or in a step come back, queued, to atualizarBotao, which sets
 * the close button and decides what becomes of the held keys. Presses arrive by two roads, the
 * application's event filter for this window and the blocked-window filter for the one beneath,
 * and both end in reterParaOCaixa. There and in atualizarBotao, falhou separates keys to hold from
 * keys to drop.
 */
#include "app/modules/pdv/components/stepper_finalizar_negociacao/stepper_finalizar_negociacao_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <typeinfo>

#include "app/modules/pdv/components/stepper_finalizar_negociacao/step_nota_fiscal.h"
#include "app/modules/pdv/components/stepper_finalizar_negociacao/teclas_janela_bloqueada.h"
#include "app/modules/pdv/components/stepper_finalizar_negociacao/teclas_retidas.h"
#include "app/shared/components/dialogs/stepper_loading/step_impressora.h"

namespace stepper_finalizar_negociacao_dialog {

// QList::first needs a non-empty list, so no steps gives a null current step instead.
std::shared_ptr<StepperLoadingController> controllerDe(const QList<std::shared_ptr<StepStore>>& steps) {
    return std::make_shared<StepperLoadingController>(true, steps.isEmpty() ? nullptr : steps.first(), steps);
}

}  // namespace stepper_finalizar_negociacao_dialog

StepperFinalizarNegociacaoDialog::StepperFinalizarNegociacaoDialog(QWidget* context,
                                                                   QList<std::shared_ptr<StepStore>> steps,
                                                                   bool autoatendimento,
                                                                   std::shared_ptr<TeclasRetidas> teclas)
    : StepperLoadingDialog(context, steps,
                           QList<DialogAction>{DialogAction([this](QWidget* parent) {
                               // Runs during the base class's construction: `this` may be
                               // captured, but this class's members must not be touched here.
                               auto* button = new DialogTextButton(QStringLiteral("OK"), DialogTextButton::Tone::Primary, parent);
                               button->setObjectName(QStringLiteral("btn fechar step"));
                               connect(button, &QPushButton::clicked, this, [this] { closeRoute(); });
                               return button;
                           })},
                           stepper_finalizar_negociacao_dialog::controllerDe(steps)),
      autoatendimento_(autoatendimento),
      teclas_(std::move(teclas)) {
    setObjectName(QStringLiteral("StepperFinalizarNegociacaoDialog"));
    // Drawn while the engine's frame was built, before this class's members existed.
    fechar_ = findChild<DialogTextButton*>(QStringLiteral("btn fechar step"));
    // Queued, so the button is worked out from the event loop once the code that announced the
    // change has returned, on this dialog's thread.
    connect(&controller(), &StepperLoadingController::changed, this, &StepperFinalizarNegociacaoDialog::atualizarBotao,
            Qt::QueuedConnection);
    for (const std::shared_ptr<StepStore>& step : steps)
        connect(step.get(), &StepStore::changed, this, &StepperFinalizarNegociacaoDialog::atualizarBotao,
                Qt::QueuedConnection);
    atualizarBotao();
    // Ahead of the focused button and the frame, which would take a scanner's Enter.
    qApp->installEventFilter(this);
}

StepperFinalizarNegociacaoDialog::~StepperFinalizarNegociacaoDialog() { qApp->removeEventFilter(this); }

QCoro::Task<> StepperFinalizarNegociacaoDialog::show(QWidget* context, QList<std::shared_ptr<StepStore>> steps,
                                                     bool autoatendimento, std::shared_ptr<TeclasRetidas> teclas) {
    auto* dialog = new StepperFinalizarNegociacaoDialog(context, std::move(steps), autoatendimento, std::move(teclas));
    dialog->releaseWhenClosed();
    co_await dialog->run();
}

// An error status alone is not enough: it appears while its run is still ending, and until that
// end the keys are still held.
bool StepperFinalizarNegociacaoDialog::falhou() const {
    const std::shared_ptr<StepStore> atual = controller().stepCurrent();
    return !controller().running() && atual && atual->statusError();
}

bool StepperFinalizarNegociacaoDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return StepperLoadingDialog::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // A press first passes here addressed to the QWindow, which is no QWidget, and then to the
    // focused widget. Ignoring the first keeps one key from being held twice.
    if (!widget || widget->window() != this || isClosed()) return false;
    const auto* tecla = static_cast<QKeyEvent*>(event);
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    // Holding comes first so that an Enter belonging to the counter is stored before it is
    // swallowed. After a failure, other keys reach the dialog but Enter is still stopped.
    return reterParaOCaixa(*tecla) || enter;
}

bool StepperFinalizarNegociacaoDialog::reterParaOCaixa(const QKeyEvent& tecla) {
    if (!teclas_ || !TeclasRetidas::eDoCaixa(tecla) || falhou()) return false;
    teclas_->reter(tecla);
    return true;
}

void StepperFinalizarNegociacaoDialog::setVisible(bool visible) {
    // From the moment this dialog blocks the window beneath until it closes.
    if (visible && teclas_ && !isClosed() && !janelaBloqueada_) {
        // Created before the base class shows the dialog, so no gap is left between the two. The
        // answer of reterParaOCaixa is not needed here, as the callback has nothing to pass on.
        janelaBloqueada_ = std::make_unique<TeclasJanelaBloqueada>(
            hostWindow(), [this](const QKeyEvent& tecla) { reterParaOCaixa(tecla); });
    }
    if (!visible) janelaBloqueada_.reset();
    StepperLoadingDialog::setVisible(visible);
}

void StepperFinalizarNegociacaoDialog::atualizarBotao() {
    // What was typed before a step failed was meant for a sale that is not going on as it was,
    // and what is typed while its message shows is not kept for later; a retry holds again.
    if (teclas_ && falhou()) teclas_->descartar();
    if (teclas_ && controller().running()) teclas_->retomar();
    // The held keys are dealt with above this test, so they follow the run even when there is no
    // button.
    if (!fechar_) return;
    const std::shared_ptr<StepStore> atual = controller().stepCurrent();
    // The step's own class, not a kind of it, decides.
    const StepStore* passo = atual.get();
    const bool fiscal = passo && typeid(*passo) == typeid(StepNotaFiscal);
    const bool impressao = passo && typeid(*passo) == typeid(StepImpressora);
    // With a StepImpressora current, the button shows at the counter and hides in the kiosk; with
    // a StepNotaFiscal current it hides in both.
    fechar_->setVisible(!fiscal && !(autoatendimento_ && impressao));
    fechar_->setText(controller().textButtonDisplay());
    fechar_->setEnabled(!(atual && atual->statusLoading()) && !controller().operacaoFinalizada() &&
                        !controller().running());
}

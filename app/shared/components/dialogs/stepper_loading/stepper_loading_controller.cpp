/*
 * Runs a list of steps in order on whichever thread calls `init`, and `start` wraps that same loop
 * in a background run guarded by a flag that admits one run at a time. The worker and the
 * interface thread share the current step, behind a mutex, and two atomic flags. The signals carry
 * no data: listeners read the state back through the getters.
 */
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_controller.h"

#include <QDebug>
#include <QMutexLocker>

#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/utils/logger.h"

StepperLoadingController::StepperLoadingController(bool autoClose,
                                                   std::shared_ptr<StepStore> stepCurrent,
                                                   QList<std::shared_ptr<StepStore>> steps)
    : autoClose_(autoClose), steps_(std::move(steps)), stepCurrent_(std::move(stepCurrent)) {}

std::shared_ptr<StepStore> StepperLoadingController::stepCurrent() const {
    // The copy made under the lock keeps the step alive even if the run moves on right after.
    QMutexLocker lock(&mutex_);
    return stepCurrent_;
}

QString StepperLoadingController::textButtonDisplay() const {
    const std::shared_ptr<StepStore> current = stepCurrent();
    // Compared by pointer: with three steps and the second one failed, the result is "OK".
    const bool firstFailed =
        current && current->statusError() && !steps_.isEmpty() && steps_.first() == current;
    return firstFailed ? QStringLiteral("VOLTAR") : QStringLiteral("OK");
}

// An empty list, or one whose steps have all succeeded, goes straight to `setOperacaoFinalizada`.
void StepperLoadingController::init(bool tentarNovamente) {
    for (const std::shared_ptr<StepStore>& step : steps_) {
        if (step->statusSuccess()) continue;
        try {
            setStepCurrent(step);
            step->setStatus(EnumStepStatus::loading);
            // A step without an action counts as succeeded.
            if (step->action()) step->action()(*step, tentarNovamente);
            step->setStatus(EnumStepStatus::success);
        } catch (...) {
            std::exception_ptr failure = std::current_exception();
            step->setStatus(EnumStepStatus::error);
            step->setException(failure);
            // If `onError` throws, its exception leaves from here and the lines below are not
            // reached; the step already holds its own failure.
            if (step->onError()) step->onError()(failure);
            QString text;
            try {
                // Rethrown only to find out its type.
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                text = ErrorDialog::textOf(error);
            } catch (...) {
                text = QStringLiteral("Erro desconhecido.");
            }
            qDebug().noquote() << text;
            Logger::saveLogFile(text, QString(), true);
            std::rethrow_exception(failure);
        }
    }
    setOperacaoFinalizada();
}

void StepperLoadingController::start(bool tentarNovamente) {
    // `exchange` tests and sets in one operation, so of two simultaneous calls just one gets past.
    if (running_.exchange(true)) return;
    OffUiThread::run(
        this, [this, tentarNovamente] { init(tentarNovamente); },
        [this](std::exception_ptr) {
            // A failure is already on its step and in the log.
            running_ = false;
            // The flag is already down here, so a slot reading `running()` sees the run as over.
            emit runEnded();
            emit changed();
        });
}

void StepperLoadingController::setStepCurrent(std::shared_ptr<StepStore> step) {
    {
        // Released before the signal: a directly connected slot calling `stepCurrent()` would
        // otherwise deadlock on this non-recursive mutex.
        QMutexLocker lock(&mutex_);
        stepCurrent_ = std::move(step);
    }
    emit changed();
}

void StepperLoadingController::setOperacaoFinalizada() {
    // Set before the signals so that slots see it; nothing in this class lowers it again.
    operacaoFinalizada_ = true;
    emit changed();
    emit finalizada();
}

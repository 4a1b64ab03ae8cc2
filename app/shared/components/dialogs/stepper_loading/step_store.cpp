/*
 * Keeps a step's changing state behind one mutex and derives its error texts from the stored
 * exception on each request. Getters return copies taken under the lock. Setters write under the
 * lock, release it and then emit `changed`, so that listeners can read the step straight away.
 */
#include "app/shared/components/dialogs/stepper_loading/step_store.h"

#include <QMutexLocker>

#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_controller.h"
#include "pkg_utils/exceptions/timeout_exception.h"

// A null text falls back to the label, while an empty but non-null one is kept as empty. The
// fallback reads label_, which is declared first and so already set; the parameter has been moved
// from.
StepStore::StepStore(QString label, QString labelLoading, OnError onError, Action action,
                     bool exibirTentarNovamente, QString labelError, QString labelSuccess)
    : label_(std::move(label)),
      labelSuccess_(labelSuccess.isNull() ? label_ : std::move(labelSuccess)),
      labelError_(labelError.isNull() ? label_ : std::move(labelError)),
      onError_(std::move(onError)),
      action_(std::move(action)),
      exibirTentarNovamente_(exibirTentarNovamente),
      labelLoading_(std::move(labelLoading)) {}

QString StepStore::labelLoading() const {
    QMutexLocker lock(&mutex_);
    return labelLoading_;
}

StepperLoadingController* StepStore::controller() const { return controller_.data(); }

void StepStore::setController(StepperLoadingController* controller) { controller_ = controller; }

EnumStepStatus StepStore::status() const {
    QMutexLocker lock(&mutex_);
    return status_;
}

std::exception_ptr StepStore::exception() const {
    QMutexLocker lock(&mutex_);
    return exception_;
}

bool StepStore::showMore() const {
    QMutexLocker lock(&mutex_);
    return showMore_;
}

QString StepStore::fullMessageError() const {
    const std::exception_ptr failure = exception();
    if (!failure) return QString("");
    QString text;
    bool timeout = false;
    try {
        std::rethrow_exception(failure);
    } catch (const TimeoutException& error) {
        // Handlers are tried in order, so time-outs come before the general case to set the flag.
        // For a time-out, "Exception: Timeout ao conectar" becomes "ao conectar".
        text = ErrorDialog::textOf(error);
        timeout = true;
    } catch (const std::exception& error) {
        text = ErrorDialog::textOf(error);
    } catch (...) {
        text = QString("");
    }
    text = text.remove(QStringLiteral("Exception: ")).trimmed();
    if (timeout) text = text.remove(QStringLiteral("Timeout")).trimmed();
    return text;
}

// Ignores showMore(), so the link remains after unfolding and the text can be folded again.
bool StepStore::exibirVerMais() const { return fullMessageError().size() > kMaxErrorLength; }

QString StepStore::messageError() const {
    const QString full = fullMessageError();
    // A text of 95 characters is shown whole; one of 96 is cut to its first 95 plus "...".
    if (full.size() > kMaxErrorLength && !showMore()) {
        return full.left(kMaxErrorLength) + QStringLiteral("...");
    }
    return full;
}

void StepStore::setStatus(EnumStepStatus status) {
    {
        QMutexLocker lock(&mutex_);
        status_ = status;
    }
    // Emitted after the block has released the lock: the mutex is not recursive, so a directly
    // connected slot calling status() would otherwise deadlock. The other setters follow the same
    // order.
    emit changed();
}

void StepStore::setException(std::exception_ptr exception) {
    {
        QMutexLocker lock(&mutex_);
        exception_ = std::move(exception);
    }
    emit changed();
}

void StepStore::setLabelLoading(const QString& labelLoading) {
    {
        QMutexLocker lock(&mutex_);
        labelLoading_ = labelLoading;
    }
    emit changed();
}

void StepStore::toggleShowMore() {
    {
        QMutexLocker lock(&mutex_);
        showMore_ = !showMore_;
    }
    emit changed();
}

// Null means there is nothing to show; StepBlock tests for it before adding a widget.
QWidget* StepStore::errorDetails(QWidget*) { return nullptr; }
QWidget* StepStore::loadDetails(QWidget*) { return nullptr; }
QWidget* StepStore::trailOptions(QWidget*) { return nullptr; }

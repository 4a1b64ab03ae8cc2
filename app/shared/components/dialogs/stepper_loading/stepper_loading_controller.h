#pragma once

#include <QList>
#include <QObject>
#include <atomic>
#include <memory>

#include "app/shared/components/dialogs/stepper_loading/step_store.h"

// Runs the steps of an operation one after the other, skipping those that already succeeded,
// so that running it again resumes at the step that failed.
class StepperLoadingController : public QObject {
    Q_OBJECT
public:
    StepperLoadingController(bool autoClose, std::shared_ptr<StepStore> stepCurrent,
                             QList<std::shared_ptr<StepStore>> steps);

    bool autoClose() const { return autoClose_; }
    const QList<std::shared_ptr<StepStore>>& steps() const { return steps_; }
    std::shared_ptr<StepStore> stepCurrent() const;
    bool operacaoFinalizada() const { return operacaoFinalizada_; }
    // Whether a run started by `start` is under way.
    bool running() const { return running_; }

    // "VOLTAR" while the first step is the one that failed, else "OK".
    QString textButtonDisplay() const;

    // Runs the steps on the calling thread; a failing step is marked, handed to its onError,
    // logged, and its failure (or that of its onError) is rethrown.
    void init(bool tentarNovamente = false);

    // Runs `init` off the user-interface thread; the failure stays on its step. Ignored while
    // a run is under way.
    void start(bool tentarNovamente = false);

    void setStepCurrent(std::shared_ptr<StepStore> step);
    void setOperacaoFinalizada();

signals:
    void changed();
    // Every step has succeeded.
    void finalizada();
    // A run started by `start` has ended, well or not.
    void runEnded();

private:
    const bool autoClose_;
    const QList<std::shared_ptr<StepStore>> steps_;
    mutable QMutex mutex_;
    std::shared_ptr<StepStore> stepCurrent_;
    std::atomic<bool> operacaoFinalizada_{false};
    std::atomic<bool> running_{false};
};

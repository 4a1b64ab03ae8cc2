#pragma once

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>

#include "app/shared/components/dialogs/stepper_loading/enum_step_status.h"

class StepperLoadingController;
class QWidget;

// One step of an operation run under the stepper dialog: its texts, its work and where it
// stands. The work runs on a worker thread, so every member may be used from any thread;
// `changed` tells the dialog, which redraws on its own thread.
class StepStore : public QObject {
    Q_OBJECT
public:
    // The step's work; `tentarNovamente` is true when the operator asked for a retry.
    using Action = std::function<void(StepStore& step, bool tentarNovamente)>;
    using OnError = std::function<void(std::exception_ptr error)>;

    // Texts longer than this are cut until the operator unfolds them.
    static constexpr int kMaxErrorLength = 95;

    StepStore(QString label, QString labelLoading, OnError onError = {}, Action action = {},
              bool exibirTentarNovamente = false, QString labelError = QString(),
              QString labelSuccess = QString());

    const QString& label() const { return label_; }
    QString labelLoading() const;
    const QString& labelSuccess() const { return labelSuccess_; }
    const QString& labelError() const { return labelError_; }
    bool exibirTentarNovamente() const { return exibirTentarNovamente_; }
    const Action& action() const { return action_; }
    const OnError& onError() const { return onError_; }

    EnumStepStatus status() const;
    bool statusPending() const { return status() == EnumStepStatus::pending; }
    bool statusLoading() const { return status() == EnumStepStatus::loading; }
    bool statusSuccess() const { return status() == EnumStepStatus::success; }
    bool statusError() const { return status() == EnumStepStatus::error; }

    std::exception_ptr exception() const;
    bool showMore() const;

    // The failure's whole text as shown: without any "Exception: ", trimmed, and for a
    // time-out without the word "Timeout"; empty without a failure.
    QString fullMessageError() const;
    bool exibirVerMais() const;
    QString messageError() const;

    void setStatus(EnumStepStatus status);
    void setException(std::exception_ptr exception);
    void setLabelLoading(const QString& labelLoading);
    void toggleShowMore();

    // Null once the stepper is gone: a repair can finish after the operator closed it.
    StepperLoadingController* controller() const;
    void setController(StepperLoadingController* controller);

    // Pieces a kind of step shows with it: under a failure, under a running step, and at
    // the end of its row. A plain step has none.
    virtual QWidget* errorDetails(QWidget* parent);
    virtual QWidget* loadDetails(QWidget* parent);
    virtual QWidget* trailOptions(QWidget* parent);

signals:
    void changed();

private:
    const QString label_;
    const QString labelSuccess_;
    const QString labelError_;
    const OnError onError_;
    const Action action_;
    const bool exibirTentarNovamente_;
    QPointer<StepperLoadingController> controller_;

    mutable QMutex mutex_;
    QString labelLoading_;
    EnumStepStatus status_ = EnumStepStatus::pending;
    std::exception_ptr exception_;
    bool showMore_ = false;
};

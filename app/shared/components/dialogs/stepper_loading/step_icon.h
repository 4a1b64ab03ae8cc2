#pragma once

#include <QPixmap>
#include <QWidget>

#include "app/shared/components/dialogs/stepper_loading/enum_step_status.h"

class QTimer;
class QVariantAnimation;

// The mark of a step: a clock while it waits, a spinner while it runs, a green check or a red
// warning when done. A change of status cross-fades over 300 ms.
class StepIcon : public QWidget {
    Q_OBJECT
public:
    explicit StepIcon(QWidget* parent = nullptr);

    void setStatus(EnumStepStatus status);
    EnumStepStatus status() const { return status_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintMark(QPainter& painter, EnumStepStatus status, double opacity);

    EnumStepStatus status_ = EnumStepStatus::pending;
    EnumStepStatus previous_ = EnumStepStatus::pending;
    double fade_ = 1.0;
    int angle_ = 0;
    QTimer* spin_;
    QVariantAnimation* animation_;
};

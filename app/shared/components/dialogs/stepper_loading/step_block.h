#pragma once

#include <QLabel>
#include <QWidget>
#include <memory>

class QGridLayout;
class QVBoxLayout;
class StepIcon;
class StepStore;

// A text the operator can click, such as "  Ver mais".
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// How one step shows in the stepper dialog: its mark and label, what it offers at the end of
// its row, and under it a connector to the next step beside its error or running details.
class StepBlock : public QWidget {
    Q_OBJECT
public:
    StepBlock(std::shared_ptr<StepStore> step, bool last, QWidget* parent = nullptr);

    // Redraws from the step as it stands.
    void refresh();

private:
    std::shared_ptr<StepStore> step_;
    const bool last_;
    StepIcon* icon_;
    QLabel* label_;
    QWidget* trail_;
    QWidget* divider_;
    QWidget* details_;
    QVBoxLayout* detailsLayout_;
    QVBoxLayout* trailLayout_;
};

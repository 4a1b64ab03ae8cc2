/*
 * Lays out one step's row and redraws it from the step whenever refresh() runs. The constructor
 * builds a fixed grid: mark, label and trailing widget on the first row, connector and details on
 * the second. refresh() reads the status once and bases its own choices on that value, since the
 * step can change on another thread meanwhile. It then empties the two inner layouts and refills
 * them with what the step supplies. A click on the unfold link changes the step, not the block, so
 * the new text appears with the next refresh.
 */
#include "app/shared/components/dialogs/stepper_loading/step_block.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/stepper_loading/step_icon.h"
#include "app/shared/components/dialogs/stepper_loading/step_store.h"
#include "app/shared/components/theme/app_theme.h"

namespace step_block {

// Empties a layout for refilling. takeAt() hands the item to the caller, so it is deleted here,
// but its widget goes through deleteLater(): a redraw can be set off by a click on one of these
// very widgets, which must outlive its own signal.
void clearLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
}

// The connector under a step's mark: a 2-wide line in a 30-wide column.
class StepDivider : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Leaves 2 pixels free at the top and bottom. At the fixed width of 30 and the minimum height
    // of 30 the line covers x 14 to 15 and y 2 to 27.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect(width() / 2 - 1, 2, 2, height() - 4), AppTheme::lightGrey());
    }
};

}  // namespace step_block

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Counts as a click only when the left button is released inside the label, so pressing and
    // then dragging away cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos())) emit clicked();
}

StepBlock::StepBlock(std::shared_ptr<StepStore> step, bool last, QWidget* parent)
    : QWidget(parent),
      step_(std::move(step)),
      last_(last),
      icon_(new StepIcon(this)),
      label_(new QLabel(this)),
      trail_(new QWidget(this)),
      divider_(new step_block::StepDivider(this)),
      details_(new QWidget(this)),
      detailsLayout_(new QVBoxLayout(details_)),
      trailLayout_(new QVBoxLayout(trail_)) {
    setObjectName(QStringLiteral("StepBlock"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(2);
    grid->setColumnMinimumWidth(0, 30);
    grid->addWidget(icon_, 0, 0, Qt::AlignCenter);
    label_->setObjectName(QStringLiteral("StepLabel"));
    label_->setWordWrap(true);
    grid->addWidget(label_, 0, 1);
    trailLayout_->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(trail_, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    divider_->setFixedWidth(30);
    divider_->setMinimumHeight(30);
    grid->addWidget(divider_, 1, 0);
    detailsLayout_->setContentsMargins(0, 0, 0, 4);
    detailsLayout_->setSpacing(6);
    // Spans the label and trail columns, so long messages can use the full width beside the
    // connector.
    grid->addWidget(details_, 1, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    // Comes last because refresh() uses all the child widgets and both inner layouts.
    refresh();
}

void StepBlock::refresh() {
    StepStore& step = *step_;
    const EnumStepStatus status = step.status();
    icon_->setStatus(status);

    QString text;
    QColor color = AppTheme::onSurface();
    switch (status) {
        case EnumStepStatus::pending:
            text = step.label();
            color = AppTheme::muted();
            break;
        case EnumStepStatus::loading: text = step.labelLoading(); break;
        case EnumStepStatus::success: text = step.labelSuccess(); break;
        case EnumStepStatus::error:
            text = step.labelError();
            color = AppTheme::error();
            break;
    }
    label_->setText(text);
    label_->setStyleSheet(
        QStringLiteral("font-size: 15px; font-weight: 500; color: %1;").arg(color.name()));

    step_block::clearLayout(trailLayout_);
    // A step that succeeded has nothing left to repair, so it is not asked for trailing options.
    // Otherwise the step may still answer null, and the empty trail is then hidden.
    if (status != EnumStepStatus::success) {
        if (QWidget* trail = step.trailOptions(trail_)) trailLayout_->addWidget(trail);
    }
    trail_->setVisible(trailLayout_->count() > 0);

    step_block::clearLayout(detailsLayout_);
    const QString message = step.messageError();
    // Details of a running step take the place of the message. Without them, a message left from
    // an earlier attempt stays visible while the step loads, in the muted colour rather than the
    // normal one.
    QWidget* loadDetails = status == EnumStepStatus::loading ? step.loadDetails(details_) : nullptr;
    if (loadDetails) {
        detailsLayout_->addWidget(loadDetails);
    } else if (!message.trimmed().isEmpty()) {
        auto* error = new QLabel(message, details_);
        error->setObjectName(QStringLiteral("StepMessageError"));
        error->setWordWrap(true);
        // Failure text is shown literally: with automatic detection, a message containing markup
        // would be rendered as rich text.
        error->setTextFormat(Qt::PlainText);
        error->setTextInteractionFlags(Qt::TextSelectableByMouse);
        error->setStyleSheet(QStringLiteral("font-size: 15px; color: %1;")
                                 .arg(status == EnumStepStatus::loading
                                          ? AppTheme::muted().name()
                                          : AppTheme::onSurface().name()));
        detailsLayout_->addWidget(error);
        if (step.exibirVerMais()) {
            auto* link = new ClickableLabel(
                step.showMore() ? QStringLiteral("  Ver menos") : QStringLiteral("  Ver mais"),
                details_);
            link->setObjectName(QStringLiteral("StepVerMais"));
            link->setCursor(Qt::PointingHandCursor);
            link->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 400; color: %1;")
                                    .arg(AppTheme::current().colors().primary.name()));
            // The connection holds the step weakly, so a link that is still waiting for deletion
            // does not keep the step alive.
            std::weak_ptr<StepStore> weak = step_;
            connect(link, &ClickableLabel::clicked, this, [weak] {
                if (auto alive = weak.lock()) alive->toggleShowMore();
            });
            detailsLayout_->addWidget(link, 0, Qt::AlignLeft);
        }
        // Asked for only when there is a message, so a step's repair widgets appear together with
        // the error text.
        if (QWidget* extra = step.errorDetails(details_)) {
            detailsLayout_->addWidget(extra, 0, Qt::AlignLeft);
        }
    }
    details_->setVisible(detailsLayout_->count() > 0);

    // A block that is not the last one is joined to the next by the line. The last one shows it
    // only beside a message while loading or failed: with an error text it is drawn, after success
    // it is hidden.
    const bool showDivider =
        !last_ || ((status == EnumStepStatus::loading || status == EnumStepStatus::error) &&
                   !message.trimmed().isEmpty());
    divider_->setVisible(showDivider);
}

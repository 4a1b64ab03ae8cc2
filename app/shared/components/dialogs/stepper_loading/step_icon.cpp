/*
 * Paints a step's mark and blends from the old status to the new one. setStatus() remembers both
 * statuses and restarts the fade; the animation moves fade_ from 0 to 1 and paintEvent() draws the
 * two marks with opposite opacities. A separate timer turns the spinner, and runs only while the
 * status is loading.
 */
#include "app/shared/components/dialogs/stepper_loading/step_icon.h"

#include <QEasingCurve>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"

StepIcon::StepIcon(QWidget* parent)
    : QWidget(parent), spin_(new QTimer(this)), animation_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("StepIcon"));
    setFixedSize(30, 30);
    spin_->setInterval(16);
    connect(spin_, &QTimer::timeout, this, [this] {
        // A turn takes 60 ticks of 6 degrees, about one second at 16 ms each; the modulo keeps the
        // angle below 360.
        angle_ = (angle_ + 6) % 360;
        update();
    });
    animation_->setDuration(300);
    animation_->setEasingCurve(QEasingCurve::InOutCubic);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        fade_ = value.toDouble();
        update();
    });
}

void StepIcon::setStatus(EnumStepStatus status) {
    // An unchanged status returns early, so repeated refreshes neither restart the fade nor
    // replace the previous mark.
    if (status == status_) return;
    previous_ = status_;
    status_ = status;
    if (status_ == EnumStepStatus::loading) {
        spin_->start();
    } else {
        spin_->stop();
    }
    // Stopped first because start() does nothing on a running animation, and a status can change
    // in the middle of a fade.
    animation_->stop();
    fade_ = 0.0;
    animation_->start();
}

void StepIcon::paintMark(QPainter& painter, EnumStepStatus status, double opacity) {
    if (opacity <= 0.0) return;
    painter.setOpacity(opacity);
    // QRect::center() rounds down, giving (14, 14) for this 30 by 30 widget. Adding 1 gives (15,
    // 15), so a 28 pixel mark starts at 1 and leaves an equal margin on both sides.
    const QPoint centre = rect().center() + QPoint(1, 1);
    auto drawCentred = [&](const QPixmap& pixmap) {
        painter.drawPixmap(centre.x() - pixmap.width() / 2, centre.y() - pixmap.height() / 2,
                           pixmap);
    };
    switch (status) {
        case EnumStepStatus::pending: drawCentred(AppIcons::pending(28, AppTheme::lightGrey())); break;
        case EnumStepStatus::loading:
            CircularProgressIndicator::paintArc(painter, QRectF(centre.x() - 11, centre.y() - 11, 22, 22),
                                                angle_, 3.5, AppTheme::current().colors().primary);
            break;
        case EnumStepStatus::success: drawCentred(AppIcons::checkCircle(28, AppTheme::success())); break;
        case EnumStepStatus::error: drawCentred(AppIcons::warningRounded(30, AppTheme::error())); break;
    }
}

void StepIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // With fade_ at 0.25 the old mark is drawn at 0.75 and the new one over it at 0.25. At 1.0 the
    // old mark is skipped.
    if (fade_ < 1.0) paintMark(painter, previous_, 1.0 - fade_);
    paintMark(painter, status_, fade_);
}

/*
 * Shows a download's progress as a bar with the percentage written over it. The constructor builds
 * the card and subscribes to the progress object; from then on each record signal refreshes both
 * widgets, until a failure ends the subscription.
 */
#include "app/shared/components/dialogs/app_updating_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <cmath>

#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/components/widgets/pop_scope_widget.h"

AppUpdatingDialog::AppUpdatingDialog(QWidget* context, AppUpdatingProgress& progress)
    : DialogRoute(context) {
    setObjectName(QStringLiteral("AppUpdatingDialog"));
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("AppUpdatingCard"));
    card->setProperty("dialogCard", true);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(0);
    column->addWidget(new CircularProgressIndicator(44, 4.0), 0, Qt::AlignHCenter);
    column->addSpacing(20);
    auto* title = new QLabel(QStringLiteral("Baixando atualizador"), card);
    title->setProperty("role", QStringLiteral("bodyLarge"));
    column->addWidget(title);
    column->addSpacing(5);

    const QColor primary = AppTheme::current().colors().primary;
    QColor track = primary;
    // The track is the primary colour at a fifth of its opacity. Its name must be taken as HexArgb
    // below, since the plain name drops the alpha and would paint track and chunk alike.
    track.setAlphaF(0.2);
    auto* barBox = new QWidget(card);
    barBox->setFixedWidth(500);
    auto* stack = new QGridLayout(barBox);
    stack->setContentsMargins(0, 0, 0, 0);
    bar_ = new QProgressBar(barBox);
    bar_->setObjectName(QStringLiteral("AppUpdatingBar"));
    // A thousand steps let the bar move by tenths of a percent.
    bar_->setRange(0, 1000);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    bar_->setFixedHeight(20);
    bar_->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 4px; }"
                                       "QProgressBar::chunk { background: %2; border-radius: 4px; }")
                            .arg(track.name(QColor::HexArgb), primary.name()));
    percent_ = new QLabel(percentText(0, 0), barBox);
    percent_->setObjectName(QStringLiteral("AppUpdatingPercent"));
    percent_->setAlignment(Qt::AlignCenter);
    percent_->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 700; color: %1;")
                                .arg(AppTheme::onSurface().name()));
    // Both widgets share one grid cell, so the label lies over the bar; it is created second,
    // which puts it on top.
    stack->addWidget(bar_, 0, 0);
    stack->addWidget(percent_, 0, 0);
    column->addWidget(barBox);
    setCard(new PopScopeWidget(card, false));

    connect(&progress, &AppUpdatingProgress::record, this, &AppUpdatingDialog::onRecord);
    // The subscription ends at the first failure.
    connect(&progress, &AppUpdatingProgress::failed, this,
            [this, &progress] { disconnect(&progress, nullptr, this, nullptr); });
}

// A size of zero or less, as before the first record, gives "0%" and avoids the division.
// Otherwise the share is rounded to the nearest whole: 2 of 3 gives "67%".
QString AppUpdatingDialog::percentText(qint64 downloaded, qint64 size) {
    if (size <= 0) return QStringLiteral("0%");
    return QString::number(std::llround(static_cast<double>(downloaded) / size * 100.0)) +
           QLatin1Char('%');
}

// The bar follows "progress", a fraction held between 0 and 1, while the label is worked out from
// the two byte counts. A key absent from the map reads as zero.
void AppUpdatingDialog::onRecord(const QVariantMap& record) {
    progress_ = qBound(0.0, record.value(QStringLiteral("progress")).toDouble(), 1.0);
    downloaded_ = record.value(QStringLiteral("downloaded")).toLongLong();
    size_ = record.value(QStringLiteral("size")).toLongLong();
    // A progress of 0.4567 becomes step 457.
    bar_->setValue(static_cast<int>(std::lround(progress_ * 1000)));
    percent_->setText(percentText(downloaded_, size_));
}

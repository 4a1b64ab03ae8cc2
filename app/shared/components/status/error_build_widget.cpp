/*
 * Shows a failure notice and lets the user send the log files. The constructor builds a scrollable
 * column with a picture, a sentence and a share button. The picture stays empty until the first
 * resize event, because its size comes from the top-level window. A click on the button writes the
 * stored error to the log and then hands the log files to the share plugin. That plugin is held by
 * reference, so it has to outlive the widget.
 */
#include "app/shared/components/status/error_build_widget.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "app/shared/plugins/plugin_manager.h"
#include "app/shared/plugins/share_plugin.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/utils/assets.h"

// Delegates with the share plugin of the application-wide PluginManager; the overload below takes
// the plugin from the caller, which is how a test passes its own.
ErrorBuildWidget::ErrorBuildWidget(const QString& error, const QString& stackTrace, QWidget* parent)
    : ErrorBuildWidget(error, stackTrace, PluginManager::getInstance().share, parent) {}

ErrorBuildWidget::ErrorBuildWidget(const QString& error, const QString& stackTrace,
                                   SharePlugin& share, QWidget* parent)
    : QWidget(parent), error_(error), stackTrace_(stackTrace), share_(share) {
    setObjectName(QStringLiteral("ErrorBuildWidget"));
    setLayoutDirection(Qt::LeftToRight);
    setAutoFillBackground(true);
    QPalette surface = palette();
    surface.setColor(QPalette::Window, AppTheme::background());
    setPalette(surface);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = newScrollArea(nullptr, this);
    outer->addWidget(scroll);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("ErrorBuildBody"));
    // The selector names the body by its object name, so the background does not cascade to the
    // labels and the button inside it.
    body->setStyleSheet(QStringLiteral("QWidget#ErrorBuildBody { background: %1; }")
                            .arg(AppTheme::background().name()));
    scroll->setWidget(body);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    // This stretch and the equal one after the button centre the content vertically when the
    // viewport is taller than the column.
    column->addStretch(1);
    image_ = new QLabel(body);
    image_->setObjectName(QStringLiteral("ErrorBuildImage"));
    image_->setAlignment(Qt::AlignCenter);
    column->addWidget(image_, 0, Qt::AlignHCenter);
    column->addSpacing(30);
    auto* text = new QLabel(QStringLiteral("Ops! Ocorreu um erro inesperado."), body);
    text->setAlignment(Qt::AlignHCenter);
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("font-size: 18px; color: #5f6368;"));
    column->addWidget(text);
    column->addSpacing(15);
    auto* button = new QPushButton(QIcon(AppIcons::share(20, AppTheme::current().colors().primary)),
                                   QStringLiteral("COMPARTILHAR"), body);
    button->setObjectName(QStringLiteral("Btn compartilhar"));
    button->setProperty("variant", QStringLiteral("text"));
    button->setCursor(Qt::PointingHandCursor);
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addStretch(1);
    connect(button, &QPushButton::clicked, this, &ErrorBuildWidget::compartilhar);
}

QCoro::Task<> ErrorBuildWidget::compartilhar() {
    // What fails here has nowhere else to go than the log; the notice stays on screen.
    try {
        // Logged before the files are listed, so this failure is already written when the list is
        // taken.
        Logger::saveLogFile(error_, stackTrace_);
        co_await share_.askAndShare(Logger::getFiles(), QStringLiteral("Logs"));
    } catch (const std::exception& failure) {
        Logger::saveLogFile(failure);
    }
}

// Each resize refits the picture, including the one that comes with the first show.
void ErrorBuildWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitImage();
}

// Sizes the picture from the window, not from this widget: 80% of the width in portrait, half the
// height in landscape, and at least 64. A window of 1366x768 gives 384, one of 800x1000 gives 640.
// The fallback sign stops at 220, so the same two windows both draw it at 220.
void ErrorBuildWidget::fitImage() {
    const QWidget* screen = window();
    const bool portrait = screen->height() >= screen->width();
    const int side = qMax(64, portrait ? screen->width() * 8 / 10 : screen->height() / 2);
    const QPixmap picture(Assets::path(kImage));
    // Without the picture beside the program the notice still shows its sign.
    const QPixmap shown = picture.isNull()
                              ? AppIcons::warningRounded(qMin(side, 220), AppTheme::lightGrey())
                              : picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image_->setPixmap(shown);
}

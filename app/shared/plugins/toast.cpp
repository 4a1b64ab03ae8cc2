#include "app/shared/plugins/toast.h"

#include <QApplication>
#include <QLabel>

#include "app/shared/plugins/fullscreen_plugin.h"
#include "app/shared/time/app_timer.h"

namespace Toast {

QWidget* show(const QString& message, const QColor& background, int durationMs, QWidget* over) {
    if (!over) over = FullscreenPluginLinux::mainWindow();
    // Over a window the notice is a child of it, so it follows the window into and out of
    // full screen; it lets clicks through to what is under it.
    auto* label = over ? new QLabel(message, over) : new QLabel(message);
    label->setObjectName(QStringLiteral("Toast"));
    if (!over) {
        label->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint |
                              Qt::WindowTransparentForInput);
    }
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAttribute(Qt::WA_DeleteOnClose);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(false);
    label->setStyleSheet(QStringLiteral("QLabel#Toast { background-color: rgba(%1, %2, %3, %4);"
                                        " color: white; border-radius: 16px; padding: 10px 20px; }")
                             .arg(background.red())
                             .arg(background.green())
                             .arg(background.blue())
                             .arg(background.alpha()));
    label->adjustSize();
    if (over) {
        const QSize area = over->size();
        label->move((area.width() - label->width()) / 2,
                    qMax(0, area.height() - label->height() - 48));
        label->raise();
    }
    label->show();
    AppTimer::singleShot(durationMs, label, [label] { label->close(); });
    return label;
}

}  // namespace Toast

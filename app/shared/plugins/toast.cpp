#include "app/shared/plugins/toast.h"

#include <QApplication>
#include <QLabel>

#include "app/shared/plugins/fullscreen_plugin.h"
#include "app/shared/time/app_timer.h"

namespace toast {

// The notice stands at the window's leading bottom corner, raised above a bar of actions along
// the bottom edge: a wide counter keeps its products on the leading side and the sale's total
// and "F9 - Pagamento" on the other, from the window's middle on, and an upright one keeps
// "F9 - Pagamento" in a bar 73 px tall across the bottom. Those are what the cashier reads and
// presses first after a notice about the register.
constexpr int kMarginSide = 24;
constexpr int kMarginBottom = 88;

}  // namespace toast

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
        label->move(qMax(0, qMin(toast::kMarginSide, area.width() - label->width())),
                    qMax(0, area.height() - label->height() - toast::kMarginBottom));
        label->raise();
    }
    label->show();
    AppTimer::singleShot(durationMs, label, [label] { label->close(); });
    return label;
}

}  // namespace Toast

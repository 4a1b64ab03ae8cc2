/*
 * Shows a bar saying that a file was saved, with a button that opens it. show() first finds the
 * window the bar belongs to, then creates the bar as its child, places it and starts its timer.
 * The button and the timer both end in deleteLater(), and a filter on the window places the bar
 * again after each resize.
 */
#include "app/shared/components/snackbar/snack_bar_open_file.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/time/app_timer.h"

namespace snack_bar_open_file {

// The page window under any dialogs, where the notice belongs: a page opened over dialogs is a
// window of its own, above the main one, and would hide a notice shown beneath it.
QWidget* windowOf(QWidget* context) {
    QWidget* window = context ? context->window() : nullptr;
    // Climbs from dialog to host until it meets a full-window route or a window that is no dialog.
    // A null host also ends the loop, since the cast of null is null, and the main window is used
    // instead.
    while (auto* route = qobject_cast<DialogRoute*>(window)) {
        if (route->fullWindow()) return route;
        window = route->hostWindow();
    }
    return window ? window : Navigator::instance().mainWindow();
}

}  // namespace snack_bar_open_file

SnackBarOpenFile::SnackBarOpenFile(QWidget* window, const QString& path, Opener open)
    : QFrame(window) {
    setObjectName(QStringLiteral("SnackBarOpenFile"));
    setStyleSheet(QStringLiteral("QFrame#SnackBarOpenFile { background: #323232; border-radius: 6px; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(18, 6, 8, 6);
    auto* text = new QLabel(QStringLiteral("Arquivo salvo com sucesso."), this);
    text->setStyleSheet(QStringLiteral("color: white; font-size: 14px;"));
    row->addWidget(text, 1);
    auto* abrir = new QPushButton(QStringLiteral("ABRIR"), this);
    abrir->setObjectName(QStringLiteral("Btn abrir arquivo"));
    abrir->setFlat(true);
    abrir->setCursor(Qt::PointingHandCursor);
    abrir->setStyleSheet(QStringLiteral("QPushButton { color: #ffeb3b; font-weight: 700; border: none; "
                                        "background: transparent; padding: 10px 12px; }"));
    row->addWidget(abrir);
    if (!open) {
        open = [](const QString& file) { return QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
    }
    // The path and the opener are copied into the handler, which runs long after the constructor's
    // arguments are gone. The bar is deleted later because its own button is still delivering the
    // click.
    connect(abrir, &QPushButton::clicked, this, [this, path, open] {
        open(path);
        deleteLater();
    });
    window->installEventFilter(this);
}

void SnackBarOpenFile::show(QWidget* context, const QString& path, Opener open) {
    QWidget* window = snack_bar_open_file::windowOf(context);
    if (!window) return;
    auto* bar = new SnackBarOpenFile(window, path, std::move(open));
    bar->place();
    // The static show() of this class hides the inherited one, so the base class has to be named.
    bar->QFrame::show();
    bar->raise();
    AppTimer::singleShot(kDurationMs, bar, [bar] { bar->deleteLater(); });
}

// Runs again on every resize, so the width follows the window as well. A window 1000 wide gives a
// bar of 560 at x = 220; one 400 wide gives 368 at x = 16, leaving 16 free on each side. The
// height is known only after adjustSize(), so the move comes last.
void SnackBarOpenFile::place() {
    const QWidget* window = parentWidget();
    const int width = qMin(560, window->width() - 32);
    setFixedWidth(width);
    adjustSize();
    move((window->width() - width) / 2, window->height() - height() - 16);
}

bool SnackBarOpenFile::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) place();
    return QFrame::eventFilter(watched, event);
}

/*
 * Keeps the application's pages on a stack and guards the closing of the window with an optional
 * question. Each page carries its route name as a property, so no separate list of names has to
 * follow the stack. Pages taken off are deleted later from the event loop, not on the spot. A
 * close attempt with a question pending an answer is refused at first; once the operator confirms,
 * a flag lets a second close() pass.
 */
#include "app/shared/components/main_window/main_window.h"

#include <QCloseEvent>
#include <QPointer>
#include <QStackedWidget>

#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/main_window/blocked_window_close.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"

namespace main_window {
const char* const kRouteNameProperty = "routeName";
}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), stack_(new QStackedWidget(this)), blockedClose_(std::make_unique<BlockedWindowClose>(this)) {
    stack_->setObjectName(QStringLiteral("PageStack"));
    setCentralWidget(stack_);
    setWindowTitle(AppTheme::current().appName());
    // Small enough for a tablet held upright at the counter (768 wide).
    setMinimumSize(640, 480);
    Navigator::instance().setMainWindow(this);
}

MainWindow::~MainWindow() {
    // Clears the registration only if it is still this window's, so a window registered since then
    // stays in place.
    if (Navigator::instance().mainWindow() == this) Navigator::instance().setMainWindow(nullptr);
}

void MainWindow::pushPage(QWidget* page, const QString& name) {
    page->setProperty(main_window::kRouteNameProperty, name);
    stack_->addWidget(page);
    stack_->setCurrentWidget(page);
}

void MainWindow::replacePage(QWidget* page, const QString& name) {
    QWidget* old = currentPage();
    // The new page goes on top before the old one is removed, so the page below is not shown in
    // between.
    pushPage(page, name);
    if (old) {
        stack_->removeWidget(old);
        old->deleteLater();
    }
}

void MainWindow::replaceAll(QWidget* page, const QString& name) {
    while (stack_->count() > 0) {
        QWidget* old = stack_->widget(0);
        stack_->removeWidget(old);
        // Removal from the stack does not delete a page. Deleting it later lets code still running
        // in that page finish first.
        old->deleteLater();
    }
    pushPage(page, name);
}

bool MainWindow::popPage(std::optional<QVariant> result) {
    if (stack_->count() <= 1) return false;
    QWidget* page = currentPage();
    stack_->removeWidget(page);
    // Selects the newest page left by its index rather than relying on the stack's own choice
    // after a removal.
    stack_->setCurrentIndex(stack_->count() - 1);
    // Sent while the page still exists, so receivers can use the pointer during the signal;
    // deletion is only scheduled afterwards.
    emit pagePopped(page, result);
    page->deleteLater();
    return true;
}

QWidget* MainWindow::currentPage() const { return stack_->currentWidget(); }

QString MainWindow::currentPageName() const {
    const QWidget* page = currentPage();
    return page ? page->property(main_window::kRouteNameProperty).toString() : QString();
}

QString MainWindow::pageName(int index) const {
    const QWidget* page = stack_->widget(index);
    return page ? page->property(main_window::kRouteNameProperty).toString() : QString();
}

int MainWindow::pageCount() const { return stack_->count(); }

void MainWindow::closeEvent(QCloseEvent* event) {
    // Once confirmed, or with no question set, the function is not called and the window closes at
    // once.
    const std::optional<QString> question = closeConfirmed_ || !closeQuestion_ ? std::nullopt : closeQuestion_();
    if (!question) {
        QMainWindow::closeEvent(event);
        return;
    }
    // The answer comes later: the window stays until the operator confirms.
    event->ignore();
    // A further close attempt while the dialog is open is refused too, but opens no second dialog.
    if (!asking_) confirmClose(*question);
}

QCoro::Task<> MainWindow::confirmClose(QString question) {
    // The window may be destroyed while the dialog is awaited, so members are touched after the
    // wait only if this pointer is still set.
    QPointer<MainWindow> self(this);
    asking_ = true;
    QCoro::Task<bool> dialog = ConfirmDialog::confirm(this, QStringLiteral("Fechar o sistema"), std::move(question));
    const bool confirmed = co_await std::move(dialog);
    if (!self) co_return;
    asking_ = false;
    if (!confirmed) co_return;
    // Must be set before close(), which runs closeEvent() again and would otherwise ask once more.
    closeConfirmed_ = true;
    close();
}

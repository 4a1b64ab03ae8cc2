/*
 * Opens and closes routes held in two places: pages in the main window and, above them, dialog
 * routes in dialogs_, in the order they opened. push and replace tie a result to the page before
 * handing it over, and the window's pagePopped signal or the page's destruction fills it in. pop
 * asks a page's guards and may be refused, while popRoute and popUntil go ahead regardless.
 * Closing a route can run other code, so the window and the current page are looked at again
 * afterwards.
 */
#include "app/shared/components/navigation/navigator.h"

#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/widgets/pop_scope_widget.h"

Navigator& Navigator::instance() {
    static Navigator navigator;
    return navigator;
}

void Navigator::setMainWindow(MainWindow* window) { mainWindow_ = window; }

RouteResult Navigator::push(QWidget* page, const QString& path) {
    // The page is taken even with no window to show it, and the result is given at once, so a
    // caller waiting on it does not hang.
    if (!mainWindow_) {
        delete page;
        return RouteResult::given(std::nullopt);
    }
    if (topDialog()) {
        // A page opened from a dialog goes above it, as every newer route does.
        auto* route = new DialogRoute(mainWindow_);
        route->setObjectName(path);
        route->setFullWindow(true);
        route->setCard(page);
        return DialogRoute::launch(route);
    }
    // Connected before the page goes in, so no pop can come too early to be noticed.
    RouteResult answer = answerOf(page);
    mainWindow_->pushPage(page, path);
    return answer;
}

RouteResult Navigator::answerOf(QWidget* page) {
    RouteResult answer;
    // The signal reports whichever page was popped, hence the comparison. A popped page is later
    // destroyed too and gives a second time, so this relies on the first answer standing.
    QObject::connect(mainWindow_, &MainWindow::pagePopped, page,
                     [page, answer](QWidget* popped, const RouteAnswer& result) {
                         if (popped == page) answer.give(result);
                     });
    // Replaced or dropped with the whole stack: it answers nothing.
    QObject::connect(page, &QObject::destroyed, [answer] { answer.give(std::nullopt); });
    return answer;
}

RouteResult Navigator::replace(QWidget* page, const QString& path) {
    if (!mainWindow_) {
        delete page;
        return RouteResult::given(std::nullopt);
    }
    RouteResult answer = answerOf(page);
    if (mainWindow_->pageCount() == 0) {
        mainWindow_->pushPage(page, path);
    } else {
        mainWindow_->replacePage(page, path);
    }
    return answer;
}

namespace navigator {
// "/pdv//" becomes "/pdv", while a lone "/" stays as it is.
QString semBarraFinal(QString nome) {
    while (nome.size() > 1 && nome.endsWith(QLatin1Char('/'))) nome.chop(1);
    return nome;
}
}  // namespace navigator

bool Navigator::popUntil(const QString& name) {
    if (!mainWindow_) return false;
    const QString alvo = navigator::semBarraFinal(name);
    for (auto it = dialogs_.crbegin(); it != dialogs_.crend(); ++it) {
        // A copy, because closing dialogs removes entries from dialogs_ and makes the iterator
        // unusable; for the same reason the loop returns once it has closed any.
        const QPointer<DialogRoute> rota = *it;
        if (!rota || rota->isClosed() || navigator::semBarraFinal(rota->objectName()) != alvo) continue;
        while (DialogRoute* dialog = topDialog()) {
            if (!rota || rota->isClosed() || dialog == rota) break;
            dialog->closeRoute(std::nullopt);
        }
        return true;
    }
    bool existe = false;
    for (int i = 0; i < mainWindow_->pageCount() && !existe; ++i)
        existe = navigator::semBarraFinal(mainWindow_->pageName(i)) == alvo;
    // Decided before anything closes, so an unknown name leaves the dialogs open too.
    if (!existe) return false;
    while (DialogRoute* dialog = topDialog()) dialog->closeRoute(std::nullopt);
    // The bottom page stays whatever its name.
    while (mainWindow_ && mainWindow_->pageCount() > 1 &&
           navigator::semBarraFinal(mainWindow_->currentPageName()) != alvo)
        mainWindow_->popPage();
    return true;
}

void Navigator::popRoute(std::optional<QVariant> result) {
    if (DialogRoute* dialog = topDialog()) {
        PopScopeWidget::notifyPopInvoked(dialog, true);
        dialog->closeRoute(std::move(result));
        return;
    }
    if (!mainWindow_ || mainWindow_->pageCount() <= 1) return;
    QWidget* page = mainWindow_->currentPage();
    PopScopeWidget::notifyPopInvoked(page, true);
    // Being told may have led the page to close or open routes itself; it is popped only if it is
    // still the current one.
    if (mainWindow_ && mainWindow_->currentPage() == page) mainWindow_->popPage(std::move(result));
}

DialogRoute* Navigator::topDialog() const {
    for (auto it = dialogs_.crbegin(); it != dialogs_.crend(); ++it) {
        if (*it && !(*it)->isClosed()) return *it;
    }
    return nullptr;
}

QString Navigator::currentRouteName() const {
    if (DialogRoute* dialog = topDialog()) return dialog->objectName();
    return mainWindow_ ? mainWindow_->currentPageName() : QString();
}

bool Navigator::canPop() const {
    // Guards are not asked here, so pop() may still be refused after a true.
    return topDialog() != nullptr || (mainWindow_ && mainWindow_->pageCount() > 1);
}

void Navigator::pop() {
    if (DialogRoute* dialog = topDialog()) {
        dialog->dismiss();
        return;
    }
    if (!mainWindow_) return;
    QWidget* page = mainWindow_->currentPage();
    const bool mayPop = PopScopeWidget::routeMayPop(page);
    // Told before the page goes, while its guards still exist.
    PopScopeWidget::notifyPopInvoked(page, mayPop);
    if (mayPop && mainWindow_ && mainWindow_->currentPage() == page) mainWindow_->popPage();
}

void Navigator::dialogOpened(DialogRoute* route) {
    if (dialogs_.contains(route)) return;
    dialogs_.append(route);
    if (dialogWatcher_) dialogWatcher_(route);
}

void Navigator::dialogClosed(DialogRoute* route) {
    // Entries whose dialog was destroyed are swept out as well.
    dialogs_.removeIf([route](const QPointer<DialogRoute>& open) {
        return open.isNull() || open == route;
    });
}

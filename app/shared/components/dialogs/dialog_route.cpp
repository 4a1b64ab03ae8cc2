#include "app/shared/components/dialogs/dialog_route.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/components/widgets/window_backdrop.h"

namespace dialog_route {

// Room kept between the card and the window's edges.
constexpr int kMarginHorizontal = 40;
constexpr int kMarginVertical = 24;
constexpr int kSheetMaxWidth = 640;

// Every route covers the main window (or the window a page was opened in), never another
// dialog, so stacked dialogs each dim the same page.
QWidget* hostWindowOf(QWidget* context) {
    QWidget* window = context ? context->window() : nullptr;
    while (auto* route = qobject_cast<DialogRoute*>(window)) window = route->hostWindow();
    if (window) return window;
    if (MainWindow* main = Navigator::instance().mainWindow()) return main;
    return nullptr;
}

// The dim over the page behind a dialog.
const QColor kBarrier(0, 0, 0, 128);

}  // namespace dialog_route

// The route is a window of its own, not a child of the one it covers: that window may be
// destroyed while the route is open (its opener then hears it closed without a value), and a
// child would be destroyed with it under its opener's feet.
DialogRoute::DialogRoute(QWidget* context)
    : QDialog(nullptr), host_(dialog_route::hostWindowOf(context)), layout_(nullptr) {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setModal(true);
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    barrier_ = new WindowBackdrop(dialog_route::kBarrier, this);
    barrier_->setObjectName(QStringLiteral("DialogBarrier"));
    outer->addWidget(barrier_, 0, 0);
    layout_ = new QGridLayout(barrier_);
    layout_->setContentsMargins(dialog_route::kMarginHorizontal, dialog_route::kMarginVertical,
                                dialog_route::kMarginHorizontal, dialog_route::kMarginVertical);
    if (host_) {
        host_->installEventFilter(this);
        connect(host_, &QObject::destroyed, this, [this] { closeRoute(std::nullopt); });
    }
    // Closing the opener (a page popped, an outer dialog closed) closes what it opened.
    if (context && context != host_) {
        context_ = context;
        connect(context, &QObject::destroyed, this, [this] { closeRoute(std::nullopt); });
    }
}

DialogRoute::~DialogRoute() {
    if (!closed_) Navigator::instance().dialogClosed(this);
    result_.give(std::nullopt);
}

void DialogRoute::setCard(QWidget* card) {
    card_ = card;
    layout_->addWidget(card, 0, 0, fullWindow_ ? Qt::Alignment() : Qt::AlignCenter);
}

void DialogRoute::setSheet(QWidget* sheet) {
    card_ = sheet;
    sheet->setMaximumWidth(dialog_route::kSheetMaxWidth);
    layout_->setContentsMargins(0, dialog_route::kMarginVertical, 0, 0);
    layout_->addWidget(sheet, 0, 0, Qt::AlignBottom | Qt::AlignHCenter);
}

void DialogRoute::setEndDrawer(QWidget* drawer, int width) {
    card_ = drawer;
    drawer->setFixedWidth(width);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->addWidget(drawer, 0, 0, Qt::AlignRight);
}

void DialogRoute::setFullWindow(bool fullWindow) {
    fullWindow_ = fullWindow;
    barrier_->setBarrier(fullWindow ? AppTheme::background() : dialog_route::kBarrier);
    if (fullWindow) layout_->setContentsMargins(0, 0, 0, 0);
}

RouteResult DialogRoute::showCard(QWidget* context, QWidget* card) {
    auto* route = new DialogRoute(context);
    route->setObjectName(card->objectName() + QStringLiteral("Route"));
    route->setCard(card);
    return launch(route);
}

RouteResult DialogRoute::launch(DialogRoute* route) {
    route->releaseWhenClosed();
    return route->openRoute();
}

RouteResult DialogRoute::openRoute() {
    if (closed_) return result_;
    // Newer routes are drawn above older ones; screen captures read the order from here.
    static qlonglong opened = 0;
    setProperty("routeOrder", ++opened);
    Navigator::instance().dialogOpened(this);
    coverHostWindow();
    show();
    return result_;
}

void DialogRoute::closeRoute(std::optional<QVariant> result) {
    if (closed_) return;
    closed_ = true;
    // Routes opened from inside this one go with it, newest first.
    const QList<QPointer<DialogRoute>> open = Navigator::instance().dialogs();
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        if (*it && *it != this && (*it)->openedFrom(this)) (*it)->closeRoute(std::nullopt);
    }
    Navigator::instance().dialogClosed(this);
    done(QDialog::Accepted);
    // Without a window manager nothing hands the keyboard back: the route beneath, or the
    // window, takes it again, so its keys work without a click first.
    QWidget* beneath = Navigator::instance().topDialog();
    if (!beneath) beneath = host_;
    if (beneath && beneath->isVisible()) beneath->activateWindow();
    result_.give(std::move(result));
    if (released_) deleteLater();
}

bool DialogRoute::openedFrom(const QWidget* route) const {
    const auto* opener = qobject_cast<const QWidget*>(context_.data());
    return opener && (opener == route || route->isAncestorOf(opener));
}

bool DialogRoute::dismiss() {
    if (closed_) return false;
    const bool mayPop = PopScopeWidget::routeMayPop(this);
    QPointer<DialogRoute> self(this);
    PopScopeWidget::notifyPopInvoked(this, mayPop);
    if (!mayPop || !self || closed_) return false;
    closeRoute(std::nullopt);
    return true;
}

void DialogRoute::reject() { dismiss(); }

void DialogRoute::keyPressEvent(QKeyEvent* event) {
    // Enter is the frame's business (its own rule, or nothing); a dialog never presses a
    // default button by itself.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DialogRoute::mousePressEvent(QMouseEvent* event) {
    const bool outsideCard =
        !card_ || !card_->geometry().contains(card_->parentWidget()->mapFrom(this, event->pos()));
    if (outsideCard) dismiss();
    event->accept();
}

void DialogRoute::setVisible(bool visible) {
    if (visible && host_ && !isVisible()) {
        // Kept above the window it covers, as its child was.
        winId();
        if (QWindow* own = windowHandle()) own->setTransientParent(host_->windowHandle());
    }
    QDialog::setVisible(visible);
}

void DialogRoute::showEvent(QShowEvent* event) {
    coverHostWindow();
    // Drawn over the window it covers and over the routes opened before it.
    QList<QWidget*> beneath{host_};
    const qlonglong order = property("routeOrder").toLongLong();
    for (const QPointer<DialogRoute>& open : Navigator::instance().dialogs()) {
        if (open && open != this && !open->isClosed() && open->property("routeOrder").toLongLong() < order) {
            beneath.append(open);
        }
    }
    barrier_->setWindowsBeneath(beneath);
    QDialog::showEvent(event);
}

bool DialogRoute::eventFilter(QObject* watched, QEvent* event) {
    if (watched == host_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        coverHostWindow();
    }
    return QDialog::eventFilter(watched, event);
}

// Told before the route takes the window's size: a card wider than the window would otherwise
// hold the route (and itself) at its own width.
void DialogRoute::limitCardWidth(int windowWidth) {
    if (fullWindow_ || !card_) return;
    auto* dialog = qobject_cast<DefaultDialog*>(card_);
    if (!dialog) dialog = card_->findChild<DefaultDialog*>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog) return;
    const QMargins margens = layout_->contentsMargins();
    dialog->limitWidth(windowWidth - margens.left() - margens.right());
    // The route's least size follows the card's at once, not at the next layout pass.
    layout_->activate();
    layout()->activate();
}

void DialogRoute::coverHostWindow() {
    if (host_) {
        limitCardWidth(host_->width());
        setGeometry(host_->geometry());
        return;
    }
    // Alone on the desktop: as large as the card needs with its margins, centred.
    const QSize cardSize = card_ ? card_->sizeHint() : QSize(320, 160);
    const QSize size(cardSize.width() + 2 * dialog_route::kMarginHorizontal,
                     cardSize.height() + 2 * dialog_route::kMarginVertical);
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    setGeometry(QRect(screen.center() - QPoint(size.width() / 2, size.height() / 2), size));
}

void DialogRoute::closeRouteOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* route = qobject_cast<DialogRoute*>(w)) {
            route->closeRoute();
            return;
        }
    }
}

#include "app/shared/components/popup_menu/default_popup_menu.h"

#include <QApplication>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include "app/shared/components/popup_menu/popup_menu_entry.h"
#include "app/shared/extensions/async_result.h"
#include "app/shared/components/popup_menu/popup_menu_shortcut_listener.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/window_backdrop.h"

namespace default_popup_menu {

// Room around the card for its shadow.
constexpr int kShadowMargin = 10;
constexpr int kCornerRadius = 16;
constexpr int kMinWidth = 180;

// The open menu: a popup window holding the card. It closes on a pick, Escape, a click
// outside it, or when another window takes the focus (an entry's shortcut opened a dialog).
class PopupMenuRoute : public QWidget {
public:
    PopupMenuRoute(QWidget* context, const QList<DefaultPopupMenuItem>& items)
        : QWidget(context ? context->window() : nullptr, Qt::Popup | Qt::FramelessWindowHint) {
        setObjectName(QStringLiteral("PopupMenu"));
        setAttribute(Qt::WA_NoMouseReplay);
        // The shadow's margin and the card's corners show the window beneath, undimmed.
        auto* backdrop = new WindowBackdrop(Qt::transparent, this);
        backdrop->setObjectName(QStringLiteral("PopupMenuBackdrop"));
        if (parentWidget()) backdrop->setWindowsBeneath({parentWidget()});
        auto* backdropLayout = new QVBoxLayout(this);
        backdropLayout->setContentsMargins(0, 0, 0, 0);
        backdropLayout->addWidget(backdrop);
        shadowRoom_ = new QVBoxLayout(backdrop);
        shadowRoom_->setContentsMargins(kShadowMargin, kShadowMargin, kShadowMargin, kShadowMargin);
        auto* card = new QFrame(backdrop);
        card->setObjectName(QStringLiteral("PopupMenuCard"));
        card->setStyleSheet(QStringLiteral("QFrame#PopupMenuCard { background: %1; border-radius: %2px; }")
                                .arg(AppTheme::surface().name())
                                .arg(kCornerRadius));
        card->setMinimumWidth(kMinWidth);
        auto* shadow = new QGraphicsDropShadowEffect(card);
        shadow->setBlurRadius(16);
        shadow->setOffset(0, 3);
        shadow->setColor(QColor(0, 0, 0, 60));
        card->setGraphicsEffect(shadow);
        shadowRoom_->addWidget(card);

        // The shortcuts of ShortcutButton contents act inside this scope while the menu is open.
        auto* scope = new QWidget(card);
        scope->setProperty("shortcutScope", true);
        auto* scopeColumn = new QVBoxLayout(card);
        scopeColumn->setContentsMargins(0, 8, 0, 8);
        scopeColumn->addWidget(scope);
        auto* column = new QWidget;
        auto* entries = new QVBoxLayout(column);
        entries->setContentsMargins(0, 0, 0, 0);
        entries->setSpacing(0);
        for (const DefaultPopupMenuItem& item : items) {
            auto* entry = static_cast<PopupMenuEntry*>(item.builder());
            entry->setOnPicked([this, entry] { close(entry); });
            entries->addWidget(entry);
            entries_ << entry;
        }
        auto* listener = new PopupMenuShortcutListener(column, items, scope);
        auto* scopeLayout = new QVBoxLayout(scope);
        scopeLayout->setContentsMargins(0, 0, 0, 0);
        scopeLayout->addWidget(listener);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && now->window() != this && isVisible()) close(nullptr);
        });
    }

    ~PopupMenuRoute() override { picked_.give({}); }

    // Shows the menu at `position`; the result is given once it has closed: the entry's
    // action picked, or none.
    AsyncResult<std::function<QVariant()>> open(const QPoint& position) {
        adjustSize();
        const QRect area = windowArea(position);
        const QRect card = placed(position, area);
        // The shadow's room stops at the window's edge: past it, it would lie over the title
        // bar's buttons or another window, which this popup cannot paint as what is beneath.
        const QMargins shadow(kShadowMargin, kShadowMargin, kShadowMargin, kShadowMargin);
        const QRect menu = (card.marginsAdded(shadow) & area) | card;
        shadowRoom_->setContentsMargins(card.left() - menu.left(), card.top() - menu.top(), menu.right() - card.right(),
                                        menu.bottom() - card.bottom());
        setFixedSize(menu.size());
        move(menu.topLeft());
        show();
        activateWindow();
        return picked_;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Escape: close(nullptr); return;
        case Qt::Key_Down: moveHighlight(1); return;
        case Qt::Key_Up: moveHighlight(-1); return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            for (PopupMenuEntry* entry : entries_) {
                if (entry->highlighted()) {
                    entry->pick();
                    return;
                }
            }
            return;
        default: QWidget::keyPressEvent(event);
        }
    }

    void hideEvent(QHideEvent* event) override {
        // A click outside closes a popup window by hiding it.
        QWidget::hideEvent(event);
        close(nullptr);
    }

private:
    void close(PopupMenuEntry* picked) {
        if (closed_) return;
        closed_ = true;
        hide();
        picked_.give(picked ? picked->item().onTap : std::function<QVariant()>());
    }

    void moveHighlight(int step) {
        qsizetype current = -1;
        for (qsizetype i = 0; i < entries_.size(); ++i) {
            if (entries_[i]->highlighted()) current = i;
        }
        for (qsizetype n = 1; n <= entries_.size(); ++n) {
            const qsizetype next = ((current + step * n) % entries_.size() + entries_.size()) % entries_.size();
            if (!entries_[next]->item().enabled) continue;
            for (PopupMenuEntry* entry : entries_) entry->setHighlighted(entry == entries_[next]);
            return;
        }
    }

    // Where the menu may show, in global coordinates: its window, or the screen without one.
    QRect windowArea(const QPoint& anchor) const {
        if (parentWidget()) return QRect(parentWidget()->mapToGlobal(QPoint(0, 0)), parentWidget()->size());
        if (QScreen* screen = QApplication::screenAt(anchor)) return screen->availableGeometry();
        return QApplication::primaryScreen()->availableGeometry();
    }

    // The card, its corner at the point; flipped to the left or above where it would leave
    // the area, and kept inside it.
    QRect placed(const QPoint& anchor, const QRect& area) const {
        QRect card(anchor, size() - QSize(2 * kShadowMargin, 2 * kShadowMargin));
        if (card.right() > area.right()) card.moveRight(anchor.x());
        if (card.bottom() > area.bottom()) card.moveBottom(anchor.y());
        card.moveLeft(std::max(area.left(), std::min(card.left(), area.right() - card.width() + 1)));
        card.moveTop(std::max(area.top(), std::min(card.top(), area.bottom() - card.height() + 1)));
        return card;
    }

    QVBoxLayout* shadowRoom_;
    QList<PopupMenuEntry*> entries_;
    AsyncResult<std::function<QVariant()>> picked_;
    bool closed_ = false;
};

}  // namespace default_popup_menu

void closePopupMenu(QWidget* inside) {
    if (auto* route = dynamic_cast<default_popup_menu::PopupMenuRoute*>(inside ? inside->window() : nullptr)) {
        route->hide();
    }
}

QCoro::Task<std::optional<QVariant>> showPopupMenu(QWidget* context, QList<DefaultPopupMenuItem> entries,
                                                   QPoint position) {
    QPointer<QWidget> opener(context);
    QPointer<default_popup_menu::PopupMenuRoute> route = new default_popup_menu::PopupMenuRoute(context, entries);
    // The menu goes with the widget that opened it.
    if (context) QObject::connect(context, &QObject::destroyed, route, [route] { route->hide(); });
    const std::function<QVariant()> onTap = co_await route->open(position);
    if (route) route->deleteLater();
    // The menu is gone before the entry's action runs.
    if (!onTap || (context && !opener)) co_return std::nullopt;
    QVariant answer = onTap();
    if (!answer.isValid()) co_return std::nullopt;
    co_return answer;
}

/*
 * Builds a notice card as a direct child of the main window, slides it in from the right and
 * removes it again. showSnackBar() creates the card, places it and starts both the slide and the
 * timer. The timer, the close button and a click on the card all end in leave(), which hides the
 * card at once and deletes it when control is back in the event loop. Until then an event filter
 * on the window keeps the card in its corner when the window is resized.
 */
#include "app/shared/components/snackbar/snack_bar_notification.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPropertyAnimation>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/time/app_timer.h"

SnackBarNotification::SnackBarNotification(QWidget* window, const QString& title,
                                           const QString& message, std::function<void()> onTap,
                                           const QPixmap& icon)
    : QFrame(window), onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("SnackBarNotification"));
    setStyleSheet(QStringLiteral("QFrame#SnackBarNotification { background: white; border-radius: 12px; }"));
    setCursor(Qt::PointingHandCursor);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(28);
    shadow->setOffset(0, 6);
    shadow->setColor(QColor(0, 0, 0, 90));
    setGraphicsEffect(shadow);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 14, 8, 14);
    row->setSpacing(14);
    auto* iconLabel = new QLabel(this);
    iconLabel->setObjectName(QStringLiteral("SnackBarIcon"));
    iconLabel->setPixmap(icon);
    row->addWidget(iconLabel, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("SnackBarTitle"));
    titleLabel->setStyleSheet(QStringLiteral("color: black; font-weight: 700; font-size: 15px;"));
    auto* messageLabel = new QLabel(message, this);
    messageLabel->setObjectName(QStringLiteral("SnackBarMessage"));
    messageLabel->setWordWrap(true);
    messageLabel->setStyleSheet(QStringLiteral("color: rgba(0, 0, 0, 128); font-size: 13px;"));
    texts->addWidget(titleLabel);
    texts->addWidget(messageLabel);
    row->addLayout(texts, 1);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("SnackBarClose"));
    close->setIcon(QIcon(AppIcons::close(20, QColor(0x55, 0x55, 0x55))));
    close->setAutoRaise(true);
    row->addWidget(close, 0, Qt::AlignTop);
    connect(close, &QToolButton::clicked, this, &SnackBarNotification::leave);

    // The width is fixed before adjustSize() because the message wraps, so the card's height
    // depends on it. A window 1000 wide gives the full 410; one 400 wide gives 400 - 32 = 368.
    setFixedWidth(qMin(kWidth, window->width() - 2 * kMargin));
    adjustSize();
    window->installEventFilter(this);
}

void SnackBarNotification::showSnackBar(const QString& message, int durationMs,
                                        std::function<void()> onTap, const QString& title,
                                        const QPixmap& icon) {
    // Checked before the card is built, since the constructor reads the window's width and
    // installs a filter on it.
    QWidget* window = Navigator::instance().mainWindow();
    if (!window) return;
    auto* card = new SnackBarNotification(window, title, message, std::move(onTap), icon);
    const QPoint place = card->restingPlace();
    // Placed at the slide's start before it is shown, or it would appear for a moment at the
    // window's top-left corner.
    card->move(place + QPoint(100, 0));
    card->show();
    card->raise();
    auto* slide = new QPropertyAnimation(card, "pos", card);
    slide->setDuration(500);
    slide->setStartValue(place + QPoint(100, 0));
    slide->setEndValue(place);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
    // The card owns its timer, so a card already removed ends it harmlessly.
    AppTimer::singleShot(durationMs, card, [card] { card->leave(); });
}

// Hidden while its shadow still exists, so the window repaints the shadow's area too: deleted
// outright, the card drops its shadow first and leaves it painted.
void SnackBarNotification::leave() {
    hide();
    deleteLater();
}

// Uses the card's current size, so it is meaningful only after adjustSize(). In a 1280 x 800
// window a card of 410 x 80 rests at x = 1280 - 410 - 16 = 854 and y = 800 - 80 - 16 = 704.
QPoint SnackBarNotification::restingPlace() const {
    const QWidget* window = parentWidget();
    return {window->width() - width() - kMargin, window->height() - height() - kMargin};
}

void SnackBarNotification::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // The click function may destroy the card, for instance by closing the window that owns it.
    // The guarded pointer then reads null and leave() is not called on a deleted object.
    QPointer<SnackBarNotification> self(this);
    if (onTap_) onTap_();
    if (self) leave();
}

bool SnackBarNotification::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) move(restingPlace());
    return QFrame::eventFilter(watched, event);
}

/*
 * Dims the page and centres a card with the spinner. The overlay widget itself is not hidden by
 * setShown(), which instead switches the card, the backdrop, the mouse handling and the guard
 * together; the card is placed again on each resize and when its layout asks for it.
 */
#include "app/shared/components/widgets/load_widget.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/components/widgets/pop_scope_widget.h"

LoadWidget::LoadWidget(bool visible, QWidget* message, bool transparent, QWidget* parent)
    : QWidget(parent),
      shown_(visible),
      transparent_(transparent),
      guard_(new PopScopeWidget(nullptr, !visible, this)),
      card_(new QFrame(this)) {
    setObjectName(QStringLiteral("LoadWidget"));
    // Hidden, yet still in force: PopScopeWidget::routeMayPop() finds guards among the children
    // without asking whether they are visible.
    guard_->hide();
    card_->setObjectName(QStringLiteral("LoadingCard"));
    card_->setMinimumWidth(200);
    auto* column = new QVBoxLayout(card_);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(20);
    column->addWidget(new CircularProgressIndicator(44, 4.0), 0, Qt::AlignHCenter);
    if (!message) {
        auto* text = new QLabel(QStringLiteral("Carregando..."));
        text->setProperty("role", QStringLiteral("bodyLarge"));
        message = text;
    }
    column->addWidget(message, 0, Qt::AlignHCenter);
    card_->installEventFilter(this);
    setShown(visible);
}

void LoadWidget::setShown(bool visible) {
    shown_ = visible;
    guard_->setCanPop(!visible);
    // A cleared overlay can still lie over the page, so clicks have to pass through it.
    setAttribute(Qt::WA_TransparentForMouseEvents, !visible);
    card_->setVisible(visible);
    update();
}

void LoadWidget::paintEvent(QPaintEvent*) {
    if (!shown_ || transparent_) return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 128));
}

bool LoadWidget::eventFilter(QObject* watched, QEvent* event) {
    // The message may change once the card is placed (a page that words its wait by what runs);
    // the card then takes the size the new one needs.
    if (watched == card_ && event->type() == QEvent::LayoutRequest) placeCard();
    return QWidget::eventFilter(watched, event);
}

void LoadWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeCard();
}

void LoadWidget::placeCard() {
    // Four fifths of the window, but at least the card's minimum: 1000 gives 800, while 200 gives
    // 160 and is raised to 200.
    const int maxWidth = qMax(200, static_cast<int>(window()->width() * 0.8));
    card_->setMaximumWidth(maxWidth);
    // The hint is held to the overlay's height, so centring never puts the card's top above the
    // overlay.
    const QSize size = card_->sizeHint().boundedTo(QSize(maxWidth, height()));
    card_->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

/*
 * Opens a row of letter buttons above a keypad key and passes the tapped letter to a callback. A
 * single guarded pointer holds the open picker; show() closes the previous one before it sets a
 * new one, and dismiss() clears it. The picker is a child of the key's window and covers it
 * completely, so it catches taps beside the letters. An event filter on the window and on the key
 * keeps the row in place and closes it when the key is hidden.
 */
#include "app/shared/components/teclado/keyboard_letter_picker_overlay.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "app/shared/components/theme/app_theme.h"

namespace keyboard_letter_picker_overlay {

// The one picker of the application.
QPointer<KeyboardLetterPickerOverlay>& open() {
    // A QPointer falls back to null by itself when the window deletes the picker as its child.
    static QPointer<KeyboardLetterPickerOverlay> picker;
    return picker;
}

constexpr int kGapAboveKey = 8;

}  // namespace keyboard_letter_picker_overlay

void KeyboardLetterPickerOverlay::show(QWidget* key, const QString& letters,
                                       std::function<void(const QString&)> onLetter) {
    // Runs before the argument check, so a call with no key or no letters still closes an open
    // picker.
    dismiss();
    if (!key || letters.isEmpty()) return;
    auto* picker = new KeyboardLetterPickerOverlay(key, letters, std::move(onLetter));
    keyboard_letter_picker_overlay::open() = picker;
    // The static show() of this class hides the one inherited from QWidget, hence the qualified
    // call.
    picker->QWidget::show();
    picker->raise();
}

void KeyboardLetterPickerOverlay::dismiss() {
    QPointer<KeyboardLetterPickerOverlay>& picker = keyboard_letter_picker_overlay::open();
    if (!picker) return;
    // It may be the picker whose own click got us here.
    picker->hide();
    // Deletion waits for the event loop because a button of this picker may still be emitting its
    // click. The pointer is cleared at once, so current() answers null while the object still
    // exists.
    picker->deleteLater();
    picker = nullptr;
}

KeyboardLetterPickerOverlay* KeyboardLetterPickerOverlay::current() {
    return keyboard_letter_picker_overlay::open();
}

KeyboardLetterPickerOverlay::KeyboardLetterPickerOverlay(QWidget* key, const QString& letters,
                                                         std::function<void(const QString&)> onLetter)
    : QWidget(key->window()), key_(key) {
    setObjectName(QStringLiteral("KeyboardLetterPickerOverlay"));
    setAttribute(Qt::WA_NoSystemBackground);
    card_ = new QWidget(this);
    card_->setObjectName(QStringLiteral("KeyboardLetterPickerCard"));
    // A plain QWidget paints its style sheet background only with this attribute.
    card_->setAttribute(Qt::WA_StyledBackground);
    card_->setStyleSheet(QStringLiteral("#KeyboardLetterPickerCard { background: %1; border-radius: 8px; }"
                                        "QToolButton { border: none; border-radius: 6px; padding: 8px 12px; "
                                        "font-size: 18px; font-weight: 600; color: %2; background: transparent; }"
                                        "QToolButton:hover { background: #eef0f3; }"
                                        "QToolButton:pressed { background: #dde1e6; }")
                             .arg(AppTheme::surface().name(), AppTheme::onSurface().name()));
    auto* shadow = new QGraphicsDropShadowEffect(card_);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(0, 0, 0, 70));
    card_->setGraphicsEffect(shadow);
    auto* row = new QHBoxLayout(card_);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(0);
    // The buttons share one copy of the callback.
    const auto handler = std::make_shared<std::function<void(const QString&)>>(std::move(onLetter));
    for (const QChar letter : letters) {
        auto* button = new QToolButton(card_);
        button->setText(letter);
        button->setObjectName(QStringLiteral("btn letra ") + letter);
        // The buttons take no focus, so a tap on a letter leaves it where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QToolButton::clicked, this, [handler, letter] {
            // This copy keeps the callback alive even if running it destroys the button and with
            // it this lambda.
            const auto chosen = handler;
            if (*chosen) (*chosen)(QString(letter));
            dismiss();
        });
        row->addWidget(button);
    }
    window()->installEventFilter(this);
    key->installEventFilter(this);
    place();
}

void KeyboardLetterPickerOverlay::place() {
    QWidget* layer = parentWidget();
    setGeometry(layer->rect());
    if (!key_) return;
    card_->adjustSize();
    // The middle of the key's top edge, in the window's coordinates.
    const QPoint keyTop = key_->mapTo(layer, QPoint(key_->width() / 2, 0));
    int x = keyTop.x() - card_->width() / 2;
    // A key centred at x=60 with a card 160 wide gives -20, which becomes 0. The inner max keeps
    // the upper bound from dropping below 0 when the card is wider than the window, as std::clamp
    // requires.
    x = std::clamp(x, 0, std::max(0, width() - card_->width()));
    const int y = std::max(0, keyTop.y() - keyboard_letter_picker_overlay::kGapAboveKey - card_->height());
    card_->move(x, y);
}

bool KeyboardLetterPickerOverlay::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
            place();
            break;
        case QEvent::Hide:
            // A key that leaves the screen takes its picker with it.
            if (watched == key_) dismiss();
            break;
        default:
            break;
    }
    // The events are only observed; the window and the key still handle them.
    return false;
}

// A press on the card's own margin arrives here too, since the card does not handle it.
void KeyboardLetterPickerOverlay::mousePressEvent(QMouseEvent* event) {
    // A tap outside the letters closes the picker and sends nothing.
    event->accept();
    dismiss();
}

#include "app/shared/components/shortcuts/shortcut_button.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QVBoxLayout>

#include "app/shared/components/shortcuts/shortcut_text.h"
#include "app/shared/time/app_timer.h"

QString ShortcutActivator::label() const {
    QStringList parts;
    if (modifiers & Qt::ControlModifier) parts << QStringLiteral("CTRL");
    if (modifiers & Qt::AltModifier) parts << QStringLiteral("ALT");
    if (modifiers & Qt::ShiftModifier) parts << QStringLiteral("SHIFT");
    parts << QKeySequence(key).toString(QKeySequence::NativeText);
    return parts.join(u'+');
}

ShortcutButton::ShortcutButton(Options options, QWidget* parent) : QWidget(parent), options_(std::move(options)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    timer_.setSingleShot(true);
    timer_.setInterval(kDebounceMs);
    connect(&timer_, &AppTimer::timeout, this, &ShortcutButton::rebuild);
    rebuild();
    // Every key press passes here first, so a key reaches the button wherever the focus sits
    // inside its scope.
    qApp->installEventFilter(this);
}

ShortcutButton::~ShortcutButton() {
    qApp->removeEventFilter(this);
    timer_.stop();
}

bool ShortcutButton::enabled() const {
    return parentWidget() != nullptr && !timer_.isActive() && static_cast<bool>(options_.onPressed);
}

QString ShortcutButton::buildText() const {
    QStringList keys;
    for (const ShortcutActivator& activator : options_.activators) keys << activator.label();
    return ShortcutText{options_.text, keys.join(QStringLiteral(" ou "))}.value();
}

void ShortcutButton::update(Options options) {
    // The keys' registration stays as long as the combinations do; it is read on each press.
    options_ = std::move(options);
    rebuild();
}

void ShortcutButton::rebuild() {
    // The old button may be the one whose click is being handled right now.
    if (button_) {
        button_->hide();
        button_->deleteLater();
        button_ = nullptr;
    }
    if (!options_.builder) return;
    std::function<void()> action;
    if (options_.onPressed && !timer_.isActive()) action = [this] { onPressed(); };
    button_ = options_.builder(buildText(), action);
    if (button_) layout()->addWidget(button_);
}

void ShortcutButton::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    findScope();
}

void ShortcutButton::findScope() {
    QWidget* scope = window();
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (up->property("shortcutScope").toBool()) {
            scope = up;
            break;
        }
    }
    scope_ = scope;
}

void ShortcutButton::onPressed() {
    if (timer_.isActive()) return;
    if (options_.debounce) {
        // The pause starts before the action, so presses during a slow action are ignored.
        timer_.start();
        rebuild();
    }
    const auto action = options_.onPressed;
    if (action) action();
}

bool ShortcutButton::accepts(const QKeyEvent& event) const {
    if (!enabled()) return false;
    if (options_.isActive && !options_.isActive().value_or(true)) return false;
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    bool matches = false;
    for (const ShortcutActivator& activator : options_.activators) {
        if (event.key() == activator.key && held == activator.modifiers &&
            (!event.isAutoRepeat() || activator.includeRepeats)) {
            matches = true;
            break;
        }
    }
    if (!matches) return false;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        // Enter belongs to a focused button.
        for (QWidget* focus = QApplication::focusWidget(); focus; focus = focus->parentWidget()) {
            if (qobject_cast<QAbstractButton*>(focus)) return false;
            if (focus == scope_) break;
        }
    }
    return true;
}

bool ShortcutButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !scope_ || !isVisible()) return false;
    // One decision per key press: at its first receiver, the focused widget (or the window).
    QWidget* target = QApplication::focusWidget();
    if (watched != (target ? static_cast<QObject*>(target) : static_cast<QObject*>(scope_->window()))) return false;
    QWidget* inside = target ? target : scope_->window();
    if (inside != scope_ && !scope_->isAncestorOf(inside)) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!accepts(key)) return false;
    onPressed();
    return true;
}

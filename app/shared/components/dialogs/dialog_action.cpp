/*
 * Builds the dialogs' buttons and runs their callbacks. An action holds a builder until draw()
 * first calls it, then keeps the button in state shared by its copies; a click runs the callback
 * and turns an exception into an error dialog.
 */
#include "app/shared/components/dialogs/dialog_action.h"

#include <QKeyEvent>

#include "app/shared/components/dialogs/error_dialog.h"

DialogTextButton::DialogTextButton(const QString& caption, Tone tone, QWidget* parent)
    : QPushButton(caption, parent) {
    // Qt makes push buttons in a QDialog auto-default, which would let Enter pressed elsewhere
    // click one of them.
    setAutoDefault(false);
    setDefault(false);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setProperty("variant", QStringLiteral("text"));
    switch (tone) {
        case Tone::Primary: break;
        case Tone::Cancel: setProperty("tone", QStringLiteral("cancel")); break;
        case Tone::Error: setProperty("tone", QStringLiteral("error")); break;
    }
}

void DialogTextButton::keyPressEvent(QKeyEvent* event) {
    // A repeat from a held key goes to the base class instead, so holding Enter clicks once.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        if (isEnabled()) click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

DialogAction::DialogAction(Builder builder) : state_(std::make_shared<State>()) {
    state_->builder = std::move(builder);
}

DialogAction DialogAction::textButton(const QString& caption, const QString& key,
                                      std::function<void()> onPressed,
                                      DialogTextButton::Tone tone) {
    return DialogAction([caption, key, onPressed = std::move(onPressed), tone](QWidget* parent) {
        auto* button = new DialogTextButton(caption, tone, parent);
        if (!key.isEmpty()) button->setObjectName(key);
        // The callback may close the dialog and delete this button before it throws; the guard
        // then reads null instead of dangling.
        QPointer<QAbstractButton> guard(button);
        QObject::connect(button, &QPushButton::clicked, button, [onPressed, guard] {
            // A failing action is shown, never thrown into the event loop.
            try {
                if (onPressed) onPressed();
            } catch (const std::exception& error) {
                ErrorDialog::show(guard, error);
            } catch (...) {
                ErrorDialog::show(guard, std::current_exception());
            }
        });
        return button;
    });
}

QAbstractButton* DialogAction::draw(QWidget* parent) const {
    // The pointer clears itself when Qt deletes the button, so a later call builds a new one;
    // while the button lives, `parent` is ignored.
    if (!state_->button) state_->button = state_->builder(parent);
    return state_->button;
}

bool DialogAction::hasFocus() const { return state_->button && state_->button->hasFocus(); }

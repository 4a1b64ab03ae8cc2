#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/shared/time/app_timer.h"

class QAbstractButton;
class QKeyEvent;

// One key combination: the trigger key with exactly these modifiers; repeating ones also
// fire on every auto-repeat while the key is held.
struct ShortcutActivator {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    bool includeRepeats = false;

    // "CTRL", "ALT", "SHIFT" (meta is never written) and the key's label, joined by "+".
    QString label() const;
    bool operator==(const ShortcutActivator&) const = default;
};

// Binds one action to a button and to key combinations. The caller draws the button (the
// builder gets the caption with the keys, and no action while disabled); the keys act on
// presses made with the focus inside the nearest shortcut scope above the button (a widget
// whose "shortcutScope" property is true, else its window). Enter is left to a focused
// button. A debounced button ignores presses and keys for 400 ms after each press.
class ShortcutButton : public QWidget {
    Q_OBJECT
public:
    using Builder = std::function<QAbstractButton*(const QString& caption, std::function<void()> action)>;

    struct Options {
        QString text{};
        QList<ShortcutActivator> activators{};
        std::function<void()> onPressed{};
        Builder builder{};
        // An extra condition for the keys only; absent counts as true.
        std::function<std::optional<bool>()> isActive{};
        bool debounce = false;
    };

    explicit ShortcutButton(Options options, QWidget* parent = nullptr);
    ~ShortcutButton() override;

    static constexpr int kDebounceMs = 400;

    bool enabled() const;
    QString buildText() const;
    QAbstractButton* button() const { return button_; }
    QWidget* scope() const { return scope_; }

    // Replaces the action and text keeping the keys' registration; new combinations replace it.
    void update(Options options);

    // Whether this key press triggers the button now.
    bool accepts(const QKeyEvent& event) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void onPressed();
    void findScope();

    Options options_;
    QAbstractButton* button_ = nullptr;
    QPointer<QWidget> scope_;
    AppTimer timer_;
};

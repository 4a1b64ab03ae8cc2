#pragma once

#include <QPointer>
#include <QPushButton>
#include <functional>
#include <memory>

// A push button of the dialogs: flat caption, and Enter presses it while it has the focus
// (a dialog's own Enter rule only applies while none of its buttons has it).
class DialogTextButton : public QPushButton {
    Q_OBJECT
public:
    enum class Tone { Primary, Cancel, Error };

    DialogTextButton(const QString& caption, Tone tone = Tone::Primary, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// One action of a dialog frame: how to draw its control, and the control once drawn, whose
// focus tells the frame whether the keyboard sits on one of its own buttons. Copies share
// the drawn control.
class DialogAction {
public:
    using Builder = std::function<QAbstractButton*(QWidget* parent)>;

    explicit DialogAction(Builder builder);

    // A text button with this caption and object name that runs `onPressed`.
    static DialogAction textButton(const QString& caption, const QString& key,
                                   std::function<void()> onPressed,
                                   DialogTextButton::Tone tone = DialogTextButton::Tone::Primary);

    // Draws the control the first time and returns the same one afterwards.
    QAbstractButton* draw(QWidget* parent) const;
    QAbstractButton* button() const { return state_->button; }
    bool hasFocus() const;

private:
    struct State {
        Builder builder;
        QPointer<QAbstractButton> button;
    };
    std::shared_ptr<State> state_;
};

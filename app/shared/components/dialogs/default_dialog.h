#pragma once

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "app/shared/components/dialogs/dialog_action.h"

class QBoxLayout;
class QKeyEvent;

struct DefaultDialogOptions {
    QString title{};
    QIcon titleIcon{};
    QList<QWidget*> titleActions{};
    std::optional<QList<DialogAction>> actions{};
    Qt::Alignment actionsAlignment = Qt::AlignRight;
    bool forceActionsInline = false;
    bool showCancelButton = true;
    QString textCancelButton{};
    bool isConfirmation = false;
    bool requestFocus = false;
    // Replaces the Enter rule; gets the keys that reach the frame while no action has focus
    // and answers whether it took them (others go on, so Escape still dismisses).
    std::function<bool(QKeyEvent*)> onKey{};
    bool scrollable = true;
    std::optional<int> width{};
    bool willHaveIntrinsicsWidth = true;
    bool canBeFullScreen = false;
    QString key{};
};

// The frame of every dialog: an optional title line, the content, and the action buttons,
// with the cancel action added in front unless asked not to. A confirmation frame takes the
// keyboard focus and closes the top-most route with true on Enter, but only while none of
// its buttons has the focus (then Enter presses that button).
class DefaultDialog : public QFrame {
    Q_OBJECT
public:
    DefaultDialog(QWidget* content, DefaultDialogOptions options = {}, QWidget* parent = nullptr);

    // A frame for content laid out the same in every orientation: cancel action shown, sized
    // to its content, scrollable, no Enter rule.
    static DefaultDialog* orientation(const QList<DialogAction>& actions, QWidget* content,
                                      const QString& title = QString(),
                                      bool canBeFullScreen = false);

    const QList<DialogAction>& actions() const { return actions_; }
    bool cancelAdded() const { return cancelAdded_; }
    QWidget* content() const { return content_; }

    // The frame wants the focus (confirmation or asked for); called when its route shows.
    void takeFocusIfAsked();
    // The width its window leaves it, which the card never passes, whatever width it asked
    // for: a window narrowed under an open dialog keeps it whole on the screen.
    void limitWidth(int room);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void applyWidth();
    QWidget* buildTitle();
    void layoutActions();
    bool anActionHasFocus() const;

    QWidget* content_;
    DefaultDialogOptions options_;
    QList<DialogAction> actions_;
    QBoxLayout* actionsLayout_ = nullptr;
    QWidget* actionsBar_ = nullptr;
    bool cancelAdded_ = false;
    int room_ = QWIDGETSIZE_MAX;
    bool actionsLaidOut_ = false;
    bool actionsInColumn_ = false;
    bool closedByEnter_ = false;
};

#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// The row of letters that a long press on a keypad key opens just above the key. It covers
// the key's window with a transparent layer, so a tap anywhere else closes it; at most one is
// open in the whole application.
class KeyboardLetterPickerOverlay : public QWidget {
    Q_OBJECT
public:
    // Closes any open picker and opens one for `letters` above `key`; the chosen letter goes
    // to `onLetter`, then the picker closes.
    static void show(QWidget* key, const QString& letters, std::function<void(const QString&)> onLetter);
    static void dismiss();
    // The open picker, null when none is.
    static KeyboardLetterPickerOverlay* current();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    KeyboardLetterPickerOverlay(QWidget* key, const QString& letters,
                                std::function<void(const QString&)> onLetter);
    void place();

    QPointer<QWidget> key_;
    QWidget* card_;
};

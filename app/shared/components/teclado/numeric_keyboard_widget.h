#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

struct NumericKeyboardOptions {
    // Font size of the digits and of the backspace icon; each row keeps half of it free on
    // both sides. The counter's dialogs use 18, 20 or 25.
    double keySize = 20;
    // Shows the "00" key in the left slot of the last row.
    bool showDoubleZero = false;
    // Takes the keyboard focus back after every key, so the physical keys keep reaching it.
    bool grabFocus = false;
    // Letters of a telephone keypad under the digits, reachable by a long press and by
    // typing them on the physical keyboard (a CNPJ may carry letters).
    bool letters = false;
    // When given, letters are taken only while it answers true.
    std::function<bool()> lettersEnabled{};
};

// The on-screen keypad of the counter's dialogs, for touch screens and for the physical keys
// while it holds the focus. It edits nothing itself: each key reaches the handler as "0" to
// "9", "00" or an upper-case letter, and backspace as nothing; the caller decides what a key
// means.
class NumericKeyboardWidget : public QWidget {
    Q_OBJECT
public:
    using KeyHandler = std::function<void(const std::optional<QString>& key)>;

    explicit NumericKeyboardWidget(KeyHandler onKey, NumericKeyboardOptions options = {},
                                   QWidget* parent = nullptr);
    ~NumericKeyboardWidget() override;

    // The letters a digit key carries (ITU E.161), empty for "1", "0" and "00".
    static QString lettersOf(const QString& digit);

    static constexpr int kLongPressMs = 500;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildRow(const QList<QWidget*>& keys);
    QWidget* key(const QString& label, bool visible = true);
    QWidget* backspaceKey();
    void showLetterPicker(QWidget* key, const QString& letters);
    bool lettersAllowed() const;
    void pressed(const std::optional<QString>& key);

    KeyHandler onKey_;
    NumericKeyboardOptions options_;
};

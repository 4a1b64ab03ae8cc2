#pragma once

#include <QFrame>
#include <QPixmap>
#include <functional>

class QHBoxLayout;
class QLabel;
class QPushButton;

// A red notice strip, 50 high with rounded corners on a faint red: an icon and a one-line
// text (tappable when given a tap action), and at its end an optional text button.
class StatusAlertaWidget : public QFrame {
    Q_OBJECT
public:
    struct Options {
        QPixmap icon{};
        QString text{};
        std::function<void()> onTapText{};
        QString actionLabel{};
        std::function<void()> onAction{};
        QString actionKey{};
        bool visible = true;
    };

    explicit StatusAlertaWidget(Options options, QWidget* parent = nullptr);

    QString text() const { return text_; }
    QPushButton* actionButton() const { return action_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString text_;
    std::function<void()> onTapText_;
    QLabel* label_;
    QPushButton* action_ = nullptr;
};

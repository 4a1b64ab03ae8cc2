#pragma once

#include <QWidget>

class QVariantAnimation;

// The order-done page's check mark: a green check in a light-green circle that, once, as it is
// first shown, grows from nothing to its size over 600 ms along an elastic curve while it fades
// in.
class CheckAnimationWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDuracaoMs = 600;

    explicit CheckAnimationWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // 0 before the animation, 1 once it ended.
    double progresso() const { return progresso_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation* animacao_;
    double progresso_ = 0;
    bool iniciada_ = false;
};

#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;
class QVariantAnimation;

// A titled choice of one of a few options (by default its title asks for an XML-keeping
// period): a pill-shaped bar of equal segments, one per caption, the selected one filled with
// the secondary colour (a 100 ms change). A tap hands the segment's index to the caller, who
// redraws the bar with `setSelectedIndex`; -1 selects none.
class DefaultSegmentedButton : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString title = QStringLiteral("Manter arquivos do(s) último(s):");
        int selectedIndex = -1;
        // The segments' captions, in order.
        QStringList options{};
        std::function<void(int index)> onSelected{};
    };

    explicit DefaultSegmentedButton(Options options, QWidget* parent = nullptr);

    int selectedIndex() const { return options_.selectedIndex; }
    void setSelectedIndex(int index);
    // Where segment `index` is drawn.
    QRect segmentRect(int index) const;
    QRect barRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int kBarHeight = 40;
    static constexpr int kTitleGap = 8;

    void select(int index);

    Options options_;
    QLabel* title_;
    // How far the fill has gone from the previous segment to the selected one (0 to 1).
    QVariantAnimation* fill_;
    int previousIndex_ = -1;
};

#pragma once

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class QHBoxLayout;
class QToolButton;

struct ResponsiveActionItem {
    QString label;
    std::function<void()> action;
};

// A page's row of text actions that folds into a "more" button opening the same actions in
// a popup menu when the space it gets is narrower than the threshold (400).
class ResponsiveActions : public QWidget {
    Q_OBJECT
public:
    explicit ResponsiveActions(QList<ResponsiveActionItem> items, int threshold = 400, QWidget* parent = nullptr);

    bool folded() const { return folded_; }
    QToolButton* moreButton() const { return more_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openMenu();

    QList<ResponsiveActionItem> items_;
    int threshold_;
    bool folded_ = false;
    QWidget* row_;
    QToolButton* more_;
    // Where the last tap on the more button went down, until the menu opens there.
    std::optional<QPoint> pressedAt_;
};

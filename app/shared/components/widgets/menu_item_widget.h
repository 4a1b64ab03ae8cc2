#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

class QLabel;

namespace widgets {

// The plain settings row of settings pages outside the menus: an icon of 20 (secondary
// colour, grey while disabled), the title taking the width and an arrow at the end. A tap
// runs the action only while the row is enabled. (The menus draw their entries with
// ::MenuItemWidget of the menus folder.)
class MenuItemWidget : public QWidget {
    Q_OBJECT
public:
    using Icon = std::function<QPixmap(int size, const QColor& color)>;

    // Takes ownership of `title`.
    MenuItemWidget(Icon icon, QWidget* title, std::function<void()> onTap, bool enabled = true,
                   QWidget* parent = nullptr);
    // The title as a text in the body style.
    MenuItemWidget(Icon icon, const QString& title, std::function<void()> onTap, bool enabled = true,
                   QWidget* parent = nullptr);

    bool enabled() const { return enabled_; }
    // The colour the icon is drawn in.
    QColor iconColor() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void tap();

    std::function<void()> onTap_;
    bool enabled_;
};

}  // namespace widgets

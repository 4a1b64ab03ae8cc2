#pragma once

#include <QPixmap>
#include <QToolButton>
#include <functional>

// A small text button: a round badge in the primary colour (grey without an action) around
// a white icon of 16, and the label 8 to its right.
class ButtonIconItemWidget : public QToolButton {
    Q_OBJECT
public:
    // `icon` is drawn white over the badge; it receives the badge size.
    ButtonIconItemWidget(const QString& label, std::function<void()> action,
                         const std::function<QPixmap(int, const QColor&)>& icon,
                         const QString& key = QString(), QWidget* parent = nullptr);
};

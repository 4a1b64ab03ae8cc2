/*
 * Paints the badge and its icon into one pixmap at construction and gives it to the tool button as
 * its icon. The colour is chosen then, so a later theme change does not reach the badge.
 */
#include "app/shared/components/buttons/button_icon_item_widget.h"

#include <QPainter>

#include "app/shared/components/theme/app_theme.h"

ButtonIconItemWidget::ButtonIconItemWidget(const QString& label, std::function<void()> action,
                                           const std::function<QPixmap(int, const QColor&)>& icon,
                                           const QString& key, QWidget* parent)
    : QToolButton(parent) {
    if (!key.isEmpty()) setObjectName(key);
    // Taken before `action` is moved into the connection below, after which its state is no longer
    // known.
    const bool enabled = static_cast<bool>(action);
    constexpr int badge = 28;
    QPixmap picture(badge, badge);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(enabled ? AppTheme::current().colors().primary : AppTheme::lightGrey());
        painter.drawEllipse(0, 0, badge, badge);
        // The icon of 16 sits (28 - 16) / 2 = 6 from the badge's left and top edges.
        painter.drawPixmap((badge - 16) / 2, (badge - 16) / 2, icon(16, Qt::white));
    }
    // The painter's block has ended by now, since a pixmap should not be copied while it is being
    // painted on.
    setIcon(QIcon(picture));
    setIconSize(QSize(badge, badge));
    setText(label);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setEnabled(enabled);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 8px; padding: 4px 8px; "
                                 "spacing: 8px; font-size: 14px; font-weight: 600; }"
                                 "QToolButton:hover, QToolButton:focus { background: rgba(0,0,0,14); }"));
    if (enabled) connect(this, &QToolButton::clicked, this, std::move(action));
}

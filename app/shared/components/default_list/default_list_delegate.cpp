#include "app/shared/components/default_list/default_list_delegate.h"

#include <QPainter>
#include <QPainterPath>

#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/default_list/default_list_tile.h"
#include "app/shared/components/theme/app_theme.h"

namespace default_list_delegate {

constexpr int kMarginX = 16;
constexpr int kMarginY = 10;
constexpr int kLineGap = 2;
constexpr int kAvatar = 40;
constexpr int kAvatarGap = 16;
constexpr int kBadgePadX = 7;
constexpr int kBadgePadY = 3;
constexpr int kBadgeGap = 8;
constexpr int kDivider = 1;

QFont titleFont(const QFont& base) {
    QFont font(base);
    font.setPixelSize(16);
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont smallFont(const QFont& base) {
    QFont font(base);
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    return font;
}

QColor tinted(QColor color, qreal alpha) {
    color.setAlphaF(alpha);
    return color;
}

}  // namespace default_list_delegate

QSize DefaultListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    namespace d = default_list_delegate;
    const auto tile = index.data(default_list_roles::kTile).value<DefaultListTile>();
    int texts = QFontMetrics(d::titleFont(option.font)).lineSpacing();
    if (!tile.subtitle.isEmpty()) texts += d::kLineGap + QFontMetrics(d::smallFont(option.font)).lineSpacing();
    const int content = tile.avatar.isEmpty() ? texts : std::max(texts, d::kAvatar);
    return {option.rect.width(), 2 * d::kMarginY + content + d::kDivider};
}

void DefaultListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    namespace d = default_list_delegate;
    const auto tile = index.data(default_list_roles::kTile).value<DefaultListTile>();
    const QColor primary = AppTheme::current().colors().primary;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    const QRect row = option.rect.adjusted(0, 0, 0, -d::kDivider);
    const bool lit = option.state.testFlag(QStyle::State_MouseOver) ||
                     (option.state.testFlag(QStyle::State_HasFocus) && option.state.testFlag(QStyle::State_Active));
    painter->fillRect(row, lit ? QColor(0xf0, 0xf2, 0xf5) : AppTheme::surface());
    // Dividers stand between rows: none under the last one.
    const bool last = index.row() == index.model()->rowCount() - 1;
    painter->fillRect(QRect(option.rect.left(), row.bottom() + 1, option.rect.width(), d::kDivider),
                      last ? AppTheme::background() : QColor(0xe6, 0xe8, 0xeb));

    QRect content = row.adjusted(d::kMarginX, d::kMarginY, -d::kMarginX, -d::kMarginY);
    if (!tile.avatar.isEmpty()) {
        const QRect circle(content.left(), content.center().y() - d::kAvatar / 2 + 1, d::kAvatar, d::kAvatar);
        painter->setPen(Qt::NoPen);
        painter->setBrush(d::tinted(primary, 0.15));
        painter->drawEllipse(circle);
        painter->setPen(primary);
        painter->setFont(d::titleFont(option.font));
        painter->drawText(circle, Qt::AlignCenter, tile.avatar);
        content.setLeft(circle.right() + 1 + d::kAvatarGap);
    }

    if (!tile.badge.isEmpty()) {
        const QFont font = d::smallFont(option.font);
        const QFontMetrics metrics(font);
        const int most = std::max(0, content.width() / 2);
        const QString text = metrics.elidedText(tile.badge, Qt::ElideRight, most - 2 * d::kBadgePadX);
        const QSize size(metrics.horizontalAdvance(text) + 2 * d::kBadgePadX, metrics.height() + 2 * d::kBadgePadY);
        const QRect pill(content.right() + 1 - size.width(), content.center().y() - size.height() / 2 + 1, size.width(),
                         size.height());
        QPainterPath path;
        path.addRoundedRect(pill, 6, 6);
        painter->fillPath(path, d::tinted(primary, 0.10));
        painter->setPen(primary);
        painter->setFont(font);
        painter->drawText(pill, Qt::AlignCenter, text);
        content.setRight(pill.left() - d::kBadgeGap);
    }

    const QFont title = d::titleFont(option.font);
    const QFont small = d::smallFont(option.font);
    const int titleHeight = QFontMetrics(title).lineSpacing();
    const int smallHeight = QFontMetrics(small).lineSpacing();
    const int texts = titleHeight + (tile.subtitle.isEmpty() ? 0 : d::kLineGap + smallHeight);
    int top = content.top() + (content.height() - texts) / 2;
    painter->setFont(title);
    painter->setPen(AppTheme::onSurface());
    painter->drawText(QRect(content.left(), top, content.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(title).elidedText(tile.title, Qt::ElideRight, content.width()));
    if (!tile.subtitle.isEmpty()) {
        top += titleHeight + d::kLineGap;
        painter->setFont(small);
        painter->setPen(AppTheme::muted());
        painter->drawText(QRect(content.left(), top, content.width(), smallHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(small).elidedText(tile.subtitle, Qt::ElideRight, content.width()));
    }
    painter->restore();
}

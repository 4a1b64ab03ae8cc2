/*
 * Measures and paints one list row from the `DefaultListTile` that the model returns under
 * `kTile`. `sizeHint` adds up the text lines, and `paint` starts from a `content` rectangle that
 * each element narrows in turn: delete icon, check box and avatar, then trailing value and badge.
 * The title and small lines get what is left, so the order of these steps decides the layout. Both
 * methods must count the same lines with the same fonts and gaps, or the text no longer fits the
 * height reserved for it.
 */
#include "app/shared/components/default_list/default_list_delegate.h"

#include <QPainter>
#include <QPainterPath>

#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/default_list/default_list_tile.h"
#include "app/shared/components/icons/app_icons.h"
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
constexpr int kIconGap = 4;
constexpr int kCheckBox = 20;

// The fonts here keep the view's family but set a pixel size, so the base font's own size has no
// effect on the row.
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

QFont trailingFont(const QFont& base, bool struckOut) {
    QFont font(base);
    font.setPixelSize(15);
    font.setWeight(QFont::Medium);
    font.setStrikeOut(struckOut);
    return font;
}

// Replaces the colour's alpha instead of multiplying it; the colour is a copy, so the caller's
// stays as it was.
QColor tinted(QColor color, qreal alpha) {
    color.setAlphaF(alpha);
    return color;
}

}  // namespace default_list_delegate

// `removable` is asked again at each paint, so the delete icon can come and go without a new
// delegate. An empty function means no icon.
DefaultListDelegate::DefaultListDelegate(std::function<bool()> removable, QObject* parent)
    : QStyledItemDelegate(parent), removable_(std::move(removable)) {}

QSize DefaultListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    namespace d = default_list_delegate;
    const auto tile = index.data(default_list_roles::kTile).value<DefaultListTile>();
    // The cost of each line under the title: its gap plus its height.
    const int small = d::kLineGap + QFontMetrics(d::smallFont(option.font)).lineSpacing();
    int texts = QFontMetrics(d::titleFont(option.font)).lineSpacing();
    if (!tile.subtitle.isEmpty()) texts += small;
    // `noteLine` reserves the note's height even when there is no note, which lets rows with and
    // without one be equally tall.
    if (!tile.note.isEmpty() || tile.noteLine) texts += small;
    // `linesRoom` is a minimum: one line with room for three still reserves three, and four lines
    // take four.
    texts += small * std::max(int(tile.lines.size()), tile.linesRoom);
    const bool circle = !tile.avatar.isEmpty() || !tile.picture.isNull();
    const int content = circle ? std::max(texts, d::kAvatar) : texts;
    // With a 20 pixel title and 16 pixel small lines, a title and subtitle need 20 + 18 = 38. An
    // avatar raises that to 40, and margins and divider make 20 + 40 + 1 = 61.
    return {option.rect.width(), 2 * d::kMarginY + content + d::kDivider};
}

void DefaultListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    namespace d = default_list_delegate;
    const auto tile = index.data(default_list_roles::kTile).value<DefaultListTile>();
    const QColor primary = AppTheme::current().colors().primary;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    // The lowest pixel line of the item belongs to the divider; fills and centring use the rest.
    const QRect row = option.rect.adjusted(0, 0, 0, -d::kDivider);
    // A focused row is lit only while its window is active; hovering lights it regardless.
    const bool lit = option.state.testFlag(QStyle::State_MouseOver) ||
                     (option.state.testFlag(QStyle::State_HasFocus) && option.state.testFlag(QStyle::State_Active));
    painter->fillRect(row, lit ? QColor(0xf0, 0xf2, 0xf5) : AppTheme::surface());
    // Dividers stand between rows: none under the last one.
    const bool last = index.row() == index.model()->rowCount() - 1;
    // The last row's strip is painted in the page's background instead of being left out, so its
    // height follows the same formula as the others.
    painter->fillRect(QRect(option.rect.left(), row.bottom() + 1, option.rect.width(), d::kDivider),
                      last ? AppTheme::background() : QColor(0xe6, 0xe8, 0xeb));

    QRect content = row.adjusted(d::kMarginX, d::kMarginY, -d::kMarginX, -d::kMarginY);
    if (removable_ && removable_()) {
        // The strip is measured from the row's edge, not from the margin, and spans the full row
        // height. `content` gives up the same width so that nothing is drawn under the icon.
        const QRect button(row.right() + 1 - kRemoveWidth, row.top(), kRemoveWidth, row.height());
        painter->drawPixmap(button.center().x() - 11, button.center().y() - 11, AppIcons::deleteOutline(22, AppTheme::error()));
        content.setRight(content.right() - kRemoveWidth);
    }
    // Three cases: no value draws no box and takes no room, false draws an outline, true a filled
    // box with a tick.
    if (tile.checked) {
        // `center()` rounds down on even heights, which the + 1 makes up for: in a content area
        // from 0 to 39 the centre is 19, and the box runs from 10 to 29.
        const QRect box(content.left(), content.center().y() - d::kCheckBox / 2 + 1, d::kCheckBox, d::kCheckBox);
        QPainterPath square;
        // The inset of 1 keeps the outline's 2 pixel stroke, which is centred on the path, inside
        // the box.
        square.addRoundedRect(QRectF(box).adjusted(1, 1, -1, -1), 3, 3);
        if (*tile.checked) {
            painter->fillPath(square, primary);
            painter->setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const QPointF tick[] = {{box.left() + 5.0, box.top() + 10.5},
                                    {box.left() + 8.5, box.top() + 14.0},
                                    {box.left() + 15.0, box.top() + 6.5}};
            painter->drawPolyline(tick, 3);
        } else {
            painter->setPen(QPen(AppTheme::muted(), 2));
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(square);
        }
        content.setLeft(box.right() + 1 + d::kAvatarGap);
    }
    if (!tile.avatar.isEmpty() || !tile.picture.isNull()) {
        const QRect circle(content.left(), content.center().y() - d::kAvatar / 2 + 1, d::kAvatar, d::kAvatar);
        painter->setPen(Qt::NoPen);
        painter->setBrush(d::tinted(primary, 0.15));
        painter->drawEllipse(circle);
        // A picture wins over the avatar text. The tinted circle is already drawn, so it shows
        // through a picture's transparent parts.
        if (!tile.picture.isNull()) {
            QPainterPath round;
            round.addEllipse(circle);
            // This inner save limits the clip to the picture; without its restore the texts that
            // follow would be clipped to the circle.
            painter->save();
            painter->setClipPath(round);
            // The picture covers the circle without distortion: 200 by 100 becomes 80 by 40, and
            // the clip cuts 20 pixels off each side.
            const QSize filled = tile.picture.size().scaled(circle.size(), Qt::KeepAspectRatioByExpanding);
            painter->drawPixmap(QRect(QPoint(circle.center().x() - filled.width() / 2 + 1,
                                             circle.center().y() - filled.height() / 2 + 1),
                                      filled),
                                tile.picture);
            painter->restore();
        } else {
            painter->setPen(primary);
            painter->setFont(d::titleFont(option.font));
            painter->drawText(circle, Qt::AlignCenter, tile.avatar);
        }
        content.setLeft(circle.right() + 1 + d::kAvatarGap);
    }

    const QColor ink = tile.struckOut ? AppTheme::error() : AppTheme::onSurface();
    // The trailing block hangs on its value: a `trailingSubtitle` without a `trailing` is not
    // drawn.
    if (!tile.trailing.isEmpty()) {
        const QFont font = d::trailingFont(option.font, tile.struckOut);
        const QFontMetrics metrics(font);
        // The column never takes more than half of the remaining width: with 300 left, a set width
        // of 200 is cut to 150.
        const int room = tile.trailingWidth > 0 ? std::min(tile.trailingWidth, content.width() / 2) : content.width() / 2;
        const QString text = metrics.elidedText(tile.trailing, Qt::ElideRight, std::max(0, room));
        // Without a set width the column is as wide as the wider of its two lines, so the line
        // under the value is not cut to the value's width.
        const int subtitleWidth =
            tile.trailingSubtitle.isEmpty() ? 0 : QFontMetrics(d::smallFont(option.font)).horizontalAdvance(tile.trailingSubtitle);
        // A set width is used in full even for a short text, so the column starts at the same
        // place in rows with equal content.
        const int width = tile.trailingWidth > 0 ? room : std::min(room, std::max(metrics.horizontalAdvance(text), subtitleWidth));
        painter->setFont(font);
        // Striking out overrides the tile's own colour for the value.
        painter->setPen(tile.trailingColor.isValid() && !tile.struckOut ? tile.trailingColor : ink);
        if (tile.trailingSubtitle.isEmpty()) {
            painter->drawText(QRect(content.right() + 1 - width, content.top(), width, content.height()),
                              Qt::AlignRight | Qt::AlignVCenter, text);
        } else {
            const QFont under = d::smallFont(option.font);
            const QFontMetrics underMetrics(under);
            // The two lines are centred as one block: 18 + 2 + 16 = 36 in a content height of 40
            // starts 2 pixels down.
            const int both = metrics.lineSpacing() + d::kLineGap + underMetrics.lineSpacing();
            const int top = content.top() + (content.height() - both) / 2;
            painter->drawText(QRect(content.right() + 1 - width, top, width, metrics.lineSpacing()),
                              Qt::AlignRight | Qt::AlignVCenter, text);
            painter->setFont(under);
            painter->setPen(AppTheme::muted());
            painter->drawText(QRect(content.right() + 1 - width, top + metrics.lineSpacing() + d::kLineGap, width,
                                    underMetrics.lineSpacing()),
                              Qt::AlignRight | Qt::AlignVCenter,
                              underMetrics.elidedText(tile.trailingSubtitle, Qt::ElideRight, width));
        }
        content.setRight(content.right() - width - 2 * d::kBadgeGap);
    }

    // The pill's size for the room it may take, its text cut to fit.
    const QFont small = d::smallFont(option.font);
    const QFontMetrics smallMetrics(small);
    // The room covers the whole pill, so the padding on both sides comes off before the text is
    // cut: 60 leaves 46 for the text.
    const auto pillText = [&](int room) {
        return smallMetrics.elidedText(tile.badge, Qt::ElideRight, std::max(0, room - 2 * d::kBadgePadX));
    };
    const auto pillSize = [&](const QString& text) {
        return QSize(smallMetrics.horizontalAdvance(text) + 2 * d::kBadgePadX, smallMetrics.height() + 2 * d::kBadgePadY);
    };
    const auto drawPill = [&](const QRect& pill, const QString& text) {
        const QColor colour = tile.badgeColor.isValid() ? tile.badgeColor : primary;
        QPainterPath path;
        path.addRoundedRect(pill, 6, 6);
        painter->fillPath(path, d::tinted(colour, 0.10));
        painter->setPen(colour);
        painter->setFont(small);
        painter->drawText(pill, Qt::AlignCenter, text);
    };
    // A badge at the right end is placed before the title is measured, since it shortens every
    // text line of the row.
    if (!tile.badge.isEmpty() && !tile.badgeAfterTitle) {
        const QString text = pillText(content.width() / 2);
        const QSize size = pillSize(text);
        const QRect pill(content.right() + 1 - size.width(), content.center().y() - size.height() / 2 + 1, size.width(),
                         size.height());
        drawPill(pill, text);
        content.setRight(pill.left() - d::kBadgeGap);
    }

    QFont title = d::titleFont(option.font);
    title.setStrikeOut(tile.struckOut);
    const QFontMetrics titleMetrics(title);
    const int titleHeight = titleMetrics.lineSpacing();
    const int smallHeight = smallMetrics.lineSpacing();
    // Same sum as in `sizeHint`, reserved lines included. Counting only the lines present would
    // move the title down in rows that leave some of them empty.
    const int texts = titleHeight + (tile.subtitle.isEmpty() ? 0 : d::kLineGap + smallHeight) +
                      (tile.note.isEmpty() && !tile.noteLine ? 0 : d::kLineGap + smallHeight) +
                      (d::kLineGap + smallHeight) * std::max(int(tile.lines.size()), tile.linesRoom);
    int top = content.top() + (content.height() - texts) / 2;
    int titleRoom = content.width();
    QString pillAfter;
    if (!tile.badge.isEmpty() && tile.badgeAfterTitle) {
        pillAfter = pillText(content.width() / 2);
        // The title gives way to the pill, never the reverse: with 300 wide and a 60 pixel pill
        // the title may use 232.
        titleRoom = std::max(0, content.width() - pillSize(pillAfter).width() - d::kBadgeGap);
    }
    const QString titleText = titleMetrics.elidedText(tile.title, Qt::ElideRight, titleRoom);
    painter->setFont(title);
    painter->setPen(ink);
    painter->drawText(QRect(content.left(), top, titleRoom, titleHeight), Qt::AlignLeft | Qt::AlignVCenter, titleText);
    if (!pillAfter.isEmpty()) {
        const QSize size = pillSize(pillAfter);
        // The pill follows the title as drawn, not its reserved room: a title 100 wide puts it at
        // 108.
        const int left = content.left() + titleMetrics.horizontalAdvance(titleText) + d::kBadgeGap;
        drawPill(QRect(left, top + (titleHeight - size.height()) / 2, size.width(), size.height()), pillAfter);
    }
    // A small line under the title, after its icon when it has one.
    const auto smallLine = [&](const QPixmap& iconPixmap, const QString& text) {
        QRect line(content.left(), top, content.width(), smallHeight);
        if (!iconPixmap.isNull()) {
            // Sizes are taken in logical pixels; a 32 pixel pixmap made for a double density
            // screen takes 16 here.
            const QSize icon = iconPixmap.deviceIndependentSize().toSize();
            painter->drawPixmap(QPoint(line.left(), line.top() + (smallHeight - icon.height()) / 2), iconPixmap);
            line.setLeft(line.left() + icon.width() + d::kIconGap);
        }
        painter->setFont(small);
        painter->setPen(AppTheme::muted());
        painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, smallMetrics.elidedText(text, Qt::ElideRight, line.width()));
    };
    // Each line present goes under the one before it, the first under the title.
    int above = titleHeight;
    // Moves the shared `top` before drawing, so the calls must come in display order. With a 20
    // pixel title and 16 pixel lines, the first stands 22 below the title's top and the second 40.
    const auto nextLine = [&](const QPixmap& iconPixmap, const QString& text) {
        top += above + d::kLineGap;
        above = smallHeight;
        smallLine(iconPixmap, text);
    };
    if (!tile.subtitle.isEmpty()) nextLine(tile.subtitleIcon, tile.subtitle);
    // A note reserved but empty draws nothing and does not advance `top`: the lines after it move
    // up and the free space ends at the bottom.
    if (!tile.note.isEmpty()) nextLine(tile.noteIcon, tile.note);
    for (const DefaultListTile::Line& line : tile.lines) nextLine(line.icon, line.text);
    // The view uses the same painter for its other rows, so pen, font and render hint must go back
    // to what they were.
    painter->restore();
}

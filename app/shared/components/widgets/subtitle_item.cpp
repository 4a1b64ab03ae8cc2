/*
 * Draws a grey icon with a text beside it, wrapped to the width available and cut at a maximum
 * number of lines. Both the height for a width and the painting take their lines from linesAt, so
 * the room reserved matches what is drawn. The font is set in the constructor because all the
 * measuring depends on it.
 */
#include "app/shared/components/widgets/subtitle_item.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include "app/shared/components/theme/app_theme.h"

SubtitleItem::SubtitleItem(Icon icon, const QString& text, int maxLines, Qt::Alignment alignment, QWidget* parent)
    : QWidget(parent), text_(text), maxLines_(std::max(1, maxLines)), alignment_(alignment) {
    setObjectName(QStringLiteral("SubtitleItem"));
    if (icon) icon_ = icon(kIconSize, AppTheme::muted());
    setFont(AppTheme::current().font(13));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag layouts ignore heightForWidth, and a text that wraps would get only the
    // height of its hint.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setToolTip(text);
}

QStringList SubtitleItem::linesAt(int width) const {
    const int textWidth = std::max(1, width - kIconSize - kGap);
    QTextLayout layout(text_, font());
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(textWidth);
        // With maxLines_ 2, the second line starts where the first ended and runs to the end of
        // the text; elidedText leaves it whole when it fits.
        if (lines.size() + 1 == maxLines_) {
            // The last line allowed takes the whole rest, cut with an ellipsis.
            lines << fontMetrics().elidedText(text_.mid(line.textStart()).simplified(), Qt::ElideRight, textWidth);
            break;
        }
        lines << text_.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    if (lines.isEmpty()) lines << QString();
    return lines;
}

QSize SubtitleItem::sizeHint() const {
    // The extra pixel makes linesAt see a width just above the text's advance, so the text does
    // not wrap at its own hint.
    const int width = kIconSize + kGap + fontMetrics().horizontalAdvance(text_) + 1;
    return {width, heightForWidth(width)};
}

QSize SubtitleItem::minimumSizeHint() const { return {kIconSize + kGap + fontMetrics().averageCharWidth() * 3, fontMetrics().height()}; }

int SubtitleItem::heightForWidth(int width) const {
    return std::max<int>(kIconSize, static_cast<int>(linesAt(width).size()) * fontMetrics().lineSpacing());
}

void SubtitleItem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QStringList lines = linesAt(width());
    int contentWidth = 0;
    for (const QString& line : lines) contentWidth = std::max(contentWidth, fontMetrics().horizontalAdvance(line));
    contentWidth += kIconSize + kGap;
    // Turns leading into left or right by the layout direction. With 200 of width and 80 of
    // content, x is 0, 120 or 60 for left, right or centre.
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment_) & Qt::AlignHorizontal_Mask;
    int x = 0;
    if (horizontal & Qt::AlignRight) x = std::max(0, width() - contentWidth);
    if (horizontal & Qt::AlignHCenter) x = std::max(0, (width() - contentWidth) / 2);
    const int lineHeight = fontMetrics().lineSpacing();
    // Centred on the first line, not on the whole block of lines.
    if (!icon_.isNull()) painter.drawPixmap(x, (lineHeight - kIconSize) / 2, icon_);
    painter.setPen(AppTheme::muted());
    for (int i = 0; i < lines.size(); ++i) {
        painter.drawText(QRect(x + kIconSize + kGap, i * lineHeight, width() - x - kIconSize - kGap, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    }
}

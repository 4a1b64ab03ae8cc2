/*
 * Paints a read-only text that is too long with an ellipsis and leaves each other case to
 * QLineEdit. Measuring, shortening and painting start from the same text rectangle and margins, so
 * what is measured as fitting is also what is drawn.
 */
#include "app/shared/components/form_fields/eliding_line_edit.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace eliding_line_edit {

// The room QLineEdit keeps between its text rectangle and the text, on each side and above.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

}  // namespace eliding_line_edit

// The text margins are taken off the style's contents rectangle, so space reserved through them
// stays free of text.
QRect ElidingLineEdit::textRect() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
}

bool ElidingLineEdit::elides() const {
    if (!isReadOnly() || echoMode() != QLineEdit::Normal || hasSelectedText() || text().isEmpty()) return false;
    const int room = textRect().width() - 2 * eliding_line_edit::kHorizontalMargin;
    // A text exactly as wide as the room still fits. A rectangle 100 wide leaves 96 after the
    // margin of 2 on each side.
    return fontMetrics().horizontalAdvance(text()) > room;
}

QString ElidingLineEdit::shownText() const {
    if (!elides()) return text();
    const int room = textRect().width() - 2 * eliding_line_edit::kHorizontalMargin;
    // A box narrower than its margins would give a negative width, so it is held at 0.
    return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(0, room));
}

void ElidingLineEdit::paintEvent(QPaintEvent* event) {
    if (!elides()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // Drawn as QLineEdit draws a text that fits, so a shortened text stands where a whole one
    // would: the same frame, clip, vertical centre and pen.
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect r = textRect();
    painter.setClipRect(r);
    const QFontMetrics metrics = fontMetrics();
    const QString shown = shownText();
    const int lineHeight = std::max(metrics.boundingRect(shown).height(), metrics.height());
    // Centres the line and rounds an odd gap down to the lower pixel: height 20 with a line of 15
    // gives an offset of 3.
    int top = r.y() + (r.height() - lineHeight + 1) / 2;
    const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
    if (vertical == Qt::AlignTop) top = r.y() + eliding_line_edit::kVerticalMargin;
    if (vertical == Qt::AlignBottom) top = r.bottom() + 1 - lineHeight - eliding_line_edit::kVerticalMargin;
    const QRect line(r.x() + eliding_line_edit::kHorizontalMargin, top, r.width() - 2 * eliding_line_edit::kHorizontalMargin,
                     lineHeight);
    painter.setPen(palette().text().color());
    // Resolves leading and trailing alignment into left or right for the layout direction, so
    // right-to-left layouts are followed too.
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    painter.drawText(line, horizontal | Qt::AlignTop | Qt::TextSingleLine, shown);
}

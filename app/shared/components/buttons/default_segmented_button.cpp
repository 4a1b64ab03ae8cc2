/*
 * Shows equal segments under a title and reports picks without changing its own selection. A click
 * or arrow key goes through select() to the onSelected callback; the highlight moves only when
 * setSelectedIndex is called, which starts a cross-fade that paintEvent reads on each repaint.
 * Painting and hit testing share segmentRect, so a click picks the segment drawn under it.
 */
#include "app/shared/components/buttons/default_segmented_button.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include "app/shared/components/theme/app_theme.h"

DefaultSegmentedButton::DefaultSegmentedButton(Options options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)), title_(new QLabel(this)), fill_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("DefaultSegmentedButton"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    title_->setText(options_.title.isEmpty() ? Options().title : options_.title);
    title_->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 600;"));
    fill_->setDuration(100);
    fill_->setStartValue(0.0);
    fill_->setEndValue(1.0);
    // A step of the animation only schedules a repaint; paintEvent fetches the current value
    // itself.
    connect(fill_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    // Starting with both indexes equal leaves no old segment to fade out.
    previousIndex_ = options_.selectedIndex;
}

void DefaultSegmentedButton::setSelectedIndex(int index) {
    // Setting the same index again must not replay the fade, nor overwrite the segment it is
    // fading from.
    if (index == options_.selectedIndex) return;
    previousIndex_ = options_.selectedIndex;
    options_.selectedIndex = index;
    // Calling start() on a running animation does nothing, so it is stopped first to make a quick
    // second change fade from zero.
    fill_->stop();
    fill_->start();
}

QRect DefaultSegmentedButton::barRect() const {
    const int top = title_->sizeHint().height() + kTitleGap;
    return {0, top, width(), kBarHeight};
}

QRect DefaultSegmentedButton::segmentRect(int index) const {
    const QRect bar = barRect();
    const auto count = static_cast<int>(options_.options.size());
    if (count == 0 || index < 0 || index >= count) return {};
    // Multiplying before dividing makes each right edge equal the next left edge, so rounding
    // leaves no gaps. A bar 100 wide with three options splits at 33 and 66, giving widths of 33,
    // 33 and 34.
    const int left = bar.left() + bar.width() * index / count;
    const int right = bar.left() + bar.width() * (index + 1) / count;
    return {left, bar.top(), right - left, bar.height()};
}

QSize DefaultSegmentedButton::sizeHint() const {
    int widest = 0;
    for (const QString& option : options_.options) {
        widest = std::max(widest, fontMetrics().horizontalAdvance(option));
    }
    // The widest caption sets the width of all segments: three options with a widest caption of 40
    // ask for 3 * 72 = 216.
    const int bar = static_cast<int>(options_.options.size()) * (widest + 32);
    return {std::max(bar, title_->sizeHint().width()), title_->sizeHint().height() + kTitleGap + kBarHeight};
}

QSize DefaultSegmentedButton::minimumSizeHint() const {
    return {static_cast<int>(options_.options.size()) * 48, sizeHint().height()};
}

void DefaultSegmentedButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    title_->setGeometry(0, 0, width(), title_->sizeHint().height());
}

void DefaultSegmentedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar = QRectF(barRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath pill;
    pill.addRoundedRect(bar, bar.height() / 2, bar.height() / 2);
    // The outline colour of the scheme at 20 %.
    painter.fillPath(pill, QColor(0x79, 0x74, 0x7e, 51));
    painter.save();
    // Segment fills are plain rectangles, so the clip rounds those at the ends of the bar. The
    // restore below lifts it before the captions and the focus outline are drawn.
    painter.setClipPath(pill);
    const QColor secondary = AppTheme::current().colors().secondary;
    // Once the fade is over, or before any has run, progress counts as 1: the selected segment is
    // solid and the previous one is gone.
    const double progress = fill_->state() == QAbstractAnimation::Running ? fill_->currentValue().toDouble() : 1.0;
    for (int i = 0; i < options_.options.size(); ++i) {
        double alpha = 0;
        if (i == options_.selectedIndex) alpha = progress;
        // The two opacities add up to 1: at progress 0.3 the new segment has 0.3 and the old one
        // 0.7.
        if (i == previousIndex_ && i != options_.selectedIndex) alpha = 1.0 - progress;
        if (alpha > 0) {
            QColor fill = secondary;
            fill.setAlphaF(static_cast<float>(alpha));
            painter.fillRect(segmentRect(i), fill);
        }
    }
    painter.restore();
    QFont label = font();
    label.setPixelSize(13);
    label.setWeight(QFont::Medium);
    painter.setFont(label);
    for (int i = 0; i < options_.options.size(); ++i) {
        painter.setPen(i == options_.selectedIndex ? QColor(Qt::white) : QColor(Qt::black));
        painter.drawText(segmentRect(i), Qt::AlignCenter, options_.options[i]);
    }
    if (hasFocus()) {
        painter.setPen(QPen(AppTheme::current().colors().primary, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(pill);
    }
}

// Callers may pass an index outside the range, as the arrow keys do when there are no options; it
// is dropped here, as is a pick with no callback set.
void DefaultSegmentedButton::select(int index) {
    if (index >= 0 && index < options_.options.size() && options_.onSelected) options_.onSelected(index);
}

void DefaultSegmentedButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // A click on the title or in the gap below it falls in no segment and does nothing.
    for (int i = 0; i < options_.options.size(); ++i) {
        if (segmentRect(i).contains(event->position().toPoint())) {
            select(i);
            return;
        }
    }
}

void DefaultSegmentedButton::keyPressEvent(QKeyEvent* event) {
    const int count = static_cast<int>(options_.options.size());
    switch (event->key()) {
    // The arrows stop at the ends instead of wrapping, and there they report the current index
    // again. With nothing selected (-1), both left and right pick segment 0.
    case Qt::Key_Left: select(options_.selectedIndex <= 0 ? 0 : options_.selectedIndex - 1); return;
    case Qt::Key_Right: select(std::min(count - 1, options_.selectedIndex + 1)); return;
    default: QWidget::keyPressEvent(event);
    }
}

/*
 * Draws and sizes a pill-shaped push button itself instead of leaving it to the Qt style. Both
 * constructors settle action, style and shadow first and then call `setUp`, which reads them. From
 * there `inert()` drives the look: enabling or disabling the button, directly or through a parent,
 * arrives in `changeEvent`, which switches the shadow and cursor and asks for a repaint, and
 * `paintEvent` takes its colours from `currentBackground` and `currentCaption` at that moment.
 */
#include "app/shared/components/buttons/button_widget.h"

#include <cmath>

#include <QFontMetrics>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>

#include "app/shared/components/theme/app_theme.h"

namespace {
constexpr int kHeight = 48;
constexpr int kIconGap = 15;
constexpr int kSidePadding = 20;
constexpr int kDefaultFontSize = 16;
}  // namespace

ButtonWidget::ButtonWidget(std::function<void()> action, const QString& text,
                           ButtonWidgetOptions options, QWidget* parent)
    : QPushButton(text, parent),
      action_(std::move(action)),
      focusColor_(options.focusColor),
      fontSize_(options.fontSize),
      icon_(options.iconWidget),
      outline_(options.outline) {
    // Decided from the action as given: none yields Disabled, while an explicit style is kept even
    // without an action, and `inert()` alone then makes the button grey.
    style_ = options.style.value_or(action_ ? ButtonDefaultStyle::Primary : ButtonDefaultStyle::Disabled);
    shadow_ = options.shadowEnable.value_or(style_ != ButtonDefaultStyle::Transparent && !outline_.isValid());
    // A disabled style drops the action, so the button is inert whatever was given.
    if (style_ == ButtonDefaultStyle::Disabled) action_ = nullptr;
    if (!options.key.isEmpty()) setObjectName(options.key);
    setUp();
}

ButtonWidget::ButtonWidget(std::function<void()> action, const QString& text, QColor background,
                           QColor caption, QWidget* parent)
    : QPushButton(text, parent), action_(std::move(action)), shadow_(false) {
    customColors_ = std::make_pair(background, caption);
    setUp();
}

void ButtonWidget::setUp() {
    // Disabling here already calls `changeEvent`, before any shadow exists, so the null check on
    // the effect there is needed.
    setEnabled(static_cast<bool>(action_));
    setCursor(action_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont caption = AppTheme::current().font(fontSize_.value_or(kDefaultFontSize), QFont::DemiBold);
    setFont(caption);
    // A button that can act keeps its shadow, shown only while it is enabled.
    if (action_ && shadow_ && style_ != ButtonDefaultStyle::Transparent) {
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setBlurRadius(8);
        shadow->setOffset(0, 2);
        shadow->setColor(QColor(0, 0, 0, 70));
        setGraphicsEffect(shadow);
    }
    if (action_) connect(this, &QPushButton::clicked, this, [this] { if (action_) action_(); });
}

void ButtonWidget::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    // Qt also reports a parent's switch to the child as `EnabledChange`.
    if (event->type() != QEvent::EnabledChange) return;
    if (QGraphicsEffect* shadow = graphicsEffect()) shadow->setEnabled(raised());
    setCursor(inert() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

bool ButtonWidget::raised() const {
    return shadow_ && !inert() && style_ != ButtonDefaultStyle::Transparent;
}

QColor ButtonWidget::currentBackground() const {
    // First match wins: custom colours, then inert grey, the focus colour, the outlined surface
    // and at last the style. An inert outlined button is therefore grey, not surface-coloured.
    if (customColors_) return customColors_->first;
    if (inert()) return getBackground(ButtonDefaultStyle::Disabled);
    if (hasFocus() && focusColor_.isValid()) return focusColor_;
    if (outline_.isValid()) return AppTheme::surface();
    return getBackground(style_);
}

QColor ButtonWidget::currentCaption() const {
    if (customColors_) return customColors_->second;
    if (outline_.isValid() && !inert()) return outline_;
    return getColor(inert() ? ButtonDefaultStyle::Disabled : style_);
}

QSize ButtonWidget::sizeHint() const {
    // The caption's true width rounded up: a rounded-down advance makes the painter elide the
    // last letters of a caption given exactly the width it asked for.
    const QFontMetricsF metrics(font());
    // A caption 100.2 wide asks for 101 + 40 = 141 before an icon is added.
    int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(text()))) + 2 * kSidePadding;
    if (!icon_.isNull()) width += icon_.width() + (text().isEmpty() ? 0 : kIconGap);
    return {width, kHeight};
}

// Lets a layout squeeze the button down to a square; `paintEvent` then elides the caption.
QSize ButtonWidget::minimumSizeHint() const { return {kHeight, kHeight}; }

void ButtonWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // One pixel is kept free on each side so that the 2-wide focus ring, centred on the path, is
    // not cut off. At height 48 the box is 46 high and its ends have radius 23.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath pill;
    pill.addRoundedRect(box, box.height() / 2, box.height() / 2);
    QColor background = currentBackground();
    painter.fillPath(pill, background);
    // Hover, press and keyboard focus tint the pill so the focus is always visible.
    if (!inert()) {
        QColor tint = currentCaption();
        tint.setAlpha(isDown() ? 46 : (underMouse() || hasFocus()) ? 26 : 0);
        if (tint.alpha() > 0) painter.fillPath(pill, tint);
        if (hasFocus() && !focusColor_.isValid()) {
            QColor ring = AppTheme::current().colors().primary;
            // A ring in the fill's own colour would not show, as on a Primary button, so the
            // caption colour replaces it.
            if (background == ring) ring = currentCaption();
            painter.setPen(QPen(ring, 2));
            painter.drawPath(pill);
        }
    }
    if (outline_.isValid() && !inert()) {
        painter.setPen(QPen(outline_, 1.5));
        painter.drawPath(pill);
    } else if (getBackground(style_) == QColor(Qt::white) && !customColors_ && !inert()) {
        painter.setPen(QPen(AppTheme::lightGrey(), 1));
        painter.drawPath(pill);
    }

    const QRect content = rect().adjusted(kSidePadding, 0, -kSidePadding, 0);
    const QFontMetrics metrics(font());
    // A pixmap's width is in device pixels; dividing by its ratio gives layout units, so 44 at
    // ratio 2 takes 22.
    const int iconWidth = icon_.isNull() ? 0 : icon_.width() / icon_.devicePixelRatio();
    const int gap = (!icon_.isNull() && !text().isEmpty()) ? kIconGap : 0;
    const QString caption = metrics.elidedText(text(), Qt::ElideRight, content.width() - iconWidth - gap);
    const int total = iconWidth + gap + metrics.horizontalAdvance(caption);
    // In a button 200 wide the content is 160; icon 22, gap 15 and caption 100 total 137, so
    // drawing starts at 20 + 23 / 2 = 31. The `max` keeps an overlong row at the left padding.
    int x = content.left() + std::max(0, (content.width() - total) / 2);
    if (!icon_.isNull()) {
        const int iconHeight = icon_.height() / icon_.devicePixelRatio();
        painter.drawPixmap(x, (height() - iconHeight) / 2, icon_);
        x += iconWidth + gap;
    }
    painter.setPen(currentCaption());
    painter.setFont(font());
    painter.drawText(QRect(x, 0, content.right() - x + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, caption);
}

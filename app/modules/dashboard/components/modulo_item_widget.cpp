/*
 * Builds one fixed-width cell from a ModuloItem, all in the constructor: the button and the
 * caption go into a column layout, while the badge is placed by hand over them. Nothing is updated
 * later, so a new count or theme color needs a new widget.
 */
#include "app/modules/dashboard/components/modulo_item_widget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/theme/app_theme.h"

ModuloItemWidget::ModuloItemWidget(const ModuloItem& item, QWidget* parent)
    : QWidget(parent), button_(new QToolButton(this)) {
    setFixedWidth(kCellWidth);
    const AppTheme::Colors& colors = AppTheme::current().colors();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 0);  // room for the badge over the square
    column->setSpacing(10);

    button_->setObjectName(item.key);
    button_->setAccessibleName(item.label);
    button_->setFixedSize(kSquare, kSquare);
    button_->setCursor(Qt::PointingHandCursor);
    if (item.icon) button_->setIcon(QIcon(item.icon(26, colors.secondary)));
    button_->setIconSize(QSize(26, 26));
    button_->setStyleSheet(QStringLiteral("QToolButton { background: white; border: none; border-radius: 16px; }"
                                          "QToolButton:hover, QToolButton:focus { background: #f1f3f5; }"
                                          "QToolButton:pressed { background: #e6e8eb; }"));
    // The callback is copied, so a click does not depend on the caller's item outliving the
    // constructor.
    const auto onTap = item.onTap;
    connect(button_, &QToolButton::clicked, this, [onTap] {
        if (onTap) onTap();
    });
    column->addWidget(button_, 0, Qt::AlignHCenter);

    // A missing count and a count of zero both leave the badge out.
    if (item.badge.value_or(0) >= 1) {
        // Over the square's top-right corner, 4 above it: a piece of the cell, not of the
        // square, which would clip it.
        auto* badge = new QLabel(QString::number(*item.badge), this);
        badge->setObjectName(item.key + QStringLiteral(" badge"));
        badge->setAlignment(Qt::AlignCenter);
        // A click on the part of the badge that overlaps the square goes through to the button.
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);
        badge->setStyleSheet(QStringLiteral("background: %1; color: %2; font-size: 11px; border-radius: 10px; padding: 0 5px;")
                                 .arg(colors.primary.name(), colors.fontInPrimary.name()));
        badge->setMinimumSize(20, 20);
        // The badge is outside the layout, so it has to take its size here, before its width is
        // used for the position.
        badge->adjustSize();
        // The square is centered, so its right edge is at (80 + 65) / 2 = 72; a badge 20 wide
        // starts at 72 - 20 + 6 = 58 and ends at 78, 6 past the square.
        const int squareRight = (kCellWidth + kSquare) / 2;
        badge->move(squareRight - badge->width() + 6, 0);
        badge->raise();
    }

    auto* caption = new QLabel(item.label, this);
    caption->setObjectName(item.key + QStringLiteral(" label"));
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    caption->setWordWrap(true);
    // A word longer than the cell ("Autoatendimento") gets a smaller size instead of being cut.
    int tamanho = 13;
    // Measured with the same medium weight the style sheet below asks for, so the widths match
    // what is drawn.
    QFont fonte = caption->font();
    fonte.setWeight(QFont::Medium);
    // Tries 13 down to 10 and stops at the first size where the whole label fits in 80 on one
    // line. When none fits, the loop ends at 9, which is used without measuring and left to word
    // wrap.
    for (; tamanho > 9; --tamanho) {
        fonte.setPixelSize(tamanho);
        if (QFontMetrics(fonte).horizontalAdvance(item.label) <= kCellWidth) break;
    }
    caption->setStyleSheet(
        QStringLiteral("font-size: %1px; font-weight: 500; color: %2;").arg(tamanho).arg(colors.font.name()));
    column->addWidget(caption);
}

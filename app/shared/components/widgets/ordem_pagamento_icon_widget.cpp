/*
 * Loads the payment-order symbol, from an SVG rendered and tinted at the wanted height or from a
 * PNG scaled to it, and shows it in a label.
 */
#include "app/shared/components/widgets/ordem_pagamento_icon_widget.h"

#include <QPainter>
#include <QSvgRenderer>

#include "app/shared/components/theme/app_theme.h"
#include "app/shared/utils/color_conversion_utils.h"
#include "pkg_utils/utils/assets.h"

namespace ordem_pagamento_icon_widget {

QPixmap filledIcon(int height) {
    QSvgRenderer svg(Assets::path(QString::fromLatin1(OrdemPagamentoIconWidget::kFilledIcon)));
    // An unreadable SVG gives a null pixmap, which simbolo() hands on unscaled.
    if (!svg.isValid()) return {};
    const QSizeF natural = svg.defaultSize();
    // Keeps the drawing's proportions: 30 by 20 at height 22 gives a width of 33; a drawing
    // without height becomes a square.
    const int width = natural.height() > 0 ? qRound(height * natural.width() / natural.height()) : height;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is replaced by its tinted copy.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(0, 0, width, height));
    }
    if (const auto filter = colorSvg(AppTheme::current().colors().secondary)) image = filter->apply(image);
    return QPixmap::fromImage(image);
}

}  // namespace ordem_pagamento_icon_widget

QPixmap OrdemPagamentoIconWidget::simbolo(int height, bool filled) {
    QPixmap picture = filled ? ordem_pagamento_icon_widget::filledIcon(height)
                             : QPixmap(Assets::path(QString::fromLatin1(kPicture)));
    if (!picture.isNull() && picture.height() != height) picture = picture.scaledToHeight(height, Qt::SmoothTransformation);
    return picture;
}

OrdemPagamentoIconWidget::OrdemPagamentoIconWidget(int height, bool filled, QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("OrdemPagamentoIconWidget"));
    setPixmap(simbolo(height, filled));
    setFixedHeight(height);
}

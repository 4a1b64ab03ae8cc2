/*
 * Reads colours written as hexadecimal text and paints images in a single colour, using the filter
 * that colorSvg makes for a valid colour.
 */
#include "app/shared/utils/color_conversion_utils.h"

#include <QPainter>

namespace ColorConversionUtils {

QColor fromHexadecimal(const QString& text, const QColor& fallback) {
    QString hex = text;
    const qsizetype hash = hex.indexOf(QLatin1Char('#'));
    if (hash >= 0) hex.remove(hash, 1);
    hex = hex.trimmed();
    if (hex.size() != 6 && hex.size() != 8) return fallback;
    bool ok = false;
    const uint value = hex.toUInt(&ok, 16);
    // toUInt accepts a leading sign or "0x"; a colour text never has them.
    if (!ok || hex.contains(QLatin1Char('+')) || hex.contains(QLatin1Char('-')) ||
        hex.contains(QLatin1Char('x'), Qt::CaseInsensitive))
        return fallback;
    // Six digits get a full alpha: "336699" becomes FF336699. With eight, the first two are the
    // alpha already.
    return QColor::fromRgba(hex.size() == 6 ? (0xFF000000u | value) : value);
}

}  // namespace ColorConversionUtils

QImage ColorFilter::apply(const QImage& image) const {
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&out);
    // SourceIn scales the fill by the alpha already in the image, so soft edges stay soft and
    // transparent parts stay empty.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(out.rect(), color);
    return out;
}

std::optional<ColorFilter> colorSvg(const QColor& color) {
    if (!color.isValid()) return std::nullopt;
    return ColorFilter{color};
}

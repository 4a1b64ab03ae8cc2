#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <optional>

namespace ColorConversionUtils {

// "#RRGGBB" / "RRGGBB" (opaque) or "#AARRGGBB"; blanks around and the first "#" are ignored.
// Any other length, or a text that is not hexadecimal, gives fallback.
QColor fromHexadecimal(const QString& text, const QColor& fallback);

}  // namespace ColorConversionUtils

// Paints an image (an SVG icon drawn to an image) in one colour, keeping its shape: the
// colour shows only where the image is opaque.
struct ColorFilter {
    QColor color;
    QImage apply(const QImage& image) const;
};

// The filter for a colour; none for no colour (an invalid QColor).
std::optional<ColorFilter> colorSvg(const QColor& color);

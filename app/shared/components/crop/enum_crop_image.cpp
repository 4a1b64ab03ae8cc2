/*
 * Maps each crop mode to its button text and its ratio, and turns a stored number back into a
 * mode.
 */
#include "app/shared/components/crop/enum_crop_image.h"

namespace EnumCropImageValues {

QString label(EnumCropImage mode) {
    switch (mode) {
        case EnumCropImage::crop_7_5: return QStringLiteral("7.5");
        case EnumCropImage::crop_16_9: return QStringLiteral("16.9");
        case EnumCropImage::crop_5_4: return QStringLiteral("5.4");
        case EnumCropImage::crop_square: return QStringLiteral("1.1");
        case EnumCropImage::circulo: return QStringLiteral("Circulo");
        case EnumCropImage::livre: return QStringLiteral("Livre");
        case EnumCropImage::crop_8_16: return QStringLiteral("8.16");
        case EnumCropImage::crop_capa: return QStringLiteral("16.4");
    }
    return QString();
}

// The limits mirror the enum's unbroken run from 0 to 7, so a mode added at 8 is refused until the
// upper one is raised.
std::optional<EnumCropImage> getByValue(int value) {
    if (value < 0 || value > 7) return std::nullopt;
    return static_cast<EnumCropImage>(value);
}

// The number can't be read off the mode's name or label: crop_7_5 gives 16/9, about 1.78. Callers
// tell circulo from livre by the mode, since both give none.
std::optional<double> ratio(EnumCropImage mode) {
    switch (mode) {
        case EnumCropImage::crop_7_5: return 16.0 / 9.0;
        case EnumCropImage::crop_16_9: return 4.0;
        case EnumCropImage::crop_5_4: return 4.0 / 3.0;
        case EnumCropImage::crop_square: return 1.0;
        case EnumCropImage::crop_8_16: return 0.5;
        case EnumCropImage::crop_capa: return 4.0;
        case EnumCropImage::circulo:
        case EnumCropImage::livre: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace EnumCropImageValues

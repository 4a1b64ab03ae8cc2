#pragma once

#include <QString>
#include <optional>

// The crop modes, with their stored numbers. The ratios the mode buttons give the crop view
// are kept as the screens always had them (the 16:9 button gives the cover's 4.0).
enum class EnumCropImage {
    crop_7_5 = 0,
    crop_16_9 = 1,
    crop_5_4 = 2,
    crop_square = 3,
    circulo = 4,
    livre = 5,
    crop_8_16 = 6,
    crop_capa = 7,
};

namespace EnumCropImageValues {

QString label(EnumCropImage mode);
std::optional<EnumCropImage> getByValue(int value);
// The width-to-height ratio the mode's button sets; none for a free rectangle, and none
// (ratio left as it was) for the circle.
std::optional<double> ratio(EnumCropImage mode);

}  // namespace EnumCropImageValues

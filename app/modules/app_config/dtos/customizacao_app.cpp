/*
 * Supplies the default look and converts colours to and from packed integers with alpha in the top
 * byte, then red, green and blue.
 */
#include "app/modules/app_config/dtos/customizacao_app.h"

#include <cmath>

CustomizacaoApp CustomizacaoApp::padrao() {
    return {QStringLiteral("BELTRO"),  QColor(255, 102, 0),     QColor(0, 0, 0),
            QColor(0, 0, 0),           QColor(255, 255, 255),   QColor(255, 255, 255)};
}

quint32 CustomizacaoApp::toArgb(const QColor& color) {
    // Rounds instead of truncating, so a component that falls just below a whole step keeps its
    // value: 0.4 * 255 gives 102, not 101.
    const auto channel = [](float component) {
        return static_cast<quint32>(std::lround(component * 255.0f)) & 0xffu;
    };
    return (channel(color.alphaF()) << 24) | (channel(color.redF()) << 16) |
           (channel(color.greenF()) << 8) | channel(color.blueF());
}

QColor CustomizacaoApp::fromArgb(qint64 argb) {
    // Keeping the low 32 bits makes a negative signed value and its unsigned twin the same colour.
    const auto value = static_cast<quint32>(argb);
    return QColor((value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff, (value >> 24) & 0xff);
}

// Colours are compared at the 8-bit precision in which they are stored, so a saved and reloaded
// customisation equals the one before it.
bool CustomizacaoApp::operator==(const CustomizacaoApp& other) const {
    return appName == other.appName && toArgb(primaryColor) == toArgb(other.primaryColor) &&
           toArgb(secondaryColor) == toArgb(other.secondaryColor) &&
           toArgb(fontColor) == toArgb(other.fontColor) &&
           toArgb(fontInPrimaryColor) == toArgb(other.fontInPrimaryColor) &&
           toArgb(fontInSecondaryColor) == toArgb(other.fontInSecondaryColor);
}

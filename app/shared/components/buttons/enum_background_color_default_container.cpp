/*
 * Maps a box kind to a fixed colour and then applies the requested opacity, which one kind
 * ignores.
 */
#include "app/shared/components/buttons/enum_background_color_default_container.h"

QColor getColor(EnumBackgroundColorDefaultContainer kind, double opacity) {
    QColor color;
    switch (kind) {
    case EnumBackgroundColorDefaultContainer::confirmacao: color = QColor(0x43, 0xa0, 0x47); break;
    case EnumBackgroundColorDefaultContainer::erro: color = QColor(0xe5, 0x39, 0x35); break;
    case EnumBackgroundColorDefaultContainer::alerta: color = QColor(0xfd, 0xd8, 0x35); break;
    case EnumBackgroundColorDefaultContainer::informacao: color = QColor(0x1e, 0x88, 0xe5); break;
    // Returning here skips the opacity step below, so the caller's value has no effect on this
    // kind.
    case EnumBackgroundColorDefaultContainer::neutro: {
        QColor grey(0x9e, 0x9e, 0x9e);
        grey.setAlphaF(0.1f);
        return grey;
    }
    }
    // Zero means that no opacity was given, so a fully transparent colour cannot be requested.
    if (opacity != 0) color.setAlphaF(static_cast<float>(opacity));
    return color;
}

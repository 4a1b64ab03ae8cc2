/*
 * Ties each scale model to the integer stored for it and to the name shown on screen. values() is
 * the list that getByValue() walks, so a model missing from it could not be read back from its
 * number.
 */
#pragma once

#include <QList>
#include <QString>
#include <optional>

// The label-printing scale the product file is written for; the stored value is the position.
enum class EnumModeloBalancaEtiquetadora { toledo = 0, upx = 1, elgin = 2, filizola = 3, urano = 4 };

namespace EnumModeloBalancaEtiquetadoraExtension {
inline QList<EnumModeloBalancaEtiquetadora> values() {
    using E = EnumModeloBalancaEtiquetadora;
    return {E::toledo, E::upx, E::elgin, E::filizola, E::urano};
}
// Looks the number up instead of casting it: 2 gives elgin, while 5 gives nullopt and leaves the
// caller to decide.
inline std::optional<EnumModeloBalancaEtiquetadora> getByValue(int value) {
    for (EnumModeloBalancaEtiquetadora modelo : values())
        if (static_cast<int>(modelo) == value) return modelo;
    return std::nullopt;
}
inline QString texto(EnumModeloBalancaEtiquetadora modelo) {
    switch (modelo) {
        case EnumModeloBalancaEtiquetadora::toledo: return QStringLiteral("Toledo");
        case EnumModeloBalancaEtiquetadora::upx: return QStringLiteral("UPX");
        case EnumModeloBalancaEtiquetadora::elgin: return QStringLiteral("Elgin");
        case EnumModeloBalancaEtiquetadora::filizola: return QStringLiteral("Filizola");
        case EnumModeloBalancaEtiquetadora::urano: return QStringLiteral("Urano");
    }
    // Reached only when the argument was cast from a number that no constant has.
    return {};
}
}  // namespace EnumModeloBalancaEtiquetadoraExtension

#include "pkg_comprovante_impresso/blocos/fontes_comprovante.h"

namespace FontesComprovante {

namespace fontes_comprovante_impl {

QFont comTamanho(int pixels) {
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPixelSize(pixels);
    // Thermal paper has no grey: glyphs are drawn in plain black.
    fonte.setStyleStrategy(QFont::NoAntialias);
    return fonte;
}

}  // namespace fontes_comprovante_impl

QFont normal() { return fontes_comprovante_impl::comTamanho(24); }
QFont grande() { return fontes_comprovante_impl::comTamanho(48); }

}  // namespace FontesComprovante

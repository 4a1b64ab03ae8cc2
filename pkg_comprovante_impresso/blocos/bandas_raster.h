#pragma once

#include <QByteArray>
#include <QImage>

#include "pkg_comprovante_impresso/impressora_config.h"

// A black-on-white picture as the bit-image bands of a text-mode printer: bands of 24 rows,
// one column after the other (3 bytes a column, its top dot in the most significant bit), each
// between line-spacing commands. A picture gets floor(height / 24) + 1 bands, so one whose
// height is a multiple of 24 ends with a blank band.
namespace BandasRaster {

QByteArray bandas(const QImage& imagem, const ImpressoraConfig& config);

}  // namespace BandasRaster

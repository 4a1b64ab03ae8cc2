#pragma once

#include "app/modules/comprovante/documentos/comprovante_documento.h"

// The test page of the printer settings: every kind of line the builders make (centred, bold,
// enlarged, left and right, two-line layout, rules, a QR code, the cut).
class ComprovanteTeste : public ComprovanteDocumento {
public:
    using ComprovanteDocumento::ComprovanteDocumento;
    void build() override;
};

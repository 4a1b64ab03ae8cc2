#pragma once

#include "app/modules/comprovante/documentos/comprovante_documento.h"

// One PIX charge's QR code to be paid from the roll: the code, "Pagamento PIX n/total" and
// the amount.
class ComprovanteQrCodePix : public ComprovanteDocumento {
public:
    struct Dados {
        QString payload;
        int total = 1;
        int indice = 1;
        QString valor;
        double sizeQrCode = 280.0;
    };

    ComprovanteQrCodePix(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada, Dados dados);
    void build() override;

private:
    Dados dados_;
};

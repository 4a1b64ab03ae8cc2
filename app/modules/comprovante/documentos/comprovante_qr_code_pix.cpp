/*
 * Prints one PIX charge as a QR code with its position and amount beneath. The builder is cleared
 * and initialised before anything is written, and the cut precedes the printing.
 */
#include "app/modules/comprovante/documentos/comprovante_qr_code_pix.h"

ComprovanteQrCodePix::ComprovanteQrCodePix(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora,
                                           bool logoHabilitada, Dados dados)
    : ComprovanteDocumento(std::move(dadosEmpresa), std::move(impressora), logoHabilitada), dados_(std::move(dados)) {}

void ComprovanteQrCodePix::build() {
    IComprovante& c = comprovante();
    const TextoOpcoes centro{.alignment = ComprovanteAlignment::center};
    c.clear();
    c.initialize();
    c.line();
    c.qrCode(dados_.payload, dados_.sizeQrCode);
    // The second of three charges reads "Pagamento PIX 2/3".
    c.text(QStringLiteral("Pagamento PIX %1/%2").arg(dados_.indice).arg(dados_.total), centro);
    // The amount arrives as finished text and is printed as given.
    c.text(dados_.valor, centro);
    c.cut();
    imprimir();
}

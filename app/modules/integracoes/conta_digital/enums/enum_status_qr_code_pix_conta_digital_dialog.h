#pragma once

// How the digital-account PIX dialog of a sale ended: the charge paid, the operator chose to go
// on with the POS or without the confirmation, or the charge is still open, was interrupted,
// cancelled or failed.
enum class EnumStatusQrCodePixContaDigitalDialog {
    paga,
    continuarComPagamentoIntegrado,
    continuarSemConfirmacao,
    pendente,
    interrompida,
    cancelada,
    erro,
};

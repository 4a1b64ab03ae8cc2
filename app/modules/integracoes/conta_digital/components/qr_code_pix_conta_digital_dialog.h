#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>

#include "app/modules/administrativo/pix_config/components/qr_code_pix_widget.h"
#include "app/modules/integracoes/conta_digital/controllers/qr_code_pix_conta_digital_controller.h"
#include "app/modules/integracoes/conta_digital/enums/enum_status_qr_code_pix_conta_digital_dialog.h"

class QWidget;
class VendaStore;

// "Pix": the sale's digital-account charges one at a time, each with its QR code, confirmed by
// itself once the account says it is paid. At the counter it also offers "PULAR" (the options
// dialog), the copy-and-paste code, printing the QR code and the next-charge button; in the
// kiosk the countdown alone moves on. It cannot be left but through its actions.
class QrCodePixContaDigitalDialog {
public:
    // How long the move to the next charge slides.
    static constexpr int kDeslizeMs = 300;

    struct Argumentos {
        std::shared_ptr<VendaStore> venda;
        QString token;
        bool isAutoatendimento = false;
        // Whether "Pagamento Integrado" is offered among the options.
        bool possuiPagamentoIntegrado = false;
        // Prints one charge's QR code (run on a worker); none in the kiosk.
        QrCodePixWidget::Imprimir imprimir{};
        QrCodePixContaDigitalController::Dependencias dependencias{};
    };

    // How the PIX part ended; `interrompida` when the dialog closed without a result.
    static QCoro::Task<EnumStatusQrCodePixContaDigitalDialog> show(QWidget* context, Argumentos argumentos);
};

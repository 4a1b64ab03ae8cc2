#pragma once

#include "app/modules/integracoes/delivery/controllers/i_delivery_nota_fiscal_dialogos.h"

// The board's fiscal-document dialogs as the application shows them, over the main window.
class DeliveryNotaFiscalDialogos : public IDeliveryNotaFiscalDialogos {
public:
    QCoro::Task<std::optional<DocumentoClienteResponse>> informarCpfCnpj() override;
    QCoro::Task<bool> confirmarHomologacao(EnumModelo modelo) override;
    QCoro::Task<bool> confirmarProducao(EnumModelo modelo) override;
    QCoro::Task<> emitir(std::shared_ptr<StepNotaFiscal> passo) override;
};

#pragma once

#include "app/modules/integracoes/delivery/controllers/i_delivery_nota_fiscal_dialogos.h"

class ICidadeService;
class IClienteService;

// The board's fiscal-document dialogs as the application shows them, over the main window; the
// recipient's panel with the cities and the customer registry.
class DeliveryNotaFiscalDialogos : public IDeliveryNotaFiscalDialogos {
public:
    DeliveryNotaFiscalDialogos(std::shared_ptr<ICidadeService> cidades, std::shared_ptr<IClienteService> clientes)
        : cidades_(std::move(cidades)), clientes_(std::move(clientes)) {}

    QCoro::Task<std::optional<DocumentoClienteResponse>> informarCpfCnpj() override;
    QCoro::Task<bool> confirmarHomologacao(EnumModelo modelo) override;
    QCoro::Task<bool> confirmarProducao(EnumModelo modelo) override;
    QCoro::Task<bool> dadosIncompletos() override;
    QCoro::Task<std::optional<VendaClienteDto>> editarCliente(VendaClienteDto cliente) override;
    QCoro::Task<> emitir(std::shared_ptr<StepNotaFiscal> passo) override;

private:
    std::shared_ptr<ICidadeService> cidades_;
    std::shared_ptr<IClienteService> clientes_;
};

#pragma once

#include <QCoroTask>
#include <optional>

#include "app/modules/nota_fiscal/enums/enum_modelo.h"
#include "app/modules/pdv/components/stepper_finalizar_negociacao/step_nota_fiscal.h"
#include "app/modules/pdv/dtos/documento_cliente_response.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_cliente_dto.h"

// What the board's fiscal-document action asks the operator. Each default is what a screen
// that cannot show the dialog answers.
class IDeliveryNotaFiscalDialogos {
public:
    virtual ~IDeliveryNotaFiscalDialogos() = default;

    // "Cliente sem CPF/CNPJ": the document typed, or the operator backing out.
    virtual QCoro::Task<std::optional<DocumentoClienteResponse>> informarCpfCnpj() { co_return std::nullopt; }
    // The confirmations of issuing in homologation and, where the company asks for it, in
    // production; true when confirmed.
    virtual QCoro::Task<bool> confirmarHomologacao(EnumModelo modelo) {
        (void)modelo;
        co_return false;
    }
    virtual QCoro::Task<bool> confirmarProducao(EnumModelo modelo) {
        (void)modelo;
        co_return false;
    }
    // "Dados incompletos": true for "EDITAR".
    virtual QCoro::Task<bool> dadosIncompletos() { co_return false; }
    // The customer panel over the NF-e's recipient, CPF/CNPJ and address required: the
    // recipient confirmed, none when left.
    virtual QCoro::Task<std::optional<VendaClienteDto>> editarCliente(VendaClienteDto cliente) {
        (void)cliente;
        co_return std::nullopt;
    }
    // The stepper with the one fiscal-document step and "VOLTAR"; ends when it closes.
    virtual QCoro::Task<> emitir(std::shared_ptr<StepNotaFiscal> passo) {
        (void)passo;
        co_return;
    }
};

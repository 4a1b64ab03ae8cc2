#pragma once

#include <QList>
#include <memory>

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_forma_pagamento_repository_local.h"

class IDadosEmpresaRepositoryLocal;
class IRovixService;
class IVendaService;

// Brings back what the driver app knows of the delivery orders out with its drivers: each
// order's status (a finished one makes its sale delivered), and what the customer paid the
// driver (the method collected on delivery; a PIX received through the digital account as a
// payment of the sale, once). A sale is saved only when this changed one of its stored values;
// an accepted order gets the customer's live-location link when the settings ask for it.
// Stateless and blocking: the poller runs it on a worker.
class PedidoEntregueRovixService {
public:
    struct Servicos {
        std::shared_ptr<IVendaService> venda;
        std::shared_ptr<IRovixService> rovix;
        // The stored company data: an order the app names another company's is not taken.
        std::shared_ptr<IDadosEmpresaRepositoryLocal> empresa;
        // Whether a reported PIX was recorded before, in a payment the sale no longer shows.
        std::shared_ptr<VendaFormaPagamentoRepositoryLocal> pagamentos = std::make_shared<VendaFormaPagamentoRepositoryLocal>();
    };

    explicit PedidoEntregueRovixService(Servicos servicos) : s_(std::move(servicos)) {}

    // The sales that were out with a driver (changed or not); none asked when none is. A
    // failure of the app, of an answer or of a save ends the import, its message prefixed with
    // "Rovix\nErro ao verificar pedidos entregues: "; sales saved before it keep their changes.
    QList<VendaDto> importar() const;

private:
    void enviarLink(VendaDto& venda) const;

    Servicos s_;
};

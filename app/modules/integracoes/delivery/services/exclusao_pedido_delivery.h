#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "pkg_utils/exceptions/app_exception.h"

class IFechamentoCaixaService;
class IVendaService;
class VendaRepositoryLocal;

// The deletion of a delivery order, the same whether the operator asks for it on the board or
// the marketplace cancelled the order while nobody looks: its document cancelled, its stock
// back, its receivables gone and the cloud told. Blocking: run it off the interface thread.
class ExclusaoPedidoDelivery {
public:
    struct Dependencias {
        std::shared_ptr<IFechamentoCaixaService> fechamentoCaixa;
        std::shared_ptr<IVendaService> vendaService;
        std::shared_ptr<VendaRepositoryLocal> vendaRepository;
    };

    // A sale with settled instalments: nothing was written, and trying again changes nothing.
    class CrediarioLiquidadoException : public AppException {
    public:
        CrediarioLiquidadoException()
            : AppException(QStringLiteral("Não é possível excluir uma negociação que possua crediários liquidados.")) {}
    };

    explicit ExclusaoPedidoDelivery(Dependencias d) : d_(std::move(d)) {}

    // Refuses a sale of a closed cash session (NaoPertenceCaixaException) and one with settled
    // instalments (CrediarioLiquidadoException), writing nothing. False when the document came back without a cancellation
    // protocol: then nothing is deleted. A marketplace order is marked with `motivo` and whether
    // the marketplace cancelled it once it is deleted, never before.
    bool excluir(VendaDto& venda, const std::optional<QString>& motivo, bool canceladoPeloIFood) const;
    // Brings back a sale `excluir` deleted, under the same closed-session rule: a finished sale
    // whose cash session closed meanwhile is refused (NaoPertenceCaixaException), writing
    // nothing, as its payments would land in a closed session. Answers the sale as restored.
    VendaDto restaurar(VendaDto& venda) const;

private:
    // Refuses with `recusa` a finished sale whose device's current session is closed or was
    // opened after the sale was finished.
    void verificarCaixa(const VendaDto& venda, const QString& recusa) const;

    Dependencias d_;
};

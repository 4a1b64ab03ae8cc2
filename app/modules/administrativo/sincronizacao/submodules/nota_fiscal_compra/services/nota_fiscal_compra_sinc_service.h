/*
 * Ties the purchase invoices' DTO, contract and local repository to the shared record engine and
 * adds two things to it. One is a hook that runs before a downloaded invoice is saved and makes
 * its operator present; the other is a joint upload of a query's invoices with the query state.
 */
#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/services/busca_referencia.h"
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_compra/contracts/nota_fiscal_compra_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_compra/services/i_nota_fiscal_compra_sinc_service.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/repositories/nota_fiscal_compra_repository_local.h"

// A downloaded invoice whose operator this device lacks brings the operator first, through
// the operators' own sync service (through `buscar`).
class NotaFiscalCompraSincService
    : public RecordSincService<NotaFiscalCompraDto, NotaFiscalCompraContract, NotaFiscalCompraRepositoryLocal,
                               INotaFiscalCompraSincService> {
public:
    NotaFiscalCompraSincService(std::shared_ptr<NotaFiscalCompraRepositoryLocal> repository,
                                BuscaReferencia buscar)
        : RecordSincService(std::move(repository)), buscar_(std::move(buscar)) {}

    QString endPoint() const override { return QStringLiteral("notaFiscalCompra"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("notas fiscais de compra"); }
    // Each invoice carries its zipped XML.
    int dadosPorRequisicao() const override { return 40; }

    NotasConsultadas enviarNotasConsultadas(const QList<NotaFiscalCompraDto>& notasFiscais,
                                            const DfeConfigDto& dfeConfig) override;

protected:
    // An exception from the fetch passes through here, so the save that follows does not happen.
    // An invoice without an operator skips the lookup.
    void antesDeSalvar(NotaFiscalCompraDto& nota) override {
        if (nota.operador) buscarSeAusente(buscar_, QStringLiteral("operador"), nota.operador->idOperador);
    }

private:
    // Asked for records by entity name, here "operador"; the constructor receives it, so the
    // operators' service can be replaced without touching this class.
    BuscaReferencia buscar_;
};

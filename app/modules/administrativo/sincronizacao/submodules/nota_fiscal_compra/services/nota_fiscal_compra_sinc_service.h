#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/services/referencia_sob_demanda.h"
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_compra/contracts/nota_fiscal_compra_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_compra/services/i_nota_fiscal_compra_sinc_service.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/repositories/nota_fiscal_compra_repository_local.h"

// A downloaded invoice whose operator this device lacks brings the operator first, through
// the operators' own sync service (`operadores`, none until it is built).
class NotaFiscalCompraSincService
    : public RecordSincService<NotaFiscalCompraDto, NotaFiscalCompraContract, NotaFiscalCompraRepositoryLocal,
                               INotaFiscalCompraSincService> {
public:
    NotaFiscalCompraSincService(std::shared_ptr<NotaFiscalCompraRepositoryLocal> repository,
                                std::shared_ptr<ISincService> operadores)
        : RecordSincService(std::move(repository)), operadores_(std::move(operadores)) {}

    QString endPoint() const override { return QStringLiteral("notaFiscalCompra"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("notas fiscais de compra"); }
    // Each invoice carries its zipped XML.
    int dadosPorRequisicao() const override { return 40; }

protected:
    void antesDeSalvar(NotaFiscalCompraDto& nota) override {
        if (nota.operador) buscarReferenciaAusente(operadores_.get(), QStringLiteral("operador"), nota.operador->idOperador);
    }

private:
    std::shared_ptr<ISincService> operadores_;
};

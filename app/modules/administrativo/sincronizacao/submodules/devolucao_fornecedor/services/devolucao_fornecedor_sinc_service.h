#pragma once

#include "app/modules/administrativo/sincronizacao/services/busca_referencia.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/devolucao_fornecedor/contracts/devolucao_fornecedor_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/devolucao_fornecedor/services/i_devolucao_fornecedor_sinc_service.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/i_devolucao_fornecedor_repository_local.h"

// What a downloaded return refers to and this device lacks is fetched first, one after the
// other: its supplier, its return NF-e, its reimbursement NF-e and its operator, each through
// its entity's own sync service (through `buscar`). Its products and the stock entry lines
// they came in are not looked up. Storing a return takes its goods out of stock.
class DevolucaoFornecedorSincService
    : public RecordSincService<DevolucaoFornecedorDto, DevolucaoFornecedorContract, IDevolucaoFornecedorRepositoryLocal,
                               IDevolucaoFornecedorSincService> {
public:
    DevolucaoFornecedorSincService(std::shared_ptr<IDevolucaoFornecedorRepositoryLocal> repository, BuscaReferencia buscar)
        : RecordSincService(std::move(repository)), buscar_(std::move(buscar)) {}

    QString endPoint() const override { return QStringLiteral("devolucaoFornecedor"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("devoluções de fornecedor"); }
    bool afetaEstoque() const override { return true; }

protected:
    void antesDeSalvar(DevolucaoFornecedorDto& devolucao) override;

private:
    BuscaReferencia buscar_;
};

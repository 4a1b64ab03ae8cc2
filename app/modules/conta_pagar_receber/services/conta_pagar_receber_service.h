#pragma once

#include <memory>

#include "app/modules/conta_pagar_receber/repositories/conta_pagar_receber_repository_local.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/shared/services/base_service.h"

class VendaRepositoryLocal;

// The receivables of the customer's account as the sale services use them: a sale paid on
// account owes one receivable per instalment until a receipt settles it.
class ContaPagarReceberService : public BaseService<ContaPagarReceberDto, ContaPagarReceberRepositoryLocal> {
public:
    // The sales are read to tell whether an instalment may be received yet (a fresh repository
    // when none is given).
    explicit ContaPagarReceberService(std::shared_ptr<ContaPagarReceberRepositoryLocal> repository,
                                      std::shared_ptr<VendaRepositoryLocal> vendas = nullptr);

    // The live receivables of a sale (or of a customer) that no live receipt settled, by due
    // date; none for a sale without an id.
    QList<ContaPagarReceberDto> get(const QString& idCliente, const QString& idVenda, DatabaseExecutor* txn = nullptr) const;
    // In memory: one receivable per live customer-account payment the sale keeps, by due date,
    // numbered "<device code, 3 digits>.<sale code>-k/n".
    static QList<ContaPagarReceberDto> gerarContasReceberVenda(const VendaDto& venda);
    // Soft-deletes in `txn` every open receivable of the sale.
    void desfazerContasPagarReceberVenda(const VendaDto& venda, DatabaseExecutor& txn) const;
    // Whether the sale has any live receivable, settled ones included: a sale that has one
    // already made its receivables and never makes them again.
    bool temContasVenda(const QString& idVenda, DatabaseExecutor* txn = nullptr) const;
    // Throws, for the first of `contas` whose sale is an unfinished delivery or an unfinished
    // sale, that it cannot be received yet; receivables of no sale, or of a sale not found, pass.
    void validarContasPagarReceberSelecionadas(const QList<ContaPagarReceberDto>& contas) const;

private:
    std::shared_ptr<VendaRepositoryLocal> vendas_;
};

#pragma once

#include <memory>

#include "app/modules/conta_pagar_receber/repositories/conta_pagar_receber_repository_local.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/shared/services/base_service.h"

// The receivables of the customer's account as the sale services use them: a sale paid on
// account owes one receivable per instalment until a receipt settles it.
class ContaPagarReceberService : public BaseService<ContaPagarReceberDto, ContaPagarReceberRepositoryLocal> {
public:
    explicit ContaPagarReceberService(std::shared_ptr<ContaPagarReceberRepositoryLocal> repository)
        : BaseService(std::move(repository)) {}

    // The live receivables of a sale (or of a customer) that no live receipt settled, by due
    // date; none for a sale without an id.
    QList<ContaPagarReceberDto> get(const QString& idCliente, const QString& idVenda, DatabaseExecutor* txn = nullptr) const;
    // In memory: one receivable per live customer-account payment the sale keeps, by due date,
    // numbered "<device code, 3 digits>.<sale code>-k/n".
    static QList<ContaPagarReceberDto> gerarContasReceberVenda(const VendaDto& venda);
    // Soft-deletes in `txn` every open receivable of the sale.
    void desfazerContasPagarReceberVenda(const VendaDto& venda, DatabaseExecutor& txn) const;
};

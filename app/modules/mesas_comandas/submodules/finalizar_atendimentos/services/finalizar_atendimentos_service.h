#pragma once

#include <memory>

#include "app/modules/mesas_comandas/submodules/finalizar_atendimentos/repositories/finalizar_atendimentos_repository.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"

class VendaStore;

// Closing several tabs and loose services together: one sale joining those with value, paid
// at the counter like any service (the counter's save deletes the sources), or the sales of
// services without value deleted at once.
class IFinalizarAtendimentosService {
public:
    virtual ~IFinalizarAtendimentosService() = default;
    virtual QList<FinalizacaoAtendimentoDto> getAtendimentosByIdentificador(const QString& identificador) const = 0;
    // The services' sales as stored now, to be joined: reads only, for a worker thread.
    virtual QList<VendaDto> vendasParaFinalizar(const QList<FinalizacaoAtendimentoDto>& atendimentos) const = 0;
    // Those sales joined into one, not saved, built on the thread of the stores; a single sale
    // comes back as it is, marked as a closing. Refuses sales with receipts, pending payment
    // orders or payments.
    virtual std::shared_ptr<VendaStore> juntarVendas(const QList<VendaDto>& vendas) const = 0;
    // Deletes the services' sales in one transaction, after a fresh read (a worker's work).
    virtual void finalizarAtendimentosSemItens(const QList<FinalizacaoAtendimentoDto>& atendimentos) = 0;
};

class FinalizarAtendimentosService : public IFinalizarAtendimentosService {
public:
    FinalizarAtendimentosService(std::shared_ptr<IFinalizarAtendimentosRepository> repository,
                                 std::shared_ptr<IVendaService> vendaService);

    QList<FinalizacaoAtendimentoDto> getAtendimentosByIdentificador(const QString& identificador) const override {
        return repository_->getAtendimentosByIdentificador(identificador);
    }
    QList<VendaDto> vendasParaFinalizar(const QList<FinalizacaoAtendimentoDto>& atendimentos) const override;
    std::shared_ptr<VendaStore> juntarVendas(const QList<VendaDto>& vendas) const override;
    void finalizarAtendimentosSemItens(const QList<FinalizacaoAtendimentoDto>& atendimentos) override;

private:
    // The services' sales, inside `txn` when given.
    QList<VendaDto> lerVendas(const QList<FinalizacaoAtendimentoDto>& atendimentos, DatabaseExecutor* txn) const;

    std::shared_ptr<IFinalizarAtendimentosRepository> repository_;
    std::shared_ptr<IVendaService> vendaService_;
};

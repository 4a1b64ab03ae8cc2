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
    // The joined sale, not saved; a single source sale comes back as it is, marked as a closing.
    virtual std::shared_ptr<VendaStore> finalizarAtendimentos(const QList<FinalizacaoAtendimentoDto>& atendimentos) = 0;
    // Deletes the services' sales in one transaction.
    virtual void finalizarAtendimentosSemItens(const QList<FinalizacaoAtendimentoDto>& atendimentos) = 0;
};

class FinalizarAtendimentosService : public IFinalizarAtendimentosService {
public:
    FinalizarAtendimentosService(std::shared_ptr<IFinalizarAtendimentosRepository> repository,
                                 std::shared_ptr<IVendaService> vendaService);

    QList<FinalizacaoAtendimentoDto> getAtendimentosByIdentificador(const QString& identificador) const override {
        return repository_->getAtendimentosByIdentificador(identificador);
    }
    std::shared_ptr<VendaStore> finalizarAtendimentos(const QList<FinalizacaoAtendimentoDto>& atendimentos) override;
    void finalizarAtendimentosSemItens(const QList<FinalizacaoAtendimentoDto>& atendimentos) override;

private:
    // The sources as stored now.
    QList<VendaDto> vendasAtuais(const QList<FinalizacaoAtendimentoDto>& atendimentos) const;

    std::shared_ptr<IFinalizarAtendimentosRepository> repository_;
    std::shared_ptr<IVendaService> vendaService_;
};

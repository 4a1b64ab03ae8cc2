#pragma once

#include <memory>

#include "app/modules/administrativo/config_taxa_servico/repositories/taxa_servico_repository_local.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda_atendimento/services/i_venda_atendimento_sinc_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_repository.h"
#include "app/modules/administrativo/sincronizacao/services/write_through_service.h"

class VendaStore;

class IVendaAtendimentoService {
public:
    virtual ~IVendaAtendimentoService() = default;
    // A new, unsaved table (table id), tab (tab id) or loose service (neither) with one fee per
    // configured service fee.
    virtual std::shared_ptr<VendaStore> montarVendaComAtendimento(const QString& idMesa, const QString& idComanda,
                                                                  const QString& identificador) const = 0;
    virtual bool existsAtendimentoAberto() = 0;
    virtual bool existsAtendimentoAbertoEmMesaOuComanda() = 0;
    virtual bool verificaIdentificadorDisponivelAtendimentoAvulso(const QString& identificador) = 0;
    // The bill asked for (or the request withdrawn): flag and version, answers the stored session.
    virtual VendaAtendimentoDto updateEmFechamento(VendaAtendimentoDto atendimento) = 0;
};

// The service of the tables-and-tabs screens. Its answers about open services and free
// identifiers hold across the company's devices while the centralised base is active, and a
// session it writes goes to the centralised base first.
class VendaAtendimentoService
    : public WriteThroughService<VendaAtendimentoDto, VendaAtendimentoRepository, BaseService, IVendaAtendimentoSincService>,
      public IVendaAtendimentoService {
public:
    VendaAtendimentoService(std::shared_ptr<VendaAtendimentoRepository> repository,
                            std::shared_ptr<IVendaAtendimentoSincService> sinc,
                            std::shared_ptr<ITaxaServicoRepositoryLocal> taxas);

    std::shared_ptr<VendaStore> montarVendaComAtendimento(const QString& idMesa, const QString& idComanda,
                                                          const QString& identificador) const override;
    bool existsAtendimentoAberto() override;
    bool existsAtendimentoAbertoEmMesaOuComanda() override;
    bool verificaIdentificadorDisponivelAtendimentoAvulso(const QString& identificador) override;
    VendaAtendimentoDto updateEmFechamento(VendaAtendimentoDto atendimento) override;

private:
    std::shared_ptr<ITaxaServicoRepositoryLocal> taxas_;
};

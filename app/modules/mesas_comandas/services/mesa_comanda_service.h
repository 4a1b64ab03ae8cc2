#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/modules/administrativo/config_mesas_comandas/dtos/config_mesas_comandas_dto.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/repositories/mesa_config_repository_local.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/services/i_mesa_config_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/mesa_config/services/i_mesa_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/services/i_venda_sinc_service.h"
#include "app/modules/mesas_comandas/repositories/mesa_comanda_repository.h"
#include "app/modules/mesas_comandas/services/i_mesa_comanda_service.h"
#include "app/modules/ordem_pagamento/services/i_ordem_pagamento_api_service.h"
#include "app/modules/ordem_pagamento/services/i_ordem_pagamento_config_pos_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/services/venda_atendimento_service.h"

class MesaComandaService : public IMesaComandaService {
public:
    struct Dependencias {
        std::shared_ptr<IMesaComandaRepository> repository;
        std::shared_ptr<VendaRepositoryLocal> vendas;
        std::shared_ptr<IMesaConfigService> mesas;
        // The local table rows a refresh from the centralised base writes.
        std::shared_ptr<MesaConfigRepositoryLocal> mesasLocal;
        // None while the cloud exchange is not bound: a refresh then keeps this device's copy.
        std::shared_ptr<IMesaConfigSincService> mesaSinc;
        std::shared_ptr<IVendaAtendimentoService> atendimentos;
        std::shared_ptr<IOrdemPagamentoApiService> ordensPagamento;
        std::shared_ptr<IVendaService> vendaService;
        std::shared_ptr<IVendaSincService> vendaSinc;
        std::shared_ptr<IOrdemPagamentoConfigPosService> posLinks;
        // The settings, as the application holds them now.
        std::function<std::optional<ConfigMesasComandasDto>()> config;
        // Whether the centralised base is active, and how a request reaches it.
        std::function<bool()> baseAtiva;
        std::function<nlohmann::ordered_json(const QString&, const nlohmann::ordered_json&)> postBase;
        // Told when a sale from the centralised base may have moved stock, on the thread of
        // the stores (the application's state it reaches lives there).
        std::function<void()> notificarAlteracaoEstoque;
    };

    explicit MesaComandaService(Dependencias d);

    QList<MesaComandaDto> load() override;
    QList<MesaComandaDto> getByIds(const QStringList& idsAtendimento) override;
    std::optional<MesaComandaDto> getById(const std::optional<QString>& idAtendimento) override;
    QList<QuantidadeAtendimentoMesaDto> getQuantidadeMesasComLocalizacao() override;
    std::optional<VendaDto> getVendaById(const QString& idVenda) override;
    std::optional<MesaConfigDto> atualizarMesa(const MesaConfigDto& mesa) override;
    bool validarVersoesCloud(const std::optional<VendaAtendimentoDto>& atendimento, const std::optional<MesaConfigDto>& mesa,
                             const std::optional<VendaDto>& venda) override;
    void updateFromCloud(MesaComandaStore* card, const std::shared_ptr<VendaAtendimentoStore>& atendimento = nullptr,
                         const std::shared_ptr<VendaStore>& venda = nullptr) override;
    std::optional<VendaAtendimentoDto> updateEmFechamento(VendaAtendimentoDto atendimento,
                                                          const Perguntas& perguntas) override;

    std::optional<Atualizados> buscarAtualizacoesCloud(const std::optional<VendaAtendimentoDto>& atendimento,
                                                       const std::optional<MesaConfigDto>& mesa,
                                                       const std::optional<VendaDto>& venda) override;
    void aplicarAtualizacoesCloud(MesaComandaStore* card, const std::shared_ptr<VendaAtendimentoStore>& atendimento,
                                  const std::shared_ptr<VendaStore>& venda, const Atualizados& novos) override;

    // The newer copies the centralised base holds; what it cannot give stays as given.
    Atualizados atualizarDaNuvem(const std::optional<VendaAtendimentoDto>& atendimento,
                                 const std::optional<MesaConfigDto>& mesa, const std::optional<VendaDto>& venda);

    inline static const QString kCaminhoValidarVersoes = QStringLiteral("helpers/validar/versoes/mesa-venda-atendimento");
    // What the versions check posts there: each id beside its version, null where not given.
    // The delivery board's check of a sale posts the same.
    static nlohmann::ordered_json corpoValidarVersoes(const std::optional<VendaAtendimentoDto>& atendimento,
                                                      const std::optional<MesaConfigDto>& mesa,
                                                      const std::optional<VendaDto>& venda);

private:
    ConfigMesasComandasDto configHabilitada() const;
    QList<MesaComandaDto> ler(const std::optional<QStringList>& ids);
    // Stores a sale from the centralised base on this device.
    void guardarLocal(VendaDto& venda, bool existeLocal);

    Dependencias d_;
};

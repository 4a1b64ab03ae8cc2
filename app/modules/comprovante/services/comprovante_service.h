#pragma once

#include <functional>
#include <memory>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/impressora_config/services/impressora_config_service.h"
#include "app/modules/administrativo/ponto_impressao_config/services/ponto_impressao_config_service.h"
#include "app/modules/app_config/services/i_app_config_service.h"
#include "app/modules/comprovante/services/i_comprovante_service.h"

class ComprovanteService : public IComprovanteService {
public:
    ComprovanteService(std::shared_ptr<IDadosEmpresaService> dadosEmpresaService,
                       std::shared_ptr<IImpressoraConfigService> impressoraConfigService,
                       std::shared_ptr<IConfigComprovantesService> configComprovantesService,
                       std::shared_ptr<IPontoImpressaoConfigService> pontoImpressaoConfigService,
                       std::shared_ptr<IAppConfigService> appConfigService);

    bool temImpressoraHabilitada() const override;
    bool temPontoImpressaoConfigurado() const override;
    void imprimirTeste(const ImpressoraConfigDto& impressoraConfig) override;
    void imprimirTestePontoImpressao(bool logo, const PontoImpressaoConfigDto& pontoImpressao) override;
    void imprimirDANFE(const NotaFiscalDto& nota, bool logo, std::optional<int> numeroAtendimento,
                       const QString& observacao, const std::optional<DadosEmpresaDto>& dadosEmpresa = std::nullopt,
                       const std::optional<ImpressoraConfigDto>& impressoraConfig = std::nullopt) override;
    void imprimirPedidoAtendimento(const VendaDto& venda, bool logo, bool imprimirTodosOsItens = false) override;
    void imprimirCancelamentoPedidoAtendimento(const VendaDto& venda, bool logo,
                                               const QList<VendaItemComposicaoDto>& composicoesCanceladas,
                                               const QList<VendaItemDto>& itensCancelados) override;
    bool temImpressoesAutomaticas(EnumModelo modelo, const std::optional<NfeConfigDto>& nfeConfig, bool emitiraNotaFiscal,
                                  const VendaDto& venda, const VendaDto& vendaInicial) const override;
    bool temImpressaoAutomaticaDoPedidoParaRealizar(const VendaDto& venda) const override;
    void imprimirQrCodePix(const QString& payload, int total, int indice, const QString& valor, bool logo,
                           double sizeQrCode = 280.0) override;

private:
    // Prints `imprimir` for each enabled point that gets lines or compositions; false when no
    // point prints. A failure on a point stops there, raised with the point.
    using ImpressaoPorPonto = std::function<void(const PontoImpressaoConfigDto&, const QList<VendaItemDto>&,
                                                 const QList<VendaItemComposicaoDto>&)>;
    bool porPontos(const QList<VendaItemDto>& itens, const QList<VendaItemComposicaoDto>& composicoes,
                   const ImpressaoPorPonto& imprimir) const;
    ImpressoraConfigDto impressoraConfig(const std::optional<ImpressoraConfigDto>& dada = std::nullopt) const;
    DadosEmpresaDto dadosEmpresa(const std::optional<DadosEmpresaDto>& dados = std::nullopt) const;

    std::shared_ptr<IDadosEmpresaService> dadosEmpresaService_;
    std::shared_ptr<IImpressoraConfigService> impressoraConfigService_;
    std::shared_ptr<IConfigComprovantesService> configComprovantesService_;
    std::shared_ptr<IPontoImpressaoConfigService> pontoImpressaoConfigService_;
    std::shared_ptr<IAppConfigService> appConfigService_;
};

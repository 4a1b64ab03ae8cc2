#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/autorizacao_obter_xml/repositories/autorizacao_obter_xml_repository_local.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/fiscal/repositories/configuracao_fiscal_repository_local.h"
#include "app/modules/administrativo/ncm_config/repositories/i_ncm_config_repository_local.h"
#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/repositories/configuracao_ifood_repository_local.h"
#include "app/modules/nfe_web_service_configuration/services/i_nfe_web_service_configuration_service.h"
#include "app/modules/nota_fiscal/dtos/nota_fiscal_dto.h"
#include "app/modules/nota_fiscal/utils/responsavel_tecnico_settings.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/nfe.h"

// Builds the NF-e (model 55) or NFC-e (model 65) of a finished sale as the document tree of
// the fiscal model: identification, issuer, recipient, one line per sold item (then the
// instalments received in RS, the selected service fees and the delivery fee), their taxes,
// totals, payments, transport, additional information and the closing groups. Nothing is
// stored; the tree is signed when its XML is built.
class VendaNFeBuilder {
public:
    // What the application holds for the emission.
    struct Contexto {
        // The settings the application holds; none reads them from the table.
        std::function<std::optional<NfeConfigDto>()> nfeConfig;
        std::function<std::optional<Certificate>()> certificado;
        std::function<bool()> isPAFNFCe;
        std::function<bool()> pafNfceCredenciado;
        std::function<QString()> versaoApp;
        // The installation's technical responsible and CSRT; none: the documents carry no
        // technical responsible, and a state that asks for it refuses them.
        std::optional<ResponsavelTecnico> responsavelTecnico;
        // A random integer in [0, bound); the system's secure source when not given.
        std::function<quint32(quint32)> aleatorio;
    };

    struct Dependencias {
        std::shared_ptr<INfeConfigRepositoryLocal> nfeConfigRepository;
        std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresaRepository;
        std::shared_ptr<ProdutoRepositoryLocal> produtoRepository;
        std::shared_ptr<IConfiguracaoFiscalRepositoryLocal> configuracaoFiscalRepository;
        std::shared_ptr<INFeWebServiceConfigurationService> webServices;
        std::shared_ptr<INcmConfigRepositoryLocal> ncmConfigRepository;
        std::shared_ptr<AutorizacaoObterXmlRepositoryLocal> autorizacaoObterXmlRepository;
        std::shared_ptr<IConfiguracaoIFoodRepositoryLocal> configuracaoIFoodRepository;
        // The highest stored number of the series and model.
        std::function<qint64(qint64, EnumModelo)> ultimoNumero;
        // The first number of the series and model from the given one on that no voided range
        // holds.
        std::function<qint64(qint64, EnumModelo, qint64)> primeiroNumeroLivre;
        Contexto contexto;
    };

    explicit VendaNFeBuilder(Dependencias dependencias) : d_(std::move(dependencias)) {}

    // `ideReutilizado` keeps the identification of a pending document unchanged.
    NFe montarNFe(const VendaDto& venda, EnumModelo modelo, bool emitirNotaOffline,
                  const std::optional<VendaClienteDto>& cliente = std::nullopt,
                  const std::optional<Ide>& ideReutilizado = std::nullopt,
                  const std::optional<NotaFiscalDto>& notaFiscalReferenciada = std::nullopt) const;

    // The NF-e payment means code of a payment method.
    static QString tPagFromFormaPagamento(EnumFormaPagamento forma, bool integrado, const DadosEmpresaDto& empresa);
    static std::optional<IbsCbs> montarIbsCbs(const ProdutoDto& produto,
                                              const std::optional<ConfiguracaoFiscalDto>& padrao, double vProd,
                                              double vFrete, double vOutro, double desconto, double vICMSEfet);

    // The configured settings: the application's, else the table's; throws without either.
    NfeConfigDto nfeConfig(bool somenteDaTabela = false) const;

    const Dependencias& dependencias() const { return d_; }

private:
    struct Montagem;
    void montarItens(Montagem& m) const;
    // The approximate tax burden of a value under the NCM's rates; none without a rate row.
    std::optional<double> calcularValorTotaisTributos(Montagem& m, const QString& ncm, const QString& excecao,
                                                      const std::optional<OrigemMercadoriaDto>& origem,
                                                      double valor) const;
    NFe montarFechamento(Montagem& m, Ide& ide, const Emit& emitente) const;


    Dependencias d_;
};

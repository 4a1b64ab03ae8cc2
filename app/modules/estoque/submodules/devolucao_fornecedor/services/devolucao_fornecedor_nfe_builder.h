#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/dtos/devolucao_fornecedor_dto.h"
#include "app/modules/nota_fiscal/utils/responsavel_tecnico_settings.h"
#include "pkg_certificate/src/certificate.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/nfe.h"

// The ICMS-ST and FCP-ST the operator typed for a reimbursement.
struct ValoresRessarcimentoManual {
    double vICMSST = 0;
    double vFCPST = 0;
};

// Builds the NF-e (model 55, purpose 4) that returns a saved return's goods to its supplier:
// one line per live item, each referencing the purchase invoice line it came from, under the
// Simples Nacional situations 102, 500 or 900, with the IPI returned. Every total is the sum of
// its lines' amounts as written, in whole cents. Nothing is stored.
class DevolucaoFornecedorNfeBuilder {
public:
    struct Dependencias {
        std::shared_ptr<INfeConfigRepositoryLocal> nfeConfigRepository;
        std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresaRepository;
        // The settings the application holds; none reads them from the table.
        std::function<std::optional<NfeConfigDto>()> nfeConfig;
        std::function<std::optional<Certificate>()> certificado;
        std::function<QString()> versaoApp;
        // The highest stored NF-e number of the series.
        std::function<qint64(qint64)> ultimoNumero;
        // The CPF/CNPJ allowed to download the company's documents.
        std::function<QStringList()> autorizadosXml;
        // None: the documents carry no technical responsible.
        std::optional<ResponsavelTecnico> responsavelTecnico;
        // A random integer in [0, bound); the system's secure source when not given.
        std::function<quint32(quint32)> aleatorio;
    };

    explicit DevolucaoFornecedorNfeBuilder(Dependencias dependencias) : d_(std::move(dependencias)) {}

    // The unsigned tree, signed when its XML is built.
    NFe montarNFeDevolucao(const DevolucaoFornecedorDto& devolucao) const;
    // The NF-e (purpose 3) by which the company recovers the ICMS-ST of the returned goods: one
    // line holding the amount (and for a company in MG one for the FCP-ST), referencing the
    // returned lines' purchase invoices. Amounts typed by the operator replace the lines' sums
    // when above 0.
    NFe montarNFeRessarcimento(const DevolucaoFornecedorDto& devolucao,
                               const std::optional<ValoresRessarcimentoManual>& manuais) const;

    // The settings the application holds, else the table's; throws without either.
    NfeConfigDto nfeConfig() const;

private:
    struct Base;
    // What both documents share: settings, company, issuer, identification and recipient.
    Base montarBase(const DevolucaoFornecedorDto& devolucao, bool devolucaoDeMercadoria) const;
    NFe fechar(Base& base, InfNFe::Args args) const;

    Dependencias d_;
};

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/administrativo/sincronizacao/submodules/devolucao_fornecedor/services/i_devolucao_fornecedor_sinc_service.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/i_devolucao_fornecedor_repository_local.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/services/i_devolucao_fornecedor_service.h"
#include "app/modules/nfe_web_service_configuration/services/i_nfe_web_service_configuration_service.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/shared/services/base_service.h"

// The returns of goods to suppliers: their list and whole read, their lines taken from the
// purchase invoices their goods came in with, and the centralised base's write-through.
class DevolucaoFornecedorService : public BaseService<DevolucaoFornecedorDto, IDevolucaoFornecedorRepositoryLocal>,
                                   public IDevolucaoFornecedorService {
public:
    struct Dependencias {
        std::shared_ptr<IDevolucaoFornecedorRepositoryLocal> repository;
        // Needed only while the centralised base is active.
        std::shared_ptr<IDevolucaoFornecedorSincService> sinc;
        // The company data the application holds.
        std::function<std::optional<DadosEmpresaDto>()> dadosEmpresa;
        // The emission of the return's documents.
        std::shared_ptr<DevolucaoFornecedorNfeBuilder> nfeBuilder;
        std::shared_ptr<INFeWebServiceConfigurationService> webServices;
        std::shared_ptr<NotaFiscalService> notaFiscalService;
    };

    explicit DevolucaoFornecedorService(Dependencias dependencias);

    QList<DevolucaoFornecedorSimpleDto> getDevolucoesSimple(const FiltroDevolucoesFornecedor& filtro) const override;
    std::optional<DevolucaoFornecedorDto> getById(const QString& id) const override;
    // Refuses a return that would take back more of a purchase-invoice line than is left of it
    // once every other live return's units are counted, whether their NF-e was sent or not. A
    // line that adds nothing to what the return already held is let through, so a return stored
    // before this check can still be saved after its NF-e is cancelled or consulted.
    DevolucaoFornecedorDto saveOrUpdate(const DevolucaoFornecedorDto& devolucao) override;
    void deleteDevolucao(const DevolucaoFornecedorDto& devolucao) override { deleteRecord(devolucao); }

    QList<DevolucaoFornecedorItemDto> importarNF(const EntradaDto& entrada) const override;
    // The invoice's reference, unit, price, expenses and ICMS values as invoiced, the IPI scaled
    // by the share returned, and the situation and CFOP the return NF-e uses.
    DevolucaoFornecedorItemDto importarItemNF(const std::optional<DevolucaoFornecedorItemDto>& existente,
                                              const EntradaItemDto& entradaItem, bool outraUF,
                                              const EntradaDto& entrada) const override;
    bool getOutraUF(const EntradaDto& entrada) const override;
    // The CFOP and CSOSN of a return line for the invoice line's CST or CSOSN; both none for a
    // code the return does not take.
    static std::pair<std::optional<ConfiguracaoFiscalCfopDto>, std::optional<SituacaoTributariaIcmsDto>> mapearSitTribECfop(
        const QString& codigo, bool outraUF);
    static std::optional<OrigemMercadoriaDto> mapearOrigemMercadoria(const QString& orig);
    QString montarInfCplImportacaoNFDevolucao(const DevolucaoFornecedorDto& devolucao) const override;

    // The return NF-e of a saved return as a document record not yet sent.
    NotaFiscalDto montarNotaFiscalDevolucao(const DevolucaoFornecedorDto& devolucao) const;
    // Builds, checks and transmits the return NF-e; its stored record. A failed check or a
    // rejection comes wrapped in ExcEmissaoNotaFiscal, a rejection's text completed with the
    // product of the item it names; a record whose outcome at SEFAZ is unknown is returned as it
    // stands (`indefinida`).
    NotaFiscalDto emitirNotaFiscalDevolucao(const DevolucaoFornecedorDto& devolucao) override;
    // The same for the ICMS-ST reimbursement NF-e.
    NotaFiscalDto montarNotaFiscalRessarcimento(const DevolucaoFornecedorDto& devolucao,
                                                const std::optional<ValoresRessarcimentoManual>& manuais) const;
    NotaFiscalDto emitirNotaFiscalRessarcimento(const DevolucaoFornecedorDto& devolucao,
                                                const std::optional<ValoresRessarcimentoManual>& manuais) override;

    std::optional<NotaFiscalDto> buscarNotaFiscal(const QString& id) const override;
    NotaFiscalDto cancelarNFe(NotaFiscalDto nota) override;
    std::optional<NotaFiscalDto> tratarNotaFiscalIndefinida(NotaFiscalDto nota) override;
    CompartilhamentoNotaFiscal arquivosCompartilhamento(const NotaFiscalDto& nota) const override;

protected:
    std::optional<DevolucaoFornecedorDto> onPostBaseCentralizada(const DevolucaoFornecedorDto& devolucao) override;
    std::optional<DevolucaoFornecedorDto> onPutBaseCentralizada(const DevolucaoFornecedorDto& devolucao, DatabaseExecutor* txn) override;
    std::optional<DevolucaoFornecedorDto> onDeleteBaseCentralizada(const DevolucaoFornecedorDto& devolucao) override;

private:
    void recusarQuantidadeJaDevolvida(const DevolucaoFornecedorDto& devolucao) const;
    NotaFiscalDto notaFiscalDe(const NFe& nfe) const;
    NotaFiscalDto emitir(NotaFiscalDto nota);
    // The company's state code in capitals; empty when any link to it is missing.
    QString ufEmpresa() const;

    Dependencias d_;
};

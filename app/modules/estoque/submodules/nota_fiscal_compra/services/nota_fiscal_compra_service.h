#pragma once

#include <functional>
#include <memory>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_compra/services/nota_fiscal_compra_sinc_service.h"
#include "app/modules/estoque/submodules/entrada/repositories/entrada_repository_local.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_dto.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/enums/enum_tipo_manifestacao.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/repositories/nota_fiscal_compra_repository_local.h"
#include "app/modules/nfe_web_service_configuration/services/i_nfe_web_service_configuration_service.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/repositories/prod_ajuste_estoque_repository_local.h"
#include "app/shared/services/base_service.h"
#include "pkg_certificate/src/certificate.h"

class EnvEvento;

// The purchase invoices. While the centralised base is active an invoice written here travels
// there first, through its sync service; a service built without one refuses the write.
class NotaFiscalCompraService : public BaseService<NotaFiscalCompraDto, NotaFiscalCompraRepositoryLocal> {
public:
    // What the DF-e exchanges with SEFAZ need besides the invoices: the fiscal settings, the
    // endpoint rows, and the company's data and certificate as the application controller holds
    // them now (each none while it has not loaded it). A service built without them refuses
    // those exchanges with the first check's message.
    struct ConsultaDfe {
        std::shared_ptr<INfeConfigRepositoryLocal> nfeConfig;
        std::shared_ptr<INFeWebServiceConfigurationService> webServices;
        std::function<std::optional<DadosEmpresaDto>()> dadosEmpresa;
        std::function<std::optional<Certificate>()> certificado;
    };

    NotaFiscalCompraService(std::shared_ptr<NotaFiscalCompraRepositoryLocal> repository,
                            std::shared_ptr<EntradaRepositoryLocal> entradas,
                            std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes,
                            std::shared_ptr<NotaFiscalCompraSincService> sinc = nullptr, ConsultaDfe consultaDfe = {});

    // Replaces the invoice's XML by the archive it is stored as; an invoice without XML (a
    // summary, a reference) is left as it is. On a failure the invoice keeps its XML unzipped
    // and must not be saved.
    static void compactarXML(NotaFiscalCompraDto& notaFiscal);

    // Soft-deletes the invoice (its stored XML goes with it, and its key may be imported
    // again) together with the stock entry made from it, whose stock movements are cancelled
    // by opposite ones: all in one transaction, the caller's when given. The centralised base
    // answers a deletion with the movements it made; until this device reads that answer, a
    // deletion while the base is active is refused before anything is written.
    void deleteRecord(const NotaFiscalCompraDto& notaFiscal, DatabaseExecutor* txn = nullptr);

    // Sends the recipient's manifestation of the invoices: the acknowledgement of the operation
    // in batches of 20, then, for those SEFAZ refuses as past its term (596), the confirmation
    // once. Each invoice whose event is registered, a repeat or answered with a status it does
    // not handle (reported to the maker) is marked manifested, all in one local transaction per
    // pass; one that SEFAZ's answer leaves out waits for the next time. An empty list returns at
    // once. Raises the first failure, the reply's xMotivo for a batch SEFAZ refuses: what that
    // pass would have marked is not marked.
    void manifestarDFe(const QList<NotaFiscalCompraDto>& notas);

protected:
    std::optional<NotaFiscalCompraDto> onPostBaseCentralizada(const NotaFiscalCompraDto& notaFiscal) override;
    std::optional<NotaFiscalCompraDto> onPutBaseCentralizada(const NotaFiscalCompraDto& notaFiscal,
                                                             DatabaseExecutor* txn) override;

private:
    struct ContextoManifestacao;

    void excluir(NotaFiscalCompraDto notaFiscal, DatabaseExecutor& txn);
    ContextoManifestacao contextoManifestacao() const;
    // One batch of events of that kind for the invoices, each signed with the certificate.
    static EnvEvento _montarXmlManifestacaoDFe(EnumTipoManifestacao tipo, const QList<NotaFiscalCompraDto>& notas,
                                               const ContextoManifestacao& contexto);

    std::shared_ptr<EntradaRepositoryLocal> entradas_;
    std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes_;
    std::shared_ptr<NotaFiscalCompraSincService> sinc_;
    ConsultaDfe consultaDfe_;
};

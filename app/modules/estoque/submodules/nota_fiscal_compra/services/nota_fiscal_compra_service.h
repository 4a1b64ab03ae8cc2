#pragma once

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/administrativo/dfe_config/services/dfe_config_service.h"
#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_compra/services/nota_fiscal_compra_sinc_service.h"
#include "app/modules/estoque/submodules/entrada/repositories/entrada_repository_local.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_dto.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/enums/enum_tipo_manifestacao.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_simple_dto.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/repositories/nota_fiscal_compra_repository_local.h"
#include "app/modules/nfe_web_service_configuration/services/i_nfe_web_service_configuration_service.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/repositories/prod_ajuste_estoque_repository_local.h"
#include "app/shared/services/base_service.h"
#include "pkg_certificate/src/certificate.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/dist_dfe_int.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/ret_dist_dfe_int.h"

class EnvEvento;

// The purchase invoices. While the centralised base is active an invoice written here travels
// there first, through its sync service; a service built without one refuses the write.
class NotaFiscalCompraService : public BaseService<NotaFiscalCompraDto, NotaFiscalCompraRepositoryLocal> {
public:
    // What the DF-e query and the manifestation need besides the invoices: the fiscal settings,
    // the endpoint rows, the query state, and what the application holds of the company, its
    // certificate and the operator logged in (each none while it has not loaded it). A service
    // built without them refuses those exchanges with the first check's message.
    struct ConsultaDfe {
        std::shared_ptr<INfeConfigRepositoryLocal> nfeConfig;
        std::shared_ptr<INFeWebServiceConfigurationService> webServices;
        std::shared_ptr<DfeConfigService> dfeConfig;
        std::function<std::optional<DadosEmpresaDto>()> dadosEmpresa;
        std::function<std::optional<Certificate>()> certificado;
        std::function<std::optional<OperadorSimple>()> operador;
    };

    NotaFiscalCompraService(std::shared_ptr<NotaFiscalCompraRepositoryLocal> repository,
                            std::shared_ptr<EntradaRepositoryLocal> entradas,
                            std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes,
                            std::shared_ptr<NotaFiscalCompraSincService> sinc = nullptr, ConsultaDfe consultaDfe = {});

    // Downloads from SEFAZ's DF-e distribution every document addressed to the company after
    // the last NSU received, request after request while SEFAZ reports more, and stores the
    // invoices among them with the new state; each series puts the next one an hour later.
    // While the centralised base is active, its state is the one read and a query another
    // device made within the hour refuses this one. Ends with the recipient manifestation, on
    // success and on failure alike. A failure is written to the "dfe" log with the query's own
    // log and reported; a reply with nothing after the NSU asked raises DFeError, the usual end
    // of a series.
    void consultarDFe();

    // The live invoice of that exact access key, or none.
    std::optional<NotaFiscalCompraDto> getByChaveAcesso(const QString& chaveAcesso, DatabaseExecutor* txn = nullptr) const;

    // Replaces the invoice's XML by the archive it is stored as; an invoice without XML (a
    // summary, a reference) is left as it is. On a failure the invoice keeps its XML unzipped
    // and must not be saved.
    static void compactarXML(NotaFiscalCompraDto& notaFiscal);

    // Soft-deletes the invoice (its stored XML goes with it, and its key may be imported
    // again) together with the stock entry made from it, whose stock movements are cancelled
    // by opposite ones: all in one transaction, the caller's when given. While the centralised
    // base is active the deletion is put there first, before that transaction opens, and the
    // movements it answers are the ones written; its failure, or an answer without the
    // invoice ("Não foi possível obter a nota fiscal de compra da nuvem."), writes nothing.
    // Blocks on the network while the base is active: run it off the interface thread.
    void deleteRecord(const NotaFiscalCompraDto& notaFiscal, DatabaseExecutor* txn = nullptr);

    // Sends the recipient's manifestation of the invoices: the acknowledgement of the operation
    // in batches of 20, then, for those SEFAZ refuses as past its term (596), the confirmation
    // once. Each invoice whose event is registered, a repeat or answered with a status it does
    // not handle (reported to the maker) is marked manifested, all in one local transaction per
    // pass; one that SEFAZ's answer leaves out waits for the next time. An empty list returns at
    // once. Raises the first failure, the reply's xMotivo for a batch SEFAZ refuses: what that
    // pass would have marked is not marked.
    void manifestarDFe(const QList<NotaFiscalCompraDto>& notas);

    // The list rows of the invoices issued in the period (either end open), of the products'
    // live entries (none: any invoice) and of the states (empty: any), newest first.
    QList<NotaFiscalCompraSimpleDto> filtrar(const std::optional<QDateTime>& dataFinal,
                                             const std::optional<QDateTime>& dataInicial,
                                             const std::optional<QStringList>& idProdutos,
                                             const QList<EnumSituacaoNotaFiscalCompra>& situacoes) const;
    // The list row of one invoice, deleted ones too with `deleted`; none when there is none.
    std::optional<NotaFiscalCompraSimpleDto> getSimpleById(const QString& id, bool deleted = false) const;

    // Stores the supplier's NF-e of the file at `caminho` as an invoice awaiting its stock
    // entry, keeping the file's bytes as its XML, and answers its list row. An invoice of the
    // same key found by a DF-e query and still awaiting its XML is completed in place (its id
    // kept); one stored in another state refuses the import ("Nota fiscal já importada.").
    // Refuses, storing nothing, a file not named ".xml" in any case or too large to be an NF-e
    // ("O arquivo selecionado é inválido."), a document that is not an authorised nfeProc, and
    // one the shop did not receive ("O arquivo selecionado não é uma nota fiscal de compra.").
    // `etapa` hears "Lendo dados do arquivo..." and "Salvando dados..." as they begin. The
    // maker's usage service hears of each import, without waiting.
    NotaFiscalCompraSimpleDto importarXml(const QString& caminho, const std::optional<OperadorSimple>& operador,
                                          const std::function<void(const QString&)>& etapa = {});

protected:
    // The recipient manifestation every DF-e query ends with; an error it raises replaces the
    // query's own.
    virtual void manifestarAposConsultaDFe();

    std::optional<NotaFiscalCompraDto> onPostBaseCentralizada(const NotaFiscalCompraDto& notaFiscal) override;
    std::optional<NotaFiscalCompraDto> onPutBaseCentralizada(const NotaFiscalCompraDto& notaFiscal,
                                                             DatabaseExecutor* txn) override;

private:
    // What the centralised base answers to the deletion of an invoice: the invoice as it
    // stored it and the stock movements that cancel its entry's.
    struct ExclusaoNaBaseCentralizada {
        NotaFiscalCompraDto notaFiscal;
        QList<ProdAjusteEstoqueDto> ajustes;
    };
    static ExclusaoNaBaseCentralizada excluirNaBaseCentralizada(const NotaFiscalCompraDto& notaFiscal);
    // The local deletion; the movements written are the base's when it answered, else the
    // reversals of the entry's own.
    void excluir(const NotaFiscalCompraDto& notaFiscal, const std::optional<QList<ProdAjusteEstoqueDto>>& ajustesDaBase,
                 DatabaseExecutor& txn);

    // The query series, appending to `log` as it goes.
    void consultarSerieDFe(QString& log);
    static DistDFeInt _montarXmlConsultaDFe(const DadosEmpresaDto& empresa, const NfeConfigDto& nfeConfig,
                                            const DfeConfigDto& dfeConfig);
    // Stores the invoices of a reply with documents, and the state it leaves; a failure resets
    // the state to NSU 0 before it reaches the caller.
    void _documentoLocalizado(const RetDistDFeInt& retorno, DfeConfigDto& dfeConfig);
    QList<NotaFiscalCompraDto> notasDoLote(const LoteDistDFeInt& lote) const;

    // What an exchange with the national DF-e services goes with, checked in the order the
    // operator is told of a gap: the company, its fiscal settings, their endpoint row, the
    // certificate.
    struct ContextoDfe {
        DadosEmpresaDto empresa;
        NfeConfigDto nfeConfig;
        std::shared_ptr<const NFeWebServiceConfigurationDto> webService;
        Certificate certificado;
        // The company's CNPJ, else its CPF, by their digits.
        QString cnpj;
        QString cpf;
    };
    ContextoDfe contextoDfe() const;
    // One batch of events of that kind for the invoices, each signed with the certificate.
    static EnvEvento _montarXmlManifestacaoDFe(EnumTipoManifestacao tipo, const QList<NotaFiscalCompraDto>& notas,
                                               const ContextoDfe& contexto);

    std::shared_ptr<EntradaRepositoryLocal> entradas_;
    std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes_;
    std::shared_ptr<NotaFiscalCompraSincService> sinc_;
    ConsultaDfe consultaDfe_;
};

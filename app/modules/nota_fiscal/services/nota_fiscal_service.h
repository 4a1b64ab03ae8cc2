#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/ncm_config/repositories/i_ncm_config_repository_local.h"
#include "app/modules/nota_fiscal/dtos/arquivos_nota_fiscal.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/modules/nota_fiscal/services/contexto_sefaz.h"
#include "app/modules/nota_fiscal_inutilizacao/services/nota_fiscal_inutilizacao_service.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/ret_cons_sit_nfe.h"

// The fiscal-document service: emits, transmits, consults, cancels and follows up NF-e and
// NFC-e with SEFAZ and stores each document with its answers. Synchronous, like every service:
// the callers run it on a worker thread, never on the interface's. The record passed in is
// changed in place and stored; callers that show a record pass a copy.
class NotaFiscalService {
public:
    struct Opcoes {
        ContextoSefaz::VerificacaoOnline online;
        // The pause before a batch-result query (3 seconds); tests shorten it.
        std::function<void()> esperarConsultaLote;
        // Where the approximate tax figures of a DANFE come from (the application settings'
        // text); none when not given.
        std::function<QString()> fonteTributos;
    };
    static constexpr int kEsperaConsultaLoteMs = 3000;

    NotaFiscalService(std::shared_ptr<NotaFiscalRepositoryLocal> repository,
                      std::shared_ptr<INfeConfigRepositoryLocal> nfeConfigRepository,
                      std::shared_ptr<INFeWebServiceConfigurationService> webServiceService,
                      std::shared_ptr<DadosEmpresaService> dadosEmpresaService,
                      std::shared_ptr<NotaFiscalInutilizacaoService> inutilizacaoService,
                      std::shared_ptr<INcmConfigRepositoryLocal> ncmConfigRepository, Opcoes opcoes = {});

    // Emission: an offline document is only stored; any other is transmitted, and a batch
    // SEFAZ took for processing is asked for its result.
    NotaFiscalDto emitir(NotaFiscalDto& nota);
    NotaFiscalDto transmitir(NotaFiscalDto& nota);
    void validarEmissao(const NotaFiscalDto& nota) const;
    void validarXmlNcmCest(const NotaFiscalDto& nota) const;
    bool precisaGerarXmlPorNcm(const EnviNFe& enviNFe) const;
    NotaFiscalDto verificaCStat(NotaFiscalDto& nota);
    NotaFiscalDto consultarLoteNFe(NotaFiscalDto& nota);

    struct Consulta {
        EnumSituacaoNotaFiscal situacao;
        RetConsSitNFe retorno;
        // The protocol element as SEFAZ sent it; empty when there is none.
        QByteArray protNFe;
    };
    Consulta consultar(const NotaFiscalDto& nota) const;
    NotaFiscalDto atualizarSituacaoBySefaz(NotaFiscalDto& nota);
    NotaFiscalDto cancelar(NotaFiscalDto& nota);
    // None when the document never reached SEFAZ: its number is then voided and it is deleted.
    std::optional<NotaFiscalDto> tratarNotaFiscalIndefinida(NotaFiscalDto& nota);
    void vincularNotaSubstituta(const QString& id, const QString& idSubstituta) const;
    int limparXmls(const std::function<void(const QString&)>& progresso, EnumPeriodoLimpezaXml periodo) const;
    std::optional<NotaFiscalDto> getById(const QString& id) const;
    std::optional<NotaFiscalDto> getByIdNotaFiscalReferenciada(const QString& id) const;
    qint64 getUltimoNumeroBySerieModelo(qint64 serie, EnumModelo modelo) const;

    // The processed document shared and exported: our signed NFe exactly as sent and SEFAZ's
    // protNFe exactly as received. Raises when no authorisation protocol is stored.
    static QByteArray gerarNfeProc(const NotaFiscalDto& nota);
    // The processed cancellation event (procEventoNFe, without XML declaration): our signed
    // evento exactly as sent and SEFAZ's retEvento exactly as received. Raises when either is
    // not stored.
    static QByteArray gerarProcEventoCancelamento(const NotaFiscalDto& nota);
    // The DANFE PDF ("NFC-e 12 Serie 1.pdf") and the nfeProc XML ("<access key>.xml") of a
    // stored document, written into the temporary folder; no files for an unknown id, no XML
    // for a document without an answer. Raises for an answer without authorisation protocol.
    ArquivosNotaFiscal gerarArquivosDanfe(const QString& id, const QString& observacao = QString(),
                                          std::optional<int> numeroAtendimento = std::nullopt) const;

    // The zero-based item named in a rejection ("nItem:3" gives 2), or -1.
    static int getPosicaoItem(const QString& texto);
    // SEFAZ's reason without its leading rejection word.
    static QString trataMotivo(const QString& motivo);

    NotaFiscalDto saveOrUpdateNotaFiscal(NotaFiscalDto& nota);

private:
    NotaFiscalDto atualizarPorChave(NotaFiscalDto& nota);
    void aplicarConsulta(NotaFiscalDto& nota, const Consulta& consulta) const;
    void inutilizarNumero(const NotaFiscalDto& nota);
    // Soft-deletes a document SEFAZ never took and gives its number back to the series.
    void descartarLote(NotaFiscalDto& nota);
    void gravarUltimoNumero(EnumModelo modelo, qint64 numero, DatabaseExecutor* txn) const;
    ContextoSefaz contexto(EnumModelo modelo) const;
    // Alerts the maker when the watched company's document was authorised outside homologation;
    // never fails the check that raised it.
    void alertarSeAutorizadaProducao(const NotaFiscalDto& nota) const;

    std::shared_ptr<NotaFiscalRepositoryLocal> repository_;
    std::shared_ptr<INfeConfigRepositoryLocal> nfeConfigRepository_;
    std::shared_ptr<INFeWebServiceConfigurationService> webServiceService_;
    std::shared_ptr<DadosEmpresaService> dadosEmpresaService_;
    std::shared_ptr<NotaFiscalInutilizacaoService> inutilizacaoService_;
    std::shared_ptr<INcmConfigRepositoryLocal> ncmConfigRepository_;
    Opcoes opcoes_;
};

/*
 * Asks SEFAZ to void a range of numbers, keeps the signed request with its answer, and later joins
 * the two into one XML document. inutilizar does everything up to the answer without writing to
 * the database, and salvarInutilizada then stores the record it returned. Between the two calls
 * the range is voided at SEFAZ but not recorded here, so the second must follow the first. The
 * remaining methods read free numbers and series for the screens.
 */
#include "app/modules/nota_fiscal_inutilizacao/services/nota_fiscal_inutilizacao_service.h"

#include "app/shared/utils/logger.h"
#include "pkg_nota_fiscal_eletronica/src/inut/inut_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/inut/ret_inut_nfe/ret_inut_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_web_service/nfe_web_service.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_layout.h"
#include "pkg_nota_fiscal_eletronica/src/shared/xml_raw_slice.h"
#include "pkg_utils/exceptions/connection_exception.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/utils/date_time_utils.h"
#include "pkg_utils/utils/uf.h"

// An empty `online` is replaced by the default check, so inutilizar can call `online_` without
// testing it first.
NotaFiscalInutilizacaoService::NotaFiscalInutilizacaoService(
    std::shared_ptr<NotaFiscalInutilizacaoRepositoryLocal> repository, std::shared_ptr<DadosEmpresaService> dadosEmpresaService,
    std::shared_ptr<INfeConfigRepositoryLocal> nfeConfigRepository, std::shared_ptr<INFeWebServiceConfigurationService> webServiceService,
    std::shared_ptr<NotaFiscalRepositoryLocal> notaFiscalRepository, ContextoSefaz::VerificacaoOnline online)
    : BaseService(std::move(repository)),
      dadosEmpresaService_(std::move(dadosEmpresaService)),
      nfeConfigRepository_(std::move(nfeConfigRepository)),
      webServiceService_(std::move(webServiceService)),
      notaFiscalRepository_(std::move(notaFiscalRepository)),
      online_(online ? std::move(online) : ContextoSefaz::verificacaoPadrao()) {}

// Works on its own copy of the record and fills in the answer only after acceptance; every refusal
// leaves as an exception, so a returned record is an accepted one.
NotaFiscalInutilizacaoDto NotaFiscalInutilizacaoService::inutilizar(NotaFiscalInutilizacaoDto record) const {
    repository().validate(record, false);
    if (repository().conflitaComChaveUnica(record)) {
        throw AppException(QStringLiteral("Já existe uma inutilização com a mesma numeração inicial ou final para o modelo "
                                          "e a série informados."));
    }
    // Comes after the local checks, so an invalid range gets its own message even without
    // internet, and before the configuration is loaded.
    if (!online_()) throw ConnectionException();
    const ContextoSefaz contexto = ContextoSefaz::carregar(*nfeConfigRepository_, *webServiceService_, record.modelo);
    if (!contexto.webService) {
        throw AppException(QStringLiteral("Os endereços da SEFAZ para o estado da empresa, o modelo e o ambiente não foram "
                                          "encontrados."));
    }
    const std::optional<DadosEmpresaDto> empresa = dadosEmpresaService_->get();
    const QString sigla = empresa && empresa->endereco.cidade ? empresa->endereco.cidade->siglaEstado : QString();
    const std::optional<UF> uf = UF::getBySigla(sigla);

    InutNFe inut;
    inut.versao = contexto.webService->versao();
    // SEFAZ takes the year as two digits, so 2026 becomes "26". It comes from the record's voiding
    // date and not from the clock, and the CNPJ goes without its punctuation.
    inut.infInut = InfInut({.CNPJ = StringExtension::removerMaskCpfCnpj(empresa ? empresa->cpfCnpj : QString()),
                            .ano = QString::number(record.dataInutilizacao.date().year() - 2000),
                            .cUF = uf ? QString::number(uf->codigo()) : QString(),
                            .mod = EnumModeloHelper::modelo(record.modelo),
                            .nNFFin = QString::number(record.numeracaoFinal),
                            .nNFIni = QString::number(record.numeracaoInicial),
                            .serie = QString::number(record.serie),
                            .tpAmb = QString::number(EnumAmbienteHelper::value(contexto.config.ambiente)),
                            .xJust = record.justificativa});
    inut.signatureProcessor = SignatureHelper(QStringLiteral("infInut"), contexto.certificado);
    // These bytes are both sent and stored. The signature covers their content, so serialising the
    // request a second time for storage could leave a text that no longer matches what was sent.
    const QByteArray enviado = inut.build().toXml();

    const NFeWebService webService(contexto.certificado, contexto.webService);
    const RespostaSefaz resposta = webService.inutilizar(enviado);
    RetInutNFe retorno;
    retorno.parse(resposta.elemento);
    if (!retorno.infInut)
        throw AppException(QStringLiteral("A resposta da SEFAZ à inutilização não trouxe o grupo infInut."));
    // 102 is the one status taken as acceptance. Any other raises with code and reason, as in
    // "563: Rejeição: ...", before the record is touched.
    if (retorno.infInut->cStat != QLatin1String("102"))
        throw AppException(retorno.infInut->cStat + QStringLiteral(": ") + retorno.infInut->xMotivo);

    // The range is already voided by now, so an unreadable receipt time must not discard the
    // answer; the field is left invalid instead.
    try {
        record.dataRecebimento = DateTimeUtils::parseIfNotNull(retorno.infInut->dhRecbto);
    } catch (const FormatException&) {
        record.dataRecebimento = QDateTime();
    }
    DadosEnvioNotaFiscal envio;
    envio.xmlEnviado = enviado;
    envio.xmlRetornado = resposta.xml;
    // Three outcomes are kept apart: an empty protocol is stored as 0, a numeric one as its value,
    // and one that is not a number leaves the field unset. None of them raises, for the same
    // reason as the receipt time.
    if (retorno.infInut->nProt.isEmpty()) {
        envio.protocolo = 0;
    } else {
        bool ok = false;
        const qint64 protocolo = retorno.infInut->nProt.toLongLong(&ok);
        if (ok) envio.protocolo = protocolo;
    }
    record.autorizacao = envio;
    return record;
}

// Expects the record returned by inutilizar. Sending the range again is no remedy for a failed
// write, since SEFAZ would refuse it, so the log has to hold enough to identify it.
NotaFiscalInutilizacaoDto NotaFiscalInutilizacaoService::salvarInutilizada(const NotaFiscalInutilizacaoDto& record) {
    try {
        return saveOrUpdate(record);
    } catch (const std::exception& e) {
        // The error text is filled in last, so a percent mark followed by a digit inside it is not
        // taken for a placeholder. A missing protocol is logged as 0.
        Logger::saveLogFile(QStringLiteral("Faixa %1 a %2 (modelo %3, série %4) inutilizada na SEFAZ com o protocolo %5, "
                                           "mas não gravada: %6")
                                .arg(record.numeracaoInicial)
                                .arg(record.numeracaoFinal)
                                .arg(EnumModeloHelper::modelo(record.modelo))
                                .arg(record.serie)
                                .arg(record.autorizacao && record.autorizacao->protocolo ? *record.autorizacao->protocolo : 0)
                                .arg(AppException::logTextOf(e)));
        // Rethrows the exception in flight, so the caller still sees its original type.
        throw;
    }
}

QList<qint64> NotaFiscalInutilizacaoService::numeracoesNaoUtilizadas(EnumModelo modelo, qint64 serie, qint64 inicio,
                                                                     qint64 fim) const {
    const std::optional<NfeConfigDto> config = nfeConfigRepository_->get();
    // Without a stored configuration the environment counts as production.
    const bool producao = !config || config->ambiente == EnumAmbiente::producao;
    return repository().numeracoesNaoUtilizadas(modelo, serie, inicio, fim, producao);
}

QList<NotaFiscalSerieDto> NotaFiscalInutilizacaoService::getSeriesComNotasEmitidas() const {
    return notaFiscalRepository_->getSeriesComNotasEmitidas();
}

// A record without an authorisation is treated as one with empty XML, so both end in the same
// message.
QByteArray NotaFiscalInutilizacaoService::gerarProcInutNFe(const NotaFiscalInutilizacaoDto& inutilizacao) {
    const DadosEnvioNotaFiscal envio = inutilizacao.autorizacao.value_or(DadosEnvioNotaFiscal{});
    const auto inutNFe = XmlRawSlice::firstElement(QString::fromUtf8(envio.xmlEnviado), QStringLiteral("inutNFe"));
    const auto retInutNFe = XmlRawSlice::firstElement(QString::fromUtf8(envio.xmlRetornado), QStringLiteral("retInutNFe"));
    if (!inutNFe || !retInutNFe) throw AppException(QStringLiteral("O XML da inutilização não está neste dispositivo."));
    // The two elements are cut from the stored text rather than parsed and written again, which
    // keeps the signed content unchanged. Taking only the element also leaves behind any XML
    // declaration of its own, which may not appear inside another document.
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><ProcInutNFe xmlns=\"") +
           NFeLayout::namespaceNFe().toUtf8() + "\" versao=\"4.00\">" + inutNFe->toUtf8() + retInutNFe->toUtf8() +
           "</ProcInutNFe>";
}

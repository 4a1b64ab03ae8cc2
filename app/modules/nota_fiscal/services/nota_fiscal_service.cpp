/*
 * Issues, queries, cancels and voids fiscal documents with SEFAZ and stores the state each
 * exchange leaves. emitir sends through transmitir, where verificaCStat turns the answer into a
 * situation or an exception. A document left in a batch is followed by consultarLoteNFe, and one
 * without a receipt is asked for by its access key through consultar and aplicarConsulta. These
 * paths change the caller's NotaFiscalDto in place, and saveOrUpdateNotaFiscal stores it, moving
 * the last-number counter on the first save. xmlRetornado is kept in retEnviNFe form, because
 * verificaCStat, gerarNfeProc and the DANFE code all read it as such.
 */
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QRegularExpression>
#include <thread>

#include "app/modules/nota_fiscal/exceptions/exc_lote_em_processamento.h"
#include "app/modules/nota_fiscal/exceptions/exc_lote_nao_localizado.h"
#include "app/modules/nota_fiscal/exceptions/exc_rejeicao_consumo_indevido.h"
#include "app/modules/produto/exceptions/produto_tributacao_exception.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "app/shared/utils/coleta_dados_util.h"
#include "app/shared/utils/coleta_erros_util.h"
#include "app/shared/utils/logger.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/mask.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_evento/enum_tipo_evento.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_evento/env_evento.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/cons_reci_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/cons_sit_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/ret_env_evento.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/ret_envi_nfe.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_web_service/nfe_web_service.h"
#include "pkg_nota_fiscal_eletronica/src/repositories/pkg_nota_fiscal_connection_exception.h"
#include "pkg_nota_fiscal_eletronica/src/repositories/sefaz_http_status_exception.h"
#include "pkg_nota_fiscal_eletronica/src/shared/nfe_layout.h"
#include "pkg_nota_fiscal_eletronica/src/shared/xml_raw_slice.h"
#include "pkg_utils/exceptions/connection_exception.h"
#include "pkg_utils/exceptions/expired_certificate_exception.h"
#include "pkg_utils/http/http_network_exception.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "pkg_utils/utils/safe_file_name.h"
#include "pkg_utils/utils/uf.h"

namespace {

const QString kComunicacaoInstavel = QStringLiteral("Não foi possível realizar uma comunicação estável com o servidor da SEFAZ.");
const QString kTempoExcedido = QStringLiteral("Tempo de espera de resposta excedido.");
const QString kNotaSemProtocoloAutorizacao = QStringLiteral(
    "Nota fiscal sem protocolo de autorização da SEFAZ. Consulte a situação da nota no módulo de Notas Pendentes antes de "
    "compartilhar.");

void console(const QString& linha) { qInfo().noquote() << linha; }

// 150 is an authorisation granted after the deadline. It is as valid as 100, so both lead to the
// situation autorizada.
bool autorizadoOuForaDePrazo(const QString& cStat) { return cStat == QLatin1String("100") || cStat == QLatin1String("150"); }

// With these statuses SEFAZ denies the use of the document. They are kept apart from plain
// rejections because a denied document is stored with its number, while a rejected batch is
// discarded.
bool denegacao(const QString& cStat) {
    return cStat == QLatin1String("110") || cStat == QLatin1String("301") || cStat == QLatin1String("302") ||
           cStat == QLatin1String("303");
}

// Text that is no number gives 0 and not nullopt, so the result holds a value in either case:
// "1352" gives 1352, and "" or "abc" gives 0. A protocol of 0 therefore stands for an answer
// without a readable number.
std::optional<qint64> inteiroDeTexto(const QString& texto) {
    bool ok = false;
    const qint64 valor = texto.toLongLong(&ok);
    return ok ? std::optional<qint64>(valor) : std::optional<qint64>(0);
}

RetEnviNFe lerRetorno(const QByteArray& xml) {
    RetEnviNFe retorno;
    retorno.parse(XmlElement::fromXml(xml));
    return retorno;
}

// An answer kept in the retEnviNFe form: our model of its header, with SEFAZ's protNFe as it
// came inserted in place of the model's.
QByteArray comoRetEnviNFe(RetEnviNFe retorno, const QByteArray& protNFeRecebido) {
    // retorno is a copy, so the caller's model keeps its protNFe. The model's version has to go
    // before build, or the result would hold two protocols, the rebuilt one and the received one.
    retorno.protNFe.reset();
    QByteArray xml = retorno.build().toXml();
    if (protNFeRecebido.isEmpty()) return xml;
    // The last closing tag is that of the root, so the received protNFe becomes the root's last
    // child, after the header fields.
    const qsizetype fim = xml.lastIndexOf("</retEnviNFe>");
    if (fim >= 0) return xml.insert(fim, protNFeRecebido);
    // A header with no field at all is written as an empty element.
    const qsizetype vazio = xml.lastIndexOf("/>");
    // The two characters that close the empty element are exchanged for a plain bracket, the
    // protNFe and a closing tag, which turns the empty root into one whose single child is the
    // protocol.
    if (vazio >= 0) xml.replace(vazio, 2, ">" + protNFeRecebido + "</retEnviNFe>");
    return xml;
}

// The protNFe the answer's model reads (a child of the answer element), as received.
QByteArray protNFeDe(const QByteArray& resposta) {
    const auto prot = XmlRawSlice::firstChildOfRoot(QString::fromUtf8(resposta), QStringLiteral("protNFe"));
    // An answer without a protNFe gives an empty array. comoRetEnviNFe then keeps the header
    // alone, and gerarNfeProc takes the document as one without authorisation.
    return prot ? prot->toUtf8() : QByteArray();
}

// A refresh or a transmission that failed for want of an answer: what the operator reads.
QString mensagemDeFalha(const std::exception& e) {
    // Only the four network failures listed here are told to the operator as a timeout. Other
    // network failures and exceptions of other types get the general text about unstable
    // communication.
    if (const auto* rede = dynamic_cast<const HttpNetworkException*>(&e)) {
        switch (rede->failure()) {
        case HttpNetworkFailure::ServerUnreachable:
        case HttpNetworkFailure::ConnectionLost:
        case HttpNetworkFailure::HostNotFound:
        case HttpNetworkFailure::NetworkUnreachable: return kTempoExcedido;
        default: break;
        }
    }
    return kComunicacaoInstavel;
}

// Contingency serves a SEFAZ the counter could not reach, that timed out or whose server failed
// (5xx). A refusal of the request (4xx, 403 included), any other status or an answer that cannot
// be read would meet the same fault when the contingency document is sent later.
bool sefazInalcancavel(const std::exception& e) {
    if (dynamic_cast<const HttpNetworkException*>(&e) || dynamic_cast<const PkgNotaFiscalConnectionException*>(&e))
        return true;
    // An HTTP status counts only when falhaDoServidor confirms it. For an exception of another
    // type the cast gives null, and the answer is false.
    const auto* status = dynamic_cast<const SefazHttpStatusException*>(&e);
    return status && status->falhaDoServidor();
}

}  // namespace

NotaFiscalService::NotaFiscalService(std::shared_ptr<NotaFiscalRepositoryLocal> repository,
                                     std::shared_ptr<INfeConfigRepositoryLocal> nfeConfigRepository,
                                     std::shared_ptr<INFeWebServiceConfigurationService> webServiceService,
                                     std::shared_ptr<DadosEmpresaService> dadosEmpresaService,
                                     std::shared_ptr<NotaFiscalInutilizacaoService> inutilizacaoService,
                                     std::shared_ptr<INcmConfigRepositoryLocal> ncmConfigRepository, Opcoes opcoes)
    : repository_(std::move(repository)),
      nfeConfigRepository_(std::move(nfeConfigRepository)),
      webServiceService_(std::move(webServiceService)),
      dadosEmpresaService_(std::move(dadosEmpresaService)),
      inutilizacaoService_(std::move(inutilizacaoService)),
      ncmConfigRepository_(std::move(ncmConfigRepository)),
      opcoes_(std::move(opcoes)) {
    // Hooks left empty get their real behaviour here, so the other methods call online and
    // esperarConsultaLote without testing them; calling an empty std::function would throw.
    // fonteTributos gets no default and is tested where gerarArquivosDanfe uses it.
    if (!opcoes_.online) opcoes_.online = ContextoSefaz::verificacaoPadrao();
    if (!opcoes_.esperarConsultaLote)
        opcoes_.esperarConsultaLote = [] { std::this_thread::sleep_for(std::chrono::milliseconds(kEsperaConsultaLoteMs)); };
}

ContextoSefaz NotaFiscalService::contexto(EnumModelo modelo) const {
    // The context is loaded again for each exchange; the service itself keeps no settings,
    // endpoint or certificate between calls.
    return ContextoSefaz::carregar(*nfeConfigRepository_, *webServiceService_, modelo);
}

// ---- emission ------------------------------------------------------------------------------

void NotaFiscalService::validarEmissao(const NotaFiscalDto& nota) const {
    // Reports by exception only, and a normal return means the document may be issued. emitir
    // calls this for offline documents, and transmitir calls it once the situation has been
    // refreshed.
    const NfeConfigDto config = ContextoSefaz::configuracao(*nfeConfigRepository_);
    // The expiry is compared only when the settings hold a certificate with a valid date; without
    // one this test raises nothing.
    if (config.certificadoDigital && config.certificadoDigital->vencimento.isValid() &&
        config.certificadoDigital->vencimento < BaseDtoTime::now())
        throw ExpiredCertificateException(QStringLiteral("Certificado digital está vencido."));
    // Only a document that was not sent, or whose outcome is unknown, may go out. One that is
    // authorised, cancelled, denied or still in a batch falls through to the exception below,
    // which prevents a second transmission.
    if (nota.situacao == EnumSituacaoNotaFiscal::naoEnviada || nota.situacao == EnumSituacaoNotaFiscal::indefinida) {
        // Being offline is an error only for a document that must reach SEFAZ now. A contingency
        // document is merely stored, so the connection is not even tested for it.
        if (!nota.offline && !opcoes_.online()) throw ConnectionException();
        return;
    }
    // situacao is optional. An unset one is refused here too, with an empty name in the message.
    throw AppException(QStringLiteral("Nota fiscal na situação \"%1\" não pode ser emitida.")
                           .arg(nota.situacao ? EnumSituacaoNotaFiscalHelper::descricao(*nota.situacao) : QString()));
}

void NotaFiscalService::validarXmlNcmCest(const NotaFiscalDto& nota) const {
    const std::optional<EnviNFe> envi = nota.autorizacao.getEnviNFe();
    // The check reads the XML that will be sent, not the other fields of the DTO. Where no infNFe
    // can be read from it there are no items to judge, and the method returns without complaint.
    if (!envi || envi->nfe.isEmpty() || !envi->nfe.first().infNFe) return;
    const InfNFe& inf = *envi->nfe.first().infNFe;
    QStringList semNcm;
    QStringList semCest;
    for (const Det& det : inf.det) {
        const QString xProd = det.prod ? det.prod->xProd : QString();
        // An item without product data counts as lacking its NCM and is listed with an empty name.
        // An issuer whose CRT is 4 is not asked for the NCM at all.
        if ((!det.prod || det.prod->NCM.isEmpty()) && inf.emitente.CRT != QLatin1String("4")) semNcm << xProd;
        // The CEST is demanded only of items whose ICMS code is 500. An item with code 102 and no
        // CEST passes, while one with code 500 and no CEST is listed. Each optional level is
        // tested first, so an item without tax data simply counts as not 500.
        const bool cst500 = det.imposto && det.imposto->ICMS && det.imposto->ICMS->item &&
                            det.imposto->ICMS->item->CsosnCst() == QLatin1String("500");
        if ((!det.prod || det.prod->CEST.isEmpty()) && cst500) semCest << xProd;
    }
    // Both lists are completed over all the items before this call, so it sees every item at fault
    // and not just the first.
    lancarSeFaltaNcmOuCest(semNcm, semCest);
}

// True as soon as one item carries an NCM for which the local configuration has no entry. Items
// without an NCM are skipped, since there is nothing to look up; validarXmlNcmCest is the check
// that deals with them.
bool NotaFiscalService::precisaGerarXmlPorNcm(const EnviNFe& enviNFe) const {
    if (enviNFe.nfe.isEmpty() || !enviNFe.nfe.first().infNFe) return false;
    for (const Det& det : enviNFe.nfe.first().infNFe->det) {
        if (!det.prod || det.prod->NCM.isEmpty()) continue;
        if (!ncmConfigRepository_->getByNcm(det.prod->NCM, QString())) return true;
    }
    return false;
}

NotaFiscalDto NotaFiscalService::emitir(NotaFiscalDto& nota) {
    NotaFiscalDto resultado;
    if (nota.offline) {
        // Validation is called here only for the offline path. transmitir does its own, because it
        // must first refresh a document whose situation is unknown.
        validarEmissao(nota);
        console(QStringLiteral("EMITIDA OFFLINE ") + nota.label());
        resultado = saveOrUpdateNotaFiscal(nota);
    } else {
        resultado = transmitir(nota);
        // Status 103 means the batch was received but not judged, so its result is fetched at
        // once. If SEFAZ is still working on it, consultarLoteNFe throws; transmitir has already
        // stored the document as loteEmProcessamento, so a later refresh can pick it up.
        if (resultado.situacao == EnumSituacaoNotaFiscal::loteEmProcessamento) resultado = consultarLoteNFe(resultado);
    }
    // The maker counts every document issued and stored; one that failed raised above.
    ColetaDadosUtil::nfc(EnumModeloHelper::descricao(resultado.modelo), resultado.valorTotal, resultado.ambienteProducao,
                         resultado.offline);
    return resultado;
}

// The document sent is not always the one passed in: a stored pending document with the same
// reference takes its place, and entrada then stays unchanged. Callers should go on with the
// returned copy and not with their argument.
NotaFiscalDto NotaFiscalService::transmitir(NotaFiscalDto& entrada) {
    NotaFiscalDto* alvo = &entrada;
    std::optional<NotaFiscalDto> pendente;
    if (!entrada.idNotaFiscalReferenciada.isEmpty()) {
        // Emitting again for the same reference resumes the attempt that is still open. Sending a
        // new document instead could leave two authorised documents for one reference.
        pendente = repository_->getByIdNotaFiscalReferenciada(
            entrada.idNotaFiscalReferenciada,
            {EnumSituacaoNotaFiscal::indefinida, EnumSituacaoNotaFiscal::loteEmProcessamento});
        if (pendente) alvo = &*pendente;
    }
    NotaFiscalDto& nota = *alvo;
    nota.idDispositivo = BaseCentralizadaState::idDispositivo();
    console(QStringLiteral("Transmitindo ") + nota.label() + nota.sufixoChave());

    // The earlier attempt may have succeeded without its answer arriving, so SEFAZ is asked before
    // anything is sent again. An authorisation found this way ends the call without a
    // transmission.
    if (nota.situacao == EnumSituacaoNotaFiscal::indefinida || nota.situacao == EnumSituacaoNotaFiscal::loteEmProcessamento) {
        NotaFiscalDto atualizada = atualizarSituacaoBySefaz(nota);
        if (atualizada.situacao == EnumSituacaoNotaFiscal::autorizada) {
            console(QStringLiteral("JÁ ESTAVA AUTORIZADA ") + nota.label() + nota.sufixoChave());
            return atualizada;
        }
        // The refreshed situation decides what follows. naoEnviada and indefinida pass
        // validarEmissao and are sent, while a cancelled, denied or batch-pending document is
        // refused there.
        nota = atualizada;
    }
    // These checks stand outside the try block below. A refusal by them reaches the caller as it
    // is and does not mark the document indefinida.
    validarXmlNcmCest(nota);
    validarEmissao(nota);
    const ContextoSefaz ctx = contexto(nota.modelo);
    // Settings that name no SEFAZ address send nothing: not a failure of communication, which
    // contingency would serve, but one the operator mends in the settings.
    if (!ctx.webService) throw AppException(QStringLiteral("Endereço da SEFAZ não encontrado para o estado da empresa."));

    try {
        const NFeWebService webService(ctx.certificado, ctx.webService);
        const RespostaSefaz resposta = webService.transmitir(nota.autorizacao.xmlEnviado);
        const RetEnviNFe retorno = lerRetorno(resposta.xml);
        // This must come before verificaCStat, which reads the answer from this field and takes no
        // other input for it.
        nota.autorizacao.xmlRetornado = resposta.xml;
        // The receipt is taken before the status is judged, because the general handler below
        // chooses the situation by it. It is also what later sends a refresh to the batch query
        // instead of the query by key.
        if (retorno.infRec && !retorno.infRec->nRec.isEmpty()) nota.nRec = retorno.infRec->nRec;
        verificaCStat(nota);
    } catch (const ExcRejeicao& rejeicao) {
        // verificaCStat sets denegada and the protocol before it throws. The denied document is
        // stored here, and the rejection still goes on to the caller.
        if (nota.situacao == EnumSituacaoNotaFiscal::denegada) {
            saveOrUpdateNotaFiscal(nota);
            throw;
        }
        // 204 reports a duplicate, which also comes when an earlier transmission succeeded
        // unnoticed. If the refresh finds the document authorised, the rejection is dropped and
        // the call succeeds; otherwise the rejection stands.
        if (rejeicao.codigo() == QLatin1String("204")) {
            NotaFiscalDto atualizada = atualizarSituacaoBySefaz(nota);
            if (atualizada.situacao == EnumSituacaoNotaFiscal::autorizada) return atualizada;
        }
        // A rejection that reaches this point is not saved by this handler, so a document that was
        // never stored does not enter the database because of it.
        throw;
    } catch (const std::exception& e) {
        // It is unknown whether SEFAZ took the document, so it is stored before the exception
        // leaves. With a receipt it can be asked for by its batch, and without one by its key.
        nota.situacao = nota.nRec.isEmpty() ? EnumSituacaoNotaFiscal::indefinida : EnumSituacaoNotaFiscal::loteEmProcessamento;
        saveOrUpdateNotaFiscal(nota);
        Logger::saveLogFile(e, QString(), true);
        // SEFAZ did not answer the document: a failure of communication, which contingency serves
        // only when SEFAZ itself was out of reach.
        if (sefazInalcancavel(e)) throw ConnectionException(mensagemDeFalha(e));
        throw AppException(kComunicacaoInstavel);
    }
    // Reached only with autorizada or loteEmProcessamento, the two situations with which
    // verificaCStat returns normally.
    return saveOrUpdateNotaFiscal(nota);
}

// Judges the answer held in xmlRetornado. It returns normally only for a received batch or an
// authorisation, and any other status leaves as an exception. It changes nota but stores nothing,
// so saving is left to the caller, also when it throws.
NotaFiscalDto NotaFiscalService::verificaCStat(NotaFiscalDto& nota) {
    const RetEnviNFe retorno = lerRetorno(nota.autorizacao.xmlRetornado);
    const QByteArray enviado = nota.autorizacao.xmlEnviado;
    const bool comProtocolo = retorno.protNFe.has_value();
    const InfProt* prot = comProtocolo ? &retorno.protNFe->infProt : nullptr;
    // The protocol's reason speaks of the document and the header's of the batch, so the header's
    // text is used only when the protocol brings none.
    const QString motivo = trataMotivo(prot && !prot->xMotivo.isNull() ? prot->xMotivo : retorno.xMotivo);
    // Tested on the header before any protocol is considered: a batch that was only received has
    // no verdict on the document yet.
    if (retorno.cStat == QLatin1String("103")) {
        nota.situacao = EnumSituacaoNotaFiscal::loteEmProcessamento;
        return nota;
    }
    // The protocol's status wins over the header's. Header 104 with protocol 100 gives 100, an
    // authorisation; header 104 with protocol 204 gives 204, a rejection; header 656 without a
    // protocol gives 656.
    const QString status = prot && !prot->cStat.isEmpty() ? prot->cStat : retorno.cStat;
    // A denial also brings a protocol, so these fields are filled for it as well. They have to be
    // set here, before the exception at the end, because the callers store the denied document
    // from their handlers.
    if (autorizadoOuForaDePrazo(status) || denegacao(status)) {
        nota.autorizacao.protocolo = prot ? inteiroDeTexto(prot->nProt) : std::optional<qint64>(0);
        nota.cMsg = prot && !prot->cMsg.isNull() ? prot->cMsg : QStringLiteral("");
        nota.xMsg = prot && !prot->xMsg.isNull() ? prot->xMsg : QStringLiteral("");
    }
    if (autorizadoOuForaDePrazo(status)) {
        nota.situacao = EnumSituacaoNotaFiscal::autorizada;
        console(QStringLiteral("AUTORIZADA ") + nota.label() + nota.sufixoChave());
        return nota;
    }
    // 105 and 106 speak of the batch and not of the document, hence their own exceptions.
    // consultarLoteNFe leaves the document waiting on the first and looks for it by its key on the
    // second.
    if (status == QLatin1String("105")) throw ExcLoteEmProcessamento();
    if (status == QLatin1String("106")) throw ExcLoteNaoLocalizado();
    // 656 refuses the use of the service and does not judge the document. With its own exception,
    // consultarLoteNFe can keep the document where a plain rejection would discard it.
    if (status == QLatin1String("656"))
        throw ExcRejeicaoConsumoIndevido(QStringLiteral("Consumo Indevido - ") + status + QStringLiteral(" - ") + motivo, enviado);
    // A denied document keeps its number and its protocol: it is stored as such.
    if (denegacao(status)) nota.situacao = EnumSituacaoNotaFiscal::denegada;
    throw ExcRejeicao(QStringLiteral("Rejeição ") + status + QStringLiteral(": ") + motivo, enviado, status);
}

void NotaFiscalService::alertarSeAutorizadaProducao(const NotaFiscalDto& nota) const {
    // The callers run this after the document is stored. Failures end in the log, so an alert that
    // cannot be built or sent never makes a stored authorisation look like an error.
    try {
        // Most installations watch no company: they read nothing for it.
        if (qEnvironmentVariable(DadosEmpresaDto::kCnpjConfirmacaoProducaoSetting).trimmed().isEmpty()) return;
        // Past this test situacao holds a value, which the dereference in the report below relies
        // on.
        if (nota.situacao != EnumSituacaoNotaFiscal::autorizada) return;
        const std::optional<DadosEmpresaDto> empresa = dadosEmpresaService_->get();
        if (!empresa) return;
        const NfeConfigDto config = ContextoSefaz::configuracao(*nfeConfigRepository_);
        // Both conditions are needed: NFC-e enabled and the homologation environment. An unset
        // nfcHabilitada counts as disabled.
        const bool modoHomologacao = config.nfcHabilitada.value_or(false) && config.ambiente == EnumAmbiente::homologacao;
        if (!empresa->deveMostrarDialogProducao(modoHomologacao)) return;
        const QString modelo = EnumModeloHelper::descricao(nota.modelo);
        // ordered_json keeps the fields in the order written here. A document without an issue
        // time carries a JSON null in dataEmissao.
        const nlohmann::ordered_json documento{
            {"razaoSocial", empresa->razaoSocial.toStdString()},
            {"nomeEmpresa", empresa->nome.toStdString()},
            {"cpf/cnpj", empresa->cpfCnpj.toStdString()},
            {"emailEmpresa", empresa->email.toStdString()},
            {"modelo", modelo.toStdString()},
            {"serie", nota.serie},
            {"numero", nota.numero},
            {"chaveAcesso", nota.chaveAcesso.toStdString()},
            {"valorTotal", nota.valorTotal},
            {"ambiente", nota.ambienteProducao ? "produção" : "homologação"},
            {"dataEmissao", nota.dataHoraEmissao.isNull() ? nlohmann::ordered_json()
                                                          : nlohmann::ordered_json(BaseDtoTime::toIso(nota.dataHoraEmissao).toStdString())},
            {"situação", EnumSituacaoNotaFiscalHelper::descricao(*nota.situacao).toStdString()},
        };
        ColetaErrosUtil::notaFiscalAutorizadaProducao(QStringLiteral("Nota fiscal %1 %2/%3 autorizada em ambiente de produção")
                                                          .arg(modelo)
                                                          .arg(nota.serie)
                                                          .arg(nota.numero),
                                                      documento);
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
}

// Settles a document that SEFAZ holds in a batch. It ends stored with its new situation, discarded
// after a rejection, or kept for a later query, and in the failing cases the exception still
// reaches the caller.
NotaFiscalDto NotaFiscalService::consultarLoteNFe(NotaFiscalDto& nota) {
    const ContextoSefaz ctx = contexto(nota.modelo);
    if (!ctx.webService) throw AppException(QStringLiteral("Endereço da SEFAZ não encontrado para o estado da empresa."));
    // Where the authoriser offers no batch-result service the document is asked for by its key.
    if (ctx.webService->enderecoNfeRetAutorizacao().value_or(QString()).isEmpty()) return atualizarPorChave(nota);
    // The flag is set inside the try block but acted on after it. The query by key thus runs
    // outside these handlers, one of which would discard the document on a rejection.
    bool semStatus = false;
    try {
        const RetEnviNFe recebido = lerRetorno(nota.autorizacao.xmlRetornado);
        // The receipt comes from the last stored answer when that holds an infRec, and otherwise
        // from the number transmitir kept in nota. The environment sent with the query is the one
        // named by the same answer.
        const QString nRec = recebido.infRec ? recebido.infRec->nRec : nota.nRec;
        const ConsReciNFe consulta(QStringLiteral("4.00"), recebido.tpAmb, nRec);
        // The pause gives SEFAZ time to finish the batch. A query made too early is answered with
        // 105 and ends in ExcLoteEmProcessamento.
        opcoes_.esperarConsultaLote();
        const NFeWebService webService(ctx.certificado, ctx.webService);
        const RespostaSefaz resposta = webService.consultarRetorno(consulta.build().toXml());
        RetEnviNFe retorno;
        retorno.parse(resposta.elemento);
        // Both places have to be empty, since verificaCStat can judge by either one. An answer
        // with only a header status, such as 105, still goes to it.
        semStatus = retorno.cStat.isEmpty() && (!retorno.protNFe || retorno.protNFe->infProt.cStat.isEmpty());
        if (!semStatus) {
            // The answer to a batch query is another element than the answer to a transmission. It
            // is rewritten in the retEnviNFe form because verificaCStat, and later the DANFE code,
            // parse this field as a RetEnviNFe.
            nota.autorizacao.xmlRetornado = comoRetEnviNFe(retorno, protNFeDe(resposta.xml));
            verificaCStat(nota);
        }
    } catch (const ExcLoteEmProcessamento&) {
        // Nothing is saved here, so the stored row stays as it was and the batch can be queried
        // again.
        throw;
    } catch (const ExcLoteNaoLocalizado&) {
        // SEFAZ may have processed the document under another batch: ask for it by its key and
        // give the number back only when SEFAZ does not know it.
        std::optional<Consulta> porChave;
        try {
            porChave = consultar(nota);
        } catch (const std::exception&) {
            // The query by key gave no verdict, so the document is kept. A new
            // ExcLoteNaoLocalizado is thrown because a bare throw inside this inner handler would
            // pass on the query's exception instead.
            saveOrUpdateNotaFiscal(nota);
            throw ExcLoteNaoLocalizado();
        }
        if (porChave->situacao == EnumSituacaoNotaFiscal::naoEnviada) {
            // SEFAZ knows neither the batch nor the key, so the number can be given back. The
            // inner handler is over by now, and the bare throw that follows passes on the
            // ExcLoteNaoLocalizado again.
            descartarLote(nota);
            throw;
        }
        // SEFAZ does know the document, so the exception about the batch ends here and the
        // situation found is saved at the end of the method.
        aplicarConsulta(nota, *porChave);
    } catch (const ExcRejeicaoConsumoIndevido&) {
        saveOrUpdateNotaFiscal(nota);
        throw;
    } catch (const ExcRejeicao&) {
        if (nota.situacao == EnumSituacaoNotaFiscal::denegada) {
            saveOrUpdateNotaFiscal(nota);
        } else {
            // A plain rejection leaves the document without any use of its number, so the row is
            // removed and the counter goes back by one.
            descartarLote(nota);
        }
        throw;
    } catch (const std::exception&) {
        // The receipt chooses the situation by the same rule as in transmitir, but here the
        // exception goes on unchanged and is not turned into a ConnectionException.
        nota.situacao = nota.nRec.isEmpty() ? EnumSituacaoNotaFiscal::indefinida : EnumSituacaoNotaFiscal::loteEmProcessamento;
        saveOrUpdateNotaFiscal(nota);
        throw;
    }
    // An answer that names no status at all cannot discard the document: it is asked for by its
    // key, and a refusal of that query leaves the document stored as it was.
    if (semStatus) return atualizarPorChave(nota);
    return saveOrUpdateNotaFiscal(nota);
}

// The row is deleted before the counter moves, because the guards on the counter look at stored
// documents. Rejecting number 120 deletes its row and sets the counter to 119. If the counter
// cannot be set back, that is only logged, so the caller can still report the rejection.
void NotaFiscalService::descartarLote(NotaFiscalDto& nota) {
    repository_->deleteRecord(nota);
    try {
        gravarUltimoNumero(nota.modelo, nota.numero - 1, nullptr);
    } catch (const std::exception& e) {
        // The guards keep a number that a stored document of the series passed: it stays used.
        Logger::saveLogFile(QStringLiteral("O último número de %1 não voltou para %2: %3")
                                .arg(EnumModeloHelper::descricao(nota.modelo))
                                .arg(nota.numero - 1)
                                .arg(AppException::logTextOf(e)));
    }
}

void NotaFiscalService::gravarUltimoNumero(EnumModelo modelo, qint64 numero, DatabaseExecutor* txn) const {
    // Each model has its own counter, and a model other than NFC-e uses the NF-e column. The name
    // is one of two literals, so it can be placed in the SQL text, where a column cannot be bound;
    // the number is bound.
    const QString coluna = modelo == EnumModelo::NFCe ? QStringLiteral("ultimo_numero_nfce") : QStringLiteral("ultimo_numero_nfe");
    const QString sql = QStringLiteral("UPDATE config_nfe SET %1 = ? WHERE data_hora_deletado IS NULL").arg(coluna);
    // Given a transaction, the update joins it and stands or falls with the caller's other writes.
    // With null it runs on its own, as descartarLote needs after its delete.
    if (txn) {
        txn->execute(sql, {numero});
    } else {
        SQFLiteHelper().getDb()->execute(sql, {numero});
    }
}

NotaFiscalDto NotaFiscalService::saveOrUpdateNotaFiscal(NotaFiscalDto& nota) {
    // Called only for its exception: without settings no document is stored, and the value
    // returned is not used.
    ContextoSefaz::configuracao(*nfeConfigRepository_);
    const bool autorizada = nota.situacao == EnumSituacaoNotaFiscal::autorizada;
    // A creation time marks a document that already has a row, which is updated in this branch.
    // Only a first save, further down, touches the last-number counter.
    if (nota.base && !nota.base->dataHoraCriado.isNull()) {
        // Whether this save is the one that authorises the document is judged on the stored row,
        // read in the write transaction that stores it, not on this copy: of two screens holding
        // old copies of one pending document, only the first to store its authorisation alerts.
        // A row that holds an authorisation protocol was authorised before: a cancellation whose
        // exchange failed left it `indefinida`, and finding it still authorised is no new
        // authorisation.
        bool autorizadaAgora = false;
        SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
            // No row comes back when the stored document is neither authorised nor has a protocol,
            // and this save is then the one that authorises it. A row left indefinida with a null
            // protocol leads to an alert, while one left indefinida with a protocol does not.
            if (autorizada && !nota.base->isDeleted())
                autorizadaAgora = txn.rawQuery(QStringLiteral("SELECT 1 FROM nota_fiscal WHERE id_nota_fiscal = ? AND "
                                                              "(situacao IS ? OR protocolo_autorizacao IS NOT NULL)"),
                                               {nota.base->id, EnumSituacaoNotaFiscalHelper::value(EnumSituacaoNotaFiscal::autorizada)})
                                      .isEmpty();
            // The update has to come after the query. In the opposite order the query would find
            // the situation just written, and no authorisation would look new.
            repository_->updateInTransaction(nota, txn, false);
        });
        // The alert waits until the transaction is over, so the write lock is not held while it is
        // prepared, and a save that failed raises none.
        if (autorizadaAgora) alertarSeAutorizadaProducao(nota);
        return nota;
    }
    if (!nota.base) nota.base = BaseDtoFields{};
    // Marks a first save that is unsettled or made offline. tratarNotaFiscalIndefinida later looks
    // for this mark to cancel or void the document, and leaves out the offline ones.
    if (nota.situacao == EnumSituacaoNotaFiscal::indefinida || nota.offline) nota.pendente = true;
    // The number and the document are written together, and a number the guards refuse never
    // costs the document: SEFAZ may already have authorised it.
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        // The exception is caught inside the lambda so that it does not leave the transaction, and
        // the document below is still saved.
        try {
            gravarUltimoNumero(nota.modelo, nota.numero, &txn);
        } catch (const std::exception& e) {
            Logger::saveLogFile(QStringLiteral("O último número de %1 não foi gravado como %2: %3")
                                    .arg(EnumModeloHelper::descricao(nota.modelo))
                                    .arg(nota.numero)
                                    .arg(AppException::logTextOf(e)));
        }
        // The new id is written back into the caller's object, where later updates of the same
        // document find it.
        nota.base->id = repository_->saveInTransaction(nota, txn, false);
    });
    // A document stored for the first time has no earlier row to compare with, so an authorised
    // one counts as newly authorised.
    if (autorizada) alertarSeAutorizadaProducao(nota);
    return nota;
}

// ---- follow-up -----------------------------------------------------------------------------

NotaFiscalService::Consulta NotaFiscalService::consultar(const NotaFiscalDto& nota) const {
    // Asks by access key and changes neither nota nor the database. The findings come back as a
    // Consulta, so a caller can look at the situation before aplicarConsulta writes anything into
    // the document.
    if (!opcoes_.online()) throw ConnectionException();
    const ContextoSefaz ctx = contexto(nota.modelo);
    if (!ctx.webService) throw AppException(QStringLiteral("A SEFAZ não respondeu à consulta da nota fiscal."));
    const ConsSitNFe consulta(QStringLiteral("4.00"), QString::number(EnumAmbienteHelper::value(ctx.config.ambiente)),
                              QStringLiteral("CONSULTAR"), nota.chaveAcesso);
    const NFeWebService webService(ctx.certificado, ctx.webService);
    const RespostaSefaz resposta = webService.consultar(consulta.build().toXml());
    // naoEnviada is only a starting value: each branch below either sets the situation or throws.
    // The protNFe is kept as received beside the parsed answer, because aplicarConsulta stores the
    // raw text.
    Consulta resultado{EnumSituacaoNotaFiscal::naoEnviada, {}, protNFeDe(resposta.xml)};
    resultado.retorno.parse(resposta.elemento);
    const QString& status = resultado.retorno.cStat;
    console(status + QStringLiteral(" - ") + resultado.retorno.xMotivo);
    if (autorizadoOuForaDePrazo(status)) {
        resultado.situacao = EnumSituacaoNotaFiscal::autorizada;
    } else if (status == QLatin1String("101")) {
        resultado.situacao = EnumSituacaoNotaFiscal::cancelada;
    } else if (status == QLatin1String("217") || status == QLatin1String("613")) {
        // Both statuses are taken to mean that SEFAZ does not hold this document. The callers
        // build on that: transmitir may send it again, consultarLoteNFe discards it, and
        // tratarNotaFiscalIndefinida voids its number.
        resultado.situacao = EnumSituacaoNotaFiscal::naoEnviada;
    } else if (denegacao(status)) {
        resultado.situacao = EnumSituacaoNotaFiscal::denegada;
    } else if (status == QLatin1String("656")) {
        throw ExcRejeicaoConsumoIndevido(QStringLiteral("Consumo Indevido - ") + status + QStringLiteral(" - ") +
                                         resultado.retorno.xMotivo);
    } else {
        // Any other status says nothing certain about the document, so no situation is derived
        // from it. The XML passed to the exception is empty, because a query sends no document.
        throw ExcRejeicao(QStringLiteral("Retorno Consulta ") + EnumModeloHelper::descricao(nota.modelo) +
                              QStringLiteral(" - ") + status + QStringLiteral(" - ") + resultado.retorno.xMotivo,
                          QByteArray(), status);
    }
    return resultado;
}

NotaFiscalDto NotaFiscalService::atualizarSituacaoBySefaz(NotaFiscalDto& nota) {
    // Tested before either query starts. Inside atualizarPorChave the same exception would be
    // caught, and the document would be stored as indefinida merely because this machine is
    // offline.
    if (!opcoes_.online()) throw ConnectionException();
    // With a receipt the batch is asked, and otherwise the key. The chosen method also does the
    // saving, so the result needs no further save.
    if (!nota.nRec.isEmpty()) return consultarLoteNFe(nota);
    return atualizarPorChave(nota);
}

// Writes the findings of a query into nota without saving them, which is left to the callers.
void NotaFiscalService::aplicarConsulta(NotaFiscalDto& nota, const Consulta& consulta) const {
    const RetConsSitNFe& r = consulta.retorno;
    // Both outcomes bring a protocol. The header is copied field by field into a RetEnviNFe, so
    // that xmlRetornado looks like the answer to a transmission and gerarNfeProc can later take
    // the protNFe out of it.
    if (consulta.situacao == EnumSituacaoNotaFiscal::autorizada || consulta.situacao == EnumSituacaoNotaFiscal::denegada) {
        RetEnviNFe retorno;
        retorno.versao = r.versao;
        retorno.tpAmb = r.tpAmb;
        retorno.verAplic = r.verAplic;
        retorno.cStat = r.cStat;
        retorno.xMotivo = r.xMotivo;
        retorno.cUF = r.cUF;
        retorno.dhRecbto = r.dhRecbto;
        nota.autorizacao.xmlRetornado = comoRetEnviNFe(retorno, consulta.protNFe);
        nota.autorizacao.protocolo = r.protNFe ? inteiroDeTexto(r.protNFe->infProt.nProt) : std::optional<qint64>(0);
        nota.cMsg = r.protNFe && !r.protNFe->infProt.cMsg.isNull() ? r.protNFe->infProt.cMsg : QStringLiteral("");
        nota.xMsg = r.protNFe && !r.protNFe->infProt.xMsg.isNull() ? r.protNFe->infProt.xMsg : QStringLiteral("");
    } else if (consulta.situacao == EnumSituacaoNotaFiscal::cancelada) {
        // 0 stands until an event with its own number is found, so a cancelled document has a
        // cancellation protocol even if SEFAZ lists no such event.
        nota.cancelamento.protocolo = 0;
        for (const ProcEventoNFe& proc : r.procEventoNFe) {
            const auto& inf = proc.retEvento.infEvento;
            // Only the plain cancellation (110111) and the cancellation by substitution (110112)
            // count. Other events of the document are passed over, and the first match ends the
            // search.
            if (inf && (inf->tpEvento == QLatin1String("110111") || inf->tpEvento == QLatin1String("110112"))) {
                nota.cancelamento.protocolo = inteiroDeTexto(inf->nProt);
                break;
            }
        }
    }
    // For naoEnviada this is the only change, and the answer and protocol already held stay as
    // they are.
    nota.situacao = consulta.situacao;
}

NotaFiscalDto NotaFiscalService::atualizarPorChave(NotaFiscalDto& nota) {
    try {
        const Consulta consulta = consultar(nota);
        // When nothing has changed nothing is written, and the answer and protocol stored earlier
        // stay untouched.
        if (nota.situacao == consulta.situacao) return nota;
        aplicarConsulta(nota, consulta);
    } catch (const ExcRejeicao&) {
        // A rejected query does not judge the document, so it leaves without changing or saving
        // nota.
        throw;
    } catch (const std::exception& e) {
        console(QStringLiteral("Situação de ") + nota.label() + QStringLiteral(" indefinida: ") + AppException::logTextOf(e));
        // Other failures are not thrown. The document is saved as indefinida and returned, so
        // callers have to look at situacao to learn that the query failed.
        nota.situacao = EnumSituacaoNotaFiscal::indefinida;
    }
    return saveOrUpdateNotaFiscal(nota);
}

// Cancels at SEFAZ by a signed event. Where a stored substitute is linked, that one must be
// authorised first, and it is refreshed or even transmitted here to get there.
NotaFiscalDto NotaFiscalService::cancelar(NotaFiscalDto& nota) {
    std::optional<NotaFiscalDto> substituta;
    if (!nota.idNotaFiscalSubstituta.isEmpty()) substituta = repository_->getById(nota.idNotaFiscalSubstituta);
    if (substituta) {
        // The order of these two steps matters: the refresh can turn indefinida into naoEnviada,
        // and the next step then transmits the substitute.
        if (substituta->situacao == EnumSituacaoNotaFiscal::indefinida) *substituta = atualizarSituacaoBySefaz(*substituta);
        if (substituta->situacao == EnumSituacaoNotaFiscal::naoEnviada) *substituta = transmitir(*substituta);
        if (substituta->situacao != EnumSituacaoNotaFiscal::autorizada) {
            throw AppException(QStringLiteral("Não é possível realizar o cancelamento por substituição enquanto a nota "
                                              "substituta não estiver autorizada."));
        }
    }
    console(QStringLiteral("Cancelando ") + (substituta ? QStringLiteral("por substituição") : QString()) + u' ' +
            nota.label() + nota.sufixoChave());
    if (!opcoes_.online()) throw ConnectionException();
    if (nota.situacao != EnumSituacaoNotaFiscal::autorizada) {
        // The local situation may lag behind SEFAZ, so it is refreshed before the request is
        // refused. A document found already cancelled ends the call without a new event.
        nota = atualizarSituacaoBySefaz(nota);
        if (nota.situacao == EnumSituacaoNotaFiscal::cancelada) return nota;
        if (nota.situacao != EnumSituacaoNotaFiscal::autorizada) {
            throw AppException(QStringLiteral("Nota fiscal na situação \"%1\" não pode ser cancelada.")
                                   .arg(nota.situacao ? EnumSituacaoNotaFiscalHelper::descricao(*nota.situacao) : QString()));
        }
    }
    const std::optional<DadosEmpresaDto> empresa = dadosEmpresaService_->get();
    if (!empresa) throw AppException(QStringLiteral("Os dados da empresa não foram cadastrados."));
    const ContextoSefaz ctx = contexto(nota.modelo);
    nota.idDispositivo = BaseCentralizadaState::idDispositivo();

    // Only an NFC-e is cancelled by substitution; an NF-e always with the plain event.
    const bool porSubstituicao = substituta && nota.modelo == EnumModelo::NFCe;
    const EnumTipoEvento tipo = porSubstituicao ? EnumTipoEvento::cancelamentoPorSubstituicao() : EnumTipoEvento::cancelamento();
    const std::optional<CidadeDto>& cidade = empresa->endereco.cidade;
    // A company without a city, or with a state abbreviation that is not found, leaves cOrgao
    // empty and raises nothing here.
    const std::optional<UF> uf = cidade ? UF::getBySigla(cidade->siglaEstado) : std::nullopt;
    const QString cOrgao = uf ? QString::number(uf->codigo()) : QString();

    // Built and signed before anything leaves: a failure here leaves the document as stored.
    DetEvento::Args det{.descEvento = tipo.descricao,
                        .nProt = nota.autorizacao.protocolo ? QString::number(*nota.autorizacao.protocolo) : QString(),
                        .xJust = ctx.config.motivoCancelamentoNfce};
    // These fields belong to the substitution event only. chNFeRef names the document that takes
    // the place of the cancelled one, and substituta is certain to hold a value because
    // porSubstituicao requires it.
    if (porSubstituicao) {
        det.tpAutor = QStringLiteral("1");
        det.verAplic = QStringLiteral("1.00");
        det.chNFeRef = substituta->chaveAcesso;
        det.cOrgaoAutor = cidade && cidade->codigoCidade ? QString::number(*cidade->codigoCidade) : QString();
    }
    // The id joins the prefix, the event code, the access key and the sequence with two digits.
    // Its final "01" has to agree with nSeqEvento, which is "1".
    const InfEvento infEvento({.CNPJ = empresa->cpfCnpj,
                               .cOrgao = cOrgao,
                               .chNFe = nota.chaveAcesso,
                               .detEvento = DetEvento(det),
                               .dhEvento = BaseDtoTime::now(),
                               .id = QStringLiteral("ID") + tipo.codigo + nota.chaveAcesso + QStringLiteral("01"),
                               .nSeqEvento = QStringLiteral("1"),
                               .tpAmb = QString::number(EnumAmbienteHelper::value(ctx.config.ambiente)),
                               .tpEvento = tipo.codigo});
    EnvEvento envEvento;
    envEvento.versao = QStringLiteral("1.00");
    // The document number padded with zeros to 15 digits: 123 gives 000000000000123.
    envEvento.idLote = QStringLiteral("%1").arg(nota.numero, 15, 10, QLatin1Char('0'));
    envEvento.evento = {Evento(QStringLiteral("1.00"), infEvento, SignatureHelper(QStringLiteral("infEvento"), ctx.certificado))};
    // Serialised once: the same bytes are handed to the service and, after acceptance, stored as
    // the event sent.
    const QByteArray enviado = envEvento.build().toXml();

    try {
        if (!ctx.webService) throw AppException(QStringLiteral("Endereço da SEFAZ não encontrado para o estado da empresa."));
        const NFeWebService webService(ctx.certificado, ctx.webService);
        const std::optional<RespostaSefaz> resposta = webService.evento(enviado);
        if (!resposta) throw AppException(QStringLiteral("A SEFAZ não respondeu ao cancelamento."));
        RetEnvEvento retorno;
        retorno.parse(resposta->elemento);
        // One event was sent, so only the first result is read. The pointer refers into retorno
        // and is null when the answer holds no event.
        const auto* inf = !retorno.retEvento.isEmpty() && retorno.retEvento.first().infEvento
                              ? &*retorno.retEvento.first().infEvento
                              : nullptr;
        // The event's own status goes before that of the batch: header 128 with event 135 gives
        // 135.
        const QString status = inf ? inf->cStat : retorno.cStat;
        const QString motivo = inf ? inf->xMotivo : retorno.xMotivo;
        // A batch accepted without its event says nothing of this document: SEFAZ is asked.
        if (!inf && (status == QLatin1String("135") || status == QLatin1String("136")))
            throw AppException(QStringLiteral("A SEFAZ não devolveu o evento do cancelamento."));
        // After this block inf cannot be null. Without an event, 135 and 136 were refused just
        // above and any other status throws here, which is what the use of inf->nProt below
        // depends on.
        if (status != QLatin1String("135") && status != QLatin1String("136")) {
            if (status == QLatin1String("656"))
                throw ExcRejeicaoConsumoIndevido(QStringLiteral("Consumo Indevido - ") + status + QStringLiteral(" - ") + motivo);
            throw ExcRejeicao(QStringLiteral("Erro ao cancelar nota fiscal.\n") + status + QStringLiteral(" - ") + motivo,
                              QByteArray(), status);
        }
        // nota takes on the cancellation only once SEFAZ has accepted it.
        // gerarProcEventoCancelamento later joins these two XMLs.
        nota.cancelamento.xmlEnviado = enviado;
        nota.cancelamento.xmlRetornado = resposta->xml;
        nota.cancelamento.protocolo = inteiroDeTexto(inf->nProt);
        nota.situacao = EnumSituacaoNotaFiscal::cancelada;
        console(QStringLiteral("CANCELADA ") + nota.label() + nota.sufixoChave());
    } catch (const ExcRejeicao&) {
        // SEFAZ refused the event, so nothing is saved and the document stays authorised.
        throw;
    } catch (const std::exception&) {
        // Held so that the first failure can be raised after the refresh. If the save or the
        // refresh throws, that exception leaves in its place.
        const std::exception_ptr falha = std::current_exception();
        // SEFAZ may have registered the event although its answer was lost. Saving indefinida
        // before the query keeps that doubt on record even if the query fails too.
        nota.situacao = EnumSituacaoNotaFiscal::indefinida;
        saveOrUpdateNotaFiscal(nota);
        // The refresh can find the cancellation done, so nota may end as cancelada although the
        // call still throws.
        nota = atualizarSituacaoBySefaz(nota);
        std::rethrow_exception(falha);
    }
    return saveOrUpdateNotaFiscal(nota);
}

// Refreshes the document and then clears away one that was first saved online with its outcome
// open. nullopt means that the record was deleted; otherwise the result is the document as it now
// stands.
std::optional<NotaFiscalDto> NotaFiscalService::tratarNotaFiscalIndefinida(NotaFiscalDto& nota) {
    NotaFiscalDto atualizada = atualizarSituacaoBySefaz(nota);
    if (!atualizada.offline && atualizada.pendente) {
        if (atualizada.situacao == EnumSituacaoNotaFiscal::autorizada) return cancelar(atualizada);
        if (atualizada.situacao == EnumSituacaoNotaFiscal::naoEnviada) {
            // The number is voided before the row is deleted. If voiding throws, the row is still
            // there and the step can be repeated.
            inutilizarNumero(atualizada);
            repository_->deleteRecord(atualizada);
            return std::nullopt;
        }
    }
    return atualizada;
}

void NotaFiscalService::inutilizarNumero(const NotaFiscalDto& nota) {
    console(QStringLiteral("Inutilizando ") + nota.label());
    std::optional<NotaFiscalDto> substituta;
    if (!nota.idNotaFiscalSubstituta.trimmed().isEmpty()) substituta = repository_->getById(nota.idNotaFiscalSubstituta);
    QString justificativa = QStringLiteral("Faixa inutilizada devido a erro ao transmitir a ") +
                            EnumModeloHelper::descricao(nota.modelo) + u'.';
    // Only for an NFC-e with a stored substitute does the justification name the document that
    // replaced it.
    if (nota.modelo == EnumModelo::NFCe && substituta) {
        justificativa += QStringLiteral(" Foi emitida a seguinte NFC-e em substituição: ") +
                         EnumModeloHelper::descricao(substituta->modelo) +
                         QStringLiteral(" Número/Série: %1/%2.").arg(substituta->numero).arg(substituta->serie);
    }
    NotaFiscalInutilizacaoDto inutilizacao;
    inutilizacao.base = BaseDtoFields{};
    // The range has a single number: document 57 gives 57 to 57.
    inutilizacao.numeracaoInicial = nota.numero;
    inutilizacao.numeracaoFinal = nota.numero;
    inutilizacao.modelo = nota.modelo;
    inutilizacao.serie = nota.serie;
    inutilizacao.justificativa = justificativa;
    inutilizacao.dataInutilizacao = BaseDtoTime::now();
    inutilizacao.idDispositivo = BaseCentralizadaState::idDispositivo();
    // The local record is written from what inutilizar returns. If that call throws, this method
    // stores nothing as voided.
    const NotaFiscalInutilizacaoDto inutilizada = inutilizacaoService_->inutilizar(inutilizacao);
    console(QStringLiteral("INUTILIZADA ") + nota.label());
    inutilizacaoService_->salvarInutilizada(inutilizada);
}

void NotaFiscalService::vincularNotaSubstituta(const QString& id, const QString& idSubstituta) const {
    repository_->vincularNotaSubstituta(id, idSubstituta);
}

int NotaFiscalService::limparXmls(const std::function<void(const QString&)>& progresso, EnumPeriodoLimpezaXml periodo) const {
    return repository_->limparXmls(progresso, periodo);
}

std::optional<NotaFiscalDto> NotaFiscalService::getById(const QString& id) const { return repository_->getById(id); }

std::optional<NotaFiscalDto> NotaFiscalService::getByIdNotaFiscalReferenciada(const QString& id) const {
    return repository_->getByIdNotaFiscalReferenciada(id);
}

qint64 NotaFiscalService::getUltimoNumeroBySerieModelo(qint64 serie, EnumModelo modelo) const {
    return repository_->getUltimoNumeroBySerieModelo(serie, modelo);
}

QByteArray NotaFiscalService::gerarNfeProc(const NotaFiscalDto& nota) {
    // The NFe is signed, so its text is cut out of what was sent. Writing it again from the model
    // could change the characters the signature covers.
    const auto nfe = XmlRawSlice::firstElement(QString::fromUtf8(nota.autorizacao.xmlEnviado), QStringLiteral("NFe"));
    const QByteArray prot = protNFeDe(nota.autorizacao.xmlRetornado);
    // Both halves are required: the document as sent and the protocol from the answer. An answer
    // cleaned away or without a protNFe ends here.
    if (!nfe || prot.isEmpty()) {
        throw AppException(kNotaSemProtocoloAutorizacao);
    }
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"") + NFeLayout::namespaceNFe().toUtf8() +
           "\" versao=\"4.00\">" + nfe->toUtf8() + prot + "</nfeProc>";
}

QByteArray NotaFiscalService::gerarProcEventoCancelamento(const NotaFiscalDto& nota) {
    // As with the nfeProc, event and result are cut out as raw text, which keeps the signed event
    // unchanged. Each must be a direct child of its root, and either one missing ends in the
    // exception below.
    const auto evento = XmlRawSlice::firstChildOfRoot(QString::fromUtf8(nota.cancelamento.xmlEnviado), QStringLiteral("evento"));
    const auto retEvento =
        XmlRawSlice::firstChildOfRoot(QString::fromUtf8(nota.cancelamento.xmlRetornado), QStringLiteral("retEvento"));
    if (!evento || !retEvento) throw AppException(QStringLiteral("O XML do cancelamento não está neste dispositivo."));
    return QByteArrayLiteral("<procEventoNFe xmlns=\"") + NFeLayout::namespaceNFe().toUtf8() + "\" versao=\"1.00\">" +
           evento->toUtf8() + retEvento->toUtf8() + "</procEventoNFe>";
}

ArquivosNotaFiscal NotaFiscalService::gerarArquivosDanfe(const QString& id, const QString& observacao,
                                                         std::optional<int> numeroAtendimento) const {
    ArquivosNotaFiscal arquivos;
    const std::optional<NotaFiscalDto> nota = repository_->getById(id);
    // An unknown id returns both paths empty and raises nothing, so callers have to test them.
    if (!nota) return arquivos;
    // A finished document can be kept without its XML: cleaned after its period, or left out
    // when this device joined the shop and declined the XMLs.
    if (nota->autorizacao.xmlEnviado.isEmpty())
        throw AppException(QStringLiteral("O XML desta nota fiscal não está neste dispositivo."));
    const std::optional<EnviNFe> enviado = nota->autorizacao.getEnviNFe();
    if (!enviado || enviado->nfe.isEmpty() || !enviado->nfe.first().infNFe)
        throw AppException(QStringLiteral("Não foi possível carregar o XML da nota fiscal."));

    Danfe danfe;
    danfe.nfe = enviado->nfe.first();
    // An NF-e printed without a departure time shows its issue time there; only the copy read
    // for the DANFE changes, never the stored document.
    Ide& ide = danfe.nfe.infNFe->ide;
    if (ide.mod == u"55" && ide.dhSaiEnt.isEmpty() && !ide.dhEmi.isEmpty()) ide.dhSaiEnt = ide.dhEmi;
    const QString numero = Mask::keepNumber(ide.nNF);
    const QString serie = Mask::keepNumber(ide.serie);
    const QString pasta = getCustomTemporaryDirectory();

    // A document without an answer, such as one stored offline, still gets its DANFE, but no XML
    // file is written and arquivos.xml stays empty.
    if (!nota->autorizacao.xmlRetornado.isEmpty()) {
        const RetEnviNFe retorno = lerRetorno(nota->autorizacao.xmlRetornado);
        // A rejection also comes as a protNFe, but without the protocol number an
        // authorisation gets: that document was never authorised and is not shared.
        if (!retorno.protNFe || retorno.protNFe->infProt.nProt.isEmpty())
            throw AppException(kNotaSemProtocoloAutorizacao);
        // Built before the file is opened, so a document without its protocol leaves no file
        // behind.
        const QByteArray nfeProc = gerarNfeProc(*nota);
        danfe.infProt = retorno.protNFe->infProt;
        // Only for a company in MS is SEFAZ's message handed on to the DANFE.
        const std::optional<DadosEmpresaDto> empresa = dadosEmpresaService_->get();
        if (empresa && empresa->endereco.cidade && empresa->endereco.cidade->siglaEstado == QLatin1String("MS"))
            danfe.mensagemSefaz = danfe.infProt->xMsg;
        const QString chave = SafeFileName::ofChaveAcesso(danfe.chaveAcesso(), QStringLiteral("NFe") + serie + u'-' + numero);
        arquivos.xml = pasta + SafeFileName::of(chave + QStringLiteral(".xml"));
        QSaveFile arquivo(arquivos.xml);
        // QSaveFile puts the file under its final name only on commit, so a failed write leaves no
        // half-written XML there. A write shorter than the content counts as a failure too.
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(nfeProc) != nfeProc.size() || !arquivo.commit())
            throw AppException(QStringLiteral("Não foi possível gravar o XML da nota fiscal: ") + arquivo.errorString());
    }

    danfe.fonteTributos = opcoes_.fonteTributos ? opcoes_.fonteTributos() : QString();
    danfe.observacao = observacao;
    if (numeroAtendimento) danfe.numeroAtendimento = QString::number(*numeroAtendimento);
    const QString gerado = danfe.generate();
    arquivos.danfe = pasta + SafeFileName::of(EnumModeloHelper::descricao(nota->modelo) + u' ' + numero +
                                              QStringLiteral(" Serie ") + serie + QStringLiteral(".pdf"));
    if (gerado != arquivos.danfe) {
        // QFile::rename does not overwrite, so an earlier DANFE with the same name has to be
        // removed first. When generate already used the wanted path, this step is skipped and the
        // new file is not deleted.
        QFile::remove(arquivos.danfe);
        if (!QFile::rename(gerado, arquivos.danfe))
            throw AppException(QStringLiteral("Não foi possível gravar o arquivo do DANFE."));
    }
    return arquivos;
}

int NotaFiscalService::getPosicaoItem(const QString& texto) {
    // SEFAZ counts items from 1 and the result from 0: a text ending in [nItem:3] gives 2. The
    // last mark in the text is the one used, and a missing mark, missing digits or a number too
    // large for int gives -1.
    const qsizetype marca = texto.lastIndexOf(QStringLiteral("nItem:"));
    if (marca < 0) return -1;
    static const QRegularExpression digitos(QStringLiteral("\\d+"));
    // The search starts at the mark, so digits earlier in the text, such as a status code, are not
    // taken for the item.
    const QRegularExpressionMatch match = digitos.match(texto, marca);
    if (!match.hasMatch()) return -1;
    bool ok = false;
    const int posicao = match.captured().toInt(&ok);
    return ok ? posicao - 1 : -1;
}

QString NotaFiscalService::trataMotivo(const QString& motivo) {
    // A null reason becomes an empty string that is not null, so a text is returned in every case.
    if (motivo.isNull()) return QString(QLatin1String(""));
    QString texto = motivo;
    // The same prefix in decomposed Unicode: C followed by a combining cedilla and A by a
    // combining tilde. It does not compare equal to the composed letters and therefore needs its
    // own entry.
    const QString decomposto = QStringLiteral("REJEIC") + QChar(0x0327) + u'A' + QChar(0x0303) + QStringLiteral("O:");
    // Each spelling is matched exactly, case and accents included: "Rejeição: Duplicidade de NF-e"
    // gives "Duplicidade de NF-e". verificaCStat puts its own "Rejeição" and the status in front,
    // so the word would otherwise appear twice.
    for (const QString& prefixo : {QStringLiteral("rejeicao:"), QStringLiteral("rejeição:"), QStringLiteral("REJEICAO:"), decomposto,
                                   QStringLiteral("Rejeicao:"), QStringLiteral("Rejeição:")})
        texto.remove(prefixo);
    return texto.trimmed();
}

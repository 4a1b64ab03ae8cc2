/*
 * Sends reconciliation events for a fiscal document to SEFAZ, and their cancellations, and saves
 * them once accepted. transmitir and cancelar each check their own precondition and hand over to
 * enviar, which collects company and web-service data, builds and signs the message, sends it and
 * judges the answer. The refusals it detects raise before saveOrUpdate, so the database changes
 * only after an acceptance. The two operations differ in the event type, the detail group and the
 * part of the event that receives the answer.
 */
#include "app/modules/nota_fiscal/submodules/econf/services/econf_service.h"

#include <QDebug>
#include <QRandomGenerator>

#include "app/modules/nota_fiscal/exceptions/exc_rejeicao_consumo_indevido.h"
#include "app/modules/nota_fiscal/services/contexto_sefaz.h"
#include "app/modules/pdv/submodules/venda/services/venda_nfe_builder.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_evento/env_evento.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/ret_env_evento.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_web_service/nfe_web_service.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/utils/uf.h"

namespace {

// The chosen code goes into both tpEvento and the event's Id, so the two stay in agreement.
const QString kTipoEconf = QStringLiteral("110750");
const QString kTipoCancelamentoEconf = QStringLiteral("110751");

// Pads with zeros to at least two digits: 3 gives 03 and 99 stays 99. The width is a minimum, so
// the range check in transmitir is what keeps the Id at its fixed length.
QString econfDoisDigitos(qint64 valor) { return QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0')); }

}  // namespace

EconfService::EconfService(std::shared_ptr<IEconfRepositoryLocal> repository,
                           std::shared_ptr<INfeConfigRepositoryLocal> nfeConfigRepository,
                           std::shared_ptr<INFeWebServiceConfigurationService> webServiceService,
                           std::shared_ptr<IDadosEmpresaService> dadosEmpresaService)
    : BaseService(std::move(repository)),
      nfeConfigRepository_(std::move(nfeConfigRepository)),
      webServiceService_(std::move(webServiceService)),
      dadosEmpresaService_(std::move(dadosEmpresaService)) {}

// The bare column name is unambiguous because the repository applies the condition in its inner
// select, which reads only econf. One key can have several events.
QList<EconfDto> EconfService::getAllByChaveAcesso(const QString& chaveAcesso) const {
    ReadOptions<EconfDto> options;
    options.where = QStringLiteral("chave_acesso = ?");
    options.whereArgs = {chaveAcesso};
    return repository().getAll(options);
}

// The address decides before the state, and lower-casing it lets a host written in capitals match.
// A company in SP at an svrs address gets 92; one in MG at its own state's address gets 31. An
// unknown abbreviation gives an empty string, not an exception.
QString EconfService::cOrgaoPara(const QString& enderecoEconf, const QString& siglaUf) {
    if (enderecoEconf.toLower().contains(QLatin1String("svrs"))) return QStringLiteral("92");
    const std::optional<UF> uf = UF::getBySigla(siglaUf);
    return uf ? QString::number(uf->codigo()) : QString();
}

// bounded excludes its upper limit, so the number has at most eight digits and is padded to 15: 42
// becomes 000000000000042. Starting at 1 rules out an id of zeros only.
QString EconfService::novoIdLote() {
    QRandomGenerator aleatorio(QRandomGenerator::system()->generate());
    return QStringLiteral("%1").arg(aleatorio.bounded(1, 100000000), 15, 10, QLatin1Char('0'));
}

// Repeats the rules of the repository's validate because that one runs on saving, when SEFAZ would
// already have registered the event.
EconfDto EconfService::transmitir(const EconfDto& econf) {
    if (econf.numeroSequencialEvento < 1 || econf.numeroSequencialEvento > 99)
        throw AppException(QStringLiteral("Número sequencial inválido."));
    if (econf.pagamentos.isEmpty()) throw AppException(QStringLiteral("Informe o pagamento a ser enviado."));
    return enviar(econf, Operacao::transmissao);
}

// This check has to come before enviar, which dereferences the protocol to name the authorisation
// being cancelled.
EconfDto EconfService::cancelar(const EconfDto& econf) {
    if (!econf.autorizacao.protocolo) throw AppException(QStringLiteral("Protocolo do envento não foi encontrado."));
    return enviar(econf, Operacao::cancelamento);
}

// Everything that can be found missing locally raises before the web service is contacted. The
// caller's event is left untouched; the new state is in the returned copy.
EconfDto EconfService::enviar(const EconfDto& econf, Operacao operacao) {
    const bool cancelamento = operacao == Operacao::cancelamento;
    // The 21st and 22nd characters of the access key hold the document model, 55 for NF-e or 65
    // for NFC-e. The model selects the configuration and web service loaded below.
    const std::optional<EnumModelo> modelo = EnumModeloHelper::getByModelo(econf.chaveAcesso.mid(20, 2));
    if (!modelo) throw AppException(QStringLiteral("Chave de acesso sem modelo de nota fiscal conhecido."));
    const std::optional<DadosEmpresaDto> empresa = dadosEmpresaService_->get();
    if (!empresa) throw AppException(QStringLiteral("Os dados da empresa não foram cadastrados."));
    const ContextoSefaz ctx = ContextoSefaz::carregar(*nfeConfigRepository_, *webServiceService_, *modelo);
    const QString idLote = novoIdLote();
    const QString enderecoEconf = ctx.webService ? ctx.webService->enderecoNfeRecepcaoEventoEconf().value_or(QString()) : QString();
    if (enderecoEconf.isEmpty())
        throw AppException(QStringLiteral("Endereço do ECONF da SEFAZ não encontrado para o estado da empresa."));
    const QString uf = empresa->endereco.cidade ? empresa->endereco.cidade->siglaEstado.toUpper() : QString();
    const QString cOrgao = cOrgaoPara(enderecoEconf, uf);
    const QString cnpj = StringExtension::removerMaskCpfCnpj(empresa->cpfCnpj);
    if (cnpj.isEmpty()) throw AppException(QStringLiteral("O CPF/CNPJ da empresa não foi cadastrado."));

    const QString tipo = cancelamento ? kTipoCancelamentoEconf : kTipoEconf;
    DetEvento::Args det{.verAplic = QStringLiteral("1.00")};
    if (cancelamento) {
        det.descEvento = QStringLiteral("Cancelamento Conciliação Financeira");
        det.nProtEvento = QString::number(*econf.autorizacao.protocolo);
    } else {
        det.descEvento = QStringLiteral("ECONF");
        for (const EconfPagamentoDto& pagamento : econf.pagamentos) {
            // A line with an authorisation code came from an integrated charge, as in the sale's document.
            const bool integrado = pagamento.codigoAutorizacao.has_value() && !pagamento.codigoAutorizacao->isEmpty();
            // Each line becomes one payment group. The company's own CNPJ and state fill both the
            // paying and the receiving side, and optional values the line lacks are passed as
            // empty strings.
            det.detPag << DetPagEconf({.CNPJIF = pagamento.cnpjInstituicaoFinanceira.value_or(QString()),
                                       .CNPJPag = cnpj,
                                       .CNPJReceb = cnpj,
                                       .UFPag = uf,
                                       .UFReceb = uf,
                                       .cAut = pagamento.codigoAutorizacao.value_or(QString()),
                                       .dPag = pagamento.dataPagamento,
                                       .indPag = QString::number(EnumIndicadorPagamentoHelper::value(pagamento.indicadorPagamento)),
                                       .tBand = pagamento.bandeira ? EnumBandeiraCartaoHelper::tBand(*pagamento.bandeira) : QString(),
                                       .tPag = VendaNFeBuilder::tPagFromFormaPagamento(pagamento.formaPagamento, integrado, *empresa),
                                       .vPag = pagamento.valor});
        }
    }
    // The Id joins "ID", the six-digit type, the 44-digit key and the two-digit sequence, 54
    // characters in all; nSeqEvento carries the same sequence unpadded. A cancellation keeps the
    // sequence of the event it cancels, and its own type makes the Id different.
    const InfEvento infEvento({.CNPJ = cnpj,
                               .cOrgao = cOrgao,
                               .chNFe = econf.chaveAcesso,
                               .detEvento = DetEvento(det),
                               .dhEvento = QDateTime::currentDateTime(),
                               .id = QStringLiteral("ID") + tipo + econf.chaveAcesso + econfDoisDigitos(econf.numeroSequencialEvento),
                               .nSeqEvento = QString::number(econf.numeroSequencialEvento),
                               .tpAmb = QString::number(EnumAmbienteHelper::value(ctx.config.ambiente)),
                               .tpEvento = tipo});
    EnvEvento envEvento;
    envEvento.versao = QStringLiteral("1.00");
    envEvento.idLote = idLote;
    envEvento.evento = {Evento(QStringLiteral("1.00"), infEvento, SignatureHelper(QStringLiteral("infEvento"), ctx.certificado))};
    // The same bytes are sent and later stored, so the saved XML is the signed message itself and
    // not a rebuilt one.
    const QByteArray enviado = envEvento.build().toXml();

    const NFeWebService webService(ctx.certificado, ctx.webService);
    const std::optional<RespostaSefaz> resposta = webService.eventoEconf(enviado);
    if (!resposta) throw AppException(QStringLiteral("A SEFAZ não respondeu ao ECONF."));
    RetEnvEvento retorno;
    retorno.parse(resposta->elemento);
    // Null when the answer holds no result for the event, as when the batch is refused as a whole.
    // decisao then stays empty and counts as a refusal.
    const auto* inf = !retorno.retEvento.isEmpty() && retorno.retEvento.first().infEvento ? &*retorno.retEvento.first().infEvento
                                                                                         : nullptr;
    const QString decisao = inf ? inf->cStat : QString();
    // The batch status serves only as a fallback for the error text. Acceptance is judged on
    // decisao, the event's own status, so a batch accepted for processing is not mistaken for an
    // accepted event.
    const QString status = inf && !inf->cStat.isEmpty() ? inf->cStat : retorno.cStat;
    const QString motivo = inf && !inf->xMotivo.isEmpty() ? inf->xMotivo : retorno.xMotivo;
    // 135 means registered and linked to the document, 136 registered but not linked; both count
    // as accepted. 656 gets its own exception type so that callers can tell excessive use of the
    // service from an ordinary rejection.
    if (decisao != QLatin1String("135") && decisao != QLatin1String("136")) {
        if (decisao == QLatin1String("656"))
            throw ExcRejeicaoConsumoIndevido(QStringLiteral("Consumo Indevido - ") + status + QStringLiteral(" - ") + motivo);
        throw ExcRejeicao(QStringLiteral("Erro ao transmitir ECONF.\n") + status + QStringLiteral(" - ") + motivo, QByteArray(),
                          status);
    }

    EconfDto aceito = econf;
    // Refers into the copy, so a cancellation fills only its own part and the XML and protocol of
    // the authorisation stay as they were.
    DadosEnvioNotaFiscal& dados = cancelamento ? aceito.cancelamento : aceito.autorizacao;
    dados.xmlEnviado = enviado;
    // Rebuilt from the parsed answer, so what is stored is what RetEnvEvento holds and not the raw
    // response.
    dados.xmlRetornado = retorno.build().toXml();
    bool numero = false;
    // inf cannot be null here, because an accepted decisao can come only from a present inf. An
    // nProt that is not a number is stored as 0.
    const qint64 protocolo = inf->nProt.toLongLong(&numero);
    dados.protocolo = numero ? protocolo : 0;
    aceito.situacao = cancelamento ? EnumSituacaoEconf::cancelado : EnumSituacaoEconf::autorizado;
    qInfo().noquote() << QStringLiteral("ECONF ") + QString::number(econf.numeroSequencialEvento) +
                             (cancelamento ? QStringLiteral(" Cancelado. Chave de acesso: ") : QStringLiteral(" emitido. Chave de acesso: ")) +
                             econf.chaveAcesso;
    // A cancelled event keeps its id, so this updates the authorised row instead of adding a
    // second one.
    return saveOrUpdate(aceito);
}

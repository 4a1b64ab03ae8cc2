/*
 * Moves purchase invoices in and out of the local database by three paths: a series of DF-e
 * queries to SEFAZ, an XML file chosen by the user, and deletion together with the stock entry
 * linked to the invoice. The DF-e path goes from consultarDFe through consultarSerieDFe and
 * _documentoLocalizado to notasDoLote, and one DfeConfigDto passed by reference carries the NSU
 * position and the next query time along it. When the centralised base is active it is called
 * before this code opens its own local transaction, and its answer replaces the data to be
 * written. The access key ties a summary, the full XML and a cancellation to one invoice.
 */
#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/contracts/contract_lists.h"
#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_compra/contracts/nota_fiscal_compra_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_ajuste_estoque/contracts/prod_ajuste_estoque_contract.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/exceptions/exc_dados_empresa_invalido.h"
#include "app/modules/estoque/submodules/entrada/utils/entradas_desconhecidas.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/exceptions/dfe_error.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/utils/xml_compactado_nota_fiscal_compra.h"
#include "app/modules/nota_fiscal/services/contexto_sefaz.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/factories/produto_ajuste_estoque_factory.h"
#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/utils/coleta_dados_util.h"
#include "app/shared/utils/coleta_erros_util.h"
#include "app/shared/utils/logger.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_web_service/nfe_web_service.h"
#include "pkg_nota_fiscal_eletronica/src/repositories/sefaz_resposta_ilegivel_exception.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/utils/uf.h"

namespace nota_fiscal_compra_service {

// No supplier's NF-e comes near it; a larger file is not read into memory.
constexpr qint64 kMaiorArquivoXml = 64LL * 1024 * 1024;

// Being noreturn, it can stand as a plain statement in a guard: nothing after the call runs, which
// lerArquivo and importarXml rely on.
[[noreturn]] void arquivoInvalido() { throw AppException(QStringLiteral("O arquivo selecionado é inválido.")); }

QByteArray lerArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        // The path and the system's reason go to the log only; the user gets the general message
        // thrown below.
        qWarning("Falha ao ler o XML de compra %s: %s", qUtf8Printable(caminho), qUtf8Printable(arquivo.errorString()));
        throw AppException(QStringLiteral("Não foi possível ler o arquivo selecionado."));
    }
    // The size is tested before readAll, so an oversized file costs no memory. The comparison is
    // strict: a file of exactly 67,108,864 bytes is still read.
    if (arquivo.size() > kMaiorArquivoXml) arquivoInvalido();
    return arquivo.readAll();
}

}  // namespace nota_fiscal_compra_service

// The callbacks and pointers inside consultaDfe are looked at when a series starts, not here:
// contextoDfe reports several of them if they are empty, and dfeConfig has to be set by then.
NotaFiscalCompraService::NotaFiscalCompraService(std::shared_ptr<NotaFiscalCompraRepositoryLocal> repository,
                                                 std::shared_ptr<EntradaRepositoryLocal> entradas,
                                                 std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes,
                                                 std::shared_ptr<NotaFiscalCompraSincService> sinc, ConsultaDfe consultaDfe)
    : BaseService(std::move(repository)),
      entradas_(std::move(entradas)),
      ajustes_(std::move(ajustes)),
      sinc_(std::move(sinc)),
      consultaDfe_(std::move(consultaDfe)) {}

// Replaces the XML in place, so chaveAcesso must already be filled in. An invoice known from a
// summary has no XML and is left alone, which keeps an empty field meaning "XML not received yet"
// for notasDoLote.
void NotaFiscalCompraService::compactarXML(NotaFiscalCompraDto& notaFiscal) {
    if (notaFiscal.xmlCompactado.isEmpty()) return;
    notaFiscal.xmlCompactado = XmlCompactadoNotaFiscalCompra::compactar(notaFiscal.chaveAcesso, notaFiscal.xmlCompactado);
}

void NotaFiscalCompraService::deleteRecord(const NotaFiscalCompraDto& notaFiscal, DatabaseExecutor* txn) {
    NotaFiscalCompraDto apagada = notaFiscal;
    apagada.base->dataHoraDeletado = BaseDtoTime::now();
    // No value means excluir has to work the adjustments out from local records; a list, even an
    // empty one, is taken as given. The two cases must stay distinct.
    std::optional<QList<ProdAjusteEstoqueDto>> ajustesDaBase;
    if (BaseCentralizadaState::ativada()) {
        // Called before any local write: if it throws, the local database has not been touched.
        // The invoice it returns takes the place of ours for the local deletion.
        ExclusaoNaBaseCentralizada resposta = excluirNaBaseCentralizada(apagada);
        apagada = std::move(resposta.notaFiscal);
        ajustesDaBase = std::move(resposta.ajustes);
    }
    // A caller's transaction is joined, so the deletion commits or rolls back with the caller's
    // other writes. Without one, a transaction is opened here so that invoice, entry and
    // adjustments still go together.
    if (txn) {
        excluir(apagada, ajustesDaBase, *txn);
        return;
    }
    SQFLiteHelper().getDb()->transaction([&](Transaction& t) { excluir(apagada, ajustesDaBase, t); });
}

// Sends the deletion as a PUT of the invoice already stamped with dataHoraDeletado, then reads
// back the invoice and its stock adjustments. notaFiscal.base must be set, because its id is
// compared with the one in the answer.
NotaFiscalCompraService::ExclusaoNaBaseCentralizada NotaFiscalCompraService::excluirNaBaseCentralizada(
    const NotaFiscalCompraDto& notaFiscal) {
    const QString semNota = QStringLiteral("Não foi possível obter a nota fiscal de compra da nuvem.");
    nlohmann::ordered_json resposta;
    try {
        resposta = BaseCentralizadaApi::put(QStringLiteral("notaFiscalCompra"),
                                            NotaFiscalCompraContract(notaFiscal, BaseCentralizadaState::idDispositivo()).toJson());
    } catch (const NoContentException&) {
        // An empty answer carries no invoice either.
        throw AppException(semNota);
    }
    const ContractJson::Leitor leitor(resposta, "NotaFiscalCompraContract");
    // Stays empty when the answer has no invoice object, which the check further down reports with
    // the same message as an empty answer.
    std::optional<NotaFiscalCompraDto> respondida;
    if (const nlohmann::ordered_json* nota = leitor.objeto("notaFiscalCompra"))
        respondida = NotaFiscalCompraContract().fromJson(*nota).record();
    // An answer about another invoice says nothing of this one's deletion.
    if (!respondida || !respondida->base || respondida->base->id != notaFiscal.base->id) throw AppException(semNota);
    return {std::move(*respondida), ContractJson::lerLista<ProdAjusteEstoqueContract>(leitor, "ajustesEstoque")};
}

void NotaFiscalCompraService::excluir(const NotaFiscalCompraDto& notaFiscal,
                                      const std::optional<QList<ProdAjusteEstoqueDto>>& ajustesDaBase,
                                      DatabaseExecutor& txn) {
    // The entry and its adjustments are looked up before anything is deleted, because the lookups
    // start from records that are about to go.
    const std::optional<EntradaDto> entrada = entradas_->getByIdNotaFiscal(notaFiscal.base->id, &txn);
    QList<ProdAjusteEstoqueDto> desajustes;
    if (entrada && ajustesDaBase) {
        // Adjustments received from the base are kept as they are, except those whose idEntrada is
        // among the entries reported as unknown here; saving them would leave them pointing at no
        // entry.
        const QSet<QString> ausentes = entradasDesconhecidas(*entradas_, *ajustesDaBase, txn);
        for (const ProdAjusteEstoqueDto& ajuste : *ajustesDaBase)
            if (!ausentes.contains(ajuste.idEntrada)) desajustes << ajuste;
    } else if (entrada) {
        // With no list given, each adjustment of the entry gets a counterpart from criarDesajuste,
        // and the original is not removed here: three adjustments lead to three more records.
        // Reading through txn lets the query see what the same transaction has already written.
        ReadOptions<ProdAjusteEstoqueDto> daEntrada;
        daEntrada.where = QStringLiteral("id_entrada = ?");
        daEntrada.whereArgs = {entrada->base->id};
        daEntrada.txn = &txn;
        for (const ProdAjusteEstoqueDto& ajuste : ajustes_->getAll(daEntrada))
            desajustes << ProdutoAjusteEstoqueFactory::criarDesajuste(ajuste);
    }
    repository().deleteInTransaction(notaFiscal, txn);
    // An invoice without a stock entry has nothing to reverse, so only the invoice itself is
    // deleted.
    if (!entrada) return;
    entradas_->deleteInTransaction(*entrada, txn);
    // True for adjustments received from the centralised base, false for those built here;
    // saveInTransaction is told which kind it is getting.
    const bool centralizada = ajustesDaBase.has_value();
    for (ProdAjusteEstoqueDto& desajuste : desajustes) ajustes_->saveInTransaction(desajuste, txn, centralizada);
}

std::optional<NotaFiscalCompraDto> NotaFiscalCompraService::onPostBaseCentralizada(const NotaFiscalCompraDto& notaFiscal) {
    return sincServiceExigido(sinc_).post(notaFiscal);
}

// The executor is left unnamed because put receives the invoice alone and takes no part in the
// local transaction.
std::optional<NotaFiscalCompraDto> NotaFiscalCompraService::onPutBaseCentralizada(const NotaFiscalCompraDto& notaFiscal,
                                                                                 DatabaseExecutor*) {
    return sincServiceExigido(sinc_).put(notaFiscal);
}

std::optional<NotaFiscalCompraDto> NotaFiscalCompraService::getByChaveAcesso(const QString& chaveAcesso,
                                                                          DatabaseExecutor* txn) const {
    return repository().getByChaveAcesso(chaveAcesso, txn);
}

namespace nota_fiscal_compra_service {
namespace {

// A reply's NSU as a number; 0 when it is not one.
qint64 nsu(const QString& texto) {
    bool ok = false;
    // Read in base ten, so the zero padding does no harm: "000000000000150" gives 150.
    const qint64 numero = texto.toLongLong(&ok);
    return ok ? numero : 0;
}

// Where the series stands after a reply: without it the reply cannot be taken in.
void exigirUltNsu(const RetDistDFeInt& retorno) {
    // Fifteen digits fit in a qint64 with room to spare, so once this passes, nsu reads ultNSU
    // without overflowing. The expression is static so that it is compiled once, not for each
    // reply.
    static const QRegularExpression digitos(QStringLiteral("^\\d{1,15}$"));
    if (!digitos.match(retorno.ultNSU).hasMatch())
        throw AppException(QStringLiteral("A resposta da SEFAZ à consulta de DF-e não informou o UltNSU."));
}

// A document of a reply left out, on record: failing the reply at it would stop every series at
// the same document, and no later invoice would arrive.
void ignorarDocumento(const DocZip& documento, const QString& motivo) {
    // Both texts come from outside: only so much of them, on one line.
    const QString texto = QStringLiteral("Documento do NSU %1 (%2) ignorado: %3")
                              .arg(nsu(documento.NSU))
                              .arg(documento.schema.left(64).simplified(), motivo);
    Logger::saveConsultaDfeLogFile(texto);
    ColetaErrosUtil::consultaDfe(texto, QString(), QString());
}

// The invoice `montar` builds from a document, or none when the document cannot be read as one
// (left out, as an undecodable one is).
template <typename Montar>
std::optional<NotaFiscalCompraDto> notaDoDocumento(const DocZip& documento, Montar montar) {
    // The callable runs inside the try, so the conversion has to happen within the lambda; an
    // invoice built beforehand and passed in would throw past this handler and fail the whole
    // reply.
    try {
        return montar();
    } catch (const std::exception& erro) {
        ignorarDocumento(documento, AppException::logTextOf(erro));
        return std::nullopt;
    }
}

}  // namespace
}  // namespace nota_fiscal_compra_service

// Gathers what a query needs and throws at the first piece missing, before any request goes out.
// The NF-e configuration has to be resolved before the web service, which is looked up by its
// ambiente.
NotaFiscalCompraService::ContextoDfe NotaFiscalCompraService::contextoDfe() const {
    const std::optional<DadosEmpresaDto> empresa = consultaDfe_.dadosEmpresa ? consultaDfe_.dadosEmpresa() : std::nullopt;
    if (!empresa) throw ExcDadosEmpresaInvalido(QStringLiteral("Os dados da empresa não foram cadastrados."));
    if (!consultaDfe_.nfeConfig) throw AppException(ContextoSefaz::kSemConfiguracao);
    ContextoDfe contexto;
    contexto.empresa = *empresa;
    contexto.nfeConfig = ContextoSefaz::configuracao(*consultaDfe_.nfeConfig);
    const std::optional<NFeWebServiceConfigurationDto> webService =
        consultaDfe_.webServices ? consultaDfe_.webServices->getWebServiceNFe(contexto.nfeConfig.ambiente, EnumModelo::NFe)
                            : std::nullopt;
    if (!webService) throw AppException(QStringLiteral("As configurações do DF-e não foram encontradas."));
    // The context owns a copy behind a shared_ptr, so the web service does not depend on the
    // lifetime of the local optional.
    contexto.webService = std::make_shared<const NFeWebServiceConfigurationDto>(*webService);
    const std::optional<Certificate> certificado = consultaDfe_.certificado ? consultaDfe_.certificado() : std::nullopt;
    if (!certificado) throw AppException(QStringLiteral("O certificado digital não foi selecionado."));
    contexto.certificado = *certificado;
    // The company's document is kept masked or bare alike; only its digits tell which it is.
    const QString documento = StringExtension::removerMaskCpfCnpj(empresa->cpfCnpj);
    // The mask must be gone before the length is tested: a masked CPF has 14 characters, as many
    // as a bare CNPJ, and would be taken for one. Any other length leaves both fields unset.
    if (documento.size() == 14) contexto.cnpj = documento;
    if (documento.size() == 11) contexto.cpf = documento;
    return contexto;
}

// Runs one series and then the manifestation, whether or not the series failed. The log is filled
// by reference, so the steps gathered before an exception can still be recorded with it.
void NotaFiscalCompraService::consultarDFe() {
    QString log = QStringLiteral("------\nInicio da consulta de DFe\n------");
    try {
        consultarSerieDFe(log);
    } catch (const std::exception& erro) {
        const QString texto = AppException::logTextOf(erro);
        Logger::saveConsultaDfeLogFile(texto + u'\n' + log);
        ColetaErrosUtil::consultaDfe(texto, log, QString());
        // Runs before the rethrow so that a failed series does not hold the manifestation back. It
        // must not throw from here, or the caller would get its error in place of the query's.
        manifestarAposConsultaDFe();
        throw;
    }
    manifestarAposConsultaDFe();
}

// Queries SEFAZ from the stored ultNSU until it reaches maxNSU, a reply stops advancing or
// something throws. Starting at 100 with maxNSU 180, replies that move to 150 and then 180 make
// two queries.
void NotaFiscalCompraService::consultarSerieDFe(QString& log) {
    using namespace nota_fiscal_compra_service;
    const ContextoDfe contexto = contextoDfe();
    const NFeWebService webService(contexto.certificado, contexto.webService);

    DfeConfigDto estado;
    // With the centralised base active the position is shared between devices, so it is read from
    // there, and a device that comes during the wait is turned away before it sends a query.
    if (BaseCentralizadaState::ativada()) {
        estado = consultaDfe_.dfeConfig->getConfigCloud();
        if (!estado.podeConsultar())
            throw AppException(
                QStringLiteral("Não é possível consultar no momento pois outro dispositivo já realizou a consulta."));
    } else {
        estado = consultaDfe_.dfeConfig->getConfig();
    }

    int requisicao = 1;
    int documentos = 0;
    bool nsuParado = false;
    // The test comes after the reply because the stored maxNSU is only what SEFAZ last reported:
    // when it equals ultNSU, new documents can be found only by asking once more.
    do {
        // Rebuilt on each turn, since the previous reply has moved the ultNSU held in estado.
        const QByteArray pedido = _montarXmlConsultaDFe(contexto.empresa, contexto.nfeConfig, estado).build().toXml();
        // Something answered (SEFAZ, or a proxy's page in its place), so SEFAZ may have counted
        // the query: the same NSU asked again within the hour is refused as undue use and the
        // series would start over from NSU 0. The hour's wait keeps the screen and the other
        // devices from asking before then. A network failure, where nothing answered, keeps the
        // time: the query may be made again at once.
        const auto esperarAHora = [&] {
            estado.adicionarMinutosProximaConsulta();
            consultaDfe_.dfeConfig->saveOrUpdate(estado);
        };
        std::optional<RespostaSefaz> resposta;
        try {
            resposta = webService.consultarDFe(pedido);
        } catch (const SefazRespostaIlegivelException&) {
            esperarAHora();
            throw;
        }
        RetDistDFeInt retorno;
        // A reply that cannot be taken in leaves ultNSU as it was: only the wait is recorded, and
        // the next series asks from the same position.
        try {
            retorno.parse(resposta->elemento);
            exigirUltNsu(retorno);
        } catch (...) {
            esperarAHora();
            throw;
        }
        // Written before estado changes, so the first pair of values is what was asked and the
        // second is the reply's own text.
        log += QStringLiteral("\nConsultou na SEFAZ (%1) vezes:").arg(requisicao) +
               QStringLiteral("\nDados do envio da consulta:") + QStringLiteral("\n  UltNSU: %1").arg(estado.ultNSU) +
               QStringLiteral("\n  MaxNSU: %1").arg(estado.maxNSU) + QStringLiteral("\n----") +
               QStringLiteral("\nDados do retorno da consulta:") + QStringLiteral("\n  CStat: ") + retorno.cStat +
               QStringLiteral("\n  XMotivo: ") + retorno.xMotivo + QStringLiteral("\n  UltNSU: ") + retorno.ultNSU +
               QStringLiteral("\n  MaxNSU: ") + retorno.maxNSU + QStringLiteral("\n-----------------------------");
        // An unreadable maxNSU becomes 0, which the loop's condition takes as nothing left to
        // fetch.
        const qint64 maxNSU = nsu(retorno.maxNSU);
        const qint64 ultNSU = nsu(retorno.ultNSU);
        // Built now, while estado still holds the NSU that was asked; by the time it is thrown,
        // ultNSU has been overwritten.
        const DFeError recusa(retorno.cStat + QStringLiteral(" - ") + retorno.xMotivo,
                              QStringLiteral("UltNSU consultado: %1\nMaxNSU: %2\nUltNSU: %3").arg(estado.ultNSU).arg(maxNSU).arg(ultNSU));
        const QList<DocZip>& lote = retorno.loteDistDFeInt.docZip;
        // The same NSU asked again within the hour is refused as undue use, which sends the
        // series back to NSU 0: a reply that leaves ultNSU where it was ends the series, and the
        // next one, an hour on, asks it again instead.
        const qint64 consultado = estado.ultNSU;
        if (retorno.cStat == QLatin1String("138")) {
            const auto doTipo = [&lote](const char* tipo) {
                return std::count_if(lote.cbegin(), lote.cend(),
                                     [tipo](const DocZip& d) { return d.schemaSemVersao() == QLatin1String(tipo); });
            };
            log += QStringLiteral("\nDocumentos localizados: %1").arg(lote.size()) +
                   QStringLiteral("\nDocumentos resNFeSchema: %1").arg(doTipo("resNFe")) +
                   QStringLiteral("\nDocumentos procNFeSchema: %1").arg(doTipo("procNFe")) +
                   QStringLiteral("\nDocumentos resEventoSchema: %1").arg(doTipo("resEvento")) +
                   QStringLiteral("\n-----------------------------");
            _documentoLocalizado(retorno, estado);
            // Read after the call above, which rewrites estado. Asked at 100 and answered with
            // ultNSU 100 and maxNSU 180, this is true and ends the loop; with ultNSU 150 it is
            // false and the loop goes on. When ultNSU has reached maxNSU it is false too, as the
            // series is simply complete.
            nsuParado = estado.ultNSU <= consultado && estado.maxNSU > estado.ultNSU;
        } else {
            const bool nenhum = retorno.cStat == QLatin1String("137");
            const bool consumoIndevido = retorno.cStat == QLatin1String("656");
            log += nenhum            ? QStringLiteral("\nNenhum documento localizado para o NSU informado")
                   : consumoIndevido ? QStringLiteral("\nRejeição: Consumo indevido")
                                     : QStringLiteral("\nErro ao consultar DFe não tratado");
            // SEFAZ refuses a company that asks too often; asking again in an hour, from the
            // start, is what it lets through.
            estado.ultNSU = consumoIndevido ? 0 : ultNSU;
            estado.maxNSU = maxNSU;
            estado.adicionarMinutosProximaConsulta();
            // Saved before the throw below, so the next series starts from this position even
            // though this one ends in an exception.
            estado = consultaDfe_.dfeConfig->saveOrUpdate(estado);
            // A 137 goes on only if the position advanced and is still short of maxNSU. Asked at
            // 100, an answer of 150 out of 180 leads to another query, while 180 out of 180 or 100
            // out of 180 is thrown. "Nothing new" therefore reaches the caller as a DFeError, as
            // does every other code handled in this branch.
            if (!nenhum || estado.maxNSU <= estado.ultNSU || estado.ultNSU <= consultado) throw recusa;
        }
        ++requisicao;
        // Counts the documents received, including those later skipped or ignored, not the
        // invoices stored.
        documentos += int(lote.size());
    } while (!nsuParado && estado.maxNSU > estado.ultNSU);
    log += QStringLiteral("\n------\nFim da consulta de DFe\n------");
    // A stalled series returns normally, so consultarDFe would not save its log; it is saved here
    // to leave a trace of why the series stopped short of maxNSU.
    if (nsuParado)
        Logger::saveConsultaDfeLogFile(
            QStringLiteral("A SEFAZ respondeu 138 e o UltNSU %1 não avançou (MaxNSU %2): a série termina aqui.\n")
                .arg(estado.ultNSU)
                .arg(estado.maxNSU) +
            log);
    ColetaDadosUtil::consultaDFe(documentos);
}

// Fills CNPJ or CPF according to the number of digits and leaves the other empty. The NSU is
// padded to 15 digits, so 150 goes out as 000000000000150. A state that is not found gives an
// empty cUFAutor instead of an exception.
DistDFeInt NotaFiscalCompraService::_montarXmlConsultaDFe(const DadosEmpresaDto& empresa, const NfeConfigDto& nfeConfig,
                                                          const DfeConfigDto& dfeConfig) {
    const QString cpfCnpj = StringExtension::removerMaskCpfCnpj(empresa.cpfCnpj);
    const std::optional<UF> uf =
        UF::getBySigla(empresa.endereco.cidade ? empresa.endereco.cidade->siglaEstado : QString());
    return DistDFeInt({.tpAmb = QString::number(EnumAmbienteHelper::value(nfeConfig.ambiente)),
                       .cUFAutor = uf ? QString::number(uf->codigo()) : QString(),
                       .CNPJ = cpfCnpj.size() == 14 ? cpfCnpj : QString(),
                       .CPF = cpfCnpj.size() == 11 ? cpfCnpj : QString(),
                       .ultNSU = QStringLiteral("%1").arg(dfeConfig.ultNSU, 15, 10, QLatin1Char('0'))});
}

// Turns one 138 reply into stored invoices and moves the series on. Invoices and position share
// one local transaction, so the position cannot pass invoices that failed to be stored.
void NotaFiscalCompraService::_documentoLocalizado(const RetDistDFeInt& retorno, DfeConfigDto& dfeConfig) {
    using namespace nota_fiscal_compra_service;
    try {
        QList<NotaFiscalCompraDto> notas = notasDoLote(retorno.loteDistDFeInt);
        dfeConfig.ultNSU = nsu(retorno.ultNSU);
        dfeConfig.maxNSU = nsu(retorno.maxNSU);
        dfeConfig.adicionarMinutosProximaConsulta();
        const std::optional<OperadorSimple> operador = consultaDfe_.operador ? consultaDfe_.operador() : std::nullopt;
        for (NotaFiscalCompraDto& nota : notas) nota.operador = operador;
        // The centralised base hears of them first: no one waits on the database meanwhile.
        if (BaseCentralizadaState::ativada()) {
            // The base answers with its own version of both the invoices and the position; these
            // replace ours and are what the local transaction writes.
            INotaFiscalCompraSincService::NotasConsultadas consultadas =
                sincServiceExigido(sinc_).enviarNotasConsultadas(notas, dfeConfig);
            notas = std::move(consultadas.notasFiscais);
            dfeConfig = std::move(consultadas.dfeConfig);
        }
        SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
            // The stored result goes back into the caller's estado, from which consultarSerieDFe
            // decides whether to query again.
            dfeConfig = consultaDfe_.dfeConfig->saveOrUpdateInTransactionLocal(dfeConfig, txn);
            for (NotaFiscalCompraDto& nota : notas) nota = saveOrUpdateInTransactionLocal(nota, txn);
        });
    } catch (...) {
        // The next series starts over; what is stored already is known by its keys.
        dfeConfig.ultNSU = 0;
        dfeConfig.maxNSU = 0;
        dfeConfig.adicionarMinutosProximaConsulta();
        // Saved in its own right, outside the transaction that failed, so the return to zero
        // survives that failure.
        dfeConfig = consultaDfe_.dfeConfig->saveOrUpdate(dfeConfig);
        throw;
    }
}

// One record per access key: a summary of a key already listed or stored is skipped, a full
// document takes its summary's place, a second one is skipped, and a cancellation takes out
// what this reply brought of its key.
QList<NotaFiscalCompraDto> NotaFiscalCompraService::notasDoLote(const LoteDistDFeInt& lote) const {
    using namespace nota_fiscal_compra_service;
    QList<NotaFiscalCompraDto> notas;
    // A summary asks with comXml false, since any listed record of the key makes it redundant. A
    // full document asks with true, so that a listed summary does not keep it out.
    const auto daChave = [&notas](const QString& chave, bool comXml) {
        return std::any_of(notas.cbegin(), notas.cend(), [&](const NotaFiscalCompraDto& n) {
            return n.chaveAcesso == chave && (!comXml || !n.xmlCompactado.isEmpty());
        });
    };
    for (const DocZip& documento : lote.docZip) {
        if (!documento.falha.isEmpty()) {
            // The reply's ultNSU is still taken afterwards, so the series moves past this
            // document.
            ignorarDocumento(documento, documento.falha);
        } else if (documento.resNfe) {
            const ResNfe& resumo = *documento.resNfe;
            // In the NF-e layout tpNF is seen from the issuer: "1" is goods going out, which is a
            // purchase on this side, and other values are skipped. The list is tested before the
            // database, so a key repeated in the reply costs no query.
            if (resumo.tpNF != QLatin1String("1") || daChave(resumo.chNFe, false) || getByChaveAcesso(resumo.chNFe))
                continue;
            if (std::optional<NotaFiscalCompraDto> nota =
                    notaDoDocumento(documento, [&resumo] { return NotaFiscalCompraDto::fromResNfe(resumo); }))
                notas << *nota;
        } else if (documento.nfeProc) {
            const NFeProc& proc = *documento.nfeProc;
            const QString& chave = proc.protNFe.infProt.chNFe;
            if (!proc.NFe.infNFe || proc.NFe.infNFe->ide.tpNF != QLatin1String("1") || daChave(chave, true)) continue;
            // Starting from the stored record keeps its identity, so the XML completes the summary
            // already there instead of adding a second invoice of the same key.
            std::optional<NotaFiscalCompraDto> nota = getByChaveAcesso(chave);
            if (nota && !nota->xmlCompactado.isEmpty()) continue;
            if (nota) {
                nota->xmlCompactado = documento.conteudo;
                nota->situacao = EnumSituacaoNotaFiscalCompra::entradaPendente;
                nota->manifestacaoRealizada = true;
            } else {
                nota = notaDoDocumento(documento,
                                       [&] { return NotaFiscalCompraDto::fromNfeProc(proc, documento.conteudo); });
                if (!nota) continue;
            }
            // Drops a summary listed earlier in this reply. It comes after the build has
            // succeeded: when the full document cannot be read, the loop has already moved on and
            // the summary stays.
            notas.removeIf([&](const NotaFiscalCompraDto& n) { return n.chaveAcesso == chave; });
            compactarXML(*nota);
            notas << *nota;
        } else if (documento.resEvento && documento.resEvento->tpEvento == QLatin1String("110111")) {
            // 110111 is the NF-e cancellation event; other events fall through without effect.
            // Only the list is changed here, so an invoice stored by an earlier reply is not
            // touched.
            const QString& chave = documento.resEvento->chNFe;
            notas.removeIf([&](const NotaFiscalCompraDto& n) { return n.chaveAcesso == chave; });
        }
    }
    return notas;
}

// The argument order differs from the repository's, where situacoes comes before the fixed false
// that leaves deleted invoices out.
QList<NotaFiscalCompraSimpleDto> NotaFiscalCompraService::filtrar(const std::optional<QDateTime>& dataFinal,
                                                                  const std::optional<QDateTime>& dataInicial,
                                                                  const std::optional<QStringList>& idProdutos,
                                                                  const QList<EnumSituacaoNotaFiscalCompra>& situacoes) const {
    return repository().filtrar(dataFinal, dataInicial, situacoes, false, QString(), idProdutos);
}

// Uses the same query as the list, without dates or statuses, so a single invoice comes back in
// the same form as a row of filtrar. An id with no match gives nullopt.
std::optional<NotaFiscalCompraSimpleDto> NotaFiscalCompraService::getSimpleById(const QString& id, bool deleted) const {
    const QList<NotaFiscalCompraSimpleDto> notas = repository().filtrar(std::nullopt, std::nullopt, {}, deleted, id);
    if (notas.isEmpty()) return std::nullopt;
    return notas.first();
}

// Reads and checks the file, completes a waiting summary of the same key if there is one, saves,
// and returns the list row. etapa may be empty; when set, it is told of each stage before the
// stage begins.
NotaFiscalCompraSimpleDto NotaFiscalCompraService::importarXml(const QString& caminho,
                                                               const std::optional<OperadorSimple>& operador,
                                                               const std::function<void(const QString&)>& etapa) {
    using namespace nota_fiscal_compra_service;
    // Lower-casing lets ".XML" through as well; any other extension is refused before the file is
    // opened.
    if (!caminho.toLower().endsWith(QStringLiteral(".xml"))) arquivoInvalido();
    if (etapa) etapa(QStringLiteral("Lendo dados do arquivo..."));
    const QByteArray bytes = lerArquivo(caminho);
    // The compacted text serves the parse only: what is stored is the file as the supplier
    // signed it.
    NFeProc nfeProc;
    nfeProc.parse(XmlElement::fromXml(StringExtension::toXmlString(QString::fromUtf8(bytes)).toUtf8()));
    if (!nfeProc.NFe.infNFe || nfeProc.NFe.infNFe->ide.tpNF != QStringLiteral("1"))
        throw AppException(QStringLiteral("O arquivo selecionado não é uma nota fiscal de compra."));
    NotaFiscalCompraDto notaFiscal = NotaFiscalCompraDto::fromNfeProc(nfeProc, bytes);
    if (etapa) etapa(QStringLiteral("Salvando dados..."));
    if (std::optional<NotaFiscalCompraDto> resumo = getByChaveAcesso(notaFiscal.chaveAcesso);
        resumo && resumo->situacao == EnumSituacaoNotaFiscalCompra::aguardandoXml) {
        // The XML has to be carried over before notaFiscal is overwritten below. Keeping the
        // stored record, and not the one just parsed, preserves its identity, so the save
        // completes the waiting invoice.
        resumo->xmlCompactado = notaFiscal.xmlCompactado;
        resumo->situacao = EnumSituacaoNotaFiscalCompra::entradaPendente;
        resumo->manifestacaoRealizada = true;
        notaFiscal = *resumo;
    }
    // Operator and compaction come after the choice between new and stored record, so they apply
    // to whichever one is saved.
    notaFiscal.operador = operador;
    compactarXML(notaFiscal);
    const NotaFiscalCompraDto salva = saveOrUpdate(notaFiscal);
    const std::optional<NotaFiscalCompraSimpleDto> linha = getSimpleById(salva.base->id);
    // This comes after the save and does not undo it: the error means that the row could not be
    // read back.
    if (!linha) throw AppException(QStringLiteral("Nota fiscal não encontrada."));
    ColetaDadosUtil::notaFiscalCompraImportada(salva.chaveAcesso, salva.valorTotal, salva.dataHoraEmissao);
    return *linha;
}

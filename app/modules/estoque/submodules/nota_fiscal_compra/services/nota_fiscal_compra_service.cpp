#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"

#include <algorithm>

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/exceptions/exc_dados_empresa_invalido.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/exceptions/dfe_error.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/utils/xml_compactado_nota_fiscal_compra.h"
#include "app/modules/nota_fiscal/services/contexto_sefaz.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/factories/produto_ajuste_estoque_factory.h"
#include "app/shared/utils/coleta_dados_util.h"
#include "app/shared/utils/coleta_erros_util.h"
#include "app/shared/utils/logger.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_web_service/nfe_web_service.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/utils/uf.h"

NotaFiscalCompraService::NotaFiscalCompraService(std::shared_ptr<NotaFiscalCompraRepositoryLocal> repository,
                                                 std::shared_ptr<EntradaRepositoryLocal> entradas,
                                                 std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes,
                                                 std::shared_ptr<NotaFiscalCompraSincService> sinc, ConsultaDfe consultaDfe)
    : BaseService(std::move(repository)),
      entradas_(std::move(entradas)),
      ajustes_(std::move(ajustes)),
      sinc_(std::move(sinc)),
      consultaDfe_(std::move(consultaDfe)) {}

void NotaFiscalCompraService::compactarXML(NotaFiscalCompraDto& notaFiscal) {
    if (notaFiscal.xmlCompactado.isEmpty()) return;
    notaFiscal.xmlCompactado = XmlCompactadoNotaFiscalCompra::compactar(notaFiscal.chaveAcesso, notaFiscal.xmlCompactado);
}

void NotaFiscalCompraService::deleteRecord(const NotaFiscalCompraDto& notaFiscal, DatabaseExecutor* txn) {
    if (BaseCentralizadaState::ativada())
        throw AppException(QStringLiteral(
            "A sincronização com a base centralizada não está disponível nesta versão do aplicativo."));
    if (txn) {
        excluir(notaFiscal, *txn);
        return;
    }
    SQFLiteHelper().getDb()->transaction([&](Transaction& t) { excluir(notaFiscal, t); });
}

void NotaFiscalCompraService::excluir(NotaFiscalCompraDto notaFiscal, DatabaseExecutor& txn) {
    const std::optional<EntradaDto> entrada = entradas_->getByIdNotaFiscal(notaFiscal.base->id, &txn);
    QList<ProdAjusteEstoqueDto> desajustes;
    if (entrada) {
        ReadOptions<ProdAjusteEstoqueDto> daEntrada;
        daEntrada.where = QStringLiteral("id_entrada = ?");
        daEntrada.whereArgs = {entrada->base->id};
        daEntrada.txn = &txn;
        for (const ProdAjusteEstoqueDto& ajuste : ajustes_->getAll(daEntrada))
            desajustes << ProdutoAjusteEstoqueFactory::criarDesajuste(ajuste);
    }
    repository().deleteInTransaction(notaFiscal, txn);
    if (!entrada) return;
    entradas_->deleteInTransaction(*entrada, txn);
    for (ProdAjusteEstoqueDto& desajuste : desajustes) ajustes_->saveInTransaction(desajuste, txn, false);
}

std::optional<NotaFiscalCompraDto> NotaFiscalCompraService::onPostBaseCentralizada(const NotaFiscalCompraDto& notaFiscal) {
    return sincServiceExigido(sinc_).post(notaFiscal);
}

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
    const qint64 numero = texto.toLongLong(&ok);
    return ok ? numero : 0;
}

}  // namespace
}  // namespace nota_fiscal_compra_service

void NotaFiscalCompraService::consultarDFe() {
    QString log = QStringLiteral("------\nInicio da consulta de DFe\n------");
    try {
        consultarSerieDFe(log);
    } catch (const std::exception& erro) {
        const QString texto = AppException::logTextOf(erro);
        Logger::saveConsultaDfeLogFile(texto + u'\n' + log);
        ColetaErrosUtil::consultaDfe(texto, log, QString());
        manifestarAposConsultaDFe();
        throw;
    }
    manifestarAposConsultaDFe();
}

void NotaFiscalCompraService::consultarSerieDFe(QString& log) {
    using namespace nota_fiscal_compra_service;
    const std::optional<DadosEmpresaDto> empresa = consultaDfe_.dadosEmpresa ? consultaDfe_.dadosEmpresa() : std::nullopt;
    if (!empresa) throw ExcDadosEmpresaInvalido(QStringLiteral("Os dados da empresa não foram cadastrados."));
    const NfeConfigDto nfeConfig = ContextoSefaz::configuracao(*consultaDfe_.nfeConfig);
    const std::optional<NFeWebServiceConfigurationDto> endereco =
        consultaDfe_.webServices->getWebServiceNFe(nfeConfig.ambiente, EnumModelo::NFe);
    if (!endereco) throw AppException(QStringLiteral("As configurações do DF-e não foram encontradas."));
    const std::optional<Certificate> certificado = consultaDfe_.certificado ? consultaDfe_.certificado() : std::nullopt;
    if (!certificado) throw AppException(QStringLiteral("O certificado digital não foi selecionado."));
    const NFeWebService webService(*certificado, std::make_shared<const NFeWebServiceConfigurationDto>(*endereco));

    DfeConfigDto estado;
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
    do {
        const QByteArray pedido = _montarXmlConsultaDFe(*empresa, nfeConfig, estado).build().toXml();
        const RespostaSefaz resposta = webService.consultarDFe(pedido);
        RetDistDFeInt retorno;
        try {
            retorno.parse(resposta.elemento);
        } catch (...) {
            // SEFAZ answered, so it counts the query: the same NSU asked again within the hour
            // is refused as undue use and the series would start over from NSU 0. The hour's
            // wait keeps the screen and the other devices from asking before then.
            estado.adicionarMinutosProximaConsulta();
            consultaDfe_.dfeConfig->saveOrUpdate(estado);
            throw;
        }
        log += QStringLiteral("\nConsultou na SEFAZ (%1) vezes:").arg(requisicao) +
               QStringLiteral("\nDados do envio da consulta:") + QStringLiteral("\n  UltNSU: %1").arg(estado.ultNSU) +
               QStringLiteral("\n  MaxNSU: %1").arg(estado.maxNSU) + QStringLiteral("\n----") +
               QStringLiteral("\nDados do retorno da consulta:") + QStringLiteral("\n  CStat: ") + retorno.cStat +
               QStringLiteral("\n  XMotivo: ") + retorno.xMotivo + QStringLiteral("\n  UltNSU: ") + retorno.ultNSU +
               QStringLiteral("\n  MaxNSU: ") + retorno.maxNSU + QStringLiteral("\n-----------------------------");
        const qint64 maxNSU = nsu(retorno.maxNSU);
        const qint64 ultNSU = nsu(retorno.ultNSU);
        const DFeError recusa(retorno.cStat + QStringLiteral(" - ") + retorno.xMotivo,
                              QStringLiteral("UltNSU consultado: %1\nMaxNSU: %2\nUltNSU: %3").arg(estado.ultNSU).arg(maxNSU).arg(ultNSU));
        const QList<DocZip>& lote = retorno.loteDistDFeInt.docZip;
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
            estado = consultaDfe_.dfeConfig->saveOrUpdate(estado);
            if (!nenhum || estado.maxNSU <= estado.ultNSU) throw recusa;
        }
        ++requisicao;
        documentos += int(lote.size());
    } while (estado.maxNSU > estado.ultNSU);
    log += QStringLiteral("\n------\nFim da consulta de DFe\n------");
    ColetaDadosUtil::consultaDFe(documentos);
}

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
            INotaFiscalCompraSincService::NotasConsultadas consultadas =
                sincServiceExigido(sinc_).enviarNotasConsultadas(notas, dfeConfig);
            notas = std::move(consultadas.notasFiscais);
            dfeConfig = std::move(consultadas.dfeConfig);
        }
        SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
            dfeConfig = consultaDfe_.dfeConfig->saveOrUpdateInTransactionLocal(dfeConfig, txn);
            for (NotaFiscalCompraDto& nota : notas) nota = saveOrUpdateInTransactionLocal(nota, txn);
        });
    } catch (...) {
        // The next series starts over; what is stored already is known by its keys.
        dfeConfig.ultNSU = 0;
        dfeConfig.maxNSU = 0;
        dfeConfig.adicionarMinutosProximaConsulta();
        dfeConfig = consultaDfe_.dfeConfig->saveOrUpdate(dfeConfig);
        throw;
    }
}

// One record per access key: a summary of a key already listed or stored is skipped, a full
// document takes its summary's place, a second one is skipped, and a cancellation takes out
// what this reply brought of its key.
QList<NotaFiscalCompraDto> NotaFiscalCompraService::notasDoLote(const LoteDistDFeInt& lote) const {
    QList<NotaFiscalCompraDto> notas;
    const auto daChave = [&notas](const QString& chave, bool comXml) {
        return std::any_of(notas.cbegin(), notas.cend(), [&](const NotaFiscalCompraDto& n) {
            return n.chaveAcesso == chave && (!comXml || !n.xmlCompactado.isEmpty());
        });
    };
    for (const DocZip& documento : lote.docZip) {
        if (documento.resNfe) {
            const ResNfe& resumo = *documento.resNfe;
            if (resumo.tpNF != QLatin1String("1") || daChave(resumo.chNFe, false) || getByChaveAcesso(resumo.chNFe))
                continue;
            notas << NotaFiscalCompraDto::fromResNfe(resumo);
        } else if (documento.nfeProc) {
            const NFeProc& proc = *documento.nfeProc;
            const QString& chave = proc.protNFe.infProt.chNFe;
            if (!proc.NFe.infNFe || proc.NFe.infNFe->ide.tpNF != QLatin1String("1") || daChave(chave, true)) continue;
            std::optional<NotaFiscalCompraDto> nota = getByChaveAcesso(chave);
            if (nota && !nota->xmlCompactado.isEmpty()) continue;
            notas.removeIf([&](const NotaFiscalCompraDto& n) { return n.chaveAcesso == chave; });
            if (nota) {
                nota->xmlCompactado = documento.conteudo;
                nota->situacao = EnumSituacaoNotaFiscalCompra::entradaPendente;
                nota->manifestacaoRealizada = true;
            } else {
                nota = NotaFiscalCompraDto::fromNfeProc(proc, documento.conteudo);
            }
            compactarXML(*nota);
            notas << *nota;
        } else if (documento.resEvento && documento.resEvento->tpEvento == QLatin1String("110111")) {
            const QString& chave = documento.resEvento->chNFe;
            notas.removeIf([&](const NotaFiscalCompraDto& n) { return n.chaveAcesso == chave; });
        }
    }
    return notas;
}

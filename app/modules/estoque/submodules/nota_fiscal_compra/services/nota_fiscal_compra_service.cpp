#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"

#include <QFile>

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/utils/xml_compactado_nota_fiscal_compra.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/factories/produto_ajuste_estoque_factory.h"
#include "app/shared/utils/coleta_dados_util.h"
#include "pkg_utils/extensions/string_extension.h"

namespace nota_fiscal_compra_service {

// No supplier's NF-e comes near it; a larger file is not read into memory.
constexpr qint64 kMaiorArquivoXml = 64LL * 1024 * 1024;

[[noreturn]] void arquivoInvalido() { throw AppException(QStringLiteral("O arquivo selecionado é inválido.")); }

QByteArray lerArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        qWarning("Falha ao ler o XML de compra %s: %s", qUtf8Printable(caminho), qUtf8Printable(arquivo.errorString()));
        throw AppException(QStringLiteral("Não foi possível ler o arquivo selecionado."));
    }
    if (arquivo.size() > kMaiorArquivoXml) arquivoInvalido();
    return arquivo.readAll();
}

}  // namespace nota_fiscal_compra_service

NotaFiscalCompraService::NotaFiscalCompraService(std::shared_ptr<NotaFiscalCompraRepositoryLocal> repository,
                                                 std::shared_ptr<EntradaRepositoryLocal> entradas,
                                                 std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes,
                                                 std::shared_ptr<NotaFiscalCompraSincService> sinc)
    : BaseService(std::move(repository)), entradas_(std::move(entradas)), ajustes_(std::move(ajustes)), sinc_(std::move(sinc)) {}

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

QList<NotaFiscalCompraSimpleDto> NotaFiscalCompraService::filtrar(const std::optional<QDateTime>& dataFinal,
                                                                  const std::optional<QDateTime>& dataInicial,
                                                                  const std::optional<QStringList>& idProdutos,
                                                                  const QList<EnumSituacaoNotaFiscalCompra>& situacoes) const {
    return repository().filtrar(dataFinal, dataInicial, situacoes, false, QString(), idProdutos);
}

std::optional<NotaFiscalCompraSimpleDto> NotaFiscalCompraService::getSimpleById(const QString& id, bool deleted) const {
    const QList<NotaFiscalCompraSimpleDto> notas = repository().filtrar(std::nullopt, std::nullopt, {}, deleted, id);
    if (notas.isEmpty()) return std::nullopt;
    return notas.first();
}

std::optional<NotaFiscalCompraDto> NotaFiscalCompraService::getByChaveAcesso(const QString& chaveAcesso) const {
    return repository().getByChaveAcesso(chaveAcesso);
}

NotaFiscalCompraSimpleDto NotaFiscalCompraService::importarXml(const QString& caminho,
                                                               const std::optional<OperadorSimple>& operador,
                                                               const std::function<void(const QString&)>& etapa) {
    using namespace nota_fiscal_compra_service;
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
        resumo->xmlCompactado = notaFiscal.xmlCompactado;
        resumo->situacao = EnumSituacaoNotaFiscalCompra::entradaPendente;
        resumo->manifestacaoRealizada = true;
        notaFiscal = *resumo;
    }
    notaFiscal.operador = operador;
    compactarXML(notaFiscal);
    const NotaFiscalCompraDto salva = saveOrUpdate(notaFiscal);
    const std::optional<NotaFiscalCompraSimpleDto> linha = getSimpleById(salva.base->id);
    if (!linha) throw AppException(QStringLiteral("Nota fiscal não encontrada."));
    ColetaDadosUtil::notaFiscalCompraImportada(salva.chaveAcesso, salva.valorTotal, salva.dataHoraEmissao);
    return *linha;
}

#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/utils/xml_compactado_nota_fiscal_compra.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/factories/produto_ajuste_estoque_factory.h"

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

#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_lists.h"
#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_compra/contracts/nota_fiscal_compra_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_ajuste_estoque/contracts/prod_ajuste_estoque_contract.h"
#include "app/modules/estoque/submodules/entrada/utils/entradas_desconhecidas.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/utils/xml_compactado_nota_fiscal_compra.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/factories/produto_ajuste_estoque_factory.h"
#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/dtos/base_centralizada_state.h"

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
    NotaFiscalCompraDto apagada = notaFiscal;
    apagada.base->dataHoraDeletado = BaseDtoTime::now();
    std::optional<QList<ProdAjusteEstoqueDto>> ajustesDaBase;
    if (BaseCentralizadaState::ativada()) {
        ExclusaoNaBaseCentralizada resposta = excluirNaBaseCentralizada(apagada);
        apagada = std::move(resposta.notaFiscal);
        ajustesDaBase = std::move(resposta.ajustes);
    }
    if (txn) {
        excluir(apagada, ajustesDaBase, *txn);
        return;
    }
    SQFLiteHelper().getDb()->transaction([&](Transaction& t) { excluir(apagada, ajustesDaBase, t); });
}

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
    const std::optional<EntradaDto> entrada = entradas_->getByIdNotaFiscal(notaFiscal.base->id, &txn);
    QList<ProdAjusteEstoqueDto> desajustes;
    if (entrada && ajustesDaBase) {
        const QSet<QString> ausentes = entradasDesconhecidas(*entradas_, *ajustesDaBase, txn);
        for (const ProdAjusteEstoqueDto& ajuste : *ajustesDaBase)
            if (!ausentes.contains(ajuste.idEntrada)) desajustes << ajuste;
    } else if (entrada) {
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
    const bool centralizada = ajustesDaBase.has_value();
    for (ProdAjusteEstoqueDto& desajuste : desajustes) ajustes_->saveInTransaction(desajuste, txn, centralizada);
}

std::optional<NotaFiscalCompraDto> NotaFiscalCompraService::onPostBaseCentralizada(const NotaFiscalCompraDto& notaFiscal) {
    return sincServiceExigido(sinc_).post(notaFiscal);
}

std::optional<NotaFiscalCompraDto> NotaFiscalCompraService::onPutBaseCentralizada(const NotaFiscalCompraDto& notaFiscal,
                                                                                 DatabaseExecutor*) {
    return sincServiceExigido(sinc_).put(notaFiscal);
}

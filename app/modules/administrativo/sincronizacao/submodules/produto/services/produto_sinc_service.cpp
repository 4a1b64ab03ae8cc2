/*
 * Adds to the general record exchange what a product needs around it. On the way in, antesDeSalvar
 * first makes the referenced records present, which may call the centralised base and takes no
 * transaction; gravarNovo or gravarSobre then writes the product and its stock adjustments in the
 * one transaction they are given. A reference fetched for a product that is later refused
 * therefore stays stored. On the way up, the first full upload is followed by a request about the
 * product codes.
 */
#include "app/modules/administrativo/sincronizacao/submodules/produto/services/produto_sinc_service.h"

#include "app/modules/administrativo/sincronizacao/services/busca_referencia.h"
#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/shared/utils/logger.h"

namespace produto_sinc_service {
namespace {

// A missing base and an empty id both come out as an empty string, so callers need a single
// isEmpty test.
QString idDe(const std::optional<BaseDtoFields>& base) { return base ? base->id : QString(); }

// The fetch is made by no device, so it is never skipped as this device's own change.
void buscar(const std::shared_ptr<ISincService>& servico, const QString& nomeEntidade, const QString& id,
            const QString& operacao) {
    // The service is demanded here, at the moment of use, so a null one goes unnoticed until a
    // product needs that kind of record.
    sincServiceExigido(servico).sincFromCloud(
        entradaDeBusca(nomeEntidade, id, QStringLiteral("00000000-0000-0000-0000-000000000000"), operacao));
}

}  // namespace
}  // namespace produto_sinc_service

void ProdutoSincService::enviarCargaInicial(LoadingDialogController& loading) {
    // Must come first: if the upload throws, the code sequence is not asked for.
    BaseSincService::enviarCargaInicial(loading);
    try {
        // An answer without content counts as done; other exceptions go on to the caller.
        BaseCentralizadaApi::post(QStringLiteral("produtos/atualizar-sequencia-codigo"));
    } catch (const NoContentException&) {
    }
}

void ProdutoSincService::antesDeSalvar(ProdutoDto& produto) {
    namespace f = produto_sinc_service;
    const QString idUnidade = f::idDe(produto.prodUnidade.base);
    const QString idGrupo = f::idDe(produto.prodGrupo.base);
    const QString idSubgrupo = f::idDe(produto.prodSubgrupo.base);
    // Checked before the lookups, so an incomplete product costs no further request.
    if (idUnidade.isEmpty() || idGrupo.isEmpty() || idSubgrupo.isEmpty())
        throw AppException(QStringLiteral("O produto \"") + produto.descricao +
                           QStringLiteral("\" veio da base centralizada sem unidade, grupo ou subgrupo."));
    const Referencias& r = referencias_;
    // Each test follows the previous fetch: a subgroup that came with its group is found.
    if (!r.unidades->dataExists(idUnidade))
        f::buscar(r.unidadeSinc, QStringLiteral("prod_unidade"), idUnidade, SincronizacaoDto::kInsert);
    if (!r.grupos->dataExists(idGrupo))
        f::buscar(r.grupoSinc, QStringLiteral("prod_grupo"), idGrupo, SincronizacaoDto::kInsert);
    // By now the group is here, held before or fetched just above, so it is asked for as an
    // update, under the group's id and not the subgroup's.
    if (!r.subgrupos->dataExists(idSubgrupo))
        f::buscar(r.grupoSinc, QStringLiteral("prod_grupo"), idGrupo, SincronizacaoDto::kUpdate);
    // The print point is optional: with none, or with an empty id, the product is accepted as it
    // is.
    if (produto.pontoImpressao && !produto.pontoImpressao->base.id.isEmpty() &&
        !r.pontosImpressao->dataExists(produto.pontoImpressao->base.id))
        f::buscar(r.pontoImpressaoSinc, QStringLiteral("config_ponto_impressao"), produto.pontoImpressao->base.id,
                  SincronizacaoDto::kInsert);
}

void ProdutoSincService::gravarNovo(ProdutoDto& produto, DatabaseExecutor& txn) {
    // The product's row goes first because the adjustments refer to it.
    RecordSincService::gravarNovo(produto, txn);
    gravarAjustesEstoque(produto, txn);
}

void ProdutoSincService::gravarSobre(ProdutoDto& produto, DatabaseExecutor& txn) {
    RecordSincService::gravarSobre(produto, txn);
    // A product already held can return with a new adjustment: after one of 10, a later -3 is
    // stored here and leaves a stock of 7.
    gravarAjustesEstoque(produto, txn);
}

void ProdutoSincService::gravarAjustesEstoque(const ProdutoDto& produto, DatabaseExecutor& txn) const {
    // Taken by value, since the link may be cleared below while the product stays const.
    for (ProdAjusteEstoqueDto ajuste : produto.ajustesEstoques) {
        // Looked up through the open transaction, so rows written earlier in it count as well. One
        // already stored is skipped whole, even if its figures now differ.
        if (!ajuste.base || referencias_.ajustesEstoque->dataExists(ajuste.base->id, &txn)) continue;
        // Another product's adjustment is not this one's to apply: it could move a product the
        // feed brings later, or fail this one for a product this device lacks.
        if (ajuste.idProduto != produto.base->id) {
            Logger::saveLogFile(QStringLiteral("Produto %1 da base centralizada: ajuste de estoque %2 do produto %3 ignorado.")
                                    .arg(produto.base->id, ajuste.base->id, ajuste.idProduto));
            continue;
        }
        // An empty link means no stock entry is named, so there is nothing to look up. Clearing it
        // changes this copy alone; the quantity is kept.
        if (!ajuste.idEntrada.isEmpty() && !referencias_.entradas->dataExists(ajuste.idEntrada, &txn))
            ajuste.idEntrada.clear();
        referencias_.ajustesEstoque->saveInTransaction(ajuste, txn, true);
    }
}

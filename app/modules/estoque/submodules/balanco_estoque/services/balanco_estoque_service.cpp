/*
 * Saves and finishes stock counts, and answers which products a count has not reached yet. Both
 * public ways of finishing go through finalizarSemRelatar, which writes without reporting, so the
 * caller reports once, after the write has succeeded. The product reads share one list in memory,
 * which carregarProdutos must load first and which stays as loaded until it runs again. Finishing
 * does not use that list: it reads the stock inside the transaction that writes the adjustments.
 */
#include "app/modules/estoque/submodules/balanco_estoque/services/balanco_estoque_service.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <stdexcept>

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/modules/produto/classes/filter_produto_by_text.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/utils/coleta_dados_util.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/generic_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace balanco_estoque_service {
namespace {

// A line without a base counts as live.
bool apagado(const BalancoEstoqueItemDto& item) { return item.base && item.base->isDeleted(); }

// A line whose product has no base answers a null id. criarAjustesEstoque totals such lines
// together and then stops on them as a product not found.
QString idProduto(const BalancoEstoqueItemDto& item) { return item.produto.base ? item.produto.base->id : QString(); }

// The maker counts each count written, with how far the counted quantities fell from the
// stock before; deleted items are left out.
void relatarContagem(const BalancoEstoqueDto& balanco) {
    // Taken per line, not per product: lines of 4 and 5 over an earlier stock of 2 report 2 and 3.
    // An item's qtdEstoque is the counted quantity, so 7 counted over 10 reports -3.
    QList<double> diferencas;
    for (const BalancoEstoqueItemDto& item : balanco.itens)
        if (!apagado(item)) diferencas << item.qtdEstoque - item.estoqueAnterior;
    ColetaDadosUtil::balancoEstoqueFinalizarOuSalvar(balanco.status == EnumStatusBalancoEstoque::finalizado, diferencas,
                                                     balanco.base ? balanco.base->dataHoraCriado : QDateTime(),
                                                     balanco.gruposDisplay());
}

}  // namespace
}  // namespace balanco_estoque_service

// sinc is used in finalizarSemRelatar alone, and there only through sincServiceExigido while the
// centralised base is active.
BalancoEstoqueService::BalancoEstoqueService(std::shared_ptr<BalancoEstoqueRepositoryLocal> balancos,
                                             std::shared_ptr<const ProdutoRepositoryLocal> produtos,
                                             std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes,
                                             std::shared_ptr<IBalancoEstoqueSincService> sinc)
    : balancos_(std::move(balancos)),
      produtosRepository_(std::move(produtos)),
      ajustes_(std::move(ajustes)),
      sinc_(std::move(sinc)) {}

QList<BalancoEstoqueDto> BalancoEstoqueService::filtrar(const QDateTime& inicio, const QDateTime& fim,
                                                        const QList<EnumStatusBalancoEstoque>& status) const {
    return balancos_->filtrar(inicio, fim, std::nullopt, status);
}

// Sorts folded keys paired with their positions, then moves the products into that order.
// produtos_ is assigned last, so a failure on the way leaves the list loaded before in place.
void BalancoEstoqueService::carregarProdutos() {
    ReadOptions<ProdutoDto> normais;
    normais.where = QStringLiteral("produto.tipo_produto_composicao = ?");
    normais.whereArgs = {1};
    QList<ProdutoDto> produtos = produtosRepository_->getAll(normais);
    // Each description is folded once, not once per comparison.
    std::vector<std::pair<QString, qsizetype>> chaves;
    chaves.reserve(produtos.size());
    for (qsizetype i = 0; i < produtos.size(); ++i)
        chaves.emplace_back(produtos[i].descricao.isNull() ? QString() : removerAcentos(produtos[i].descricao), i);
    // Stable, so products with equal descriptions keep the order the repository gave them. Case
    // still counts after folding: "Suco" comes before "agua".
    std::stable_sort(chaves.begin(), chaves.end(),
                     [](const auto& a, const auto& b) { return compareToWithNullable(a.first, b.first) < 0; });
    QList<ProdutoDto> ordenados;
    ordenados.reserve(produtos.size());
    // Each position appears once in chaves, so no product is moved from twice; the source list is
    // spent after this.
    for (const auto& chave : chaves) ordenados.append(std::move(produtos[chave.second]));
    produtos_ = std::move(ordenados);
}

// The optional tells a list never loaded, which throws, from one loaded empty. The reference holds
// until carregarProdutos replaces the list.
const QList<ProdutoDto>& BalancoEstoqueService::produtos() const {
    if (!produtos_) throw std::logic_error("BalancoEstoqueService: carregarProdutos must run first");
    return *produtos_;
}

QList<ProdutoDto> BalancoEstoqueService::getProdutosByText(const QString& texto) const {
    return FilterProdutoByText::filter(texto, produtos());
}

bool BalancoEstoqueService::existeProdutosNaoAdicionados(const QStringList& idsGrupos,
                                                         const QStringList& idsProdutosContados) const {
    return !semContagem(idsGrupos, idsProdutosContados, false).isEmpty();
}

QList<ProdutoDto> BalancoEstoqueService::buscarProdutosSemContagem(const QStringList& idsGrupos,
                                                                   const QStringList& idsProdutosContados) const {
    return semContagem(idsGrupos, idsProdutosContados, true);
}

// Keeps the order of produtos(). The sets make repeated ids harmless and spare a walk through both
// lists for each product.
QList<ProdutoDto> BalancoEstoqueService::semContagem(const QStringList& idsGrupos, const QStringList& idsProdutosContados,
                                                     bool todos) const {
    const QSet<QString> grupos(idsGrupos.cbegin(), idsGrupos.cend());
    const QSet<QString> contados(idsProdutosContados.cbegin(), idsProdutosContados.cend());
    QList<ProdutoDto> semContagem;
    for (const ProdutoDto& produto : produtos()) {
        // Only an exact zero is skipped, so a stock of -3 still asks to be counted.
        if (produto.qtdEstoque == 0) continue;
        if (contados.contains(produto.base ? produto.base->id : QString())) continue;
        if (!grupos.isEmpty() && !grupos.contains(produto.prodGrupo.base ? produto.prodGrupo.base->id : QString())) continue;
        semContagem.append(produto);
        if (!todos) break;
    }
    return semContagem;
}

void BalancoEstoqueService::excluir(const BalancoEstoqueDto& balanco) { balancos_->deleteRecord(balanco); }

// Works on a copy that the write fills in, such as the creation time. Callers must go on with the
// returned count, not with the one they passed.
BalancoEstoqueDto BalancoEstoqueService::saveOrUpdate(const BalancoEstoqueDto& balanco) {
    BalancoEstoqueDto gravado = balanco;
    if (gravado.status == EnumStatusBalancoEstoque::finalizado) {
        gravado = finalizarSemRelatar(std::move(gravado)).balancoEstoque;
    } else {
        // The existence check runs in the writing transaction, so no other write can come between
        // it and the choice of insert or update.
        SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
            if (gravado.base && balancos_->dataExists(gravado.base->id, &txn))
                balancos_->updateInTransaction(gravado, txn, false);
            else
                balancos_->saveInTransaction(gravado, txn, false);
        });
    }
    // Reached only when the write went through: an exception above leaves the count unreported.
    balanco_estoque_service::relatarContagem(gravado);
    return gravado;
}

BalancoEstoqueFinalizado BalancoEstoqueService::finalizar(BalancoEstoqueDto balanco) {
    BalancoEstoqueFinalizado finalizado = finalizarSemRelatar(std::move(balanco));
    balanco_estoque_service::relatarContagem(finalizado.balancoEstoque);
    return finalizado;
}

// Sets the status itself, so a count still marked pending can be passed. The active state is read
// once, so the request and the flags of the writes below agree even if it changes during the wait.
BalancoEstoqueFinalizado BalancoEstoqueService::finalizarSemRelatar(BalancoEstoqueDto balanco) {
    balanco.status = EnumStatusBalancoEstoque::finalizado;
    const bool ativada = BaseCentralizadaState::ativada();
    BalancoEstoqueFinalizado finalizado{std::move(balanco), {}};
    if (ativada) finalizado = sincServiceExigido(sinc_).finalizar(finalizado.balancoEstoque);
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        BalancoEstoqueDto& contagem = finalizado.balancoEstoque;
        // A count with no base or no creation time is inserted without a lookup. One that has them
        // may still be unknown to this device when the centralised base answered it, hence the
        // second test below. With that base inactive, it goes to the update.
        const bool nova = !contagem.base || contagem.base->dataHoraCriado.isNull();
        if (nova || (!balancos_->dataExists(contagem.base->id, &txn) && ativada))
            balancos_->saveInTransaction(contagem, txn, ativada);
        else
            balancos_->updateInTransaction(contagem, txn, ativada);
        // Adjustments made here are new: only the centralised base's may already be stored.
        const bool daBaseCentralizada = !finalizado.ajustesEstoque.isEmpty();
        // The origin is settled before this line fills the list, since afterwards it would no
        // longer be empty. A product not found throws from here and takes the count just written
        // back with it.
        if (!daBaseCentralizada) finalizado.ajustesEstoque = criarAjustesEstoque(contagem, txn);
        for (ProdAjusteEstoqueDto& ajuste : finalizado.ajustesEstoque) {
            if (daBaseCentralizada && ajuste.base && ajustes_->dataExists(ajuste.base->id, &txn))
                ajustes_->updateInTransaction(ajuste, txn, ativada);
            else
                ajustes_->saveInTransaction(ajuste, txn, ativada);
        }
    });
    return finalizado;
}

// One adjustment per product a live line counted, in the order the products first appear:
// the counted total less the stock the product holds now, which sales and entries may have
// moved since it was counted, to the product's stock decimals.
QList<ProdAjusteEstoqueDto> BalancoEstoqueService::criarAjustesEstoque(const BalancoEstoqueDto& balanco,
                                                                      DatabaseExecutor& txn) const {
    using balanco_estoque_service::apagado;
    using balanco_estoque_service::idProduto;
    // QHash keeps no order, so this list remembers where each product first appeared.
    QStringList ordem;
    QHash<QString, double> contados;
    for (const BalancoEstoqueItemDto& item : balanco.itens) {
        if (apagado(item)) continue;
        const QString id = idProduto(item);
        auto contado = contados.find(id);
        if (contado == contados.end()) {
            contado = contados.insert(id, 0);
            ordem << id;
        }
        *contado += item.qtdEstoque;
    }
    // Blank ids are kept out of the query but stay in ordem, so the loop below still refuses them.
    QStringList ids;
    for (const QString& id : std::as_const(ordem))
        if (!id.trimmed().isEmpty()) ids << id;
    // Only the stock and its decimals: a whole product per counted line was most of the work.
    const QHash<QString, ProdutoEstoqueDto> produtos = produtosRepository_->getEstoquesByIds(ids, txn);
    QList<ProdAjusteEstoqueDto> ajustes;
    ajustes.reserve(ordem.size());
    const QString dispositivo = BaseCentralizadaState::idDispositivo();
    for (const QString& id : std::as_const(ordem)) {
        const auto produto = produtos.constFind(id);
        if (produto == produtos.cend()) throw AppException(QStringLiteral("Produto não encontrado."));
        ProdAjusteEstoqueDto& ajuste = ajustes.emplaceBack();
        ajuste.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
        ajuste.idProduto = id;
        ajuste.idDispositivo = dispositivo;
        // Rounds the difference, not the total: 1.333 counted over 1.25 at two decimals gives
        // 0.083, stored as 0.08. A difference of 0 still makes an adjustment.
        ajuste.qtdAjuste = DoubleExtension::toRound(contados.value(id) - produto->qtdEstoque, produto->numeroCasasDecimaisEstoque());
    }
    return ajustes;
}

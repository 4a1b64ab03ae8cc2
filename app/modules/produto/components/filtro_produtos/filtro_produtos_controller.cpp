/*
 * Keeps the chosen products in one list and derives the summary text, the ids and the ticked rows
 * from it on each call, so there is no second copy to keep in step. Changes go through the two
 * methods that set or clear the list, which notify observers; a page's confirmation is reduced to
 * its ticked products and sent through one of them.
 */
#include "app/modules/produto/components/filtro_produtos/filtro_produtos_controller.h"

QString FiltroProdutosController::textoBusca() const {
    if (produtosSelecionados_.isEmpty()) return QString();
    if (produtosSelecionados_.size() == 1) return produtosSelecionados_.first().descricao;
    return QString::number(produtosSelecionados_.size()) + QStringLiteral(" produtos selecionados");
}

std::optional<QStringList> FiltroProdutosController::idsProdutosSelecionados() const {
    if (produtosSelecionados_.isEmpty()) return std::nullopt;
    QStringList ids;
    // A product without a base adds an empty id, so the result keeps the length and order of the
    // choice.
    for (const ProdutoDto& p : produtosSelecionados_) ids << (p.base ? p.base->id : QString());
    return ids;
}

void FiltroProdutosController::definirProdutosSelecionados(QList<ProdutoDto> produtos) {
    produtosSelecionados_ = std::move(produtos);
    notify();
}

void FiltroProdutosController::limparProdutos() {
    // Clearing an empty choice notifies nobody.
    if (produtosSelecionados_.isEmpty()) return;
    produtosSelecionados_.clear();
    notify();
}

FiltroProdutosController::Linhas FiltroProdutosController::linhasMarcadas() const {
    Linhas linhas;
    // Ticked, and marked as changed by the operator.
    for (const ProdutoDto& p : produtosSelecionados_) linhas << std::make_shared<ProdutoSelecionarStore>(p, true, false);
    return linhas;
}

void FiltroProdutosController::confirmar(const Linhas& linhas) {
    QList<ProdutoDto> marcados;
    // Null rows are skipped, and the choice follows the order of the rows, not the order of
    // ticking.
    for (const auto& linha : linhas)
        if (linha && linha->selecionado()) marcados << linha->produto;
    if (marcados.isEmpty())
        limparProdutos();
    else
        definirProdutosSelecionados(std::move(marcados));
}

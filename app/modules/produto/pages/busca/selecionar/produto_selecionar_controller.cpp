/*
 * Prepares the rows of the product multi-selection off the user-interface thread, then filters and
 * ticks them on it. `load` has `ofertar` read, filter, sort and index the products, and `aplicar`
 * turns that offer into row objects held by two lists, the loaded one and the shown one. A search
 * replaces only the shown list, through an index whose positions are those of the loaded list, so
 * that list must keep its order and grow only at the end. `changed` tells the page to read it all
 * again.
 */
#include "app/modules/produto/pages/busca/selecionar/produto_selecionar_controller.h"

#include <QHash>
#include <QPointer>
#include <algorithm>
#include <QSet>

#include "app/modules/produto/classes/filter_produto_by_text.h"
#include "app/modules/produto/pages/busca/produto_busca_controller.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "pkg_utils/extensions/iterable_extension.h"

ProdutoSelecionarController::ProdutoSelecionarController(std::shared_ptr<ProdutoService> service)
    : service_(std::move(service)) {}

void ProdutoSelecionarController::setIsLoading(bool loading) {
    if (isLoading_ == loading) return;
    isLoading_ = loading;
    emit changed();
}

// Static and working on its arguments alone, so it can run on a worker whether the controller
// lives on or is released.
ProdutoSelecionarController::Oferta ProdutoSelecionarController::ofertar(const ProdutoService& service,
                                                                     bool incluirProdutosCompostos,
                                                                     const QList<ProdutoDto>& produtosIgnorados,
                                                                     QSet<QString> idsIgnorados) {
    QSet<QString> ignorados = std::move(idsIgnorados);
    for (const ProdutoDto& produto : produtosIgnorados) {
        if (produto.base) ignorados.insert(produto.base->id);
    }
    Oferta oferta;
    for (ProdutoDto& produto : service.getAll()) {
        if (!incluirProdutosCompostos && produto.tipoProdutoComposicao != EnumTipoProdutoComposicao::normal) continue;
        if (produto.base && ignorados.contains(produto.base->id)) continue;
        oferta.produtos.append(std::move(produto));
    }
    IterableExtension::sortByKey(oferta.produtos, ProdutoBuscaController::chaveDeOrdem);
    // Indexed after the sort: the index answers with row positions, and `aplicar` keeps the same
    // order when it makes the rows.
    oferta.indice = FilterProdutoByText::search().index(FilterProdutoByText::search().keysOf(oferta.produtos));
    return oferta;
}

void ProdutoSelecionarController::aplicar(Oferta oferta, const ProdutosSelecionar& produtosSelecionados) {
    ProdutosSelecionar linhas;
    linhas.reserve(oferta.produtos.size());
    QHash<QString, qsizetype> porId;
    porId.reserve(oferta.produtos.size());
    for (ProdutoDto& produto : oferta.produtos) {
        // The first row of a product is the one a pre-tick finds.
        if (produto.base) porId.insert(produto.base->id, linhas.size());
        // Asked before the next line moves the product away.
        const bool marcado = marcadoPorProduto && marcadoPorProduto(produto);
        linhas.append(std::make_shared<ProdutoSelecionarStore>(std::move(produto), marcado, marcado));
    }
    for (const auto& marcado : produtosSelecionados) {
        if (!marcado || !marcado->produto.base) continue;
        const auto achado = porId.constFind(marcado->produto.base->id);
        // Deleted since, no longer offered or left out: nothing to tick.
        if (achado == porId.constEnd()) continue;
        const auto& linha = linhas[*achado];
        linha->setSelecionado(true);
        linha->selecionadoInicial = true;
    }
    // Both lists share the row objects, so a tick made under a search is still there when all rows
    // are shown again.
    produtos_ = linhas;
    produtosDisplayed_ = std::move(linhas);
    indice_ = std::move(oferta.indice);
    searchValue_.reset();
    emit changed();
}

QCoro::Task<> ProdutoSelecionarController::load(ProdutosSelecionar produtosSelecionados) {
    setIsLoading(true);
    QPointer<ProdutoSelecionarController> self(this);
    auto oferta = std::make_shared<Oferta>();
    // Named before it is awaited: GCC 12 destroys the captures of a lambda written inside the
    // awaited call twice.
    auto ler = [oferta, service = service_, incluir = incluirProdutosCompostos, ignorados = produtosIgnorados,
                ids = idsIgnorados] { *oferta = ofertar(*service, incluir, ignorados, ids);
    };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
    // The page may have closed, and released this controller, while the products were read.
    if (!self) co_return;
    // A failed read leaves the earlier rows in place; loading is ended before the exception goes
    // on to the caller, so the page does not stay on the loading view.
    if (!falha) aplicar(std::move(*oferta), produtosSelecionados);
    setIsLoading(false);
    if (falha) std::rethrow_exception(falha);
}

void ProdutoSelecionarController::filter(const QString& texto) {
    setIsLoading(true);
    ProdutosSelecionar mostrados;
    const QList<qsizetype> linhas = FilterProdutoByText::search().rows(indice_, texto);
    // Every row matched, so the loaded list is shown as it is. With six indexed rows and one
    // registered later, the index can answer six at most against seven loaded, so the tail below
    // is still looked at.
    if (linhas.size() == produtos_.size()) {
        mostrados = produtos_;
    } else {
        mostrados.reserve(linhas.size());
        for (const qsizetype linha : linhas) mostrados.append(produtos_[linha]);
        // Rows registered on the page came after the index: each is searched on its own.
        const bool todos = texto.trimmed().isEmpty();
        for (qsizetype i = indice_.size(); i < produtos_.size(); ++i)
            if (todos || !FilterProdutoByText::filter(texto, {produtos_[i]->produto}).isEmpty()) mostrados.append(produtos_[i]);
    }
    produtosDisplayed_ = std::move(mostrados);
    setIsLoading(false);
    emit changed();
}

void ProdutoSelecionarController::search(const QString& texto) {
    searchValue_ = texto;
    filter(texto);
}

bool ProdutoSelecionarController::setOnChanged() {
    onChanged_ = true;
    return true;
}

void ProdutoSelecionarController::selecionarTodos(bool selecionado) {
    for (const auto& linha : produtosDisplayed_) linha->setSelecionado(selecionado);
    setOnChanged();
    emit changed();
}

bool ProdutoSelecionarController::todosSelecionados() const {
    // `all_of` is true for an empty range, which would tick the select-all box over no rows.
    if (produtosDisplayed_.isEmpty()) return false;
    return std::all_of(produtosDisplayed_.cbegin(), produtosDisplayed_.cend(),
                       [](const auto& linha) { return linha->selecionado(); });
}

// The row is ticked with an opening tick of false, and `onChanged_` is left alone. The index is
// not rebuilt; `filter` makes up for it by testing this row apart.
void ProdutoSelecionarController::adicionarCadastrado(ProdutoDto produto) {
    auto linha = std::make_shared<ProdutoSelecionarStore>(std::move(produto), true, false);
    produtos_.append(linha);
    produtosDisplayed_.append(linha);
    emit changed();
}

QCoro::Task<bool> ProdutoSelecionarController::abrirCadastroRapido(QWidget* contexto, ProdutoDto produtoBase) {
    if (!cadastroRapido_) co_return false;
    QPointer<ProdutoSelecionarController> self(this);
    // `produtoBase` is a by-value parameter, so the reference given to the callback stays valid in
    // this frame for as long as the registration runs.
    const std::optional<ProdutoDto> salvo = co_await cadastroRapido_(contexto, produtoBase);
    if (!self || !salvo) co_return false;
    adicionarCadastrado(*salvo);
    co_return true;
}

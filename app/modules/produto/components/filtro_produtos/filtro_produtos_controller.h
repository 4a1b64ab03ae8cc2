#pragma once

#include <QList>
#include <QStringList>
#include <memory>
#include <optional>

#include "app/modules/produto/dtos/produto_dto.h"
#include "app/modules/produto/stores/produto_selecionar_store.h"
#include "app/shared/stores/observable_store.h"

// The products a listing is narrowed to, chosen on the product multi-selection page. The
// choice lives here, not in the filter's box, so it survives the panel being rebuilt or closed.
class FiltroProdutosController : public ObservableStore {
    Q_OBJECT
public:
    using Linhas = QList<std::shared_ptr<ProdutoSelecionarStore>>;

    // The selection page's texts for this filter.
    inline static const QString kTitulo = QStringLiteral("Produtos");
    inline static const QString kSubtitulo =
        QStringLiteral("Selecione os produtos para filtrar as notas fiscais de compra vinculadas.");

    using ObservableStore::ObservableStore;

    const QList<ProdutoDto>& produtosSelecionados() const { return produtosSelecionados_; }
    // "" without a choice, the product's description for one, else "N produtos selecionados".
    QString textoBusca() const;
    // None (no restriction) without a choice, never an empty list.
    std::optional<QStringList> idsProdutosSelecionados() const;

    void definirProdutosSelecionados(QList<ProdutoDto> produtos);
    void limparProdutos();

    // The rows the selection page opens ticked: the current choice, in order.
    Linhas linhasMarcadas() const;
    // What the page's confirmation hands back: the ticked rows' products become the choice,
    // none ticked empties it.
    void confirmar(const Linhas& linhas);

private:
    QList<ProdutoDto> produtosSelecionados_;
};

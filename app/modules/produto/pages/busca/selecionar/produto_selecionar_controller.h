#pragma once

#include <QCoroTask>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/produto/dtos/produto_selecionar_dto.h"
#include "app/shared/components/default_list/search_index.h"

class ProdutoService;
class QWidget;

// The rows of the product multi-selection: every live product offered (normal ones only
// unless compositions are included, never one left out), by description without accents or
// case, the caller's rows ticked. The search narrows the shown rows with the product text
// search and never the selection: shown rows are the same objects as the loaded ones, and
// saving hands over every loaded row.
class ProdutoSelecionarController : public QObject {
    Q_OBJECT
public:
    explicit ProdutoSelecionarController(std::shared_ptr<ProdutoService> service);

    bool incluirProdutosCompostos = false;
    QList<ProdutoDto> produtosIgnorados;
    QSet<QString> idsIgnorados;
    // The rows whose product answers true open ticked too.
    std::function<bool(const ProdutoDto&)> marcadoPorProduto;

    // Every row offered, in order.
    const ProdutosSelecionar& produtos() const { return produtos_; }
    const ProdutosSelecionar& produtosDisplayed() const { return produtosDisplayed_; }
    bool isLoading() const { return isLoading_; }
    bool onChanged() const { return onChanged_; }
    const std::optional<QString>& searchValue() const { return searchValue_; }

    // Reads the products on a worker, then makes the rows and ticks those of
    // `produtosSelecionados` (tick and opening tick); a pre-ticked product that is not
    // offered is skipped.
    QCoro::Task<> load(ProdutosSelecionar produtosSelecionados);
    void search(const QString& texto);
    void filter(const QString& texto);
    // The operator changed a tick.
    bool setOnChanged();
    // Ticks or unticks every shown row, and only those.
    void selecionarTodos(bool selecionado);
    // There is a shown row and none is unticked.
    bool todosSelecionados() const;

    // The quick registration of a product, shown over `contexto` from `produtoBase`; none when
    // the operator cancelled.
    using CadastroRapido =
        std::function<QCoro::Task<std::optional<ProdutoDto>>(QWidget* contexto, const ProdutoDto& produtoBase)>;
    void setCadastroRapido(CadastroRapido cadastroRapido) { cadastroRapido_ = std::move(cadastroRapido); }
    bool cadastroRapidoDisponivel() const { return bool(cadastroRapido_); }
    // Runs the quick registration; a saved product is listed last, ticked (not as a change of
    // the operator's: it is stored already), whatever the search. True when one was added.
    QCoro::Task<bool> abrirCadastroRapido(QWidget* contexto, ProdutoDto produtoBase);
    // Lists a product stored elsewhere last, ticked, in the loaded and the shown rows.
    void adicionarCadastrado(ProdutoDto produto);

    // What `load` reads off the user-interface thread: the products offered in order, with
    // what the search reads of each.
    struct Oferta {
        QList<ProdutoDto> produtos;
        SearchIndex indice;
    };
    static Oferta ofertar(const ProdutoService& service, bool incluirProdutosCompostos,
                          const QList<ProdutoDto>& produtosIgnorados, QSet<QString> idsIgnorados = {});
    // Makes the rows of an offer and ticks the chosen ones.
    void aplicar(Oferta oferta, const ProdutosSelecionar& produtosSelecionados);

signals:
    void changed();

private:
    void setIsLoading(bool loading);

    std::shared_ptr<ProdutoService> service_;
    ProdutosSelecionar produtos_;
    ProdutosSelecionar produtosDisplayed_;
    SearchIndex indice_;
    bool isLoading_ = false;
    bool onChanged_ = false;
    std::optional<QString> searchValue_;
    CadastroRapido cadastroRapido_;
};

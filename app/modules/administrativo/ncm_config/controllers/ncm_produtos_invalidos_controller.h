#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "app/modules/administrativo/ncm_config/stores/produto_alteracao_ncm_store.h"

class NcmConfigService;

// "Verificação de NCM": the live products whose NCM is not in the NCM table, filtered by a
// search, given one new NCM for the selected rows and saved. The shown rows are the same
// stores as the loaded ones, so a selection or a change survives a filter that hides it.
class NcmProdutosInvalidosController : public QObject {
    Q_OBJECT
public:
    using Stores = QList<std::shared_ptr<ProdutoAlteracaoNcmStore>>;

    explicit NcmProdutosInvalidosController(std::shared_ptr<NcmConfigService> service);

    // Off the user-interface thread: the products to list.
    QList<ProdutoDto> buscar() const;
    // On the user-interface thread: one row per product, all shown, sorted.
    void aplicarCarregados(const QList<ProdutoDto>& produtos);
    // The words of `texto` are alternatives; a whole barcode shows its one product first.
    void search(const std::optional<QString>& texto);
    // Every selected row, shown or hidden, takes `ncm`; a blank one changes nothing.
    void alterarNcmProdutosSelecionados(const QString& ncm);
    void setSelecionadoTodosExibidos(bool selecionado);
    // Off the user-interface thread: stores the changed rows' NCM.
    void salvar();

    const Stores& produtos() const { return produtos_; }
    const Stores& produtosDisplayed() const { return produtosDisplayed_; }
    const std::optional<QString>& searchValue() const { return searchValue_; }
    bool loading() const { return loading_; }
    void setLoading(bool loading);
    bool changed() const;
    bool todosExibidosSelecionados() const;

signals:
    void produtosDisplayedChanged();
    void loadingChanged();

private:
    void ordenar();

    std::shared_ptr<NcmConfigService> service_;
    Stores produtos_;
    Stores produtosDisplayed_;
    std::optional<QString> searchValue_;
    bool loading_ = false;
};

#pragma once

#include <memory>

#include "app/modules/produto/dtos/produto_dto.h"
#include "app/shared/components/default_list/i_default_list_controller.h"

class ProdutoService;

// The product list of the catalogue: every live product by description (accents and case
// ignored), searched as the operator types with the product text search: a barcode carried by
// exactly one product shows that product, else every word must stand in the description.
// The product module keeps one for its whole life; the product form tells it of every saved
// and deleted product.
class ProdutoBuscaController : public IDefaultListController<ProdutoDto> {
public:
    explicit ProdutoBuscaController(std::shared_ptr<ProdutoService> service);

    QList<ProdutoDto> fetch() override;
    QList<ProdutoDto> where(const QList<ProdutoDto>& records, const QString& text) const override;
    void sort(QList<ProdutoDto>& records) const override;
    // Opens the product's form ("atualizar" of this module, with the argument "produto").
    void onTap(const ProdutoDto& record) override;
    // Opens the form of a new product ("adicionar" of this module).
    void addItem() override;
    std::optional<PreparedSearch<ProdutoDto>> preparedSearch() const override;

    // A controller over the same service without a change callback: a picker opened from a
    // form installs its own there while the module's list keeps its one.
    std::shared_ptr<ProdutoBuscaController> clone() const;

    // What the product lists order by: the description in lower case without accents.
    static QString chaveDeOrdem(const ProdutoDto& produto);

private:
    std::shared_ptr<ProdutoService> service_;
};

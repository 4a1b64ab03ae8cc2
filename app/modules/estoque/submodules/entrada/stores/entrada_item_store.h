#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "app/modules/estoque/submodules/entrada/dtos/entrada_dto.h"
#include "app/modules/produto/stores/produto_store.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// One line of a stock entry while it is edited: its product (absent until the line is linked),
// unit cost and quantity are observable; the invoice line it came from, the supplier's link and
// the linking flags are plain. A change of its product's model counts as a change of the line.
// A line opened with its product's record makes that model only when it is first asked for: an
// invoice of a thousand lines shows a handful, and the rest need only a description and a unit.
class EntradaItemStore : public ObservableStore {
    Q_OBJECT

public:
    struct Campos {
        // Absent gives the line a new id and no times.
        std::optional<BaseStoreFields> base{};
        QString idEntrada{};
        QString numeroItemNotaFiscal{};
        std::shared_ptr<ProdutoStore> produto{};
        // The linked product's record, its model made when first asked for; `produto` wins.
        std::optional<ProdutoDto> registroProduto{};
        double precoCusto = 0;
        double quantidade = 0;
        std::optional<ProdutoFornecedorDto> produtoFornecedor{};
        std::optional<NotaFiscalCompraProdutoDto> produtoNotaFiscal{};
        // Absent counts as neither flag set.
        std::optional<EntradaItemAnalytics> analytics{};
    };

    explicit EntradaItemStore(Campos campos);

    BaseStoreFields base;
    QString idEntrada;
    QString numeroItemNotaFiscal;
    std::optional<NotaFiscalCompraProdutoDto> produtoNotaFiscal;
    std::optional<ProdutoFornecedorDto> produtoFornecedor;
    EntradaItemAnalytics analytics;

    const std::shared_ptr<ProdutoStore>& produto() const;
    double precoCusto() const { return precoCusto_; }
    double quantidade() const { return quantidade_; }

    void setProduto(std::shared_ptr<ProdutoStore> produto);
    void setPrecoCusto(double valor) { set(precoCusto_, valor); }
    void setQuantidade(double valor) { set(quantidade_, valor); }

    // Computed values.
    // The unit cost times the quantity, to the cent.
    double precoCustoTotal() const;
    bool produtoVinculado() const { return produto_ != nullptr || registroProduto_.has_value(); }
    // The product's description, else the invoice line's, else "Produto não identificado".
    QString descricaoProduto() const;
    // The product's stock decimals, or more when the quantity holds more (six at most);
    // unlinked, those the invoice line's quantity shows, else those the quantity itself shows.
    int numeroCasasDecimaisQuantidade() const;
    // The quantity in those decimals, followed for a linked line by a blank and its unit.
    QString quantidadeDisplay() const;
    // The invoice line's GTIN as shown ("Não informado" when it has none), which a linked
    // product's equal barcode could only repeat; none without an invoice line.
    std::optional<QString> codigoBarrasDisplay() const;

    EntradaItemDto toDto() const;
    // Every observable and computed value by name, one per line.
    QString toString() const;

private:
    void ligar(std::shared_ptr<ProdutoStore> produto);

    // Until its model is made, at most one of the two holds the product.
    mutable std::shared_ptr<ProdutoStore> produto_;
    mutable std::optional<ProdutoDto> registroProduto_;
    double precoCusto_ = 0;
    double quantidade_ = 0;
};

using EntradaItemStores = QList<std::shared_ptr<EntradaItemStore>>;

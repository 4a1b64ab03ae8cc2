#pragma once

#include <QDateTime>
#include <QList>
#include <memory>
#include <optional>

#include "app/modules/estoque/submodules/entrada/dtos/entrada_simple_dto.h"
#include "app/modules/estoque/submodules/entrada/stores/entrada_store.h"

// The manual stock entries: their list, the products an entry page offers, the lines of an
// entry being typed and the deletion of a stored entry. An entry is stored only by its
// finishing, through cost management.
class IEntradaManualService {
public:
    // A product of the page's list: shared, not copied, so a search that finds thousands hands
    // them over within a keystroke.
    using Produto = std::shared_ptr<const ProdutoDto>;

    virtual ~IEntradaManualService() = default;

    virtual QList<EntradaSimpleDto> getEntradasManuais(const std::optional<QDateTime>& dataInicial,
                                                       const std::optional<QDateTime>& dataFinal,
                                                       const QString& idFornecedor) const = 0;
    // Reads every live product whole, in place of those read before. Blocking.
    virtual void carregarProdutos() = 0;
    virtual QList<Produto> produtos() const = 0;
    // None for an empty text; the one product whose barcode is the text; else those whose
    // description holds every word of it, accents and case ignored.
    virtual QList<Produto> getProdutosByText(const QString& texto) const = 0;
    // A product registered on the entry page, offered from then on.
    virtual void adicionarNovoProduto(const ProdutoDto& produto) = 0;
    // Appends a line of the product at that unit cost and quantity (to the product's stock
    // decimals); refuses a cost, then a quantity, of zero or less.
    virtual void adicionarItemEntrada(EntradaStore& entrada, const ProdutoDto& produto, double precoCusto,
                                      double quantidade) const = 0;
    // Removes every line with the item's id.
    virtual void removerItemEntrada(EntradaStore& entrada, const EntradaItemStore& item) const = 0;
    // The entry with its lines, deleted ones too. Blocking.
    virtual std::optional<EntradaDto> getById(const QString& id) const = 0;
    // Soft-deletes the entry and its lines and takes back the stock they moved by opposite
    // adjustments, in one transaction; with the centralised base active the base deletes it
    // first and its answer is what is written. Blocking.
    virtual void deleteEntrada(EntradaDto entrada) = 0;
};

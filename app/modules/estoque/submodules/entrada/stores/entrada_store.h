#pragma once

#include <QDateTime>
#include <QMetaType>
#include <memory>
#include <optional>

#include "app/modules/estoque/submodules/entrada/stores/entrada_item_store.h"
#include "app/modules/fornecedor/stores/fornecedor_store.h"

// A stock entry while it is edited: its supplier and its lines are observable, and a change of
// any line counts as a change of the entry, whose total follows the lines. The invoice it was
// made from is kept as its record.
class EntradaStore : public ObservableStore {
    Q_OBJECT

public:
    struct Campos {
        // Absent gives the entry a new id and no times.
        std::optional<BaseStoreFields> base{};
        QDateTime dataHora{};
        std::shared_ptr<FornecedorStore> fornecedor{};
        std::optional<NotaFiscalCompraDto> notaFiscalCompra{};
        EnumTipoEntrada tipoEntrada = EnumTipoEntrada::manual;
        EntradaItemStores itens{};
        std::optional<OperadorSimple> operador{};
    };

    explicit EntradaStore(Campos campos);

    BaseStoreFields base;
    QDateTime dataHora;
    std::optional<NotaFiscalCompraDto> notaFiscalCompra;
    EnumTipoEntrada tipoEntrada;
    std::optional<OperadorSimple> operador;

    const std::shared_ptr<FornecedorStore>& fornecedor() const { return fornecedor_; }
    // The lines in order.
    const EntradaItemStores& itens() const { return itens_; }

    void setFornecedor(std::shared_ptr<FornecedorStore> fornecedor);
    void setItens(EntradaItemStores itens);
    void adicionarItem(std::shared_ptr<EntradaItemStore> item);
    // Removes every line with that id; none there changes nothing.
    void removerItens(const QString& idItem);

    // Computed values.
    // The sum of the lines' totals.
    double valorTotal() const;
    bool temProdutoNaoVinculado() const;

    // Cost management takes only lines of some quantity: refuses the entry naming, in order,
    // every line of zero or less (a quantity that is no number is not counted).
    void validarQuantidades() const;

    EntradaDto toDto() const;
    // Every observable and computed value by name, one per line.
    QString toString() const;

private:
    void observar(EntradaItemStore* item);

    std::shared_ptr<FornecedorStore> fornecedor_;
    EntradaItemStores itens_;
};

// The entry travels to the cost management route as its store.
Q_DECLARE_METATYPE(std::shared_ptr<EntradaStore>)

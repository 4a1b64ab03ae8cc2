/*
 * Holds a stock entry while it is edited and notifies its observers when its lines change, whether
 * the list or a line in it. Every line enters through observar(), and setItens() disconnects those
 * that leave, so the connections match the list. Totals and checks are worked out from the lines
 * on each call, with nothing cached.
 */
#include "app/modules/estoque/submodules/entrada/stores/entrada_store.h"

#include <QStringList>
#include <algorithm>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

EntradaStore::EntradaStore(Campos campos)
    : base(campos.base.value_or(BaseStoreFields())),
      dataHora(std::move(campos.dataHora)),
      notaFiscalCompra(std::move(campos.notaFiscalCompra)),
      tipoEntrada(campos.tipoEntrada),
      operador(std::move(campos.operador)),
      fornecedor_(std::move(campos.fornecedor)) {
    // Goes through setItens() and not the initializer list, so the first lines are observed as
    // well.
    setItens(std::move(campos.itens));
}

void EntradaStore::observar(EntradaItemStore* item) {
    // Clearing the old connection first makes this repeatable: a line kept across setItens() still
    // notifies once per change.
    disconnect(item, &ObservableStore::changed, this, nullptr);
    connect(item, &ObservableStore::changed, this, [this] { notify(); });
}

void EntradaStore::setFornecedor(std::shared_ptr<FornecedorStore> fornecedor) { set(fornecedor_, std::move(fornecedor)); }

void EntradaStore::setItens(EntradaItemStores itens) {
    // Compares pointers in order, so the same lines in another order count as a change.
    if (itens_ == itens) return;
    for (const auto& item : std::as_const(itens_))
        if (!itens.contains(item)) disconnect(item.get(), &ObservableStore::changed, this, nullptr);
    for (const auto& item : std::as_const(itens)) observar(item.get());
    itens_ = std::move(itens);
    notify();
}

void EntradaStore::adicionarItem(std::shared_ptr<EntradaItemStore> item) {
    // Must come before the move, which leaves item null. The item may not be null.
    observar(item.get());
    itens_.append(std::move(item));
    notify();
}

// An unknown id leaves an equal list, so setItens() returns without notifying.
void EntradaStore::removerItens(const QString& idItem) {
    EntradaItemStores restantes;
    for (const auto& item : std::as_const(itens_))
        if (item->base.id != idItem) restantes.append(item);
    setItens(std::move(restantes));
}

// Summed in cents, as the lines' totals are, so a long entry does not drift off the cent.
double EntradaStore::valorTotal() const {
    // Lines of 0.1 and 0.2 add 10 and 20 cents, and 30 gives 0.3.
    qint64 centavos = 0;
    for (const auto& item : itens_) centavos += DoubleExtension::toCents(item->precoCustoTotal());
    return static_cast<double>(centavos) / 100;
}

bool EntradaStore::temProdutoNaoVinculado() const {
    return std::any_of(itens_.cbegin(), itens_.cend(), [](const auto& item) { return !item->produtoVinculado(); });
}

// Gathers every line at zero or below before throwing, so one message names them all. An entry
// without lines passes.
void EntradaStore::validarQuantidades() const {
    QString zeradas;
    for (const auto& item : itens_)
        if (item->quantidade() <= 0) zeradas += QStringLiteral("\n• ") + item->descricaoProduto();
    if (!zeradas.isEmpty())
        throw AppException(QStringLiteral("Os seguintes produtos estão com quantidade zerada, corrija para continuar:\n") + zeradas);
}

EntradaDto EntradaStore::toDto() const {
    EntradaDto entrada;
    entrada.base = base.toBaseDtoFields();
    entrada.dataHora = dataHora;
    if (fornecedor_) entrada.fornecedor = fornecedor_->toDto();
    entrada.notaFiscalCompra = notaFiscalCompra;
    entrada.tipoEntrada = tipoEntrada;
    for (const auto& item : itens_) entrada.itens.append(item->toDto());
    entrada.operador = operador;
    return entrada;
}

QString EntradaStore::toString() const {
    QStringList itens;
    for (const auto& item : itens_) itens << item->base.id;
    return QStringLiteral("fornecedor: %1\nitens: [%2]\nvalorTotal: %3\ntemProdutoNaoVinculado: %4")
        .arg(fornecedor_ ? fornecedor_->base.id : QStringLiteral("null"), itens.join(QStringLiteral(", ")))
        .arg(valorTotal())
        .arg(temProdutoNaoVinculado() ? QStringLiteral("true") : QStringLiteral("false"));
}

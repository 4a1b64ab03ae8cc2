/*
 * Holds one editable line of a stock entry and passes on changes of its product as changes of its
 * own. The product is either a stored record or a live model; the record becomes a model on the
 * first call to produto(), and toDto() makes that call too. Display and description methods read
 * whichever of the two is present, so showing a line does not build the model. Both ways of
 * attaching a model go through ligar(), which keeps the signal connection in step with it.
 */
#include "app/modules/estoque/submodules/entrada/stores/entrada_item_store.h"

#include <QLocale>
#include <algorithm>

#include "app/modules/produto/factories/produto_store_factory.h"
#include "pkg_utils/extensions/double_extension.h"

// A given model is linked through ligar() so its changes are heard from the start. The record is
// kept only when there is no model, so the two are never both set.
EntradaItemStore::EntradaItemStore(Campos campos)
    : base(campos.base.value_or(BaseStoreFields())),
      idEntrada(std::move(campos.idEntrada)),
      numeroItemNotaFiscal(std::move(campos.numeroItemNotaFiscal)),
      produtoNotaFiscal(std::move(campos.produtoNotaFiscal)),
      produtoFornecedor(std::move(campos.produtoFornecedor)),
      analytics(campos.analytics.value_or(EntradaItemAnalytics{})),
      precoCusto_(campos.precoCusto),
      quantidade_(campos.quantidade) {
    if (campos.produto)
        ligar(std::move(campos.produto));
    else
        registroProduto_ = std::move(campos.registroProduto);
}

// Const for its callers, yet the first call may turn the record into a model, hence the mutable
// fields and the cast. It does not notify, since the line's product stays the same.
const std::shared_ptr<ProdutoStore>& EntradaItemStore::produto() const {
    if (registroProduto_) {
        // Made from the record the line was opened with, so it is the model the line always had.
        std::shared_ptr<ProdutoStore> feito = ProdutoStoreFactory::fromDto(*registroProduto_);
        // Cleared only after the model exists, so the record is not lost if making it throws.
        registroProduto_.reset();
        const_cast<EntradaItemStore*>(this)->ligar(std::move(feito));
    }
    return produto_;
}

// Drops the connection to the old product first; otherwise a replaced product still in use
// elsewhere would go on notifying this line. A null product leaves the line unlinked.
void EntradaItemStore::ligar(std::shared_ptr<ProdutoStore> produto) {
    if (produto_) disconnect(produto_.get(), &ObservableStore::changed, this, nullptr);
    if (produto) connect(produto.get(), &ObservableStore::changed, this, [this] { notify(); });
    produto_ = std::move(produto);
}

void EntradaItemStore::setProduto(std::shared_ptr<ProdutoStore> produto) {
    // While a record is pending produto_ is null, so setting null would look like no change. The
    // second test lets that call through, and the record is cleared.
    if (produto_ == produto && !registroProduto_) return;
    registroProduto_.reset();
    ligar(std::move(produto));
    notify();
}

// Computed on each call from the current values: 1.333 times 3 is 3.999, which gives 4.
double EntradaItemStore::precoCustoTotal() const { return DoubleExtension::toRound(precoCusto_ * quantidade_, 2); }

QString EntradaItemStore::descricaoProduto() const {
    if (registroProduto_) return registroProduto_->descricao;
    if (produto_) return produto_->descricao();
    if (produtoNotaFiscal) return produtoNotaFiscal->descricao();
    return QStringLiteral("Produto não identificado");
}

int EntradaItemStore::numeroCasasDecimaisQuantidade() const {
    // A quantity received in finer parts than the product keeps shows them all (up to the
    // millionths the cuts stop at), rather than a rounded amount the stock will not receive.
    const std::optional<int> doProduto = registroProduto_ ? std::optional(registroProduto_->numeroCasasDecimaisEstoque())
                                         : produto_       ? std::optional(produto_->numeroCasasDecimaisEstoque())
                                                          : std::nullopt;
    // With 2 decimals on the product, a quantity of 1.5 shows 2 and one of 1.2345 shows 4. The cap
    // of 6 applies to the quantity only, not to the product's own setting.
    if (doProduto) return std::max(*doProduto, std::min(DoubleExtension::getQtdDecimals(quantidade_), 6));
    if (produtoNotaFiscal) return produtoNotaFiscal->qtdCasasDecimais();
    return DoubleExtension::getQtdDecimals(quantidade_);
}

QString EntradaItemStore::quantidadeDisplay() const {
    QString texto = DoubleExtension::numberFormat(quantidade_, numeroCasasDecimaisQuantidade());
    if (registroProduto_)
        texto += u' ' + registroProduto_->prodUnidade.descricao;
    else if (produto_)
        texto += u' ' + (produto_->prodUnidade() ? produto_->prodUnidade()->descricao() : QString());
    return texto;
}

std::optional<QString> EntradaItemStore::codigoBarrasDisplay() const {
    if (!produtoNotaFiscal) return std::nullopt;
    return produtoNotaFiscal->eanTribDisplay();
}

EntradaItemDto EntradaItemStore::toDto() const {
    EntradaItemDto item;
    item.base = base.toBaseDtoFields();
    item.idEntrada = idEntrada;
    item.quantidade = quantidade_;
    item.precoCusto = precoCusto_;
    item.precoCustoTotal = precoCustoTotal();
    item.numeroItemNotaFiscal = numeroItemNotaFiscal;
    // Through the model, so a line saves its product exactly as the model would give it.
    if (produto()) item.produto = produto_->toDto();
    item.produtoNotaFiscal = produtoNotaFiscal;
    item.analytics = analytics;
    item.produtoFornecedor = produtoFornecedor;
    return item;
}

// One substitution for every value: a description holding "%1" is not taken for a place.
QString EntradaItemStore::toString() const {
    const std::optional<QString> codigo = codigoBarrasDisplay();
    // Gives the shortest text that reads back as the same double, so 0.1 prints as 0.1.
    const auto numero = [](double valor) { return QString::number(valor, 'g', QLocale::FloatingPointShortest); };
    return QStringLiteral("produto: %1\nprecoCusto: %2\nquantidade: %3\nprecoCustoTotal: %4\nprodutoVinculado: %5\n"
                          "descricaoProduto: %6\nnumeroCasasDecimaisQuantidade: %7\nquantidadeDisplay: %8\n"
                          "codigoBarrasDisplay: %9")
        .arg(registroProduto_ ? registroProduto_->base->id
             : produto_       ? produto_->base().id
                              : QStringLiteral("null"), numero(precoCusto_), numero(quantidade_),
             numero(precoCustoTotal()),
             produtoVinculado() ? QStringLiteral("true") : QStringLiteral("false"), descricaoProduto(),
             QString::number(numeroCasasDecimaisQuantidade()), quantidadeDisplay(), codigo ? *codigo : QStringLiteral("null"));
}

#include "app/modules/estoque/submodules/entrada/stores/entrada_item_store.h"

#include <QLocale>
#include <algorithm>

#include "pkg_utils/extensions/double_extension.h"

EntradaItemStore::EntradaItemStore(Campos campos)
    : base(campos.base.value_or(BaseStoreFields())),
      idEntrada(std::move(campos.idEntrada)),
      numeroItemNotaFiscal(std::move(campos.numeroItemNotaFiscal)),
      produtoNotaFiscal(std::move(campos.produtoNotaFiscal)),
      produtoFornecedor(std::move(campos.produtoFornecedor)),
      analytics(campos.analytics.value_or(EntradaItemAnalytics{})),
      precoCusto_(campos.precoCusto),
      quantidade_(campos.quantidade) {
    setProduto(std::move(campos.produto));
}

void EntradaItemStore::setProduto(std::shared_ptr<ProdutoStore> produto) {
    if (produto_ == produto) return;
    if (produto_) disconnect(produto_.get(), &ObservableStore::changed, this, nullptr);
    if (produto) connect(produto.get(), &ObservableStore::changed, this, [this] { notify(); });
    produto_ = std::move(produto);
    notify();
}

double EntradaItemStore::precoCustoTotal() const { return DoubleExtension::toRound(precoCusto_ * quantidade_, 2); }

QString EntradaItemStore::descricaoProduto() const {
    if (produto_) return produto_->descricao();
    if (produtoNotaFiscal) return produtoNotaFiscal->descricao();
    return QStringLiteral("Produto não identificado");
}

int EntradaItemStore::numeroCasasDecimaisQuantidade() const {
    // A quantity received in finer parts than the product keeps shows them all (up to the
    // millionths the cuts stop at), rather than a rounded amount the stock will not receive.
    if (produto_) return std::max(produto_->numeroCasasDecimaisEstoque(), std::min(DoubleExtension::getQtdDecimals(quantidade_), 6));
    if (produtoNotaFiscal) return produtoNotaFiscal->qtdCasasDecimais();
    return DoubleExtension::getQtdDecimals(quantidade_);
}

QString EntradaItemStore::quantidadeDisplay() const {
    QString texto = DoubleExtension::numberFormat(quantidade_, numeroCasasDecimaisQuantidade());
    if (produto_) texto += u' ' + (produto_->prodUnidade() ? produto_->prodUnidade()->descricao() : QString());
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
    if (produto_) item.produto = produto_->toDto();
    item.produtoNotaFiscal = produtoNotaFiscal;
    item.analytics = analytics;
    item.produtoFornecedor = produtoFornecedor;
    return item;
}

// One substitution for every value: a description holding "%1" is not taken for a place.
QString EntradaItemStore::toString() const {
    const std::optional<QString> codigo = codigoBarrasDisplay();
    const auto numero = [](double valor) { return QString::number(valor, 'g', QLocale::FloatingPointShortest); };
    return QStringLiteral("produto: %1\nprecoCusto: %2\nquantidade: %3\nprecoCustoTotal: %4\nprodutoVinculado: %5\n"
                          "descricaoProduto: %6\nnumeroCasasDecimaisQuantidade: %7\nquantidadeDisplay: %8\n"
                          "codigoBarrasDisplay: %9")
        .arg(produto_ ? produto_->base().id : QStringLiteral("null"), numero(precoCusto_), numero(quantidade_),
             numero(precoCustoTotal()),
             produtoVinculado() ? QStringLiteral("true") : QStringLiteral("false"), descricaoProduto(),
             QString::number(numeroCasasDecimaisQuantidade()), quantidadeDisplay(), codigo ? *codigo : QStringLiteral("null"));
}

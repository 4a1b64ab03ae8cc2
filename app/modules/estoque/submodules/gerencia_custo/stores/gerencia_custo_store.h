#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <utility>

#include "app/modules/estoque/submodules/estoque_finalizacao/dtos/gerencia_custo_dto.h"
#include "app/modules/produto/stores/produto_store.h"
#include "app/shared/stores/observable_store.h"

// One product of a stock entry under review before the entry is finished: the unit cost the
// entry brings, and the sale price and margin (a markup on the cost with the product's other
// costs) it will have afterwards. `produto` is the product as stored, never edited here; every
// comparison is made against it, exactly (no tolerance, false with a NaN). Nothing is rounded:
// the finishing writes the prices to the cent.
class GerenciaCustoStore : public ObservableStore {
    Q_OBJECT

public:
    // The two input texts start as the sale price and the margin written as money.
    GerenciaCustoStore(std::unique_ptr<ProdutoStore> produto, double precoCusto, double precoVenda, double margem);

    const ProdutoStore& produto() const { return *produto_; }
    double precoCusto() const { return precoCusto_; }
    double precoVenda() const { return precoVenda_; }
    double margem() const { return margem_; }
    double outrosCustos() const { return produto_->outrosCustos(); }
    // The texts of the sale-price and margin inputs.
    const QString& precoVendaTexto() const { return precoVendaTexto_; }
    const QString& margemTexto() const { return margemTexto_; }

    bool aumentouPrecoCusto() const { return precoCusto_ > produto_->precoCusto(); }
    bool diminuiuPrecoCusto() const { return precoCusto_ < produto_->precoCusto(); }
    bool temAlteracaoPrecoCusto() const { return aumentouPrecoCusto() || diminuiuPrecoCusto(); }
    bool aumentouPrecoVenda() const { return precoVenda_ > produto_->precoVenda(); }
    bool diminuiuPrecoVenda() const { return precoVenda_ < produto_->precoVenda(); }
    bool temAlteracaoPrecoVenda() const { return aumentouPrecoVenda() || diminuiuPrecoVenda(); }
    bool aumentouMargem() const { return margem_ > produto_->margem(); }
    bool diminuiuMargem() const { return margem_ < produto_->margem(); }
    bool temAlteracaoMargem() const { return aumentouMargem() || diminuiuMargem(); }

    // The margin follows the sale price; 0 while the cost is not above zero. Both input texts
    // are written anew from the values.
    void setPrecoVenda(double precoVenda);
    // The sale price follows the margin; both input texts as above.
    void setMargem(double margem);
    // A change of an input's text: an empty text becomes "0,00", the value is read from it
    // (FormatException for a text that is no number) and the other input shows the value that
    // followed. The inputs accept digits and "," only. A text whose sale price (typed, or given by
    // the margin) passes the counter keypad's maximum is refused with ValorMaximoException and
    // changes nothing: the finishing would write it as the product's price.
    void setPrecoVendaTexto(const QString& texto);
    void setMargemTexto(const QString& texto);

    // A record of its own, with a copy of the product and texts set anew from the values.
    std::unique_ptr<GerenciaCustoStore> clone() const;
    GerenciaCustoDto toDto() const;

private:
    // The product's own arithmetic on a copy of it at this record's cost, sale price and
    // margin: the price follows the margin (origin Margem) or the margin the price (PrecoVenda).
    void calcular(EnumOrigemCalculoPrecoVenda origem);
    // What `calcular` would give for these values, changing nothing of the record: {price, margin}.
    std::pair<double, double> calculado(double precoVenda, double margem, EnumOrigemCalculoPrecoVenda origem);

    std::unique_ptr<ProdutoStore> produto_;
    // The copy `calcular` works on, made at the first edit.
    std::unique_ptr<ProdutoStore> calculo_;
    double precoCusto_;
    double precoVenda_;
    double margem_;
    QString precoVendaTexto_;
    QString margemTexto_;
};

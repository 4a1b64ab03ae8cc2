#pragma once

#include "app/modules/produto/dtos/produto_dto.h"
#include "app/shared/stores/observable_store.h"

// One row of a product multi-selection list: the product and its tick.
class ProdutoSelecionarStore : public ObservableStore {
    Q_OBJECT

public:
    ProdutoSelecionarStore(ProdutoDto produto, bool selecionado, bool selecionadoInicial)
        : produto(std::move(produto)), selecionadoInicial(selecionadoInicial), selecionado_(selecionado) {}

    const ProdutoDto produto;
    // The tick the row opened with; a pre-ticked row gets true when the page loads.
    bool selecionadoInicial;

    bool selecionado() const { return selecionado_; }
    void setSelecionado(bool selecionado) { set(selecionado_, selecionado); }
    // The tick differs from the one the row was built with.
    bool modificado() const { return selecionado_ != selecionadoInicial; }

    QString toString() const {
        return QStringLiteral("selecionado: ") + (selecionado_ ? QStringLiteral("true") : QStringLiteral("false")) +
               QStringLiteral("\n    ");
    }

private:
    bool selecionado_;
};

#pragma once

#include <QList>

#include "app/modules/estoque/submodules/balanco_estoque/dtos/balanco_estoque_dto.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/dtos/prod_ajuste_estoque_dto.h"

// What finishing a stock count on the centralised base gives back: the finished count, its
// lines holding the full products that were sent, and the adjustments the finishing made
// (none when the centralised base left them to the device).
struct BalancoEstoqueFinalizado {
    BalancoEstoqueDto balancoEstoque;
    QList<ProdAjusteEstoqueDto> ajustesEstoque;
};

// The stock counts' own call to the centralised base (end point "balancoEstoque"). Blocks on
// the network and writes nothing locally; failures reach the caller as the client's exceptions.
class IBalancoEstoqueSincService {
public:
    virtual ~IBalancoEstoqueSincService() = default;

    virtual BalancoEstoqueFinalizado finalizar(const BalancoEstoqueDto& balanco) = 0;
};

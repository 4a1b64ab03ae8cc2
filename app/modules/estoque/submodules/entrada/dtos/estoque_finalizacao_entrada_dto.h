#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

#include "app/modules/estoque/submodules/entrada/dtos/entrada_dto.h"
#include "app/modules/estoque/submodules/entrada/dtos/produto_gerencia_custo_dto.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/dtos/prod_ajuste_estoque_dto.h"

// The finishing of a stock entry: the entry, the prices it changes, one stock adjustment per
// line, its supplier, and the entry it replaces when a finished entry is finished again.
struct EstoqueFinalizacaoEntradaDto {
    EntradaDto entrada;
    QList<ProdutoGerenciaCustoDto> produtosGerenciaCusto;
    QList<ProdAjusteEstoqueDto> ajustesEstoque;
    std::optional<FornecedorDto> fornecedor;
    QString idEntradaOld;
};

// The answer of the cost management and fiscal classification routes.
Q_DECLARE_METATYPE(EstoqueFinalizacaoEntradaDto)

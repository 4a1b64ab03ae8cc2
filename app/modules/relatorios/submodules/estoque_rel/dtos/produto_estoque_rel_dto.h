#pragma once

#include <QString>

// One product of the stock report, NULL numbers read as 0.
struct ProdutoEstoqueRelDto {
    QString descricao;
    // The description of the product's unit.
    QString unidade;
    double qtdEstoque = 0;
    double precoCusto = 0;
    double precoVenda = 0;

    // A negative stock or price values the stock at nothing: it owes goods, it holds none.
    double custoTotal() const { return qtdEstoque < 0 || precoCusto < 0 ? 0 : qtdEstoque * precoCusto; }
    double vendaTotal() const { return qtdEstoque < 0 || precoVenda < 0 ? 0 : qtdEstoque * precoVenda; }
};

// What the stock report sorts by, in the order of its sort filter's values.
enum class EstoqueRelOrdenacao { Descricao, Valor, Qtd };

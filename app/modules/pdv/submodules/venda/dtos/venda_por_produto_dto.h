#pragma once

#include <QString>

// One product of the sales-by-product and gross-margin reports.
struct VendaPorProdutoDto {
    QString descricao;
    QString unidade;
    int casasDecimaisUnidade = 0;
    double qtdVendida = 0;
    double custoTotal = 0;
    double valorTotalOperacao = 0;
    double qtdEstoque = 0;

    // The quantity's own decimals, at least the unit's, at most 4.
    int casasDecimaisQtdVendida() const { return casasDecimais(qtdVendida); }
    int casasDecimaisEstoque() const { return casasDecimais(qtdEstoque); }

private:
    int casasDecimais(double valor) const;
};

#pragma once

#include "app/modules/relatorios/controllers/produtos_vendidos_rel_controller.h"

// Sales by product ("Vendas por produto"): each product's quantity and value sold, their totals.
class VendasPorProdutoController : public ProdutosVendidosRelController {
    Q_OBJECT
public:
    explicit VendasPorProdutoController(Servicos servicos, QObject* parent = nullptr)
        : ProdutosVendidosRelController(std::move(servicos), parent) {}

    double qtdTotalVendas() const;
    // In whole cents.
    double valorTotalVendas() const;

    Report<VendaPorProdutoDto> relatorio() const override;
};

#pragma once

#include "app/modules/relatorios/controllers/produtos_vendidos_rel_controller.h"

// The gross margin on sales ("Margem bruta"): each product's value sold less the cost of the
// quantity sold, at the cost recorded on the lines ("Vendido") or the product's cost today
// ("Atual"), and their total.
class MargemBrutaSobreVendasController : public ProdutosVendidosRelController {
    Q_OBJECT
public:
    explicit MargemBrutaSobreVendasController(Servicos servicos, QObject* parent = nullptr)
        : ProdutosVendidosRelController(std::move(servicos), parent) {}

    // The sum of the rows' margins.
    double margemBrutaTotal() const;

    // Also fails when the company's data have no name.
    Report<VendaPorProdutoDto> relatorio() const override;
};

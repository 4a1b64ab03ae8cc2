#pragma once

#include <QList>
#include <memory>

#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"
#include "app/modules/produto/submodules/prod_complemento/services/i_prod_complemento_service.h"
#include "app/modules/produto/submodules/prod_composicao/submodules/prod_multissabor/dtos/prod_multissabor_dto.h"

// Prices the flavours of a multi-flavour line and gathers the add-on groups they offer. The
// flavours share the quantity 1; their rounded values add up to the exact total of the line.
class ProdComposicaoService {
public:
    using Itens = QList<std::shared_ptr<VendaItemStore>>;

    explicit ProdComposicaoService(std::shared_ptr<IProdComplementoService> complementoService);

    // Changes the given flavour lines in place: quantities, unit prices, add-on copies and
    // order (the proportional rule puts the flavours closest to the average first).
    void calcularValorQtdItensMultissabor(const ProdMultissaborDto& multissabor, Itens& itens) const;
    // What the flavours cost together, add-ons and discounts left out; the given lines stay
    // as they are. 0 for no flavour.
    double calcularValorTotalMultissabor(const ProdMultissaborDto& multissabor, const Itens& itens) const;
    // The add-on groups of the flavours' subgroups, groups of one name next to each other;
    // a name held by groups of several subgroups gets the subgroup's description added.
    QList<ProdComplementoDto> montarComplementosMultissabor(const ProdMultissaborDto& multissabor,
                                                            const Itens& itens) const;

private:
    std::shared_ptr<IProdComplementoService> complementoService_;
};

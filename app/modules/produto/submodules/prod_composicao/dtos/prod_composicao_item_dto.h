#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "app/shared/dtos/i_base_dto.h"

class ProdutoDto;

// One flavour of a multi-flavour product. Only the flavour product's id is stored; readers
// attach the loaded product, which copies of the item share (it is never edited through
// the item).
class ProdComposicaoItemDto : public IBaseDto {
public:
    QString idProdutoComposto;
    std::shared_ptr<const ProdutoDto> produtoItem;
    std::optional<double> qtd;
    // The food-delivery marketplace's id of the pizza topping.
    QString idToppingPizzaIFood;

    // The flavour product's id; null without a product.
    QString idProdutoItem() const;
};

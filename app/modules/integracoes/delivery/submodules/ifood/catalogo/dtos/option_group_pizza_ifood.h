#pragma once

#include <QList>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/option_pizza_ifood.h"

// The kind of a pizza's option group, sent as "optionGroupType".
enum class TypeGroupPizzaIFood { size, topping, crust, edge };

namespace TypeGroupPizzaIFoodHelper {
// "SIZE", "TOPPING", "CRUST", "EDGE".
QString value(TypeGroupPizzaIFood tipo);
// The kind whose value is the text in upper case; none for any other text.
std::optional<TypeGroupPizzaIFood> getByValue(const QString& texto);
}  // namespace TypeGroupPizzaIFoodHelper

// One of a pizza's four option groups. The marketplace's crust group holds the shop's doughs
// and its edge group the shop's crust edges. A built group keeps the id stored for it (a new
// one the first time) and answers the ids of its options; the flavour group answers the
// flavour products' ids.
struct OptionGroupPizzaIFood {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> externalCode;
    std::optional<QString> status;
    std::optional<qint64> index;
    std::optional<TypeGroupPizzaIFood> optionGroupType;
    QStringList optionIds;
    // The options of a built group, in order; a read group has none.
    QList<OptionPizzaIFood> options;

    static OptionGroupPizzaIFood montarSizeGroup(const QString& id, const QList<ProdutoDto>& produtos);
    // For each product and each of its loaded flavours, in order, one flavour option; the n-th
    // takes the n-th of `idsProdutos` when they are given.
    static OptionGroupPizzaIFood montarToppingGroup(const QString& id, const QList<ProdutoDto>& produtos,
                                                    const std::optional<QStringList>& idsProdutos,
                                                    const OptionGroupPizzaIFood& tamanhos);
    static OptionGroupPizzaIFood montarCrustGroup(const QList<ProdComplementoItemDto>& itens, const QString& id);
    static OptionGroupPizzaIFood montarEdgeGroup(const QList<ProdComplementoItemDto>& itens, const QString& id);

    nlohmann::ordered_json toJson() const;
    static OptionGroupPizzaIFood fromJson(const nlohmann::ordered_json& json);
};

#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <nlohmann/json.hpp>

#include "testing/loopback_http_server.h"

// The merchant catalogue (v2.0) of the marketplace's double, one per merchant: the catalogue
// version ("v1" until the upgrade), the categories of each catalogue with the products placed
// in them, the products (paged), the option groups with their options and the links of option
// groups to products, and the pizzas (PUT "items": the item, its four option groups, options and
// products, the item placed in a category of template "PIZZA" made for it when it has none; the
// flavour products its flavour options point to are products above, created beforehand with the
// flavour's code "S" and an id, and updated (PUT) as flavours under that code). Every body is
// checked as the marketplace checks it (a 400 names what it refused), and what it refers to
// must exist (404).
struct IFoodCatalogoV2 {
    struct Loja {
        QString versao = QStringLiteral("v1");
        int upgrades = 0;
        // Per catalogue id, its categories in creation order, each with "items".
        QHash<QString, QList<nlohmann::ordered_json>> categorias;
        QList<nlohmann::ordered_json> produtos;
        // Each with "options" ({"productId", ...}) and "products" (the links: {"productId", "min", "max", "sequence"}).
        QList<nlohmann::ordered_json> gruposOpcoes;
        // The bodies of the pizzas as last sent, with their ids.
        QList<nlohmann::ordered_json> pizzas;
    };

    QHash<QString, Loja> lojas;
    // A deleted product stays listed, as a marketplace that lags behind its own deletions.
    bool produtosVoltam = false;
    int proximoId = 0;

    // A request below "catalog/v2.0/merchants/{id}/" other than the catalogue list; `catalogos`
    // is the merchant's catalogue list, whose ids are the catalogues that exist.
    LoopbackResponse responder(const QString& merchantId, const QString& resto, const LoopbackRequest& request,
                               const nlohmann::ordered_json& catalogos);
    // {"version", "upgrades", "categories": {catalogue id: [...]}, "products", "optionGroups",
    // "pizzas", "flavoursUnused"}: the last counts the flavour products no pizza's flavour points to.
    nlohmann::ordered_json estado(const QString& merchantId) const;
};

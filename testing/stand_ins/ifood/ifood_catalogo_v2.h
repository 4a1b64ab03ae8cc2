#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <nlohmann/json.hpp>

#include "testing/loopback_http_server.h"

// The merchant catalogue (v2.0) of the marketplace's double, one per merchant: the catalogue
// version ("v1" until the upgrade), the categories of each catalogue with the products placed
// in them, the products (paged), the option groups with their options and the links of option
// groups to products. Every body is checked as the marketplace checks it (a 400 names what it
// refused), and what it refers to must exist (404).
struct IFoodCatalogoV2 {
    struct Loja {
        QString versao = QStringLiteral("v1");
        int upgrades = 0;
        // Per catalogue id, its categories in creation order, each with "items".
        QHash<QString, QList<nlohmann::ordered_json>> categorias;
        QList<nlohmann::ordered_json> produtos;
        // Each with "options" ({"productId", ...}) and "products" (the links: {"productId", "min", "max", "sequence"}).
        QList<nlohmann::ordered_json> gruposOpcoes;
    };

    QHash<QString, Loja> lojas;
    // A deleted product stays listed, as a marketplace that lags behind its own deletions.
    bool produtosVoltam = false;
    int proximoId = 0;

    // A request below "catalog/v2.0/merchants/{id}/" other than the catalogue list; `catalogos`
    // is the merchant's catalogue list, whose ids are the catalogues that exist.
    LoopbackResponse responder(const QString& merchantId, const QString& resto, const LoopbackRequest& request,
                               const nlohmann::ordered_json& catalogos);
    // {"version", "categories": {catalogue id: [...]}, "products", "optionGroups"}.
    nlohmann::ordered_json estado(const QString& merchantId) const;
};

/*
 * Reads the product changes waiting at the service and reports back those already dealt with. A
 * caller can ask polling for the count, fetch the changes with produtos, and pass the
 * idSincronizacao of each one it applied to produtosProcessados. The calls keep no state here, so
 * remembering which ids to report is up to the caller.
 */
#pragma once

#include <QList>
#include <QStringList>

#include "app/shared/api/dorvak/dorvak_api.h"
#include "app/shared/api/dorvak/dorvak_json.h"
#include "app/shared/api/dorvak/produto_dorvak_contract.h"

// One change the service has for this store's products.
struct SincronizacaoProdutoDorvakContract {
    QString idSincronizacao;
    ProdutoDorvakContract produto;

    static SincronizacaoProdutoDorvakContract fromJson(const nlohmann::ordered_json& json) {
        const auto produto = json.is_object() ? json.find("produto") : json.end();
        // Reached both when the element is not an object and when the key is absent, so the
        // iterator can be dereferenced below.
        if (produto == json.end()) throw DorvakJson::TypeException(QStringLiteral("produto"));
        return {DorvakJson::requiredText(json, "idSincronizacao"), ProdutoDorvakContract::fromJson(*produto)};
    }
};

// The tax-data service's synchronisation end points, through its signed client.
class SincronizacoesResource {
public:
    explicit SincronizacoesResource(DorvakApi& api) : api_(api) {}

    // "quantidadeSincronizacoes" of GET "/Sincronizacoes/Polling": the changes waiting.
    int polling() const {
        const nlohmann::ordered_json answer = api_.get(QStringLiteral("/Sincronizacoes/Polling"));
        const auto count = answer.is_object() ? answer.find("quantidadeSincronizacoes") : answer.end();
        // Accepts 3 but refuses 3.0, "3" and null, so get<int> never sees a fraction or a text.
        if (count == answer.end() || !count->is_number_integer())
            throw DorvakJson::TypeException(QStringLiteral("quantidadeSincronizacoes"));
        return count->get<int>();
    }

    // GET "/Sincronizacoes/Produtos": the changes waiting.
    QList<SincronizacaoProdutoDorvakContract> produtos() const {
        QList<SincronizacaoProdutoDorvakContract> changes;
        const nlohmann::ordered_json answer = api_.get(QStringLiteral("/Sincronizacoes/Produtos"));
        // A single malformed change throws and drops the whole list, including the changes already
        // read.
        for (const nlohmann::ordered_json& item : DorvakJson::array(answer))
            changes.append(SincronizacaoProdutoDorvakContract::fromJson(item));
        return changes;
    }

    // DELETE "/Sincronizacoes/Produtos/Processados" of the changes applied.
    void produtosProcessados(const QStringList& ids) const {
        // An empty id list still sends a DELETE, with [] as its body.
        nlohmann::ordered_json body = nlohmann::ordered_json::array();
        for (const QString& id : ids) body.push_back(id.toStdString());
        api_.del(QStringLiteral("/Sincronizacoes/Produtos/Processados"), body);
    }

private:
    DorvakApi& api_;
};

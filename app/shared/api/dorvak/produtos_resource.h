/*
 * Sends products or external codes as one JSON array and turns the answering array into verdicts.
 * Both public calls build their body, post it through the shared client and hand the answer to
 * verdictsOf; nothing is kept between calls.
 */
#pragma once

#include <QList>
#include <QStringList>

#include "app/shared/api/dorvak/dorvak_api.h"
#include "app/shared/api/dorvak/produto_dorvak_contract.h"
#include "app/shared/api/dorvak/produto_lote_response_contract.h"

// The tax-data service's product batches, through its signed client.
class ProdutosResource {
public:
    explicit ProdutosResource(DorvakApi& api) : api_(api) {}

    // POST "/Produtos/Lote": one verdict per element of the answer.
    QList<ProdutoLoteResponseContract> salvarLote(const QList<ProdutoDorvakContract>& produtos) const {
        // Starting from array() makes an empty batch travel as [] instead of null.
        nlohmann::ordered_json body = nlohmann::ordered_json::array();
        for (const ProdutoDorvakContract& produto : produtos) body.push_back(produto.toJson());
        return verdictsOf(api_.post(QStringLiteral("/Produtos/Lote"), body));
    }

    // POST "/Produtos/LoteDelete" of the external codes to remove.
    QList<ProdutoLoteResponseContract> excluirLote(const QStringList& codigos) const {
        nlohmann::ordered_json body = nlohmann::ordered_json::array();
        for (const QString& codigo : codigos) body.push_back(codigo.toStdString());
        return verdictsOf(api_.post(QStringLiteral("/Produtos/LoteDelete"), body));
    }

private:
    static QList<ProdutoLoteResponseContract> verdictsOf(const nlohmann::ordered_json& answer) {
        QList<ProdutoLoteResponseContract> verdicts;
        // One element with an unknown status throws out of the loop, so the caller gets no
        // verdicts for that batch.
        for (const nlohmann::ordered_json& item : DorvakJson::array(answer))
            verdicts.append(ProdutoLoteResponseContract::fromJson(item));
        return verdicts;
    }

    // Held by reference: the client must outlive this object.
    DorvakApi& api_;
};

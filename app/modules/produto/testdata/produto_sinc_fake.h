/*
 * Logs each product or patch before answering it, so a test can set respostaPatch, run the code
 * and then read the lists. Both post and put go through responder and share one list.
 */
#pragma once

#include <QList>
#include <functional>

#include "app/modules/administrativo/sincronizacao/submodules/produto/services/i_produto_sinc_service.h"

// The central server's side of the products: records what it was sent and answers as told.
class ProdutoSincFake : public IProdutoSincService {
public:
    QList<ProdutoDto> enviados;
    QList<JsonPatchDocument> patches;
    std::function<QList<ProdutoDto>(const JsonPatchDocument&)> respostaPatch = [](const JsonPatchDocument&) {
        return QList<ProdutoDto>();
    };

    ProdutoDto post(const ProdutoDto& produto) override { return responder(produto); }
    ProdutoDto put(const ProdutoDto& produto) override { return responder(produto); }
    QList<ProdutoDto> updatePatch(const JsonPatchDocument& documento) override {
        patches << documento;
        return respostaPatch(documento);
    }

private:
    ProdutoDto responder(const ProdutoDto& produto) {
        enviados << produto;
        ProdutoDto resposta = produto;
        // The size is read after the append, so the first answer carries code 901 and the second
        // 902, while the logged copy keeps the code it came with.
        resposta.codigoProduto = 900 + enviados.size();
        return resposta;
    }
};

#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"

#include <QDateTime>

std::optional<LoopbackResponse> FakeCentralizedBaseStore::answerEstoque(const LoopbackRequest& request,
                                                                         const QStringList& parts) {
    if (request.method != QLatin1String("POST") || parts.size() != 2) return std::nullopt;
    const Json corpo = Json::parse(request.body.constData(), request.body.constData() + request.body.size(), nullptr, false);
    if (parts[0] == QLatin1String("produtofornecedor") && parts[1] == QLatin1String("desvincular")) {
        if (!corpo.is_object() || !corpo.contains("idProduto"))
            return jsonAnswer(400, {{"errors", {{"messages", {"Produto não informado."}}}}});
        const Json& idLink = corpo.contains("idProdutoFornecedor") ? corpo.at("idProdutoFornecedor") : Json();
        if (Entity* links = entityOf(QStringLiteral("produtofornecedor")); links && idLink.is_string())
            if (Json* link = find(*links, idLink.get<std::string>()))
                (*link)["dataHoraDeletado"] = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString();
        return jsonAnswer(200, Json::object());
    }
    return std::nullopt;
}

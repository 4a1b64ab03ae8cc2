#include "testing/stand_ins/ifood/ifood_catalogo_v2.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

using json = nlohmann::ordered_json;

namespace ifood_catalogo_v2 {
namespace {

LoopbackResponse resposta(int status, const json& body) {
    return LoopbackResponse::of(status, QByteArray::fromStdString(body.dump()));
}

LoopbackResponse erro(int status, const char* code, const QString& message) {
    return resposta(status, json{{"error", {{"code", code}, {"message", message.toStdString()}}}});
}

LoopbackResponse naoEncontrado(const QString& oque) {
    return erro(404, "ResourceNotFound", oque + QStringLiteral(" not found"));
}

LoopbackResponse recusado(const QString& motivo) { return erro(400, "BadRequest", motivo); }

json* porId(QList<json>& lista, const QString& id) {
    for (json& item : lista)
        if (item.value("id", std::string()) == id.toStdString()) return &item;
    return nullptr;
}

bool removerPorId(QList<json>& lista, const char* chave, const QString& id) {
    return lista.removeIf([&](const json& item) { return item.value(chave, std::string()) == id.toStdString(); }) > 0;
}

QString textoDe(const json& body, const char* key) {
    return body.is_object() && body.contains(key) && body[key].is_string() ? QString::fromStdString(body[key].get<std::string>())
                                                                          : QString();
}

// What the marketplace refuses in a product: the limits of its texts, an external code that
// is not "P" or "C" with an id, a missing price or window.
QString produtoInvalido(const json& body) {
    static const QRegularExpression codigo(QStringLiteral("^[PC].+$"));
    if (!body.is_object()) return QStringLiteral("body must be an object");
    for (const char* key : {"name", "externalCode", "price", "shifts", "serving"})
        if (!body.contains(key)) return QStringLiteral("%1 is required").arg(QLatin1String(key));
    if (textoDe(body, "name").isEmpty() || textoDe(body, "name").size() > 65) return QStringLiteral("name is invalid");
    if (body.contains("description") && textoDe(body, "description").size() > 2000)
        return QStringLiteral("description is too long");
    if (!codigo.match(textoDe(body, "externalCode")).hasMatch()) return QStringLiteral("externalCode is invalid");
    if (!body["price"].is_object() || !body["price"]["value"].is_number()) return QStringLiteral("price is invalid");
    return {};
}

QString vinculoInvalido(const json& body) {
    if (!body.is_object()) return QStringLiteral("body must be an object");
    for (const char* key : {"min", "max", "sequence"})
        if (!body.contains(key) || !body[key].is_number_float())
            return QStringLiteral("%1 must be a decimal number").arg(QLatin1String(key));
    return {};
}

}  // namespace
}  // namespace ifood_catalogo_v2

LoopbackResponse IFoodCatalogoV2::responder(const QString& merchantId, const QString& resto, const LoopbackRequest& request,
                                            const json& catalogos) {
    using namespace ifood_catalogo_v2;
    Loja& loja = lojas[merchantId];
    const QString metodo = request.method;
    const json body = request.body.isEmpty() ? json() : json::parse(request.body.toStdString(), nullptr, false);
    if (body.is_discarded()) return recusado(QStringLiteral("body is not JSON"));
    const QUrlQuery query(request.query);
    const QStringList partes = resto.split(u'/');
    const auto novoId = [this](const char* prefixo) { return QStringLiteral("%1-%2").arg(QLatin1String(prefixo)).arg(++proximoId); };
    const auto produto = [&loja](const QString& id) { return porId(loja.produtos, id); };

    if (resto == QLatin1String("catalog/version") && metodo == QLatin1String("GET"))
    {
        LoopbackResponse texto = LoopbackResponse::of(200, loja.versao.toUtf8());
        texto.contentType = "text/plain";
        return texto;
    }
    if (resto == QLatin1String("version/upgrade") && metodo == QLatin1String("POST")) {
        if (query.queryItemValue(QStringLiteral("cleanMigration")) != QLatin1String("true"))
            return recusado(QStringLiteral("cleanMigration is required"));
        loja.versao = QStringLiteral("v2");
        ++loja.upgrades;
        return LoopbackResponse::of(202);
    }

    // catalogs/{catalog}/categories[/{category}]
    if (partes.size() >= 3 && partes[0] == QLatin1String("catalogs") && partes[2] == QLatin1String("categories")) {
        const QString catalogo = partes[1];
        bool existe = false;
        for (const json& c : catalogos) existe = existe || c.value("catalogId", std::string()) == catalogo.toStdString();
        if (!existe) return erro(404, "NotFound", QStringLiteral("catalog not found"));
        QList<json>& categorias = loja.categorias[catalogo];
        if (partes.size() == 3 && metodo == QLatin1String("GET")) {
            const bool semItens = query.queryItemValue(QStringLiteral("include_items")) == QLatin1String("false");
            json lista = json::array();
            for (json categoria : categorias) {
                if (semItens) categoria.erase("items");
                lista.push_back(categoria);
            }
            return resposta(200, lista);
        }
        if (partes.size() == 3 && metodo == QLatin1String("POST")) {
            if (!body.is_object() || textoDe(body, "name").isEmpty() || textoDe(body, "name").size() > 100 ||
                textoDe(body, "externalCode").isEmpty())
                return recusado(QStringLiteral("category is invalid"));
            if (!body["id"].is_null()) return recusado(QStringLiteral("a new category has no id"));
            for (const json& c : categorias)
                if (textoDe(c, "name").compare(textoDe(body, "name"), Qt::CaseInsensitive) == 0)
                    return erro(409, "Conflict", QStringLiteral("category name already exists"));
            json categoria = body;
            categoria["id"] = novoId("cat").toStdString();
            categoria["items"] = json::array();
            categorias.append(categoria);
            return resposta(201, categoria);
        }
        if (partes.size() == 4) {
            json* categoria = porId(categorias, partes[3]);
            if (!categoria) return naoEncontrado(QStringLiteral("category"));
            if (metodo == QLatin1String("PATCH")) {
                for (const auto& [key, value] : body.items())
                    if (key != "id" && key != "items") (*categoria)[key] = value;
                return resposta(200, *categoria);
            }
            if (metodo == QLatin1String("DELETE")) {
                removerPorId(categorias, "id", partes[3]);
                return LoopbackResponse::of(204);
            }
        }
    }

    // categories/{category} and categories/{category}/products/{product}: the placing of a product.
    if (partes.size() >= 2 && partes[0] == QLatin1String("categories")) {
        json* categoria = nullptr;
        QList<json>* dono = nullptr;
        for (QList<json>& lista : loja.categorias)
            if (json* c = porId(lista, partes[1])) categoria = c, dono = &lista;
        if (!categoria) return naoEncontrado(QStringLiteral("category"));
        if (partes.size() == 2 && metodo == QLatin1String("DELETE")) {
            removerPorId(*dono, "id", partes[1]);
            return LoopbackResponse::of(204);
        }
        if (partes.size() == 4 && partes[2] == QLatin1String("products")) {
            const QString idProduto = partes[3];
            json& itens = (*categoria)["items"];
            json* item = nullptr;
            for (json& i : itens)
                if (i.value("productId", std::string()) == idProduto.toStdString()) item = &i;
            if (metodo == QLatin1String("DELETE")) {
                if (!item) return naoEncontrado(QStringLiteral("item"));
                for (auto it = itens.begin(); it != itens.end(); ++it)
                    if (it->value("productId", std::string()) == idProduto.toStdString()) {
                        itens.erase(it);
                        break;
                    }
                return LoopbackResponse::of(204);
            }
            if (!produto(idProduto)) return naoEncontrado(QStringLiteral("product"));
            if (!body.is_object() || !body.contains("price") || !body.contains("shifts") || !body.contains("status"))
                return recusado(QStringLiteral("item is invalid"));
            if (metodo == QLatin1String("POST")) {
                if (item) return erro(409, "Conflict", QStringLiteral("item already exists"));
                json novo = body;
                novo["id"] = novoId("item").toStdString();
                novo["productId"] = idProduto.toStdString();
                itens.push_back(novo);
                return resposta(201, novo);
            }
            if (metodo == QLatin1String("PATCH")) {
                if (!item) return naoEncontrado(QStringLiteral("item"));
                for (const auto& [key, value] : body.items()) (*item)[key] = value;
                return resposta(200, *item);
            }
        }
    }

    if (partes[0] == QLatin1String("products")) {
        if (partes.size() == 1 && metodo == QLatin1String("GET")) {
            const int limite = std::max(1, query.queryItemValue(QStringLiteral("limit")).toInt());
            const int pagina = std::max(1, query.queryItemValue(QStringLiteral("page")).toInt());
            json elementos = json::array();
            for (qsizetype i = qsizetype(pagina - 1) * limite; i < loja.produtos.size() && i < qsizetype(pagina) * limite; ++i)
                elementos.push_back(loja.produtos[i]);
            return resposta(200, json{{"count", loja.produtos.size()}, {"elements", elementos}});
        }
        if (partes.size() == 1 && metodo == QLatin1String("POST")) {
            if (const QString motivo = produtoInvalido(body); !motivo.isEmpty()) return recusado(motivo);
            if (!body["id"].is_null()) return recusado(QStringLiteral("a new product has no id"));
            json novo = body;
            novo["id"] = novoId("prod").toStdString();
            loja.produtos.append(novo);
            return resposta(201, novo);
        }
        if (partes.size() == 2) {
            json* atual = produto(partes[1]);
            if (!atual) return naoEncontrado(QStringLiteral("product"));
            if (metodo == QLatin1String("PUT")) {
                if (const QString motivo = produtoInvalido(body); !motivo.isEmpty()) return recusado(motivo);
                json novo = body;
                novo["id"] = partes[1].toStdString();
                *atual = novo;
                return resposta(200, novo);
            }
            if (metodo == QLatin1String("DELETE")) {
                if (!produtosVoltam) {
                    removerPorId(loja.produtos, "id", partes[1]);
                    for (QList<json>& lista : loja.categorias)
                        for (json& categoria : lista) {
                            json restantes = json::array();
                            for (const json& item : categoria["items"])
                                if (item.value("productId", std::string()) != partes[1].toStdString()) restantes.push_back(item);
                            categoria["items"] = restantes;
                        }
                }
                return LoopbackResponse::of(204);
            }
        }
    }

    if (partes[0] == QLatin1String("optionGroups")) {
        if (partes.size() == 1 && metodo == QLatin1String("GET")) {
            const bool semOpcoes = query.queryItemValue(QStringLiteral("includeOptions")) == QLatin1String("false");
            json lista = json::array();
            for (json grupo : loja.gruposOpcoes) {
                if (semOpcoes) grupo.erase("options");
                lista.push_back(grupo);
            }
            return resposta(200, lista);
        }
        if (partes.size() == 1 && metodo == QLatin1String("POST")) {
            if (!body.is_object() || textoDe(body, "name").isEmpty()) return recusado(QStringLiteral("name is required"));
            if (!body["id"].is_null()) return recusado(QStringLiteral("a new option group has no id"));
            json novo = body;
            novo["id"] = novoId("og").toStdString();
            novo["options"] = json::array();
            novo["products"] = json::array();
            loja.gruposOpcoes.append(novo);
            return resposta(201, novo);
        }
        json* grupo = partes.size() >= 2 ? porId(loja.gruposOpcoes, partes[1]) : nullptr;
        if (!grupo) return naoEncontrado(QStringLiteral("option group"));
        if (partes.size() == 2 && metodo == QLatin1String("PATCH")) {
            if (textoDe(body, "name").isEmpty()) return recusado(QStringLiteral("name is required"));
            (*grupo)["name"] = body["name"];
            return resposta(200, *grupo);
        }
        if (partes.size() == 2 && metodo == QLatin1String("DELETE")) {
            removerPorId(loja.gruposOpcoes, "id", partes[1]);
            return LoopbackResponse::of(204);
        }
        if (partes.size() >= 4 && partes[2] == QLatin1String("products")) {
            const QString idProduto = partes[3];
            if (!produto(idProduto)) return naoEncontrado(QStringLiteral("product"));
            const bool opcao = partes.size() == 5 && partes[4] == QLatin1String("option");
            json& lista = (*grupo)[opcao ? "options" : "products"];
            json restantes = json::array();
            bool existia = false;
            for (const json& entrada : lista) {
                const bool esta = entrada.value("productId", std::string()) == idProduto.toStdString();
                existia = existia || esta;
                if (!esta || (metodo != QLatin1String("DELETE") && metodo != QLatin1String("PATCH"))) restantes.push_back(entrada);
            }
            if (opcao) {
                if (!body.is_object() || !body.contains("price") || textoDe(body, "externalCode").isEmpty())
                    return recusado(QStringLiteral("option is invalid"));
                if (metodo == QLatin1String("POST") && existia) return erro(409, "Conflict", QStringLiteral("option already exists"));
                if (metodo != QLatin1String("POST") && metodo != QLatin1String("PATCH")) return naoEncontrado(QStringLiteral("route"));
            } else if (metodo == QLatin1String("DELETE")) {
                lista = restantes;
                return LoopbackResponse::of(204);
            } else if (metodo == QLatin1String("POST")) {
                if (const QString motivo = vinculoInvalido(body); !motivo.isEmpty()) return recusado(motivo);
                if (existia) return erro(409, "Conflict", QStringLiteral("link already exists"));
            } else {
                return naoEncontrado(QStringLiteral("route"));
            }
            json entrada = body;
            entrada["productId"] = idProduto.toStdString();
            restantes.push_back(entrada);
            lista = restantes;
            return resposta(200, entrada);
        }
    }
    return naoEncontrado(QStringLiteral("route"));
}

json IFoodCatalogoV2::estado(const QString& merchantId) const {
    const Loja loja = lojas.value(merchantId);
    json categorias = json::object();
    for (auto it = loja.categorias.cbegin(); it != loja.categorias.cend(); ++it) {
        json lista = json::array();
        for (const json& c : it.value()) lista.push_back(c);
        categorias[it.key().toStdString()] = lista;
    }
    json produtos = json::array();
    for (const json& p : loja.produtos) produtos.push_back(p);
    json grupos = json::array();
    for (const json& g : loja.gruposOpcoes) grupos.push_back(g);
    return json{{"version", loja.versao.toStdString()}, {"upgrades", loja.upgrades}, {"categories", categorias},
                {"products", produtos}, {"optionGroups", grupos}};
}

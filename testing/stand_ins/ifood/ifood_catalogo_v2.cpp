/*
 * Answers catalogue requests from state held in memory, so that a client can create, change, place
 * and delete things and then read back the result. The helpers build replies, look entries up by
 * id and check bodies; each checking function returns the first reason for refusal, or an empty
 * string when the body is accepted. responder splits the path and tries one route family after
 * another, returning at the first that decides; what no route takes ends in a 404. Handlers
 * validate before they write, and later requests, as well as estado, see the same Loja. Neither
 * responder nor estado takes a lock, so calls from several threads on one object must be
 * serialised outside.
 */
#include "testing/stand_ins/ifood/ifood_catalogo_v2.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <QUrl>
#include <QUrlQuery>

using json = nlohmann::ordered_json;

namespace ifood_catalogo_v2 {
namespace {

// ordered_json dumps keys in the order they were inserted, so replies list their fields in the
// order in which the handlers built them.
LoopbackResponse resposta(int status, const json& body) {
    return LoopbackResponse::of(status, QByteArray::fromStdString(body.dump()));
}

// The nested braces become {"error":{"code":...,"message":...}}, because nlohmann reads a list of
// pairs that start with a string as an object.
LoopbackResponse erro(int status, const char* code, const QString& message) {
    return resposta(status, json{{"error", {{"code", code}, {"message", message.toStdString()}}}});
}

LoopbackResponse naoEncontrado(const QString& oque) {
    return erro(404, "ResourceNotFound", oque + QStringLiteral(" not found"));
}

LoopbackResponse recusado(const QString& motivo) { return erro(400, "BadRequest", motivo); }

// The pointer leads into the list itself, so callers can edit the entry in place. It must not be
// used after something is appended to or removed from that list.
json* porId(QList<json>& lista, const QString& id) {
    for (json& item : lista)
        if (item.value("id", std::string()) == id.toStdString()) return &item;
    return nullptr;
}

// Removes every entry whose `chave` equals the id and tells whether there was one. Pointers from
// porId into the same list are invalid afterwards.
bool removerPorId(QList<json>& lista, const char* chave, const QString& id) {
    return lista.removeIf([&](const json& item) { return item.value(chave, std::string()) == id.toStdString(); }) > 0;
}

// A non-object body, a missing key and a value that is not a string all read as an empty text, so
// one isEmpty() test covers the three. The contains() test must come first, since operator[] on a
// const object requires the key to exist.
QString textoDe(const json& body, const char* key) {
    return body.is_object() && body.contains(key) && body[key].is_string() ? QString::fromStdString(body[key].get<std::string>())
                                                                          : QString();
}

// What the marketplace refuses in a product: the limits of its texts, an external code that
// is not "P" or "C" with an id, a missing price or window.
QString produtoInvalido(const json& body) {
    // At least one character must follow the letter: "P12" matches, "P" alone and "S12" do not.
    static const QRegularExpression codigo(QStringLiteral("^[PC].+$"));
    if (!body.is_object()) return QStringLiteral("body must be an object");
    // Only presence is tested here; "shifts" and "serving" get no further check. The loop has to
    // run before the reads of body["price"] below, which need the key to be there.
    for (const char* key : {"name", "externalCode", "price", "shifts", "serving"})
        if (!body.contains(key)) return QStringLiteral("%1 is required").arg(QLatin1String(key));
    // The length counts UTF-16 units, so a character outside the basic plane, such as most emoji,
    // takes two of the 65.
    if (textoDe(body, "name").isEmpty() || textoDe(body, "name").size() > 65) return QStringLiteral("name is invalid");
    if (body.contains("description") && textoDe(body, "description").size() > 2000)
        return QStringLiteral("description is too long");
    if (!codigo.match(textoDe(body, "externalCode")).hasMatch()) return QStringLiteral("externalCode is invalid");
    if (!body["price"].is_object() || !body["price"]["value"].is_number()) return QStringLiteral("price is invalid");
    return {};
}

// A flavour product of a pizza: a name, the flavour's code, no option groups of its own.
QString saborInvalido(const json& body) {
    static const QRegularExpression codigo(QStringLiteral("^S.+$"));
    // This test also turns away a body that is not an object, as its name reads as empty. It
    // therefore has to precede value() below, which throws on anything but an object.
    if (textoDe(body, "name").isEmpty() || textoDe(body, "name").size() > 65) return QStringLiteral("name is invalid");
    if (!codigo.match(textoDe(body, "externalCode")).hasMatch()) return QStringLiteral("externalCode is invalid");
    if (body.value("serving", std::string()) != "NOT_APPLICABLE") return QStringLiteral("serving is required");
    // The key must be sent with an explicit null; leaving it out is refused just like sending a
    // list.
    if (!body.contains("optionGroups") || !body["optionGroups"].is_null()) return QStringLiteral("a flavour has no option groups");
    return {};
}

// What the marketplace refuses in a pizza: anything but one item of type PIZZA whose product
// (the first product) requires the four option groups SIZE, TOPPING, CRUST and EDGE, each
// listing options that are sent, each option pointing to a product that is sent or, for a
// flavour, to a product the merchant holds.
QString pizzaInvalida(const json& body, const QList<json>& produtosDaLoja) {
    if (!body.is_object()) return QStringLiteral("body must be an object");
    // "item" must be an object and the other three arrays; the indexing and the loops below rely
    // on these shapes.
    for (const char* key : {"item", "products", "optionGroups", "options"})
        if (!body.contains(key) || (std::string(key) == "item" ? !body[key].is_object() : !body[key].is_array()))
            return QStringLiteral("%1 is required").arg(QLatin1String(key));
    const json& item = body["item"];
    if (item.value("type", std::string()) != "PIZZA") return QStringLiteral("item type must be PIZZA");
    if (textoDe(item, "productId").isEmpty() || !textoDe(item, "externalCode").startsWith(u'C'))
        return QStringLiteral("item is invalid");
    const json& produtos = body["products"];
    // empty() is tested first because produtos[0] is read straight after. The same first product
    // is used later for the option group links and for the name of a category made for the pizza.
    if (produtos.empty() || textoDe(produtos[0], "id") != textoDe(item, "productId") || textoDe(produtos[0], "name").isEmpty())
        return QStringLiteral("the item's product must come first");
    QSet<QString> idsProdutos;
    for (const json& p : produtos) idsProdutos << textoDe(p, "id");
    // Maps each option id listed by a group to that group's type, so that the options loop can
    // tell flavours from the rest. An id listed by two groups keeps the type of the later one.
    QHash<QString, QString> tipoDaOpcao;
    QSet<QString> tipos;
    QStringList idsGrupos;
    for (const json& grupo : body["optionGroups"]) {
        const QString tipo = textoDe(grupo, "optionGroupType");
        // A second group of the same type is refused here. Together with the set comparison after
        // the loop this means exactly one group of each of the four types.
        if (textoDe(grupo, "id").isEmpty() || tipos.contains(tipo)) return QStringLiteral("option group is invalid");
        tipos << tipo;
        idsGrupos << textoDe(grupo, "id");
        if (!grupo.contains("optionIds") || !grupo["optionIds"].is_array()) return QStringLiteral("optionIds is required");
        for (const json& id : grupo["optionIds"]) tipoDaOpcao.insert(QString::fromStdString(id.get<std::string>()), tipo);
    }
    if (tipos != QSet<QString>{QStringLiteral("SIZE"), QStringLiteral("TOPPING"), QStringLiteral("CRUST"), QStringLiteral("EDGE")})
        return QStringLiteral("a pizza has the four option groups");
    QStringList ligados;
    if (produtos[0].contains("optionGroups") && produtos[0]["optionGroups"].is_array())
        for (const json& g : produtos[0]["optionGroups"]) ligados << textoDe(g, "id");
    // Lists are compared, not sets, so the product must name the groups in the order in which they
    // are sent: links A, B, C, D against groups B, A, C, D are refused.
    if (ligados != idsGrupos) return QStringLiteral("the item's product must require its option groups");
    QSet<QString> idsOpcoes;
    for (const json& opcao : body["options"]) {
        const QString id = textoDe(opcao, "id");
        idsOpcoes << id;
        const QString produto = textoDe(opcao, "productId");
        // An option that no group lists has an empty type here and is checked as a non-flavour.
        const bool sabor = tipoDaOpcao.value(id) == QLatin1String("TOPPING");
        // A flavour must match a stored product in both id and external code; the right id with
        // another code does not count.
        const bool naLoja = std::any_of(produtosDaLoja.cbegin(), produtosDaLoja.cend(), [&](const json& p) {
            return textoDe(p, "id") == produto && textoDe(p, "externalCode") == textoDe(opcao, "externalCode");
        });
        // Flavours are looked up among the merchant's products, sizes, crusts and edges among the
        // products of this same body.
        if (sabor ? !naLoja : !idsProdutos.contains(produto)) return QStringLiteral("option product %1 not found").arg(produto);
        // A flavour must carry "contextModifiers" and no "price", any other option a "price" and
        // no "contextModifiers". For a flavour with both, the first test is true != true, which
        // passes, and the second is true == true, which refuses it.
        if (sabor != opcao.contains("contextModifiers") || sabor == opcao.contains("price"))
            return QStringLiteral("option %1 is invalid").arg(textoDe(opcao, "externalCode"));
    }
    // The reverse check: each id that a group lists must also appear in "options".
    for (auto it = tipoDaOpcao.cbegin(); it != tipoDaOpcao.cend(); ++it)
        if (!idsOpcoes.contains(it.key())) return QStringLiteral("option %1 not sent").arg(it.key());
    return {};
}

// The parser keeps 1 as an integer and 1.0 as a float, so {"min": 1} is refused and {"min": 1.0}
// accepted. A client has to write the decimal point even for whole numbers.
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
    // operator[] creates the merchant on its first request, whatever the outcome, starting at "v1"
    // with empty lists.
    Loja& loja = lojas[merchantId];
    const QString metodo = request.method;
    // With exceptions switched off, broken JSON gives a discarded value, answered with 400 before
    // any route is tried. An empty body becomes null instead, so requests without one pass on to
    // their routes.
    const json body = request.body.isEmpty() ? json() : json::parse(request.body.toStdString(), nullptr, false);
    if (body.is_discarded()) return recusado(QStringLiteral("body is not JSON"));
    const QUrlQuery query(request.query);
    // split() yields at least one entry even for an empty path, which is why partes[0] can be read
    // further down without a size test.
    const QStringList partes = resto.split(u'/');
    // One counter serves all kinds and all merchants, so a generated number is not used twice: a
    // first category "cat-1" may be followed by "item-2".
    const auto novoId = [this](const char* prefixo) { return QStringLiteral("%1-%2").arg(QLatin1String(prefixo)).arg(++proximoId); };
    const auto produto = [&loja](const QString& id) { return porId(loja.produtos, id); };

    if (resto == QLatin1String("catalog/version") && metodo == QLatin1String("GET"))
    {
        LoopbackResponse texto = LoopbackResponse::of(200, loja.versao.toUtf8());
        texto.contentType = "text/plain";
        return texto;
    }
    // Each accepted upgrade is counted, even when the merchant is already on "v2", so a test can
    // see repeated calls. The other routes do not look at the version.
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
        // The catalogue must be known before loja.categorias[catalogo] is evaluated, because that
        // operator[] would add an empty entry for any id and estado would then list it. The error
        // code here is "NotFound", not the "ResourceNotFound" of the other lookups.
        bool existe = false;
        for (const json& c : catalogos) existe = existe || c.value("catalogId", std::string()) == catalogo.toStdString();
        if (!existe) return erro(404, "NotFound", QStringLiteral("catalog not found"));
        QList<json>& categorias = loja.categorias[catalogo];
        if (partes.size() == 3 && metodo == QLatin1String("GET")) {
            const bool semItens = query.queryItemValue(QStringLiteral("include_items")) == QLatin1String("false");
            json lista = json::array();
            // Taken by value on purpose: erase() then strips the items from the copy in the reply,
            // not from the stored category.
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
            // Names are unique within one catalogue, ignoring case: "Bebidas" blocks "BEBIDAS"
            // there, but not in another catalogue.
            for (const json& c : categorias)
                if (textoDe(c, "name").compare(textoDe(body, "name"), Qt::CaseInsensitive) == 0)
                    return erro(409, "Conflict", QStringLiteral("category name already exists"));
            json categoria = body;
            categoria["id"] = novoId("cat").toStdString();
            // Overwrites any "items" the client sent; a category starts empty and is filled by the
            // placing routes or by a pizza.
            categoria["items"] = json::array();
            categorias.append(categoria);
            return resposta(201, categoria);
        }
        if (partes.size() == 4) {
            json* categoria = porId(categorias, partes[3]);
            if (!categoria) return naoEncontrado(QStringLiteral("category"));
            if (metodo == QLatin1String("PATCH")) {
                // Merges key by key, so what the body omits keeps its value. "id" and "items" are
                // skipped, since the placements are changed through their own routes.
                for (const auto& [key, value] : body.items())
                    if (key != "id" && key != "items") (*categoria)[key] = value;
                return resposta(200, *categoria);
            }
            if (metodo == QLatin1String("DELETE")) {
                removerPorId(categorias, "id", partes[3]);
                // Pizzas are stored apart from the categories, so those placed in the deleted one
                // must be removed here too. Entries in loja.produtos stay.
                loja.pizzas.removeIf([&](const json& p) { return textoDe(p["item"], "categoryId") == partes[3]; });
                return LoopbackResponse::of(204);
            }
        }
    }

    // categories/{category} and categories/{category}/products/{product}: the placing of a product.
    if (partes.size() >= 2 && partes[0] == QLatin1String("categories")) {
        // This path names no catalogue, so the category is searched in all of them. `dono`
        // remembers the list that holds it, which the removal below needs.
        json* categoria = nullptr;
        QList<json>* dono = nullptr;
        for (QList<json>& lista : loja.categorias)
            if (json* c = porId(lista, partes[1])) categoria = c, dono = &lista;
        if (!categoria) return naoEncontrado(QStringLiteral("category"));
        if (partes.size() == 2 && metodo == QLatin1String("DELETE")) {
            removerPorId(*dono, "id", partes[1]);
            loja.pizzas.removeIf([&](const json& p) { return textoDe(p["item"], "categoryId") == partes[1]; });
            return LoopbackResponse::of(204);
        }
        if (partes.size() == 4 && partes[2] == QLatin1String("products")) {
            const QString idProduto = partes[3];
            json& itens = (*categoria)["items"];
            json* item = nullptr;
            for (json& i : itens)
                if (i.value("productId", std::string()) == idProduto.toStdString()) item = &i;
            // Handled before the product lookup because a pizza's own product lives only in the
            // pizza's body, not in loja.produtos. With the lookup first, the placement of a pizza
            // could not be deleted.
            if (metodo == QLatin1String("DELETE")) {
                if (!item) return naoEncontrado(QStringLiteral("item"));
                for (auto it = itens.begin(); it != itens.end(); ++it)
                    if (it->value("productId", std::string()) == idProduto.toStdString()) {
                        itens.erase(it);
                        // erase() invalidates the iterator, so the loop has to stop here.
                        break;
                    }
                loja.pizzas.removeIf([&](const json& p) { return textoDe(p["item"], "productId") == idProduto; });
                return LoopbackResponse::of(204);
            }
            if (!produto(idProduto)) return naoEncontrado(QStringLiteral("product"));
            // Applies to PATCH as well as POST: a change of status alone, without "price" and
            // "shifts", gets a 400.
            if (!body.is_object() || !body.contains("price") || !body.contains("shifts") || !body.contains("status"))
                return recusado(QStringLiteral("item is invalid"));
            if (metodo == QLatin1String("POST")) {
                if (item) return erro(409, "Conflict", QStringLiteral("item already exists"));
                json novo = body;
                novo["id"] = novoId("item").toStdString();
                novo["productId"] = idProduto.toStdString();
                // push_back may move the array's elements, so `item` must not be used after it.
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

    if (resto == QLatin1String("items") && metodo == QLatin1String("PUT")) {
        if (const QString motivo = pizzaInvalida(body, loja.produtos); !motivo.isEmpty()) return recusado(motivo);
        json pizza = body;
        json& item = pizza["item"];
        // The id decides between creating and updating: without one the pizza gets a new
        // "pizza-<n>" id, with one it must match a stored pizza or the answer is 404.
        const QString idItem = textoDe(item, "id");
        json* anterior = nullptr;
        for (json& p : loja.pizzas)
            if (!idItem.isEmpty() && textoDe(p["item"], "id") == idItem) anterior = &p;
        if (!idItem.isEmpty() && !anterior) return naoEncontrado(QStringLiteral("item"));
        if (idItem.isEmpty()) item["id"] = novoId("pizza").toStdString();
        json* categoria = nullptr;
        // Indexing the non-const copy adds a null when the key is absent, so a missing and a null
        // "categoryId" take the same branch. In both branches the category's "items" is then
        // replaced by a list holding this pizza's placement alone.
        if (!item["categoryId"].is_null()) {
            for (QList<json>& lista : loja.categorias)
                if (json* c = porId(lista, textoDe(item, "categoryId"))) categoria = c;
            if (!categoria) return naoEncontrado(QStringLiteral("category"));
        } else {
            if (catalogos.empty()) return naoEncontrado(QStringLiteral("catalog"));
            // A category made for the pizza goes into the first catalogue of the list and is named
            // after the pizza's first product.
            QList<json>& lista = loja.categorias[QString::fromStdString(catalogos[0].value("catalogId", std::string()))];
            lista.append(json{{"id", novoId("cat").toStdString()}, {"name", pizza["products"][0]["name"]},
                              {"externalCode", item["externalCode"]}, {"status", "AVAILABLE"}, {"template", "PIZZA"},
                              {"items", json::array()}});
            // Taken only after the append, which may move the list's elements.
            categoria = &lista.last();
            item["categoryId"] = (*categoria)["id"];
        }
        (*categoria)["items"] = json::array({{{"id", item["id"]}, {"productId", item["productId"]}}});
        // `anterior` still points into loja.pizzas, as nothing was added to that list since the
        // search. An update replaces the whole body, so fields left out this time are gone.
        if (anterior) *anterior = pizza;
        else loja.pizzas.append(pizza);
        return resposta(200, pizza);
    }

    if (partes[0] == QLatin1String("products")) {
        if (partes.size() == 1 && metodo == QLatin1String("GET")) {
            // A missing or unreadable number converts to 0 and is raised to 1, so a request
            // without "limit" gets one product per page.
            const int limite = std::max(1, query.queryItemValue(QStringLiteral("limit")).toInt());
            const int pagina = std::max(1, query.queryItemValue(QStringLiteral("page")).toInt());
            json elementos = json::array();
            // Pages count from 1. With 45 products and limit 20, page 3 runs from index 40 to 44
            // and returns five elements, while "count" stays 45; a page past the end is empty.
            for (qsizetype i = qsizetype(pagina - 1) * limite; i < loja.produtos.size() && i < qsizetype(pagina) * limite; ++i)
                elementos.push_back(loja.produtos[i]);
            return resposta(200, json{{"count", loja.produtos.size()}, {"elements", elementos}});
        }
        if (partes.size() == 1 && metodo == QLatin1String("POST")) {
            // The first letter of the external code picks the rules. A body without a code goes to
            // produtoInvalido, which refuses it.
            const bool sabor = textoDe(body, "externalCode").startsWith(u'S');
            if (const QString motivo = sabor ? saborInvalido(body) : produtoInvalido(body); !motivo.isEmpty()) return recusado(motivo);
            // A flavour's product comes with the id its pizza will point to; any other is given one.
            if (!sabor && !body["id"].is_null()) return recusado(QStringLiteral("a new product has no id"));
            // The client chooses a flavour's id, so one that is already taken must be refused to
            // keep lookups by id unambiguous.
            if (sabor && (textoDe(body, "id").isEmpty() || produto(textoDe(body, "id"))))
                return recusado(QStringLiteral("a flavour product brings a new id"));
            json novo = body;
            if (!sabor) novo["id"] = novoId("prod").toStdString();
            loja.produtos.append(novo);
            return resposta(201, novo);
        }
        if (partes.size() == 2) {
            json* atual = produto(partes[1]);
            if (!atual) return naoEncontrado(QStringLiteral("product"));
            if (metodo == QLatin1String("PUT")) {
                // A flavour's product stays a flavour's, under the same code.
                const bool sabor = textoDe(*atual, "externalCode").startsWith(u'S');
                // The stored code picks the rules, not the one sent. A product stored as "P1"
                // cannot become "S1" either, as produtoInvalido accepts only "P" and "C".
                if (const QString motivo = sabor ? saborInvalido(body) : produtoInvalido(body); !motivo.isEmpty()) return recusado(motivo);
                if (sabor && textoDe(body, "externalCode") != textoDe(*atual, "externalCode"))
                    return recusado(QStringLiteral("a flavour product keeps its externalCode"));
                json novo = body;
                // The body replaces the product as a whole, and the id from the path wins over any
                // in the body. Since the entry is overwritten in place, its position in the paged
                // list does not change.
                novo["id"] = partes[1].toStdString();
                *atual = novo;
                return resposta(200, novo);
            }
            if (metodo == QLatin1String("DELETE")) {
                // With produtosVoltam set nothing is removed, yet the answer is still 204, so the
                // client sees success and then finds the product listed. Otherwise its placements
                // in every catalogue go with it.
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
            // Both lists start empty whatever the body held; they are filled through the products
            // routes below, which expect them to exist.
            novo["options"] = json::array();
            novo["products"] = json::array();
            loja.gruposOpcoes.append(novo);
            return resposta(201, novo);
        }
        // Any other method on the bare "optionGroups" path has no id to look up and also ends in
        // the 404 that follows.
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
            // The fifth part selects the list to work on: ".../products/{id}/option" edits the
            // group's options, ".../products/{id}" its links to products.
            const bool opcao = partes.size() == 5 && partes[4] == QLatin1String("option");
            json& lista = (*grupo)[opcao ? "options" : "products"];
            // Builds the new list aside: DELETE and PATCH leave out the product's present entry,
            // other methods keep all. The group is untouched until `lista = restantes`, so a
            // refused request changes nothing.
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
                // A PATCH on an option is a full replacement: the old entry was left out above,
                // and the body is appended below, so the option moves to the end of the list. If
                // there was none, it is added.
                if (metodo != QLatin1String("POST") && metodo != QLatin1String("PATCH")) return naoEncontrado(QStringLiteral("route"));
            } else if (metodo == QLatin1String("DELETE")) {
                // Also answers 204 when there was no link; the list is then simply unchanged.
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
    // value() returns a default Loja for an unknown merchant, so asking for the state does not
    // create one, unlike a request.
    const Loja loja = lojas.value(merchantId);
    json categorias = json::object();
    // QHash has no fixed order, so the catalogue ids should be read by key and not by position;
    // the categories inside each keep their creation order.
    for (auto it = loja.categorias.cbegin(); it != loja.categorias.cend(); ++it) {
        json lista = json::array();
        for (const json& c : it.value()) lista.push_back(c);
        categorias[it.key().toStdString()] = lista;
    }
    json produtos = json::array();
    for (const json& p : loja.produtos) produtos.push_back(p);
    json grupos = json::array();
    for (const json& g : loja.gruposOpcoes) grupos.push_back(g);
    json pizzas = json::array();
    QSet<std::string> saboresUsados;
    for (const json& p : loja.pizzas) {
        pizzas.push_back(p);
        // pizzaInvalida lets only flavour options carry "contextModifiers", so the key is enough
        // to recognise them here.
        for (const json& opcao : p["options"])
            if (opcao.contains("contextModifiers")) saboresUsados << opcao.value("productId", std::string());
    }
    int saboresSemUso = 0;
    // rfind('S', 0) can match only at position 0, so it tests the first letter: "S7" counts, "PS7"
    // does not. With flavours a, b and c stored and pizzas pointing to a and b, the result is 1,
    // however many pizzas share a.
    for (const json& p : loja.produtos)
        if (p.value("externalCode", std::string()).rfind('S', 0) == 0 && !saboresUsados.contains(p.value("id", std::string())))
            ++saboresSemUso;
    return json{{"version", loja.versao.toStdString()}, {"upgrades", loja.upgrades}, {"categories", categorias},
                {"products", produtos}, {"optionGroups", grupos}, {"pizzas", pizzas}, {"flavoursUnused", saboresSemUso}};
}

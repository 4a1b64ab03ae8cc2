/*
 * Turns a product group into a category and writes it as JSON, with status and template left at
 * the defaults the struct declares.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/categoria_ifood.h"

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/texto_ifood.h"

CategoriaIFood CategoriaIFood::fromCategoriaDto(const ProdGrupoDto& grupo) {
    CategoriaIFood categoria;
    // A blank id becomes an unset one, so a new category is sent with a null "id".
    categoria.id = TextoIFood::semBrancos(grupo.idProdGrupoIFood);
    categoria.name = grupo.descricao.left(kTamanhoNome);
    // A group without a base gets an empty external code.
    categoria.externalCode = grupo.base ? grupo.base->id : QString();
    return categoria;
}

nlohmann::ordered_json CategoriaIFood::toJson() const {
    return nlohmann::ordered_json{{"id", TextoIFood::json(id)},
                                  {"name", name.toStdString()},
                                  {"externalCode", externalCode.toStdString()},
                                  {"status", status.toStdString()},
                                  {"template", templateCategoria.toStdString()}};
}

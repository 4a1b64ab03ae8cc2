/*
 * Maps an add-on group to an option group; a blank marketplace id is dropped on the way in, so
 * toJson writes null for a group not yet published.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/complemento_ifood.h"

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/texto_ifood.h"

ComplementoIFood ComplementoIFood::fromComplemento(const ProdComplementoDto& complemento) {
    return ComplementoIFood{TextoIFood::semBrancos(complemento.idProdComplementoIFood), complemento.nome};
}

nlohmann::ordered_json ComplementoIFood::toJson() const {
    return nlohmann::ordered_json{{"id", TextoIFood::json(id)}, {"name", name.toStdString()}};
}

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/vinculo_produto_complemento.h"

VinculoProdutoComplemento VinculoProdutoComplemento::fromComplemento(const ProdComplementoDto& complemento) {
    const double max = complemento.limiteMaximo == 0 ? static_cast<double>(complemento.itens.size()) : complemento.limiteMaximo;
    return VinculoProdutoComplemento{complemento.limiteMinimo, max, 1};
}

nlohmann::ordered_json VinculoProdutoComplemento::toJson() const {
    return nlohmann::ordered_json{{"min", min}, {"max", max}, {"sequence", sequence}};
}

#pragma once

#include <QString>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/stores/produto_store.h"
#include "app/modules/produto/submodules/prod_grupo/services/prod_grupo_service.h"
#include "app/modules/produto/submodules/prod_unidade/services/prod_unidade_service.h"

// Automatic registration by barcode: the checks before the lookup and the product built from
// what the lookup service answered. The new product is the edited one (same id, prices, stock
// and channels) with the description, unit, group, subgroup and tax data of the answer; the
// screens show it beside the edited one and apply it only when the operator accepts it.
namespace CadastroAutomaticoProduto {

// "Código de barras informado é invalido." unless the code has 7 characters or more and starts
// with an ASCII letter or digit.
void validarCodigoBarras(const QString& codigoBarras);

// The company's state abbreviation; DadosEmpresaIncompletoException without an address city
// or its state.
QString siglaEstado(const std::optional<DadosEmpresaDto>& empresa);

// Refuses a barcode that live products other than `idEditado` carry, naming the first one.
// With `bastaUmDoEditado`, the edited product among them is enough to pass (the check before
// the lookup); without, any other product refuses (the check once the code is on the product).
void verificarDuplicado(const ProdutoService& produtos, const QString& codigoBarras, const QString& idEditado,
                        bool bastaUmDoEditado);

struct Servicos {
    const ProdutoService& produtos;
    const ProdUnidadeService& unidades;
    const ProdGrupoService& grupos;
};

// The product the answer describes, beside `editado`. `editado` gets the barcode on its list
// (a new entry, or its removed entry brought back); when the mapping fails after that, the list
// is put back as it was. CadastroAutomaticoProdutoNaoEncontradoException for an answer without
// "descricao".
std::shared_ptr<ProdutoStore> produtoFromResponse(const nlohmann::ordered_json& resposta, const QString& codigoBarras,
                                                  ProdutoStore& editado, const Servicos& servicos);

// When the service last checked the product's tax data for the state, as "dd/MM/yyyy HH:mm:ss"
// in local time (a moment with a zone is converted); none when the answer does not say.
std::optional<QString> dataUltimaVerificacao(const nlohmann::ordered_json& resposta);

}  // namespace CadastroAutomaticoProduto

#pragma once

#include <memory>

#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"
#include "app/modules/produto/submodules/prod_composicao/repositories/prod_composicao_item_repository_local.h"

// The product form's services over the local repositories, without the centralised base, as
// the tests and benchmarks of the form build its controller.
struct ProdutoCadastroServicosLocais {
    std::shared_ptr<ProdComposicaoItemService> composicao = std::make_shared<ProdComposicaoItemService>(
        std::make_shared<ProdComposicaoItemRepositoryLocal>(
            [produtos = std::make_shared<ProdutoRepositoryLocal>()](const QStringList& ids) { return produtos->getByIds(ids); }),
        nullptr);
    std::shared_ptr<ProdGrupoService> grupos =
        std::make_shared<ProdGrupoService>(std::make_shared<ProdGrupoRepositoryLocal>(), nullptr);
    std::shared_ptr<ProdComplementoService> complementos =
        std::make_shared<ProdComplementoService>(std::make_shared<ProdComplementoRepositoryLocal>());
    ProdutoCadastroController::Servicos servicos{
        std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, composicao, complementos, grupos),
        std::make_shared<ProdAjusteEstoqueService>(std::make_shared<ProdAjusteEstoqueRepositoryLocal>()),
        grupos,
        complementos,
        std::make_shared<ProdUnidadeService>(std::make_shared<ProdUnidadeRepositoryLocal>(), nullptr),
        composicao,
        std::make_shared<ProdFotoService>(std::make_shared<ProdFotoRepositoryLocal>(), nullptr)};

    // A legal entity with the default fiscal settings and nothing else set up.
    static ProdutoCadastroController::Ambiente ambiente() {
        ProdutoCadastroController::Ambiente a;
        a.dadosEmpresa = [] {
            DadosEmpresaDto e;
            e.cpfCnpj = "11222333000181";
            return std::optional(e);
        };
        a.configFiscal = [] { return std::optional(ConfiguracaoFiscalDto()); };
        return a;
    }
};

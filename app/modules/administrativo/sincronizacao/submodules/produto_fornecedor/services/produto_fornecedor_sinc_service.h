/*
 * Joins the general synchronisation of supplier product links, inherited from BaseSincService,
 * with the three direct calls that the purchase-invoice entry makes. Both go through one object,
 * so the direct calls share the endpoint and the contract type that the base class is given.
 */
#pragma once

#include "app/modules/administrativo/sincronizacao/services/base_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/produto_fornecedor/contracts/produto_fornecedor_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/produto_fornecedor/services/i_produto_fornecedor_sinc_service.h"
#include "app/modules/estoque/submodules/entrada/submodules/produto_fornecedor/repositories/produto_fornecedor_repository_local.h"

class ProdutoFornecedorSincService
    : public BaseSincService<ProdutoFornecedorDto, ProdutoFornecedorContract, ProdutoFornecedorRepositoryLocal>,
      public IProdutoFornecedorSincService {
public:
    using BaseSincService::BaseSincService;

    /* The direct calls post beneath this segment, for example to produtofornecedor/vincular, so
       changing it moves them as well. */
    QString endPoint() const override { return QStringLiteral("produtofornecedor"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("produtos de fornecedores"); }

    void desvincularProdutoFornecedor(const QString& idCodigoBarras, const QString& idProduto,
                                      const QString& idProdutoFornecedor) override;
    Vinculo vincularProdutoFornecedor(const std::optional<ProdCodBarrasDto>& codigoBarras, const QString& idProduto,
                                      const ProdutoFornecedorDto& produtoFornecedor) override;
    Cadastro cadastrarProdutoFornecedor(const ProdutoDto& produto, const ProdutoFornecedorDto& produtoFornecedor) override;
};

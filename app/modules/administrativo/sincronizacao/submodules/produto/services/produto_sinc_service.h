#pragma once

#include <memory>

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/produto/contracts/produto_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/produto/services/i_produto_sinc_service.h"
#include "app/modules/estoque/submodules/entrada/repositories/entrada_repository_local.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/repositories/prod_ajuste_estoque_repository_local.h"

// A product downloaded from the centralised base refers to its unit, group, subgroup and print
// point by id: each one this device lacks is fetched first, through its own entity's service,
// so the product is never stored pointing at nothing. A subgroup arrives only with its group.
// Its stock never travels as a figure: it arrives as the stock adjustments the product carries
// (the opening stock typed in the form that made it, say), and each one this device lacks is
// stored with the product, where the adjustments' triggers move the stock once. One made by a
// stock entry this device does not hold is stored without that link: refused, it would hold
// the feed at the product for ever, the entry's own feed entry waiting behind it.
class ProdutoSincService
    : public RecordSincService<ProdutoDto, ProdutoContract, ProdutoRepositoryLocal, IProdutoSincService> {
public:
    // Where the references are looked up and fetched from. A service this build lacks fails
    // only a product that needs it fetched.
    struct Referencias {
        std::shared_ptr<const RepositoryTable> unidades;
        std::shared_ptr<const RepositoryTable> grupos;
        std::shared_ptr<const RepositoryTable> subgrupos;
        std::shared_ptr<const RepositoryTable> pontosImpressao;
        std::shared_ptr<ISincService> unidadeSinc;
        std::shared_ptr<ISincService> grupoSinc;
        std::shared_ptr<ISincService> pontoImpressaoSinc;
        // Where the adjustments a product carries are stored.
        std::shared_ptr<const ProdAjusteEstoqueRepositoryLocal> ajustesEstoque =
            std::make_shared<ProdAjusteEstoqueRepositoryLocal>();
        // Where the stock entries an adjustment may name are looked up.
        std::shared_ptr<const RepositoryTable> entradas = std::make_shared<EntradaRepositoryLocal>();
    };

    ProdutoSincService(std::shared_ptr<ProdutoRepositoryLocal> repository, Referencias referencias)
        : RecordSincService(std::move(repository)), referencias_(std::move(referencias)) {}

    QString endPoint() const override { return QStringLiteral("produtos"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("produtos"); }
    // Another device's product brings its stock.
    bool afetaEstoque() const override { return true; }

    QList<ProdutoDto> updatePatch(const JsonPatchDocument& documento) override { return registrosDoPatch(documento); }
    // After the whole table went up, the centralised base continues the product codes from
    // the highest it now holds; asked also when there was nothing to send.
    void enviarCargaInicial(LoadingDialogController& loading) override;

protected:
    void antesDeSalvar(ProdutoDto& produto) override;
    void gravarNovo(ProdutoDto& produto, DatabaseExecutor& txn) override;
    void gravarSobre(ProdutoDto& produto, DatabaseExecutor& txn) override;

private:
    // The product's adjustments this device lacks, stored after it in its transaction; one that
    // is here already moved the stock when it came, and is not written again. The link to a
    // stock entry this device lacks is left out.
    void gravarAjustesEstoque(const ProdutoDto& produto, DatabaseExecutor& txn) const;

    Referencias referencias_;
};

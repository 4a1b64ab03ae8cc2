#pragma once

#include <QList>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/operadores/dtos/operador_simple.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/estoque/submodules/entrada/dtos/estoque_finalizacao_entrada_dto.h"
#include "app/modules/estoque/submodules/entrada/repositories/entrada_repository_local.h"
#include "app/modules/estoque/submodules/estoque_finalizacao/dtos/gerencia_custo_dto.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/repositories/nota_fiscal_compra_repository_local.h"
#include "app/modules/fornecedor/repositories/fornecedor_repository_local.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/repositories/prod_ajuste_estoque_repository_local.h"

// Finishing a stock entry: the entry with its supplier, its invoice marked as entered, the
// prices decided on the cost page and one stock adjustment per line, all in one transaction, so
// no reader ever sees an entry without the stock it moved. Finishing a finished entry again
// replaces it by a copy under new ids and takes the old quantities back. While the centralised
// base is active it finishes the entry first, before the transaction opens, and what it answers
// is what is written; a failure there writes nothing.
class EstoqueFinalizacaoEntradaService {
public:
    struct Repositorios {
        std::shared_ptr<EntradaRepositoryLocal> entradas = std::make_shared<EntradaRepositoryLocal>();
        std::shared_ptr<ProdutoRepositoryLocal> produtos = std::make_shared<ProdutoRepositoryLocal>();
        std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes = std::make_shared<ProdAjusteEstoqueRepositoryLocal>();
        std::shared_ptr<NotaFiscalCompraRepositoryLocal> notas = std::make_shared<NotaFiscalCompraRepositoryLocal>();
        std::shared_ptr<FornecedorRepositoryLocal> fornecedores = std::make_shared<FornecedorRepositoryLocal>();
        std::shared_ptr<const ICidadeRepositoryLocal> cidades = std::make_shared<CidadeRepositoryLocal>();
    };
    // Who is logged in: the entry and its invoice are recorded in that operator's name.
    using OperadorLogado = std::function<std::optional<OperadorSimple>()>;

    EstoqueFinalizacaoEntradaService(Repositorios repositorios, OperadorLogado operadorLogado);

    // Every line of `entrada` must have its product. A new entry is changed in place (operator,
    // invoice status, supplier); a finished one is left as it was and its copy is returned.
    // Raises "Fornecedor não informado.", "Não foi possível obter os dados do XML da nota
    // fiscal." or the entry's own refusals (a manual entry without a live line, a line without
    // its product or of no positive quantity) before anything is sent or written. Blocks on the
    // network while the centralised base is active: run it off the interface thread.
    EstoqueFinalizacaoEntradaDto finalizar(const QList<GerenciaCustoDto>& gerenciaCustos, EntradaDto& entrada);

private:
    FornecedorDto fornecedorDaNota(const NotaFiscalCompraDto& nota) const;
    // The centralised base's finishing of `finalizacao`, in its place; false when the base
    // answers none and the record built here stands.
    static bool finalizarNaBaseCentralizada(EstoqueFinalizacaoEntradaDto& finalizacao);
    void gravar(EstoqueFinalizacaoEntradaDto& finalizacao, const std::optional<EntradaDto>& antiga,
                bool fornecedorNovo, bool ativada) const;

    Repositorios r_;
    OperadorLogado operadorLogado_;
};

/*
 * Builds the ordered list of callables that create the triggers, in the same shape as the table
 * list: each entry takes a Batch and forwards it to the class that owns the trigger. Two kinds of
 * entry are mixed. Most let a repository define triggers for its own data, while a few call
 * SincronizacaoRepositoryLocal with a table name, so one routine serves many tables. Building the
 * list executes nothing; the caller runs the entries in sequence. A trigger can only be attached
 * to a table that exists, so the tables have to be in place before these entries take effect.
 */
#include "app/app_trigger_creators.h"

#include "app/modules/administrativo/autorizacao_obter_xml/repositories/autorizacao_obter_xml_repository_local.h"
#include "app/modules/administrativo/fiscal/repositories/configuracao_fiscal_repository_local.h"
#include "app/modules/administrativo/instituicao_financeira/repositories/instituicao_financeira_repository_local.h"
#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"
#include "app/modules/administrativo/operadores/repositories/operador_repository_local.h"
#include "app/modules/administrativo/ponto_impressao_config/repositories/ponto_impressao_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/repositories/sincronizacao_repository_local.h"
#include "app/modules/auditoria/repositories/auditoria_repository_local.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/cliente/repositories/cliente_repository_local.h"
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/repositories/sincronizacao_dorvak_repository_local.h"
#include "app/modules/estoque/submodules/balanco_estoque/repositories/balanco_estoque_repository_local.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_item_repository_local.h"
#include "app/modules/estoque/submodules/entrada/submodules/produto_fornecedor/repositories/produto_fornecedor_repository_local.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/repositories/nota_fiscal_compra_repository_local.h"
#include "app/modules/fornecedor/repositories/fornecedor_repository_local.h"
#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"
#include "app/modules/pagamento_integrado/repositories/pagamento_integrado_pos_repository_local.h"
#include "app/modules/pdv/submodules/sangria/repositories/sangria_repository_local.h"
#include "app/modules/pdv/submodules/suprimento/repositories/suprimento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_devolvido_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/repositories/prod_ajuste_estoque_repository_local.h"
#include "app/modules/produto/submodules/prod_cod_barras/repositories/prod_cod_barras_repository_local.h"
#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_item_repository_local.h"
#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_repository_local.h"
#include "app/modules/produto/submodules/prod_composicao/repositories/prod_composicao_item_repository_local.h"
#include "app/modules/produto/submodules/prod_foto/repositories/prod_foto_repository_local.h"
#include "app/modules/produto/submodules/prod_grupo/repositories/prod_grupo_repository_local.h"
#include "app/modules/produto/submodules/prod_preco_plataforma/repositories/prod_preco_plataforma_repository_local.h"
#include "app/modules/produto/submodules/prod_subgrupo/repositories/prod_subgrupo_repository_local.h"
#include "app/modules/produto/submodules/prod_unidade/repositories/prod_unidade_repository_local.h"

// The whole trigger set of the schema, owner by owner, created and dropped as one unit. A
// trigger may rely on one created before it, so the order is fixed; the audit cap comes last.
std::vector<TriggerCreator> AppTriggerCreators::all() {
    // The vector holds 36 entries, but that is not the number of triggers: one entry loops over
    // ten tables, and several call a createTriggers() that may add more than one. Code that walks
    // the list should not match an index to a single trigger or table. Some tables are served
    // twice, from different entries: Sangria, Suprimento and Venda first run their own
    // repository's createTrigger(), and the synchronisation call naming the same table comes
    // later. Removing one of the two leaves the other in place, so a change to such a table has to
    // consider both. Keep new entries above the Auditoria one.
    return {
        [](Batch& batch) { CidadeRepositoryLocal::createTrigger(batch); },
        [](Batch& batch) { ClienteRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { ProdGrupoRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { ProdSubgrupoRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { ProdCodBarrasRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { SincronizacaoDorvakRepositoryLocal().createTriggers(batch); },
        [](Batch& batch) { ProdComplementoRepositoryLocal::createTriggers(batch); },
        [](Batch& batch) { ProdComplementoItemRepositoryLocal::createTriggers(batch); },
        [](Batch& batch) { ProdutoRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { ProdUnidadeRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { SangriaRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { SuprimentoRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { VendaRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { VendaItemRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { VendaItemDevolvidoRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { SincronizacaoRepositoryLocal::createTrigger(batch, QStringLiteral("venda")); },
        [](Batch& batch) {
            // One entry covers ten tables by calling the same routine once per name, in the order
            // written, all on the batch it was given. With the separate entries for venda just
            // before and devolucao_fornecedor just after, twelve tables go through
            // SincronizacaoRepositoryLocal::createTrigger(). The braced list becomes an
            // initializer_list of QString that lives until the loop ends, so the reference stays
            // valid for each pass. Its type is deduced, so each element must be a QString: a bare
            // string literal among them would not compile.
            for (const QString& table : {
                 // These names are plain text to the compiler, so a misspelt or renamed table
                 // still builds and shows up only when the triggers are created. Renaming a table
                 // in its repository means changing it here as well. Keep each name unique across
                 // this list and the two single-table entries: adding venda here, for instance,
                 // would run createTrigger() twice for that table within one pass. A table that
                 // should have this trigger needs its name here or an entry of its own, because
                 // nothing derives the set from the list of table creators.
                 QStringLiteral("nota_fiscal"),
                 QStringLiteral("econf"),
                 QStringLiteral("nota_fiscal_inutilizacao"),
                 QStringLiteral("fechamento_caixa"),
                 QStringLiteral("fechamento_caixa_forma_pagamento"),
                 QStringLiteral("sangria"),
                 QStringLiteral("suprimento"),
                 QStringLiteral("dispositivo_cliente"),
                 QStringLiteral("log_autenticacao"),
                 QStringLiteral("cupom_troca")})
                SincronizacaoRepositoryLocal::createTrigger(batch, table);
        },
        [](Batch& batch) { SincronizacaoRepositoryLocal::createTrigger(batch, QStringLiteral("devolucao_fornecedor")); },
        [](Batch& batch) { IntegracoesPedidoErrorRepositoryLocal::createTrigger(batch); },
        [](Batch& batch) { ProdAjusteEstoqueRepositoryLocal::createTriggers(batch); },
        [](Batch& batch) { OperadorRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { ProdComposicaoItemRepositoryLocal::createTriggers(batch); },
        [](Batch& batch) { ProdPrecoPlataformaRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { ProdFotoRepositoryLocal::createTriggers(batch); },
        [](Batch& batch) { InstituicaoFinanceiraRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { PagamentoIntegradoPOSRepositoryLocal::createTrigger(batch); },
        [](Batch& batch) { PontoImpressaoConfigRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { NotaFiscalCompraRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { ProdutoFornecedorRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { FornecedorRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { BalancoEstoqueRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { ConfiguracaoFiscalRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { AutorizacaoObterXmlRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { NfeConfigRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { DevolucaoFornecedorItemRepositoryLocal().createTrigger(batch); },
        [](Batch& batch) { AuditoriaRepositoryLocal::createTrigger(batch); },
    };
}

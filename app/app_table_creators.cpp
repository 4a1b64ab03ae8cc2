/*
 * Builds the ordered list of callables that lay down the application's tables, and runs none of
 * them itself. Whoever walks the returned vector passes a Batch to each entry, and the entry
 * forwards it to the repository class that owns the table, so the SQL stays in the repositories
 * and only the sequence is decided here. Nothing is shared between entries: the lambdas capture
 * nothing, and whatever one table needs from another must reach it through the database. The
 * caller therefore has to run the entries from first to last, and a new table takes effect only
 * once its repository is added here.
 */
#include "app/app_table_creators.h"

#include "app/modules/administrativo/autorizacao_obter_xml/repositories/autorizacao_obter_xml_repository_local.h"
#include "app/modules/administrativo/balanca_checkout_config/repositories/balanca_checkout_config_repository_local.h"
#include "app/modules/administrativo/balanca_etiquetadora_config/repositories/config_balanca_etiquetadora_repository_local.h"
#include "app/modules/administrativo/base_centralizada/repositories/base_centralizada_repository_local.h"
#include "app/modules/administrativo/catalogo_online/repositories/catalogo_cupom_repository_local.h"
#include "app/modules/administrativo/catalogo_online/repositories/config_whatsapp_repository.h"
#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_horario_atendimento_repository_local.h"
#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"
#include "app/modules/administrativo/config_autoatendimento/repositories/config_autoatendimento_repository_local.h"
#include "app/modules/administrativo/config_comprovantes/repositories/config_comprovantes_repository_local.h"
#include "app/modules/administrativo/config_conta_digital/repositories/conta_digital_config_repository_local.h"
#include "app/modules/administrativo/config_dispositivo/repositories/config_dispositivo_repository.h"
#include "app/modules/administrativo/config_mesas_comandas/repositories/config_mesas_comandas_repository_local.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/repositories/comanda_config_repository_local.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/repositories/mesa_config_repository_local.h"
#include "app/modules/administrativo/config_taxa_servico/repositories/taxa_servico_repository_local.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/dfe_config/repositories/dfe_config_repository_local.h"
#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"
#include "app/modules/administrativo/financeiro_config/repositories/financeiro_config_repository_local.h"
#include "app/modules/administrativo/fiscal/repositories/configuracao_fiscal_repository_local.h"
#include "app/modules/administrativo/impressora_config/repositories/impressora_config_repository_local.h"
#include "app/modules/administrativo/instituicao_financeira/repositories/instituicao_financeira_repository_local.h"
#include "app/modules/administrativo/ncm_config/repositories/ncm_config_repository_local.h"
#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"
#include "app/modules/administrativo/operadores/repositories/operador_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/repositories/log_autenticacao_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/login/repositories/login_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/permissoes_repository_local.h"
#include "app/modules/administrativo/pix_config/repositories/pix_config_repository_local.h"
#include "app/modules/administrativo/ponto_impressao_config/repositories/ponto_impressao_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/repositories/sincronizacao_repository_local.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/auditoria/repositories/auditoria_repository_local.h"
#include "app/modules/busca_preco/repositories/busca_preco_config_repository.h"
#include "app/modules/busca_preco/repositories/busca_preco_vinculacao_repository.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/cliente/repositories/cliente_repository_local.h"
#include "app/modules/cliente/submodules/cliente_endereco/repositories/cliente_endereco_repository.h"
#include "app/modules/conta_pagar_receber/repositories/conta_pagar_receber_repository_local.h"
#include "app/modules/conta_pagar_receber/repositories/recebimento_pagamento_repository_local.h"
#include "app/modules/dorvak/submodules/config_dorvak/repositories/config_dorvak_repository_local.h"
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/repositories/sincronizacao_dorvak_repository_local.h"
#include "app/modules/entregador/repositories/entregador_repository_local.h"
#include "app/modules/estoque/submodules/balanco_estoque/repositories/balanco_estoque_item_repository_local.h"
#include "app/modules/estoque/submodules/balanco_estoque/repositories/balanco_estoque_repository_local.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_item_repository_local.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_repository_local.h"
#include "app/modules/estoque/submodules/entrada/repositories/entrada_item_repository_local.h"
#include "app/modules/estoque/submodules/entrada/repositories/entrada_repository_local.h"
#include "app/modules/estoque/submodules/entrada/submodules/produto_fornecedor/repositories/produto_fornecedor_repository_local.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/repositories/nota_fiscal_compra_repository_local.h"
#include "app/modules/fornecedor/repositories/fornecedor_repository_local.h"
#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/repositories/geolocalizacao_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/repositories/configuracao_ifood_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/polling/repositories/event_ifood_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/repositories/sincronizacao_ifood_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/repositories/taxa_delivery_repository_local.h"
#include "app/modules/nfe_web_service_configuration/repositories/nfe_web_service_configuration_repository_local.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/modules/nota_fiscal/submodules/econf/repositories/econf_pagamento_repository_local.h"
#include "app/modules/nota_fiscal/submodules/econf/repositories/econf_repository_local.h"
#include "app/modules/nota_fiscal_inutilizacao/repositories/nota_fiscal_inutilizacao_repository_local.h"
#include "app/modules/ordem_pagamento/repositories/ordem_pagamento_config_pos_repository_local.h"
#include "app/modules/ordem_pagamento/repositories/ordem_pagamento_config_repository_local.h"
#include "app/modules/pagamento_integrado/repositories/pagamento_integrado_pos_repository_local.h"
#include "app/modules/pagamento_integrado/submodules/config/repositories/pagamento_integrado_config_repository_local.h"
#include "app/modules/pdv/submodules/cupom_troca/repositories/cupom_de_troca_repository.h"
#include "app/modules/pdv/submodules/fechamento_caixa/repositories/fechamento_caixa_forma_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/fechamento_caixa/repositories/fechamento_caixa_repository_local.h"
#include "app/modules/pdv/submodules/sangria/repositories/sangria_repository_local.h"
#include "app/modules/pdv/submodules/suprimento/repositories/suprimento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/transacao_pendente_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_repository.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_forma_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_forma_pagamento_transacao_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_complemento_item_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_composicao_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_devolvido_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_pagamento_parcela_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_transferencia_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_ordem_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_taxa_servico_repository_local.h"
#include "app/modules/pesagem_automatica/repositories/pesagem_automatica_config_repository.h"
#include "app/modules/pesagem_automatica/repositories/pesagem_automatica_produto_repository.h"
#include "app/modules/pesagem_automatica/repositories/pesagem_automatica_vinculacao_repository.h"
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
#include "app/modules/rovix/repositories/rovix_repository_local.h"

// Every table of a new database, in creation order: a seed row may read an earlier table
// (the sub-group "Geral" looks up the group "Geral") and a later statement may refer to one.
// Each entry calls the create() of the repository that owns the table.
std::vector<TableCreator> AppTableCreators::all() {
    // Each call builds a fresh vector, and a repository is constructed only when its lambda runs,
    // so calling all() touches no table. Where create() is called on a temporary, that object dies
    // at the end of the statement, so create() must leave nothing in the batch that points back to
    // it. Position is the only record of a dependency: ProdGrupo is the ninth entry and
    // ProdSubgrupo the tenth, and swapping them would make the sub-group's seed look for its group
    // before that table exists. Names don't show the order either, since Fornecedor comes after
    // ProdutoFornecedor. Place a new entry below whatever its create() reads.
    return {
        [](Batch& batch) { AppConfigRepositoryLocal().create(batch); },
        [](Batch& batch) { AppConfigDefaultUfRepositoryLocal().create(batch); },
        [](Batch& batch) { NcmConfigRepositoryLocal::create(batch); },
        [](Batch& batch) { CidadeRepositoryLocal::create(batch); },
        [](Batch& batch) { DadosEmpresaRepositoryLocal().create(batch); },
        [](Batch& batch) { ConfiguracaoFiscalRepositoryLocal().create(batch); },
        [](Batch& batch) { NfeConfigRepositoryLocal().create(batch); },
        [](Batch& batch) { ClienteRepositoryLocal().create(batch); },
        [](Batch& batch) { ProdGrupoRepositoryLocal().create(batch); },
        [](Batch& batch) { ProdSubgrupoRepositoryLocal().create(batch); },
        [](Batch& batch) { ProdUnidadeRepositoryLocal().create(batch); },
        [](Batch& batch) { ProdutoRepositoryLocal().create(batch); },
        [](Batch& batch) { ProdCodBarrasRepositoryLocal().create(batch); },
        [](Batch& batch) { EntregadorRepositoryLocal::criarTabela(batch); },
        [](Batch& batch) { VendaRepositoryLocal().create(batch); },
        [](Batch& batch) { VendaItemRepositoryLocal().create(batch); },
        [](Batch& batch) { VendaFormaPagamentoRepositoryLocal().create(batch); },
        [](Batch& batch) { SuprimentoRepositoryLocal().create(batch); },
        [](Batch& batch) { SangriaRepositoryLocal().create(batch); },
        [](Batch& batch) { FechamentoCaixaRepositoryLocal().create(batch); },
        [](Batch& batch) { FechamentoCaixaFormaPagamentoRepositoryLocal().create(batch); },
        [](Batch& batch) { NotaFiscalRepositoryLocal().create(batch); },
        [](Batch& batch) { NFeWebServiceConfigurationRepositoryLocal().create(batch); },
        [](Batch& batch) { ImpressoraConfigRepositoryLocal().create(batch); },
        [](Batch& batch) { NotaFiscalInutilizacaoRepositoryLocal().create(batch); },
        [](Batch& batch) { BaseCentralizadaRepositoryLocal().create(batch); },
        [](Batch& batch) { SincronizacaoRepositoryLocal::create(batch); },
        [](Batch& batch) { ConfiguracaoIFoodRepositoryLocal().create(batch); },
        [](Batch& batch) { IntegracoesPedidoErrorRepositoryLocal::create(batch); },
        [](Batch& batch) { TaxaDeliveryRepositoryLocal().create(batch); },
        [](Batch& batch) { ProdComplementoRepositoryLocal().create(batch); },
        [](Batch& batch) { ProdComplementoItemRepositoryLocal().create(batch); },
        [](Batch& batch) { VendaItemComplementoItemRepositoryLocal().create(batch); },
        [](Batch& batch) { FinanceiroConfigRepositoryLocal().create(batch); },
        [](Batch& batch) { ContaPagarReceberRepositoryLocal().create(batch); },
        [](Batch& batch) { RecebimentoPagamentoRepositoryLocal().create(batch); },
        [](Batch& batch) { SincronizacaoIFoodRepositoryLocal::create(batch); },
        [](Batch& batch) { DispositivoClienteRepositoryLocal().create(batch); },
        [](Batch& batch) { PixConfigRepositoryLocal().create(batch); },
        [](Batch& batch) { ProdAjusteEstoqueRepositoryLocal().create(batch); },
        [](Batch& batch) { ConfiguracaoCatalogoRepositoryLocal().create(batch); },
        [](Batch& batch) { ConfiguracaoCatalogoHorarioAtendimentoRepositoryLocal().create(batch); },
        [](Batch& batch) { OperadorRepositoryLocal().create(batch); },
        [](Batch& batch) { PermissoesRepositoryLocal().create(batch); },
        [](Batch& batch) { LoginRepositoryLocal().create(batch); },
        [](Batch& batch) { LogAutenticacaoRepositoryLocal().create(batch); },
        [](Batch& batch) { BalancaCheckoutConfigRepositoryLocal().create(batch); },
        [](Batch& batch) { ProdComposicaoItemRepositoryLocal().create(batch); },
        [](Batch& batch) { VendaItemPagamentoParcelaRepositoryLocal().create(batch); },
        [](Batch& batch) { VendaItemComposicaoRepositoryLocal().create(batch); },
        [](Batch& batch) { ConfigComprovantesRepositoryLocal().create(batch); },
        [](Batch& batch) { VendaFormaPagamentoTransacaoRepositoryLocal().create(batch); },
        [](Batch& batch) { ProdPrecoPlataformaRepositoryLocal().create(batch); },
        [](Batch& batch) { ProdFotoRepositoryLocal().create(batch); },
        [](Batch& batch) { ConfigMesasComandasRepositoryLocal().create(batch); },
        [](Batch& batch) { MesaConfigRepositoryLocal().create(batch); },
        [](Batch& batch) { ComandaConfigRepositoryLocal().create(batch); },
        [](Batch& batch) { VendaAtendimentoRepository().create(batch); },
        [](Batch& batch) { TaxaServicoRepositoryLocal().create(batch); },
        [](Batch& batch) { VendaTaxaServicoRepositoryLocal().create(batch); },
        [](Batch& batch) { VendaItemTransferenciaRepositoryLocal().create(batch); },
        [](Batch& batch) { InstituicaoFinanceiraRepositoryLocal().create(batch); },
        [](Batch& batch) { PagamentoIntegradoPOSRepositoryLocal::create(batch); },
        [](Batch& batch) { PagamentoIntegradoConfigRepositoryLocal::create(batch); },
        [](Batch& batch) { OrdemPagamentoConfigRepositoryLocal().create(batch); },
        [](Batch& batch) { OrdemPagamentoConfigPosRepositoryLocal().create(batch); },
        [](Batch& batch) { VendaOrdemPagamentoRepositoryLocal().create(batch); },
        [](Batch& batch) { PontoImpressaoConfigRepositoryLocal().create(batch); },
        [](Batch& batch) { NotaFiscalCompraRepositoryLocal().create(batch); },
        [](Batch& batch) { ProdutoFornecedorRepositoryLocal().create(batch); },
        [](Batch& batch) { FornecedorRepositoryLocal().create(batch); },
        [](Batch& batch) { EntradaRepositoryLocal().create(batch); },
        [](Batch& batch) { EntradaItemRepositoryLocal().create(batch); },
        [](Batch& batch) { DfeConfigRepositoryLocal().create(batch); },
        [](Batch& batch) { BalancoEstoqueRepositoryLocal().create(batch); },
        [](Batch& batch) { BalancoEstoqueItemRepositoryLocal().create(batch); },
        [](Batch& batch) { ContaDigitalConfigRepositoryLocal().create(batch); },
        [](Batch& batch) { TransacaoPendenteRepositoryLocal::create(batch); },
        [](Batch& batch) { AutorizacaoObterXmlRepositoryLocal().create(batch); },
        [](Batch& batch) { ClienteEnderecoRepository().create(batch); },
        [](Batch& batch) { ConfigBalancaEtiquetadoraRepositoryLocal().create(batch); },
        [](Batch& batch) { PesagemAutomaticaVinculacaoRepository().create(batch); },
        [](Batch& batch) { PesagemAutomaticaConfigRepository().create(batch); },
        [](Batch& batch) { PesagemAutomaticaProdutoRepository().create(batch); },
        [](Batch& batch) { GeolocalizacaoRepositoryLocal::criarTabela(batch); },
        [](Batch& batch) { ConfigDispositivoRepository().create(batch); },
        [](Batch& batch) { RovixRepositoryLocal().create(batch); },
        [](Batch& batch) { BuscaPrecoVinculacaoRepository().create(batch); },
        [](Batch& batch) { BuscaPrecoConfigRepository().create(batch); },
        [](Batch& batch) { ConfigWhatsAppRepository().create(batch); },
        [](Batch& batch) { EventIFoodRepositoryLocal().create(batch); },
        [](Batch& batch) { EconfRepositoryLocal().create(batch); },
        [](Batch& batch) { EconfPagamentoRepositoryLocal().create(batch); },
        [](Batch& batch) { DevolucaoFornecedorRepositoryLocal().create(batch); },
        [](Batch& batch) { DevolucaoFornecedorItemRepositoryLocal().create(batch); },
        [](Batch& batch) { ConfigAutoatendimentoRepositoryLocal().create(batch); },
        [](Batch& batch) { VendaItemDevolvidoRepositoryLocal().create(batch); },
        [](Batch& batch) { CupomDeTrocaRepository().create(batch); },
        [](Batch& batch) { AuditoriaRepositoryLocal::create(batch); },
        [](Batch& batch) { CatalogoCupomRepositoryLocal().create(batch); },
        [](Batch& batch) { ConfigDorvakRepositoryLocal().create(batch); },
        [](Batch& batch) { SincronizacaoDorvakRepositoryLocal().create(batch); },
    };
}

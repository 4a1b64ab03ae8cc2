#pragma once

#include <memory>

#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"
#include "app/modules/entregador/repositories/entregador_repository_local.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/services/integracoes_pedido_error_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/sincronizacao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/repositories/taxa_delivery_repository_local.h"
#include "app/modules/pdv/submodules/fechamento_caixa/repositories/fechamento_caixa_repository_local.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/fechamento_caixa_service.h"
#include "app/modules/pdv/submodules/sangria/repositories/sangria_repository_local.h"
#include "app/modules/pdv/submodules/suprimento/repositories/suprimento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/produto/testdata/produto_service_completo.h"
#include "app/modules/rovix/services/rovix_service.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/endereco_dto.h"
#include "app/shared/sqflite/sqflite_helper.h"

namespace DeliveryControllerFixture {

// An address a delivery can go to, in a city with its IBGE code.
inline EnderecoDto enderecoDeEntrega() {
    EnderecoDto e;
    e.logradouro = QStringLiteral("Rua das Flores");
    e.numero = QStringLiteral("120");
    e.bairro = QStringLiteral("Centro");
    e.cep = QStringLiteral("88010000");
    CidadeDto cidade;
    cidade.codigoCidade = 4205407;
    cidade.descricao = QStringLiteral("Florianópolis");
    cidade.siglaEstado = QStringLiteral("SC");
    e.cidade = cidade;
    return e;
}

// What the delivery module gives the board's controller, over the test's database and the
// given sale service; its order page controller is a new one.
inline DeliveryController::Servicos servicos(std::shared_ptr<IVendaService> vendas) {
    DeliveryController::Servicos s;
    s.vendaService = std::move(vendas);
    s.vendaRepository = std::make_shared<VendaRepositoryLocal>();
    s.configuracaoCatalogo = std::make_shared<ConfiguracaoCatalogoRepositoryLocal>();
    auto configuracaoIFood = std::make_shared<ConfiguracaoIFoodRepositoryLocal>();
    s.configuracaoIFood = configuracaoIFood;
    s.configuracaoIFoodService = std::make_shared<ConfiguracaoIFoodService>(configuracaoIFood);
    s.nfeConfig = std::make_shared<NfeConfigRepositoryLocal>();
    s.fechamentoCaixa = std::make_shared<FechamentoCaixaService>(
        std::make_shared<FechamentoCaixaRepositoryLocal>(),
        FechamentoCaixaService::Fontes{std::make_shared<SuprimentoRepositoryLocal>(), std::make_shared<SangriaRepositoryLocal>(),
                                       s.vendaRepository});
    s.pedidosComErro = std::make_shared<IntegracoesPedidoErrorService>();
    s.rovixService = std::make_shared<RovixService>();
    s.primeiroEntregador = [] { return EntregadorRepositoryLocal().primeiroCadastrado(); };
    s.pedido = std::make_shared<DeliveryPedidoController>();
    s.idDispositivo = [] { return BaseCentralizadaState::idDispositivo(); };
    auto complementoItens = std::make_shared<ProdComplementoItemRepositoryLocal>();
    s.sincronizacaoIFood = SincronizacaoIFoodService::criar(
        [] { return SQFLiteHelper().getDb(); }, s.configuracaoIFoodService, produtoServiceCompleto(),
        std::make_shared<ProdGrupoService>(std::make_shared<ProdGrupoRepositoryLocal>(), nullptr),
        std::make_shared<ProdFotoService>(std::make_shared<ProdFotoRepositoryLocal>(), nullptr),
        std::make_shared<ProdComplementoRepositoryLocal>(complementoItens), complementoItens, composicaoItemServiceLocal());
    s.dispositivos = std::make_shared<DispositivoClienteService>(std::make_shared<DispositivoClienteRepositoryLocal>());
    s.taxasDelivery = [] { return TaxaDeliveryRepositoryLocal::getAtivas(*SQFLiteHelper().getDb()); };
    return s;
}

}  // namespace DeliveryControllerFixture

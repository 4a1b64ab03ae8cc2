#pragma once

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/services/delivery_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/services/order_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_stand_in.h"
#include "app/modules/integracoes/delivery/testdata/delivery_controller_fixture.h"
#include "app/modules/integracoes/delivery/testdata/delivery_dialogos_gravados.h"
#include "app/modules/integracoes/delivery/testdata/delivery_pedido_telas_gravadas.h"
#include "app/modules/ordem_pagamento/services/ordem_pagamento_api_service.h"
#include "app/modules/ordem_pagamento/services/ordem_pagamento_config_pos_service.h"
#include "app/modules/ordem_pagamento/testdata/ordem_pagamento_stand_in.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/modules/pdv/submodules/venda/services/venda_ordem_pagamento_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_lista_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/administrativo/config_conta_digital/dtos/conta_digital_config_dto.h"
#include "app/modules/rovix/factories/rovix_factory.h"
#include "app/modules/rovix/services/rovix_service.h"
#include "app/modules/rovix/services/entregador_api_service.h"
#include "app/modules/rovix/testdata/app_entregador_no_stand_in.h"
#include "app/modules/rovix/testdata/geocodificador_gravado.h"
#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/services/geolocalizacao_service.h"
#include "app/shared/exceptions/operador_permissao_exception.h"
#include "testing/flow_testing.h"

// The board's order actions on the application's schema, the marketplace's, the
// payment-order service's and the driver app's stand-ins and a recorded geocoder, with
// dialogs the test answers.
class DeliveryAcoesTest : public VendaServiceTest {
protected:
    void SetUp() override {
        VendaServiceTest::SetUp();
        vendas = std::make_shared<VendaService>(dependencias());
        ConfiguracaoIFoodDto config;
        config.base = BaseDtoFields();
        config.accessToken = iFood.ifood.accessToken();
        config.refreshToken = iFood.ifood.refreshToken();
        configuracao->saveOrUpdate(config);
        iFood.ifood.setOrder(nlohmann::ordered_json{{"id", "o-1"}, {"displayId", "0001"}});
        controller = novoController(vendas);
    }

    // A board controller over `servico` and the stand-ins; its order page controller is
    // `pedidoController`.
    std::shared_ptr<DeliveryController> novoController(std::shared_ptr<IVendaService> servico) {
        DeliveryController::Servicos s = DeliveryControllerFixture::servicos(std::move(servico));
        s.dialogos = dialogos;
        s.deliveryService = deliveryService;
        s.pedidosIFood = std::make_shared<OrderIFoodService>(configuracao, std::make_shared<EventIFoodRepositoryLocal>(), vendas);
        s.ordemPagamentoApi = std::make_shared<OrdemPagamentoApiService>(OrdemPagamentoStandIn::api());
        s.terminaisPos = std::make_shared<OrdemPagamentoConfigPosService>(OrdemPagamentoStandIn::api());
        s.vendaOrdemPagamento = std::make_shared<VendaOrdemPagamentoService>(std::make_shared<VendaOrdemPagamentoRepositoryLocal>(),
                                                                             s.ordemPagamentoApi);
        s.agora = [this] { return agora; };
        s.rovixService = rovix;
        s.entregadorApi = std::make_shared<EntregadorApiService>(rovix);
        s.geolocalizacao = std::make_shared<GeolocalizacaoService>(std::make_shared<GeolocalizacaoRepositoryLocal>(), geocodificador);
        s.contaDigitalConfig = [this] { return contaDigital; };
        s.pedido = std::make_shared<DeliveryPedidoController>(
            DeliveryPedidoController::Servicos{s.vendaService, nullptr, nullptr, rovix, s.geolocalizacao, telas.telas()});
        s.isOnline = [this] { return internet; };
        s.verificaOperadorPodeCancelar = [this] {
            if (!operadorPodeCancelar) throw OperadorNaoPodeCancelarException();
        };
        s.nfeConfigAtual = [this] { return nfeConfig; };
        s.isDispositivoIFood = [this] { return dispositivoIFood; };
        s.dialogosNotaFiscal = std::make_shared<IDeliveryNotaFiscalDialogos>();
        pedidoController = s.pedido;
        return std::make_shared<DeliveryController>(std::move(s));
    }

    // An order stored in `status`, from the marketplace when `iFoodId` is given, delivered to an
    // address or picked up, charged as `momento` says.
    std::shared_ptr<VendaStore> pedido(EnumDeliveryPedidoStatus status, const QString& iFoodId = QString(),
                                       EnumDeliveryTipoEntrega tipo = EnumDeliveryTipoEntrega::retiradaNoLocal,
                                       EnumDeliveryMomentoCobranca momento = EnumDeliveryMomentoCobranca::cobrancaAntecipada) {
        VendaDto v = venda(EnumTipoVenda::delivery, 37.5);
        v.delivery->status = status;
        v.delivery->tipoEntrega = tipo;
        v.delivery->pagamento->momentoCobranca = momento;
        if (tipo == EnumDeliveryTipoEntrega::entregaNoEndereco) v.cliente->endereco = DeliveryControllerFixture::enderecoDeEntrega();
        if (!iFoodId.isEmpty()) {
            VendaDeliveryIFood marketplace;
            marketplace.id = iFoodId;
            marketplace.codigo = QStringLiteral("0001");
            v.delivery->iFood = marketplace;
        }
        vendas->saveOrUpdate(v);
        return VendaStoreFactory::fromDto(vendas->getById(v.base->id));
    }
    std::optional<EnumDeliveryPedidoStatus> statusGravado(const VendaStore& p) {
        return vendas->getById(p.base().id)->delivery->status;
    }
    QStringList chamadasIFood() const {
        QStringList paths;
        for (const LoopbackRequest& r : iFood.ifood.requestsTo())
            if (r.method == QLatin1String("POST") && r.path.contains(QLatin1String("/orders/"))) paths << r.path.section('/', -1);
        return paths;
    }
    std::optional<EnumDeliveryPedidoStatus> aplicar(const std::shared_ptr<VendaStore>& p, EnumDeliveryPedidoStatus s) {
        return ScreenTest::await(controller->atualizarStatusPedido(p, s));
    }

    // The driver app on, with the maps key `chaveMapas`.
    void rovixLigado(const QString& chaveMapas = QString()) {
        RovixDto config = RovixFactory::newDto();
        config.rovixHabilitado = true;
        config.apiKeyGoogleMaps = chaveMapas;
        rovix->saveOrUpdate(config);
    }
    // Ana, linked to the driver app; her row is stored.
    EntregadorConfigDto entregadoraNoApp() {
        db()->execute("INSERT OR IGNORE INTO entregador (id_entregador, nome, id_vinculacao, rovix_habilitado) "
                      "VALUES ('e-ana', 'Ana', 'V-1', 1)");
        EntregadorConfigDto ana;
        ana.base = BaseDtoFields();
        ana.base->id = QStringLiteral("e-ana");
        ana.nome = QStringLiteral("Ana");
        ana.appEntregadorIdVinculacao = QStringLiteral("V-1");
        ana.rovixHabilitado = true;
        return ana;
    }
    // The app's answer of an order `id`.
    static QByteArray pedidoRespondido(const QString& id = QStringLiteral("app-1")) {
        return QStringLiteral(R"({"id":"%1","externalId":"x","idVinculacaoEntregador":"V-1",
            "numeroPedido":"1","logradouro":"Rua","nome":"Ana","dataHoraPedidoRealizado":"2026-01-02T10:00:00",
            "cep":"","bairro":"Centro","cidade":"Bauru","uf":"SP","visualizado":false,"itens":[]})")
            .arg(id)
            .toUtf8();
    }
    // The app takes an order and answers it as `id`.
    void appAceita(const QString& id = QStringLiteral("app-1")) {
        appEntregador.app.script(QStringLiteral("POST"), QStringLiteral("Pedido"), {LoopbackResponse::of(200, pedidoRespondido(id))});
    }
    int pedidosAoApp() const {
        int n = 0;
        for (const LoopbackRequest& r : appEntregador.app.requestsTo(QStringLiteral("Pedido"))) n += r.method == QLatin1String("POST");
        return n;
    }

    IFoodStandIn iFood;
    AppEntregadorNoStandIn appEntregador;
    std::shared_ptr<GeocodificadorGravado> geocodificador = std::make_shared<GeocodificadorGravado>();
    std::shared_ptr<RovixService> rovix = std::make_shared<RovixService>(geocodificador);
    std::optional<ContaDigitalConfigDto> contaDigital;
    bool internet = true;
    bool operadorPodeCancelar = true;
    bool dispositivoIFood = false;
    std::optional<NfeConfigDto> nfeConfig;
    // The cloud check of the orders; none passes every order.
    std::shared_ptr<DeliveryService> deliveryService;
    OrdemPagamentoStandIn ordens;
    std::shared_ptr<ConfiguracaoIFoodService> configuracao =
        std::make_shared<ConfiguracaoIFoodService>(std::make_shared<ConfiguracaoIFoodRepositoryLocal>());
    std::shared_ptr<VendaService> vendas;
    std::shared_ptr<DeliveryDialogosGravados> dialogos = std::make_shared<DeliveryDialogosGravados>();
    DeliveryPedidoTelasGravadas telas;
    std::shared_ptr<DeliveryPedidoController> pedidoController;
    std::shared_ptr<DeliveryController> controller;
    QDateTime agora = QDateTime(QDate(2026, 3, 10), QTime(12, 0));
};


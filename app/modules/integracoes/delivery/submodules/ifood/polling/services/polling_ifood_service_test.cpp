#include "app/modules/integracoes/delivery/submodules/ifood/polling/services/polling_ifood_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/config_taxa_servico/repositories/taxa_servico_repository_local.h"
#include "app/modules/administrativo/config_taxa_servico/services/taxa_servico_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_ifood/services/configuracao_ifood_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/services/venda_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/mesas_comandas_nuvem_test.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/cliente/repositories/cliente_repository_local.h"
#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/conta_pagar_receber/repositories/conta_pagar_receber_repository_local.h"
#include "app/modules/conta_pagar_receber/services/conta_pagar_receber_service.h"
#include "app/modules/integracoes/delivery/services/delivery_notification_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/services/order_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_stand_in.h"
#include "app/modules/integracoes/delivery/testdata/delivery_controller_fixture.h"
#include "app/modules/nota_fiscal/enums/enum_situacao_nota_fiscal.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/produto/submodules/prod_composicao/repositories/prod_composicao_item_repository_local.h"
#include "app/shared/services/notification_service.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/shared/utils/testdata/log_text.h"
#include "pkg_utils/utils/working_folder.h"
#include "testing/screen_testing.h"

namespace polling_ifood_service_test {

using json = nlohmann::ordered_json;
using Pedido = IFoodServer::Pedido;

class NotificacoesGravadas : public INotificationService {
public:
    void showNotification(const QString& titulo, const QString& texto, int, int, std::function<void()>) override {
        avisos << titulo + QStringLiteral(" | ") + texto;
    }
    void navigateToRoute(const QString&) override {}
    QStringList avisos;
};

// The poller of a device whose centralised base is active, against the marketplace's double and
// the centralised base's, on a real file: the sale service, the order service and the settings
// as the application builds them, the clock moved by hand.
class PollingIFoodServiceTest : public MesasComandasNuvemTest {
public:
    void SetUp() override {
        MesasComandasNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("ConfiguracoesIFood"), QStringLiteral("config_ifood"));
            s.serveEntity(QStringLiteral("ContasPagarReceber"), QStringLiteral("conta_pagar_receber"));
        });
        prepararInstalacao(kEste);

        VendaService::Dependencias v;
        v.repository = vendas;
        v.notaFiscalRepository = std::make_shared<NotaFiscalRepositoryLocal>();
        v.transferenciaRepository = std::make_shared<VendaItemTransferenciaRepositoryLocal>();
        v.atendimentoRepository = std::make_shared<VendaAtendimentoRepository>();
        v.sinc = vendaSinc;
        v.contaPagarReceberService = std::make_shared<ContaPagarReceberService>(std::make_shared<ContaPagarReceberRepositoryLocal>());
        v.online = [] { return true; };
        vendaService = std::make_shared<VendaService>(std::move(v));
        OrderIFoodService::Cadastros cadastros;
        cadastros.clientes = std::make_shared<ClienteService>(std::make_shared<ClienteRepositoryLocal>(), nullptr);
        cadastros.cidades = std::make_shared<CidadeRepositoryLocal>();
        cadastros.taxas = std::make_shared<TaxaServicoService>(std::make_shared<TaxaServicoRepositoryLocal>(), nullptr);
        cadastros.composicoes = std::make_shared<ProdComposicaoItemRepositoryLocal>(
            [](const QStringList& ids) { return ProdutoRepositoryLocal().getByIds(ids); });
        pedidos = std::make_shared<OrderIFoodService>(configuracao, eventos, vendaService, cadastros);

        poller.setMontagem([this] { return colaboradores(); });
        poller.start();
    }

    // The shop's registers, city, product and marketplace settings on the open file, for the
    // device `dispositivo`.
    void prepararInstalacao(const QString& dispositivo) {
        db()->execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, data_abertura, id_dispositivo) VALUES ('f0', ?, ?)",
                      {QStringLiteral("2020-01-01T00:00:00.000"), dispositivo});
        db()->execute("DELETE FROM cidade WHERE descricao = 'São Paulo'");
        VendaBancoFixture::inserir(*db(), "cidade", {{"id_cidade", "sp"}, {"codigo_cidade", 3550308},
                                                     {"descricao", "São Paulo"}, {"sigla_estado", "SP"}});
        VendaBancoFixture::inserir(*db(), "produto", {{"id_produto", "1"}, {"descricao", "Coxinha"}, {"qtd_estoque", 10},
                                                       {"codigo_produto", 1}});
        VendaBancoFixture::inserir(*db(), "prod_complemento", {{"id_prod_complemento", "g"}, {"nome", "Recheios"},
                                                                {"limite_minimo", 0}, {"limite_maximo", 2}});
        VendaBancoFixture::inserir(*db(), "prod_complemento_item",
                                   {{"id_prod_complemento_item", "7"}, {"id_prod_complemento", "g"},
                                    {"descricao", "Catupiry cremoso"}, {"preco", 1.5}});
        config.base = BaseDtoFields();
        config.accessToken = stand.ifood.accessToken();
        config.refreshToken = stand.ifood.refreshToken();
        config.merchantId = QString::fromLatin1(IFoodServer::kMerchantId);
        config.idDispositivoPolling = kEste;
        config.notificacaoHabilitada = true;
        gravarConfig();
    }

    PollingIFoodService::Colaboradores colaboradores() {
        PollingIFoodService::Colaboradores c;
        c.configuracao = configuracao;
        c.pedidos = pedidos;
        c.eventos = eventos;
        c.vendas = vendas;
        c.vendaService = vendaService;
        c.exclusao = {DeliveryControllerFixture::servicos(vendaService).fechamentoCaixa, vendaService, vendas};
        c.notificacoes = std::make_shared<DeliveryNotificationService>(notificacoes);
        c.quadro = [this] { return quadro; };
        c.atualizarQuantidadeDeliveriesAguardando = [this] { ++recontagens; };
        c.notificarAlteracaoEstoque = [this] { ++alteracoesDeEstoque; };
        return c;
    }

    // As the application builds them, the base's copy of the settings asked before each poll.
    PollingIFoodService::Colaboradores colaboradoresComNuvem() {
        PollingIFoodService::Colaboradores c = colaboradores();
        c.configuracaoNaNuvem = [this](const QString& id) { return sincConfig.configuracaoNaNuvem(id); };
        return c;
    }

    void gravarConfig() {
        const ConfiguracaoIFoodRepositoryLocal repositorio;
        if (repositorio.get())
            repositorio.update(config, false);
        else
            repositorio.save(config, false);
    }

    // One tick of the poller and all it hands to the interface.
    void ciclo() {
        clock.advance(PollingIFoodService::kIntervaloMs);
        ASSERT_TRUE(ScreenTest::waitFor([this] { return !poller.syncing(); }));
        QCoreApplication::processEvents();
    }
    // The order of that id placed at the marketplace, and its event posted.
    void colocar(const QString& id, Pedido tipo = Pedido::entregaDinheiro) {
        stand.ifood.setOrder(IFoodServer::pedido(tipo, id));
        stand.ifood.postStatusEvent(QString::fromLatin1(IFoodServer::kMerchantId), id, QStringLiteral("PLACED"));
    }
    QStringList reconhecidos() const {
        QStringList ids;
        for (const json& lote : stand.ifood.acknowledgments())
            for (const json& item : lote) ids << QString::fromStdString(item["id"].get<std::string>());
        return ids;
    }
    int pollings() const {
        int n = 0;
        for (const LoopbackRequest& r : stand.ifood.requestsTo())
            if (r.rawPath.startsWith(QStringLiteral("/ifood/order/v1.0/events:polling"))) ++n;
        return n;
    }
    QVariant coluna(const QString& sql, const QVariantList& args = {}) {
        const QList<SqlRow> rows = db()->rawQuery(sql, args);
        return rows.isEmpty() ? QVariant() : rows.first().first();
    }
    double estoque() { return coluna(QStringLiteral("SELECT qtd_estoque FROM produto WHERE id_produto = '1'")).toDouble(); }
    void postar(const QString& pedido, const char* fullCode, const json& metadata = json()) {
        json evento{{"fullCode", fullCode}, {"orderId", pedido.toStdString()}, {"createdAt", "2026-01-02T10:00:00.000Z"}};
        if (!metadata.is_null()) evento["metadata"] = metadata;
        stand.ifood.postEvent(QString::fromLatin1(IFoodServer::kMerchantId), evento);
    }
    // The sale put on the customer's account at the board, which makes its receivable.
    void noCrediario(const QString& idVenda) {
        VendaDto venda = *vendaService->getById(idVenda);
        VendaFormaPagamentoDto credito;
        credito.formaPagamento = EnumFormaPagamento::crediario;
        credito.valor = venda.valorTotal;
        credito.vencimento = QDateTime(QDate(2026, 2, 2), QTime(0, 0));
        venda.pagamento.todas() << credito;
        vendaService->saveOrUpdate(venda);
    }
    std::optional<Json> naNuvemVenda(const QString& idVenda) {
        for (const Json& registro : naNuvem(QStringLiteral("vendas")))
            if (registro.value("id", std::string()) == idVenda.toStdString()) return registro;
        return std::nullopt;
    }

    ManualClock clock;
    IFoodStandIn stand;
    ConfiguracaoIFoodDto config;
    std::shared_ptr<ConfiguracaoIFoodService> configuracao = std::make_shared<ConfiguracaoIFoodService>(
        std::make_shared<ConfiguracaoIFoodRepositoryLocal>(),
        std::make_shared<ConfiguracaoIFoodSincService>(std::make_shared<ConfiguracaoIFoodRepositoryLocal>(),
                                                       [this]() -> Polling* { return &poller; }));
    std::shared_ptr<EventIFoodRepositoryLocal> eventos = std::make_shared<EventIFoodRepositoryLocal>();
    std::shared_ptr<VendaRepositoryLocal> vendas = std::make_shared<VendaRepositoryLocal>();
    std::shared_ptr<VendaSincService> vendaSinc = std::make_shared<VendaSincService>(VendaSincService::Dependencias{
        .repository = std::make_shared<VendaRepositoryLocal>(),
        .buscar = [](const QString&, const QString&, const QString&) {},
    });
    std::shared_ptr<VendaService> vendaService;
    std::shared_ptr<OrderIFoodService> pedidos;
    std::shared_ptr<NotificacoesGravadas> notificacoes = std::make_shared<NotificacoesGravadas>();
    int recontagens = 0;
    int alteracoesDeEstoque = 0;
    // The delivery board while a test has it open.
    std::shared_ptr<DeliveryController> quadro;
    ConfiguracaoIFoodSincService sincConfig{std::make_shared<ConfiguracaoIFoodRepositoryLocal>(), [] { return nullptr; }};
    PollingIFoodService poller;
};

// A new order becomes a waiting sale and its toast. Its acknowledgment lost, the marketplace
// hands the event out again: acknowledged then, never a second sale.
TEST_F(PollingIFoodServiceTest, APlacedOrderBecomesASaleAndItsToastAndIsAcknowledgedOnce) {
    colocar(QStringLiteral("pedido-1"));
    stand.ifood.scriptOnce(QStringLiteral("POST"), QStringLiteral("order/v1.0/events/acknowledgment"),
                           {LoopbackResponse::of(400)});
    ciclo();
    const std::optional<VendaDto> venda = vendas->getByIdIFood(QStringLiteral("pedido-1"));
    ASSERT_TRUE(venda);
    EXPECT_EQ(venda->delivery->status, EnumDeliveryPedidoStatus::aguardandoConfirmacao);
    EXPECT_EQ(notificacoes->avisos, QStringList{"Novo Pedido Recebido | Pedido (do-1) do iFood."});
    EXPECT_TRUE(reconhecidos().isEmpty());

    ciclo();
    EXPECT_EQ(coluna(QStringLiteral("SELECT COUNT(*) FROM venda WHERE delivery_ifood_id = 'pedido-1'")).toInt(), 1);
    EXPECT_EQ(reconhecidos().size(), 1);
    EXPECT_EQ(notificacoes->avisos.size(), 1);
    EXPECT_EQ(recontagens, 2);
}

// The marketplace cancels an order while nobody has the board open: the sale goes as the board
// deletes it, recorded as cancelled by the marketplace (the receivable the operator had put on
// the customer's account goes with it).
TEST_F(PollingIFoodServiceTest, ACancelledOrderWithTheBoardClosedGivesItsStockBackAndTellsTheCloud) {
    colocar(QStringLiteral("pedido-1"));
    ciclo();
    const QString id = vendas->getByIdIFood(QStringLiteral("pedido-1"))->base->id;
    VendaBancoFixture::inserir(*db(), "conta_pagar_receber",
                               {{"id_conta_pagar_receber", "c1"}, {"data_hora_criado", "2026-01-02T10:00:00.000"},
                                {"tipo_conta", 0}, {"id_venda", id}, {"positiva_negativa", 1}, {"valor", 18.0},
                                {"vencimento", "2026-02-02T00:00:00.000"}});
    const QString contas = QStringLiteral("SELECT COUNT(*) FROM conta_pagar_receber WHERE id_venda = ? AND data_hora_deletado IS NULL");
    ASSERT_LT(estoque(), 10.0);
    ASSERT_GT(coluna(contas, {id}).toInt(), 0);

    stand.ifood.postStatusEvent(QString::fromLatin1(IFoodServer::kMerchantId), QStringLiteral("pedido-1"),
                                QStringLiteral("CANCELLED"));
    ciclo();
    EXPECT_DOUBLE_EQ(estoque(), 10.0);
    EXPECT_EQ(coluna(contas, {id}).toInt(), 0);
    EXPECT_FALSE(coluna(QStringLiteral("SELECT data_hora_deletado FROM venda WHERE id_venda = ?"), {id}).isNull());
    EXPECT_EQ(coluna(QStringLiteral("SELECT delivery_ifood_cancelado_pelo_ifood FROM venda WHERE id_venda = ?"), {id}).toInt(), 1);
    bool apagadaNaNuvem = false;
    for (const Json& registro : naNuvem(QStringLiteral("vendas")))
        if (registro.value("id", std::string()) == id.toStdString()) apagadaNaNuvem = !registro["dataHoraDeletado"].is_null();
    EXPECT_TRUE(apagadaNaNuvem);
    EXPECT_EQ(reconhecidos().size(), 2);
}

// The marketplace cancels an order, then refuses the cancellation: the sale comes back as the
// deletion found it, its goods out of stock again, its receivable made again and the cloud's copy
// live, with the refusal before its notes. A line the operator had removed before stays removed.
TEST_F(PollingIFoodServiceTest, ARefusedCancellationBringsTheDeletedSaleBackAsItWas) {
    colocar(QStringLiteral("pedido-1"));
    ciclo();
    const QString id = vendas->getByIdIFood(QStringLiteral("pedido-1"))->base->id;
    noCrediario(id);
    VendaBancoFixture::inserir(*db(), "venda_item",
                               {{"id_venda_item", "removida"}, {"id_venda", id}, {"id_produto", "1"}, {"descricao", "Coxinha"},
                                {"unidade", "UN"}, {"casas_decimais_unidade", 0}, {"valor_unitario", 8.0}, {"qtd", 3},
                                {"valor_total_bruto", 24.0}, {"desconto_percentual", 0}, {"desconto_reais", 0},
                                {"informado_desconto_percentual_ou_reais", 0}, {"valor_total_liquido", 24.0},
                                {"desconto_reais_operacao", 0}, {"taxa_entrega_reais_operacao", 0},
                                {"valor_total_operacao", 24.0}, {"cancelado", 0},
                                {"data_hora_criado", "2026-01-02T09:00:00.000"},
                                {"data_hora_deletado", "2026-01-02T09:30:00.000"}});
    const QString contas = QStringLiteral("SELECT COUNT(*) FROM conta_pagar_receber WHERE id_venda = ? AND data_hora_deletado IS NULL");
    const QString linhasVivas = QStringLiteral("SELECT COUNT(*) FROM venda_item WHERE id_venda = ? AND data_hora_deletado IS NULL");
    const double vendido = estoque();
    const int linhas = coluna(linhasVivas, {id}).toInt();
    ASSERT_LT(vendido, 10.0);
    ASSERT_EQ(coluna(contas, {id}).toInt(), 1);

    postar(QStringLiteral("pedido-1"), "CANCELLED");
    ciclo();
    ASSERT_DOUBLE_EQ(estoque(), 10.0);
    ASSERT_EQ(coluna(contas, {id}).toInt(), 0);

    const int alteracoesAntes = alteracoesDeEstoque;
    postar(QStringLiteral("pedido-1"), "CANCELLATION_REQUEST_FAILED", {{"CANCEL_REASON", "Pedido já saiu para entrega"}});
    ciclo();
    const std::optional<VendaDto> venda = vendaService->getById(id);
    ASSERT_TRUE(venda) << "the sale stayed deleted";
    EXPECT_DOUBLE_EQ(estoque(), vendido);
    EXPECT_EQ(alteracoesDeEstoque, alteracoesAntes + 1) << "the stock screens were not told the goods went out again";
    EXPECT_EQ(coluna(linhasVivas, {id}).toInt(), linhas);
    EXPECT_EQ(coluna(QStringLiteral("SELECT data_hora_deletado FROM venda_item WHERE id_venda_item = 'removida'")).toString(),
              QStringLiteral("2026-01-02T09:30:00.000"));
    EXPECT_EQ(coluna(contas, {id}).toInt(), 1);
    EXPECT_FALSE(venda->delivery->iFood->canceladoPeloIFood);
    EXPECT_TRUE(venda->observacao.startsWith(
        QStringLiteral("O iFood recusou o cancelamento deste pedido. Motivo:\n\"Pedido já saiu para entrega\"\n\n")))
        << venda->observacao.toStdString();
    const std::optional<Json> nuvem = naNuvemVenda(id);
    ASSERT_TRUE(nuvem);
    EXPECT_TRUE((*nuvem)["dataHoraDeletado"].is_null());
    EXPECT_EQ(reconhecidos().size(), 3);
}

// The order placed, cancelled and deleted, then its cancellation refused (posted, not yet
// polled): the sale's id, `depoisDaExclusao` run between the deletion and the refusal.
QString canceladoERecusado(PollingIFoodServiceTest& t, const QString& pedido,
                           const std::function<void(const QString& idVenda)>& depoisDaExclusao = {}) {
    t.colocar(pedido);
    t.ciclo();
    const QString id = t.vendas->getByIdIFood(pedido)->base->id;
    t.postar(pedido, "CANCELLED");
    t.ciclo();
    if (depoisDaExclusao) depoisDaExclusao(id);
    t.postar(pedido, "CANCELLATION_REQUEST_FAILED", {{"CANCEL_REASON", "Pedido já saiu para entrega"}});
    return id;
}

// A refused cancellation whose deleted sale may not come back would fail the same at every pass:
// the order waits in the error queue with why, the operator is told once and the event is
// acknowledged, while the sale stays deleted with its goods in stock. A finished sale whose cash
// session closed meanwhile is one: its payments would land in a closed session.
TEST_F(PollingIFoodServiceTest, ARefusedCancellationWhoseSaleMayNotComeBackIsQueuedToldOnceAndAcknowledged) {
    struct Caso {
        const char* nome;
        const char* pedido;
        const char* codigo;
        // Before the cancellation, and between the deletion and the refusal.
        std::function<void(PollingIFoodServiceTest&, const QString& idVenda)> antes;
        std::function<void(PollingIFoodServiceTest&)> depoisDaExclusao;
        const char* motivo;
    };
    const Caso casos[] = {
        {"register closed since the deletion", "pedido-1", "do-1",
         [](PollingIFoodServiceTest& t, const QString& idVenda) {
             t.db()->execute("UPDATE venda SET data_hora_finalizada = '2026-01-02T10:30:00.000' WHERE id_venda = ?", {idVenda});
         },
         [](PollingIFoodServiceTest& t) {
             t.db()->execute("UPDATE fechamento_caixa SET data_fechamento = '2026-01-02T12:00:00.000'");
         },
         "Não é possível restaurar uma venda incluída em um caixa já fechado."},
        {"the central server refuses the sale", "pedido-2", "do-2", [](PollingIFoodServiceTest&, const QString&) {},
         [](PollingIFoodServiceTest& t) {
             t.base.script(QStringLiteral("PUT"), QStringLiteral("vendas"),
                           {FakeCentralizedBaseStore::jsonAnswer(400, {{"errors", {{"messages", {"Venda inválida."}}}}})});
         },
         "Venda inválida."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString pedido = QString::fromLatin1(caso.pedido);
        colocar(pedido);
        ciclo();
        const QString id = vendas->getByIdIFood(pedido)->base->id;
        caso.antes(*this, id);
        postar(pedido, "CANCELLED");
        ciclo();
        ASSERT_FALSE(vendaService->getById(id)) << "deleted";
        const double devolvido = estoque();
        caso.depoisDaExclusao(*this);
        notificacoes->avisos.clear();
        const qsizetype reconhecidosAntes = reconhecidos().size();

        postar(pedido, "CANCELLATION_REQUEST_FAILED", {{"CANCEL_REASON", "Pedido já saiu para entrega"}});
        stand.ifood.scriptOnce(QStringLiteral("POST"), QStringLiteral("order/v1.0/events/acknowledgment"),
                               {LoopbackResponse::of(400)});
        ciclo();
        ciclo();
        EXPECT_FALSE(vendaService->getById(id)) << "the sale came back";
        EXPECT_DOUBLE_EQ(estoque(), devolvido);
        const QList<SqlRow> fila = db()->rawQuery(
            QStringLiteral("SELECT error FROM integracoes_pedido_error WHERE id_pedido = ? AND data_hora_deletado IS NULL"),
            {pedido});
        ASSERT_EQ(fila.size(), 1);
        EXPECT_EQ(fila[0].first().toString(), QStringLiteral("O iFood recusou o cancelamento, mas o pedido não foi restaurado: ") +
                                                  QString::fromUtf8(caso.motivo));
        EXPECT_EQ(notificacoes->avisos,
                  QStringList{QStringLiteral("Pedido não restaurado | O iFood recusou o cancelamento do pedido (") +
                              QString::fromLatin1(caso.codigo) + QStringLiteral("), mas ele não foi restaurado: ") +
                              QString::fromUtf8(caso.motivo)});
        EXPECT_EQ(reconhecidos().size(), reconhecidosAntes + 1);
    }
}

// Without the central server's answer the refusal is only tried again at the next pass, unacknowledged
// and queued nowhere; it brings the sale back once the server answers.
TEST_F(PollingIFoodServiceTest, ARefusedCancellationIsTriedAgainWhileTheCentralServerDoesNotAnswer) {
    const QString id = canceladoERecusado(*this, QStringLiteral("pedido-1"), [this](const QString&) {
        base.scriptOnce(QStringLiteral("PUT"), QStringLiteral("vendas"),
                        {FakeCentralizedBaseStore::jsonAnswer(500, {{"errors", {{"messages", {"Falha no servidor."}}}}})});
    });
    const qsizetype reconhecidosAntes = reconhecidos().size();
    ciclo();
    EXPECT_FALSE(vendaService->getById(id));
    EXPECT_EQ(reconhecidos().size(), reconhecidosAntes);
    EXPECT_EQ(coluna(QStringLiteral("SELECT COUNT(*) FROM integracoes_pedido_error")).toInt(), 0);

    ciclo();
    EXPECT_TRUE(vendaService->getById(id)) << "restored once the server answers";
    EXPECT_EQ(reconhecidos().size(), reconhecidosAntes + 1);
    EXPECT_EQ(coluna(QStringLiteral("SELECT COUNT(*) FROM integracoes_pedido_error")).toInt(), 0);
}

// The deletion cancelled the order's fiscal document, which SEFAZ cannot undo: the order comes
// back still linked to it (the record a new document replaces, as for any sale whose document was
// cancelled), and the operator is told which order to issue again.
TEST_F(PollingIFoodServiceTest, ARestoredOrderWhoseDocumentTheDeletionCancelledKeepsItAndTheOperatorIsTold) {
    const QString id = canceladoERecusado(*this, QStringLiteral("pedido-1"), [this](const QString& idVenda) {
        VendaBancoFixture::inserir(*db(), "nota_fiscal",
                                   {{"id_nota_fiscal", "nf-1"}, {"modelo", "65"},
                                    {"situacao", EnumSituacaoNotaFiscalHelper::value(EnumSituacaoNotaFiscal::cancelada)},
                                    {"data_hora_emissao", "2026-01-02T10:05:00.000"}});
        db()->execute("UPDATE venda SET id_nota_fiscal = 'nf-1' WHERE id_venda = ?", {idVenda});
        notificacoes->avisos.clear();
    });
    ciclo();
    const std::optional<VendaDto> venda = vendaService->getById(id);
    ASSERT_TRUE(venda);
    EXPECT_EQ(venda->idNotaFiscal, QStringLiteral("nf-1"));
    EXPECT_EQ(coluna(QStringLiteral("SELECT situacao FROM nota_fiscal WHERE id_nota_fiscal = 'nf-1'")).toInt(),
              EnumSituacaoNotaFiscalHelper::value(EnumSituacaoNotaFiscal::cancelada));
    EXPECT_EQ(notificacoes->avisos,
              QStringList{QStringLiteral("Nota fiscal cancelada | O iFood recusou o cancelamento do pedido (do-1), que voltou "
                                         "com a nota fiscal cancelada. Emita a nota novamente.")});
}

// A sale may still name a document that was discarded without ever being authorised (the
// pending documents' screen voids its number and removes it): the deletion finds nothing to
// cancel, so the restored order is not announced as back with a cancelled document.
TEST_F(PollingIFoodServiceTest, ARestoredOrderWhoseDocumentWasDiscardedBeforeTheDeletionIsNotAnnouncedAsCancelled) {
    colocar(QStringLiteral("pedido-1"));
    ciclo();
    const QString id = vendas->getByIdIFood(QStringLiteral("pedido-1"))->base->id;
    VendaBancoFixture::inserir(*db(), "nota_fiscal",
                               {{"id_nota_fiscal", "nf-1"}, {"modelo", "65"},
                                {"situacao", EnumSituacaoNotaFiscalHelper::value(EnumSituacaoNotaFiscal::naoEnviada)},
                                {"data_hora_emissao", "2026-01-02T10:05:00.000"},
                                {"data_hora_deletado", "2026-01-02T10:06:00.000"}});
    db()->execute("UPDATE venda SET id_nota_fiscal = 'nf-1' WHERE id_venda = ?", {id});
    postar(QStringLiteral("pedido-1"), "CANCELLED");
    ciclo();
    ASSERT_FALSE(vendaService->getById(id)) << "deleted with nothing to cancel";
    notificacoes->avisos.clear();
    postar(QStringLiteral("pedido-1"), "CANCELLATION_REQUEST_FAILED", {{"CANCEL_REASON", "Pedido já saiu para entrega"}});
    ciclo();
    ASSERT_TRUE(vendaService->getById(id));
    EXPECT_TRUE(notificacoes->avisos.isEmpty()) << notificacoes->avisos.join(u'\n').toStdString();
}

// A refusal for an order that never became a sale rewrites the text of its queued failure.
TEST_F(PollingIFoodServiceTest, ARefusedCancellationOfAQueuedOrderRewritesItsFailure) {
    json ilegivel = IFoodServer::pedido(Pedido::entregaDinheiro, QStringLiteral("pedido-x"));
    ilegivel["items"] = "sem itens";
    stand.ifood.setOrder(ilegivel);
    postar(QStringLiteral("pedido-x"), "PLACED");
    ciclo();
    const QString texto = QStringLiteral("SELECT error FROM integracoes_pedido_error WHERE id_pedido = 'pedido-x'");
    const QString anterior = coluna(texto).toString();
    ASSERT_FALSE(anterior.isEmpty());

    postar(QStringLiteral("pedido-x"), "CANCELLATION_REQUEST_FAILED", {{"CANCEL_REASON", "Fora do prazo"}});
    ciclo();
    EXPECT_EQ(coluna(texto).toString(), QStringLiteral("O iFood recusou o cancelamento do pedido. Motivo:\n\"Fora do prazo\"\n\n"
                                                       "Erro anterior: \"") +
                                            anterior + u'"');
}

// A cancellation the shop's rules refuse would be refused at every pass: the order waits in the
// error queue with the reason, the operator is told once, and the event is acknowledged. Handed
// out again (its acknowledgment lost), it queues nothing more and tells nobody again.
TEST_F(PollingIFoodServiceTest, ARefusedDeletionIsQueuedToldOnceAndAcknowledged) {
    struct Caso {
        const char* nome;
        const char* pedido;
        const char* codigo;
        // Brings the sale to the state the cancellation finds.
        std::function<void(PollingIFoodServiceTest&, const QString& idVenda)> antes;
        const char* motivo;
    };
    const Caso casos[] = {
        {"settled instalments", "pedido-1", "do-1",
         [](PollingIFoodServiceTest& t, const QString& idVenda) {
             t.noCrediario(idVenda);
             const QString conta =
                 t.coluna(QStringLiteral("SELECT id_conta_pagar_receber FROM conta_pagar_receber WHERE id_venda = ?"), {idVenda})
                     .toString();
             VendaBancoFixture::inserir(*t.db(), "recebimento_pagamento",
                                        {{"id_recebimento_pagamento", "r1"}, {"id_venda", idVenda},
                                         {"id_conta_pagar_receber", conta}, {"valor", 10.0}, {"carencia", 0},
                                         {"tipo_juros", 0}, {"juros_percentual", 0}, {"juros_reais", 0},
                                         {"multa_percentual", 0}, {"multa_reais", 0}, {"valor_liquido", 10.0},
                                         {"data_liquidacao", "2026-01-02T11:00:00.000"}, {"valor_liquidado", 10.0},
                                         {"data_hora_criado", "2026-01-02T11:00:00.000"}});
         },
         "Não é possível excluir uma negociação que possua crediários liquidados."},
        {"closed register", "pedido-2", "do-2",
         [](PollingIFoodServiceTest& t, const QString& idVenda) {
             t.db()->execute("UPDATE venda SET data_hora_finalizada = '2019-06-01T12:00:00.000' WHERE id_venda = ?", {idVenda});
         },
         "Não é possível excluir uma venda incluída em um caixa já fechado."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString pedido = QString::fromLatin1(caso.pedido);
        colocar(pedido);
        ciclo();
        const QString id = vendas->getByIdIFood(pedido)->base->id;
        caso.antes(*this, id);
        notificacoes->avisos.clear();
        const double estoqueAntes = estoque();
        const qsizetype reconhecidosAntes = reconhecidos().size();

        postar(pedido, "CANCELLED");
        stand.ifood.scriptOnce(QStringLiteral("POST"), QStringLiteral("order/v1.0/events/acknowledgment"),
                               {LoopbackResponse::of(400)});
        ciclo();
        ciclo();
        EXPECT_DOUBLE_EQ(estoque(), estoqueAntes);
        EXPECT_TRUE(vendaService->getById(id));
        const QList<SqlRow> fila = db()->rawQuery(
            QStringLiteral("SELECT error FROM integracoes_pedido_error WHERE id_pedido = ? AND data_hora_deletado IS NULL"),
            {pedido});
        ASSERT_EQ(fila.size(), 1);
        EXPECT_EQ(fila[0].first().toString(),
                  QStringLiteral("O iFood cancelou o pedido, mas ele não foi excluído: ") + QString::fromUtf8(caso.motivo));
        EXPECT_EQ(notificacoes->avisos, QStringList{QStringLiteral("Cancelamento não aplicado | O iFood cancelou o pedido (") +
                                                    QString::fromLatin1(caso.codigo) +
                                                    QStringLiteral("), mas ele não foi excluído: ") +
                                                    QString::fromUtf8(caso.motivo)});
        EXPECT_EQ(reconhecidos().size(), reconhecidosAntes + 1);
    }
}

// A cancellation that finds nothing left to delete, or a sale it may not delete, moves no stock
// and no receivable: the event is acknowledged all the same, so the marketplace stops sending it.
TEST_F(PollingIFoodServiceTest, ACancellationWithNothingToDeleteChangesNothingAndIsAcknowledged) {
    struct Caso {
        const char* nome;
        const char* pedido;
        // Brings the sale to the state the cancellation finds.
        std::function<void(PollingIFoodServiceTest&, const QString& pedido, const QString& idVenda)> antes;
        bool apagada;
    };
    const auto cancelar = [](PollingIFoodServiceTest& t, const QString& pedido, const QString&) {
        t.stand.ifood.postStatusEvent(QString::fromLatin1(IFoodServer::kMerchantId), pedido, QStringLiteral("CANCELLED"));
        t.ciclo();
    };
    const Caso casos[] = {
        {"cancelled twice", "pedido-1", cancelar, true},
        {"finished before the open register's opening", "pedido-2",
         [](PollingIFoodServiceTest& t, const QString&, const QString& idVenda) {
             t.db()->execute("UPDATE venda SET data_hora_finalizada = '2019-06-01T12:00:00.000' WHERE id_venda = ?", {idVenda});
         },
         false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString pedido = QString::fromLatin1(caso.pedido);
        colocar(pedido);
        ciclo();
        const QString id = vendas->getByIdIFood(pedido)->base->id;
        caso.antes(*this, pedido, id);
        const double estoqueAntes = estoque();
        const qsizetype reconhecidosAntes = reconhecidos().size();
        const qsizetype pedidosANuvem = base.requestsTo().size();

        cancelar(*this, pedido, id);
        for (const LoopbackRequest& r : base.requestsTo().mid(pedidosANuvem))
            ADD_FAILURE() << "the cloud was asked " << r.method.toStdString() << " " << r.rawPath.toStdString();
        EXPECT_DOUBLE_EQ(estoque(), estoqueAntes);
        EXPECT_EQ(coluna(QStringLiteral("SELECT data_hora_deletado FROM venda WHERE id_venda = ?"), {id}).isNull(), !caso.apagada);
        EXPECT_EQ(reconhecidos().size(), reconhecidosAntes + 1);
    }
    EXPECT_TRUE(logText(QStringLiteral("message")).contains(QStringLiteral("caixa já fechado")));
}

// With the base active and nobody holding the polling role, this device claims it through the
// cloud. Refused, the pass is logged and the next tick claims again and polls.
TEST_F(PollingIFoodServiceTest, ARefusedClaimIsLoggedAndTheNextTickPolls) {
    config.idDispositivoPolling = ConfiguracaoIFoodDto::kIdDispositivoZero;
    gravarConfig();
    colocar(QStringLiteral("pedido-1"));
    ciclo();
    EXPECT_EQ(pollings(), 0);
    EXPECT_FALSE(poller.stopped());
    EXPECT_FALSE(logText(QStringLiteral("message")).isEmpty());

    naNuvem(QStringLiteral("ConfiguracoesIFood"), ConfiguracaoIFoodContract(config, kEste).toJson());
    ciclo();
    EXPECT_EQ(pollings(), 1);
    EXPECT_EQ(configuracao->get()->idDispositivoPolling, kEste);
    EXPECT_TRUE(vendas->getByIdIFood(QStringLiteral("pedido-1")));
}

// The base's copy of the settings is asked before every poll. When the base does not answer, a
// device it already confirmed, or whose copy named it when the application started, goes on
// taking the shop's orders, while a claim not yet confirmed waits for an answer: the pass is
// logged and the next tick asks again. A copy in the base that names nobody is claimed again,
// and waits for its confirmation as any claim.
TEST_F(PollingIFoodServiceTest, WithoutTheBasesAnswerOnlyAConfirmedDevicePolls) {
    struct Caso {
        const char* nome;
        // The device this installation's copy and the base's name.
        QString aqui;
        QString naBase;
        // The base fails already at the application's first pass.
        bool foraNoInicio;
        // Polls at the first pass, while the base fails at the second and once it answers again.
        int antes;
        int durante;
        int depois;
    };
    const QString zero = ConfiguracaoIFoodDto::kIdDispositivoZero;
    const Caso casos[] = {{"confirmed before", kEste, kEste, false, 1, 2, 3},
                          {"started while the base is down", kEste, kEste, true, 1, 2, 3},
                          {"claimed just now", zero, zero, false, 0, 0, 1},
                          {"the base names nobody", kEste, zero, false, 0, 0, 1}};
    const auto falhaDaBase = [this] {
        base.scriptOnce(QStringLiteral("GET"), QStringLiteral("ConfiguracoesIFood/") + config.base->id,
                        {FakeCentralizedBaseStore::jsonAnswer(500, {{"errors", {{"messages", {"Falha no servidor."}}}}})});
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        PollingIFoodService dispositivo;
        dispositivo.setMontagem([this] { return colaboradoresComNuvem(); });
        ConfiguracaoIFoodDto naBase = config;
        naBase.idDispositivoPolling = caso.naBase;
        naNuvem(QStringLiteral("ConfiguracoesIFood"), ConfiguracaoIFoodContract(naBase, kEste).toJson());
        config.idDispositivoPolling = caso.aqui;
        gravarConfig();
        poller.stop();
        if (caso.foraNoInicio) falhaDaBase();
        dispositivo.start();
        const int inicio = pollings();
        const auto tique = [&] {
            clock.advance(PollingIFoodService::kIntervaloMs);
            ASSERT_TRUE(ScreenTest::waitFor([&] { return !dispositivo.syncing(); }));
            QCoreApplication::processEvents();
        };
        tique();
        EXPECT_EQ(pollings() - inicio, caso.antes);
        falhaDaBase();
        tique();
        EXPECT_EQ(pollings() - inicio, caso.durante);
        EXPECT_FALSE(dispositivo.stopped());
        tique();
        EXPECT_EQ(pollings() - inicio, caso.depois);
        dispositivo.finish();
    }
}

// The integration switched off on another device, whose change has not reached this copy yet,
// stops the poller at its next pass; and a base's copy that names nobody is claimed on that
// copy, so a claim never brings back what another device changed there.
TEST_F(PollingIFoodServiceTest, TheBasesCopyDecidesOverAnOlderOneHere) {
    struct Caso {
        const char* nome;
        bool ligadoNaBase;
        QString naBase;
        bool polling;
    };
    const Caso casos[] = {{"switched off there", false, kEste, false},
                          {"switched off there, naming nobody", false, ConfiguracaoIFoodDto::kIdDispositivoZero, false},
                          {"naming nobody, changed there", true, ConfiguracaoIFoodDto::kIdDispositivoZero, true}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        PollingIFoodService dispositivo;
        dispositivo.setMontagem([this] { return colaboradoresComNuvem(); });
        config.idDispositivoPolling = kEste;
        config.aceitarPedidoAutomaticamente = false;
        gravarConfig();
        ConfiguracaoIFoodDto naBase = config;
        naBase.iFoodHabilitado = caso.ligadoNaBase;
        naBase.aceitarPedidoAutomaticamente = true;
        naBase.idDispositivoPolling = caso.naBase;
        naNuvem(QStringLiteral("ConfiguracoesIFood"), ConfiguracaoIFoodContract(naBase, kEste).toJson());
        poller.stop();
        dispositivo.start();
        const int inicio = pollings();
        for (int tick = 0; tick < 2; ++tick) {
            clock.advance(PollingIFoodService::kIntervaloMs);
            ASSERT_TRUE(ScreenTest::waitFor([&] { return !dispositivo.syncing(); }));
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(pollings() - inicio > 0, caso.polling);
        EXPECT_EQ(dispositivo.stopped(), !caso.polling);
        const ConfiguracaoIFoodDto guardada = sincConfig.configuracaoNaNuvem(config.base->id);
        EXPECT_EQ(guardada.iFoodHabilitado, caso.ligadoNaBase);
        EXPECT_TRUE(guardada.aceitarPedidoAutomaticamente);
        EXPECT_EQ(guardada.idDispositivoPolling, caso.polling ? kEste : caso.naBase);
        dispositivo.finish();
    }
}

// A second installation of the shop beside the fixture's: its own file in its own folder, its
// own poller reading the same marketplace with the same services, and the same centralised base.
// One process holds one open database, so the two take turns: `na` opens an installation's file
// and state, and its poller's ticks fall a second after the fixture's, so each pass runs alone.
class PollingIFoodDuasInstalacoesTest : public PollingIFoodServiceTest {
public:
    struct Instalacao {
        QString pasta;
        QString dispositivo;
        PollingIFoodService* poller;
    };
    void SetUp() override {
        PollingIFoodServiceTest::SetUp();
        a = {WorkingFolder::path(), kEste, &poller};
        b = {outraPasta.path(), kOutro, &outroPoller};
        config.idDispositivoPolling = ConfiguracaoIFoodDto::kIdDispositivoZero;
        gravarConfig();
        naNuvem(QStringLiteral("ConfiguracoesIFood"), ConfiguracaoIFoodContract(config, kEste).toJson());
        const auto comNuvem = [this] { return colaboradoresComNuvem(); };
        poller.setMontagem(comNuvem);
        SQFLiteHelper::closeDb();
        WorkingFolder::setPath(b.pasta);
        Batch triggers;
        SQFLiteHelper::habilitarTriggers(triggers);
        db()->commit(triggers);
        db()->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 1, carga_inicial = 1, id_dispositivo = ?"), {kOutro});
        na(b);
        const ConfiguracaoIFoodDto comum = config;
        prepararInstalacao(kOutro);
        // One shop: the same settings record on both.
        db()->execute(QStringLiteral("DELETE FROM config_ifood"));
        config = comum;
        gravarConfig();
        outroPoller.setMontagem(comNuvem);
        clock.advance(1000);
        outroPoller.start();
        decorrido = 1000;
    }
    void TearDown() override {
        outroPoller.finish();
        na(a);
        PollingIFoodServiceTest::TearDown();
    }
    // The installation's file, device and state, as when its application runs.
    void na(const Instalacao& instalacao) {
        SQFLiteHelper::closeDb();
        WorkingFolder::setPath(instalacao.pasta);
        store.fromDto(*baseRepository->get());
        BaseCentralizadaApi::setEstado({.redeLocal = store.redeLocal(),
                                        .ipServidorLocal = QStringLiteral("127.0.0.1"),
                                        .idDispositivo = instalacao.dispositivo,
                                        .cpfCnpjEmpresa = kCnpj});
    }
    // The installation's next tick, on its own file, and all it hands to the interface.
    void passo(const Instalacao& instalacao) {
        na(instalacao);
        const int proximo = instalacao.poller == &poller ? (decorrido / 30000 + 1) * 30000 : ((decorrido - 1000) / 30000 + 1) * 30000 + 1000;
        clock.advance(proximo - decorrido);
        decorrido = proximo;
        ASSERT_TRUE(ScreenTest::waitFor([&] { return !instalacao.poller->syncing(); }));
        QCoreApplication::processEvents();
    }
    qint64 vendasDoPedido(const Instalacao& instalacao) {
        na(instalacao);
        return count(QStringLiteral("SELECT COUNT(*) FROM venda WHERE delivery_ifood_id = 'pedido-1' AND data_hora_deletado IS NULL"));
    }

    TempFolder outraPasta;
    PollingIFoodService outroPoller;
    Instalacao a;
    Instalacao b;
    int decorrido = 0;
};

// Two installations find nobody holding the polling role and claim it within the same tick,
// while an order waits at the marketplace; both would read its event before either
// acknowledged it (played by the first acknowledgment not arriving). Only the device the base
// names after both claims reads the events: the order is one sale, here and in the base.
TEST_F(PollingIFoodDuasInstalacoesTest, TwoDevicesClaimingThePollingAtOnceMakeAnOrderOneSale) {
    colocar(QStringLiteral("pedido-1"));
    stand.ifood.scriptOnce(QStringLiteral("POST"), QStringLiteral("order/v1.0/events/acknowledgment"),
                           {LoopbackResponse::of(400)});
    for (int tick = 0; tick < 3; ++tick) {
        passo(a);
        passo(b);
    }
    EXPECT_EQ(vendasDoPedido(a) + vendasDoPedido(b), 1);
    EXPECT_EQ(naNuvem(QStringLiteral("vendas")).size(), 1u);
    EXPECT_TRUE(poller.stopped()) << "the device whose claim was overtaken steps back";
    EXPECT_FALSE(outroPoller.stopped());
    EXPECT_EQ(reconhecidos().size(), 1);
}

// Settings that turn the integration off, or name another device, stop the poller before it asks.
TEST_F(PollingIFoodServiceTest, ThePollerStopsWhenTheSettingsSaySo) {
    struct Caso {
        const char* nome;
        bool habilitado;
        QString dispositivo;
    };
    for (const Caso& caso : {Caso{"switched off", false, kEste}, Caso{"another device polls", true, kOutro}}) {
        config.iFoodHabilitado = caso.habilitado;
        config.idDispositivoPolling = caso.dispositivo;
        gravarConfig();
        poller.start();
        ciclo();
        EXPECT_TRUE(poller.stopped()) << caso.nome;
        EXPECT_EQ(pollings(), 0) << caso.nome;
    }
}

// An order the shop cannot read is queued with its text and the reason; the order beside it in
// the same answer still becomes a sale, and the queued one is acknowledged on the next pass.
TEST_F(PollingIFoodServiceTest, AnUnreadableOrderIsQueuedAndThePollMovesPastIt) {
    json ilegivel = IFoodServer::pedido(Pedido::entregaDinheiro, QStringLiteral("pedido-x"));
    ilegivel["items"] = "sem itens";
    stand.ifood.setOrder(ilegivel);
    stand.ifood.postStatusEvent(QString::fromLatin1(IFoodServer::kMerchantId), QStringLiteral("pedido-x"), QStringLiteral("PLACED"));
    colocar(QStringLiteral("pedido-1"));
    ciclo();
    EXPECT_TRUE(vendas->getByIdIFood(QStringLiteral("pedido-1")));
    EXPECT_FALSE(vendas->getByIdIFood(QStringLiteral("pedido-x")));
    const QList<SqlRow> fila = db()->rawQuery(
        QStringLiteral("SELECT json, error FROM integracoes_pedido_error WHERE id_pedido = 'pedido-x' AND data_hora_deletado IS NULL"));
    ASSERT_EQ(fila.size(), 1);
    EXPECT_TRUE(fila[0].value(QStringLiteral("json")).toString().contains(QStringLiteral("sem itens")));
    EXPECT_FALSE(fila[0].value(QStringLiteral("error")).toString().isEmpty());
    EXPECT_EQ(reconhecidos().size(), 1);

    ciclo();
    EXPECT_EQ(reconhecidos().size(), 2);
    EXPECT_EQ(db()->rawQuery(QStringLiteral("SELECT 1 FROM integracoes_pedido_error WHERE id_pedido = 'pedido-x'")).size(), 1);
}

// A line whose quantities would make more flavour items or add-on lines than any order holds is
// queued with the reason before a single copy is made; the order is acknowledged on the next
// pass.
TEST_F(PollingIFoodServiceTest, ALineTooLargeIsQueuedAndThePollMovesPastIt) {
    VendaBancoFixture::inserir(*db(), "produto", {{"id_produto", "50"}, {"descricao", "Pizza"}, {"tipo_produto_composicao", 2},
                                                   {"forma_calculo_multissabor", 1}, {"codigo_produto", 50}});
    for (int i = 1; i <= 2; ++i) {
        const QString sabor = QStringLiteral("sabor%1").arg(i);
        VendaBancoFixture::inserir(*db(), "produto", {{"id_produto", sabor}, {"descricao", sabor}, {"codigo_produto", 50 + i}});
        VendaBancoFixture::inserir(*db(), "prod_composicao_item",
                                   {{"id_prod_composicao_item", QString::number(i)}, {"id_produto_composto", "50"},
                                    {"id_produto_item", sabor}, {"qtd", 1}, {"data_hora_criado", "2026-01-01T00:00:00.000"}});
    }
    const auto pizza = [](const char* id, qint64 unidades, qint64 doSegundoSabor) {
        json pedido = IFoodServer::pedidoPizza(QString::fromLatin1(id), 2);
        pedido["items"][0]["quantity"] = unidades;
        pedido["items"][0]["options"][1]["quantity"] = doSegundoSabor;
        return pedido;
    };
    const auto coxinha = [](const char* id, qint64 catupiry) {
        json pedido = IFoodServer::pedido(Pedido::entregaDinheiro, QString::fromLatin1(id));
        pedido["items"][0]["options"][0]["quantity"] = catupiry;
        return pedido;
    };
    const struct {
        const char* id;
        json pedido;
        const char* motivo;
    } casos[] = {
        {"pizzas", pizza("pizzas", 1000000000, 1),
         "A quantidade do produto \"Pizza\" é grande demais: 1000000000 unidade(s) de 2 sabor(es). Um item multissabor "
         "aceita até 10000 sabores ao todo."},
        {"sabores", pizza("sabores", 2, 1000000000),
         "A quantidade do produto \"Pizza\" é grande demais: 2 unidade(s) de 1000000001 sabor(es). Um item multissabor "
         "aceita até 10000 sabores ao todo."},
        {"adicionais", coxinha("adicionais", 1000000000),
         "O produto \"Coxinha\" veio com complementos demais: 1000000000 complemento(s) em 1 item(ns). Um produto do "
         "pedido aceita até 10000 complementos ao todo."},
        {"um-a-mais", coxinha("um-a-mais", 10001),
         "O produto \"Coxinha\" veio com complementos demais: 10001 complemento(s) em 1 item(ns). Um produto do pedido "
         "aceita até 10000 complementos ao todo."},
    };
    for (const auto& caso : casos) {
        stand.ifood.setOrder(caso.pedido);
        stand.ifood.postStatusEvent(QString::fromLatin1(IFoodServer::kMerchantId), QString::fromLatin1(caso.id),
                                    QStringLiteral("PLACED"));
    }
    ciclo();
    for (const auto& caso : casos) {
        EXPECT_FALSE(vendas->getByIdIFood(QString::fromLatin1(caso.id))) << caso.id;
        const QList<SqlRow> fila = db()->rawQuery(
            QStringLiteral("SELECT error FROM integracoes_pedido_error WHERE id_pedido = ? AND data_hora_deletado IS NULL"),
            {QString::fromLatin1(caso.id)});
        ASSERT_EQ(fila.size(), 1) << caso.id;
        EXPECT_EQ(fila[0].first().toString().toStdString(), caso.motivo);
    }
    EXPECT_TRUE(reconhecidos().isEmpty());
    ciclo();
    EXPECT_EQ(reconhecidos().size(), std::size(casos));
}

// Status events move the sale forward; one its kind of delivery has no place for is logged and
// acknowledged, never handed out again and again.
TEST_F(PollingIFoodServiceTest, StatusEventsMoveTheSaleAndAnImpossibleOneIsAcknowledged) {
    colocar(QStringLiteral("pedido-1"));
    ciclo();
    struct Caso {
        const char* evento;
        EnumDeliveryPedidoStatus status;
    };
    const Caso casos[] = {
        {"CONFIRMED", EnumDeliveryPedidoStatus::aberto},
        // A delivery by the shop's staff is never ready for pickup.
        {"READY_TO_PICKUP", EnumDeliveryPedidoStatus::aberto},
        {"DISPATCHED", EnumDeliveryPedidoStatus::saiuParaEntrega},
    };
    int esperados = 1;
    for (const Caso& caso : casos) {
        stand.ifood.postStatusEvent(QString::fromLatin1(IFoodServer::kMerchantId), QStringLiteral("pedido-1"),
                                    QString::fromLatin1(caso.evento));
        ciclo();
        EXPECT_EQ(vendas->getByIdIFood(QStringLiteral("pedido-1"))->delivery->status, caso.status) << caso.evento;
        EXPECT_EQ(reconhecidos().size(), ++esperados) << caso.evento;
    }
}

// With the board open, the poller keeps its rows as it treats the orders: a new order tops the
// board once, however often its event comes back; a status follows into its row; a cancelled
// order leaves it, and the order typed at the counter stays.
TEST_F(PollingIFoodServiceTest, AnOpenBoardFollowsTheOrdersThePollerTreats) {
    VendaBancoFixture::inserir(*db(), "venda", {{"id_venda", "balcao"}, {"tipo_venda", EnumTipoVendaHelper::value(EnumTipoVenda::delivery)},
                                                {"delivery_status", EnumDeliveryPedidoStatusHelper::value(EnumDeliveryPedidoStatus::aberto)},
                                                {"data_hora_criado", "2020-01-01T09:00:00.000"}});
    quadro = std::make_shared<DeliveryController>(DeliveryControllerFixture::servicos(vendaService));
    ScreenTest::await(quadro->load());
    // The rows in order, each as "sale status", the marketplace order's sale named "the order".
    const auto linhas = [this] {
        QStringList ids;
        for (const auto& row : quadro->pedidos()) {
            const QString venda = row->base().id == u"balcao" ? row->base().id : QStringLiteral("the order");
            ids << (row->delivery() && row->delivery()->status()
                        ? venda + QLatin1Char(' ') + EnumDeliveryPedidoStatusHelper::descricao(*row->delivery()->status())
                        : venda);
        }
        return ids.join(QStringLiteral(", ")).toStdString();
    };
    ASSERT_EQ(linhas(), "balcao Aberto");

    struct Passo {
        const char* nome;
        std::function<void(PollingIFoodServiceTest&)> evento;
        // The board's rows after the pass.
        const char* linhas;
    };
    const auto status = [](const char* codigo) {
        return [codigo](PollingIFoodServiceTest& t) {
            t.stand.ifood.postStatusEvent(QString::fromLatin1(IFoodServer::kMerchantId), QStringLiteral("pedido-1"),
                                          QString::fromLatin1(codigo));
        };
    };
    const Passo passos[] = {
        {"placed, its acknowledgment lost",
         [](PollingIFoodServiceTest& t) {
             t.colocar(QStringLiteral("pedido-1"));
             t.stand.ifood.scriptOnce(QStringLiteral("POST"), QStringLiteral("order/v1.0/events/acknowledgment"),
                                      {LoopbackResponse::of(400)});
         },
         "the order A confirmar, balcao Aberto"},
        {"its event handed out again", [](PollingIFoodServiceTest&) {}, "the order A confirmar, balcao Aberto"},
        {"confirmed", status("CONFIRMED"), "the order Aberto, balcao Aberto"},
        {"dispatched", status("DISPATCHED"), "the order Saiu para entrega, balcao Aberto"},
        {"cancelled", status("CANCELLED"), "balcao Aberto"},
    };
    for (const Passo& passo : passos) {
        SCOPED_TRACE(passo.nome);
        passo.evento(*this);
        ciclo();
        EXPECT_EQ(linhas(), passo.linhas);
    }
}

}  // namespace polling_ifood_service_test

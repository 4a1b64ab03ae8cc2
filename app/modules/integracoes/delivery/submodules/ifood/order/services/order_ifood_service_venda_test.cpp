/*
 * Feeds JSON orders to an HTTP double of the marketplace, lets the order service fetch and convert
 * them, and checks the sales that result in a real database. SetUp seeds the city, products,
 * flavours and fillings that the orders refer to, then wires the sale service, the customer and
 * fee services and a captured kitchen printer into the service under test. Each test passes its
 * order through `importar`, then checks the returned sale, the sale read back by its marketplace
 * id, the tables or the requests the double received. The settings service is shared with the
 * service under test, so a test can change a setting after SetUp and see it take effect. Amounts
 * are compared in whole cents wherever shares have to add up.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/config_taxa_servico/repositories/taxa_servico_repository_local.h"
#include "app/modules/administrativo/config_taxa_servico/services/taxa_servico_service.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/cliente/repositories/cliente_repository_local.h"
#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/services/order_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_stand_in.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/produto/submodules/prod_composicao/repositories/prod_composicao_item_repository_local.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/utils/date_time_utils.h"

namespace order_ifood_service_venda_test {

using json = nlohmann::ordered_json;
using Pedido = IFoodServer::Pedido;

// Orders of the marketplace's double read with `get` and turned into sales on a real file,
// through the sale service.
class OrderIFoodVendaTest : public VendaServiceTest {
protected:
    // The order matters: the base SetUp comes first because the rows below go through `db()`, and
    // `vendas` and `cadastros` must be filled before the order service is built from them at the
    // end.
    void SetUp() override {
        VendaServiceTest::SetUp();
        ConfiguracaoIFoodDto config;
        config.base = BaseDtoFields();
        // The tokens are the double's own, so the requests the service makes carry credentials the
        // double has issued.
        config.accessToken = stand.ifood.accessToken();
        config.refreshToken = stand.ifood.refreshToken();
        configuracao->saveOrUpdate(config);
        // A row already there for this city goes first, so the name leads to the row with the id
        // "sp", the id EachFixtureBecomesItsSale expects in the customer's address.
        db()->execute("DELETE FROM cidade WHERE descricao = 'São Paulo'");
        VendaBancoFixture::inserir(*db(), "cidade", {{"id_cidade", "sp"}, {"codigo_cidade", 3550308},
                                                     {"descricao", "São Paulo"}, {"sigla_estado", "SP"}});
        produto("1", "Coxinha");
        produto("50", "Pizza", 2);
        // Eight flavours cover the largest pizza that PizzaSharesAddUpToTheirLine asks for. Each
        // needs both a product and a composition row tying it to product 50.
        for (int i = 1; i <= 8; ++i) {
            const QString sabor = QStringLiteral("sabor%1").arg(i);
            produto(sabor, QStringLiteral("Sabor %1").arg(i));
            VendaBancoFixture::inserir(*db(), "prod_composicao_item",
                                       {{"id_prod_composicao_item", QString::number(i)}, {"id_produto_composto", "50"},
                                        {"id_produto_item", sabor}, {"qtd", 1},
                                        {"data_hora_criado", "2026-01-01T00:00:00.000"}});
        }
        // The group takes from none to two fillings, so an item without any is valid too. Its item
        // 7 costs 1.50, the price behind the 13.00 that the snack orders add up to.
        VendaBancoFixture::inserir(*db(), "prod_complemento",
                                   {{"id_prod_complemento", "g"}, {"nome", "Recheios"}, {"limite_minimo", 0},
                                    {"limite_maximo", 2}});
        VendaBancoFixture::inserir(*db(), "prod_complemento_item",
                                   {{"id_prod_complemento_item", "7"}, {"id_prod_complemento", "g"},
                                    {"descricao", "Catupiry cremoso"}, {"preco", 1.5}});
        vendas = std::make_shared<VendaService>(dependencias());
        OrderIFoodService::Cadastros cadastros;
        cadastros.clientes = std::make_shared<ClienteService>(std::make_shared<ClienteRepositoryLocal>(), nullptr);
        cadastros.cidades = std::make_shared<CidadeRepositoryLocal>();
        cadastros.taxas = std::make_shared<TaxaServicoService>(std::make_shared<TaxaServicoRepositoryLocal>(), nullptr);
        // Compositions store only product ids; this callback lets the repository load the products
        // behind them.
        cadastros.composicoes = std::make_shared<ProdComposicaoItemRepositoryLocal>(
            [](const QStringList& ids) { return ProdutoRepositoryLocal().getByIds(ids); });
        // The print point's id must equal the `id_config_ponto_impressao` that
        // AutoAcceptConfirmsOpensAndPrintsTheKitchenOrder gives its product, and its name is the
        // first line that test expects on paper.
        cozinha.pontos->pontos = {comprovante_fixture::ponto("cozinha", "Cozinha", impressora)};
        // An aliasing pointer with an empty owner: it points at the fixture's member without ever
        // deleting it. That member therefore has to outlive `service`, which the order of the
        // fields below ensures.
        cadastros.comprovantes = std::shared_ptr<IComprovanteService>(std::shared_ptr<void>(), &cozinha.servico);
        cadastros.configComprovantes = cozinha.comprovantes;
        // The import runs on the poller's worker: the name comes from the stored settings.
        db()->execute("UPDATE app_config SET app_name = 'Loja Aurora', primary_color = 0, secondary_color = 0, font_color = 0, "
                      "font_in_primary_color = 0, font_in_secondary_color = 0, serial_hardware = 'serial-teste'");
        // The stored name "Loja Aurora" ends up in the message for an item without an
        // `externalCode`, which UnconvertibleOrdersSaveNoSale compares in full.
        cadastros.appConfig = std::make_shared<AppConfigService>(std::make_shared<AppConfigRepositoryLocal>(),
                                                                 std::make_shared<DadosEmpresaRepositoryLocal>(),
                                                                 std::make_shared<AppConfigDefaultUfRepositoryLocal>());
        service = std::make_unique<OrderIFoodService>(configuracao, std::make_shared<EventIFoodRepositoryLocal>(),
                                                      vendas, cadastros);
    }
    // Adds a product row. A nonzero `composicao` also sets `forma_calculo_multissabor` to 1, while
    // plain products and flavours keep 0 in both columns. The product code is computed from the
    // id, so callers don't have to pass one.
    void produto(const QString& id, const QString& descricao, int composicao = 0) {
        VendaBancoFixture::inserir(*db(), "produto",
                                   {{"id_produto", id}, {"descricao", descricao}, {"tipo_produto_composicao", composicao},
                                    {"forma_calculo_multissabor", composicao ? 1 : 0},
                                    {"codigo_produto", id.size() + int(qHash(id) % 100000)}});
    }
    // Takes an order the whole way: the double is given the JSON first, because `get` then asks
    // for it by the `id` inside that same JSON, and `placed` turns what came back into the saved
    // sale. The order must hold a text `id`. Exceptions pass through to the caller, which the
    // failure test relies on.
    VendaDto importar(json pedido) {
        stand.ifood.setOrder(pedido);
        return service->placed(service->get(QString::fromStdString(pedido["id"].get<std::string>())));
    }
    // Counts the confirmation requests the double received for one order, matching the whole path,
    // so confirmations of other orders in the same test are not counted.
    int confirmacoes(const QString& id) const {
        int n = 0;
        for (const LoopbackRequest& r : stand.ifood.requestsTo())
            if (r.rawPath == QStringLiteral("/ifood/order/v1.0/orders/%1/confirm").arg(id)) ++n;
        return n;
    }
    // Adds in whole cents, rounding each value first, because sums of binary fractions drift.
    // 0.34, 0.33 and 0.33 become 34 + 33 + 33 = 100 and give exactly 1.0. Parts finer than a
    // hundredth are lost in that rounding, so it suits only values meant to be in hundredths.
    static double soma(const QList<double>& valores) {
        qint64 centavos = 0;
        for (double v : valores) centavos += std::llround(v * 100);
        return double(centavos) / 100;
    }

    // Members are destroyed in reverse order, so `service` goes before the kitchen, the printer
    // and the double it uses. Moving `cozinha` below `service` would leave the non-owning pointer
    // from SetUp dangling during teardown.
    IFoodStandIn stand;
    NetworkPrinterCapture impressora;
    comprovante_fixture::Servico cozinha;
    std::shared_ptr<ConfiguracaoIFoodService> configuracao =
        std::make_shared<ConfiguracaoIFoodService>(std::make_shared<ConfiguracaoIFoodRepositoryLocal>());
    std::shared_ptr<VendaService> vendas;
    std::unique_ptr<OrderIFoodService> service;
};

// Each kind of order becomes its delivery sale: kind, notes, fees, payments and charging.
TEST_F(OrderIFoodVendaTest, EachFixtureBecomesItsSale) {
    using T = EnumDeliveryTipoEntrega;
    using M = EnumDeliveryMomentoCobranca;
    using F = EnumDeliveryFormaPagamentoEntrega;
    // What one fixture should turn into. `nota` is a fragment that the sale's note has to contain,
    // not the whole note, and an empty `forma` means that no form of payment on delivery may be
    // set.
    struct Caso {
        Pedido pedido;
        T tipo;
        const char* nota;
        std::optional<F> forma;
        M momento;
    };
    // The position sets the id: the first case becomes "pedido-1" and the second "pedido-2", and
    // the checks after the loop use those ids, so new cases belong at the end. The cash case's
    // 18.00 is 13.00 of items plus the 5.00 delivery fee.
    const Caso casos[] = {
        {Pedido::entregaDinheiro, T::entregaNoEndereco, "Observações na entrega: \"portão azul\".\n\nPagamento: \n"
                                                        "* Dinheiro | Não pago | Valor: R$\u00a018,00 | Troco para: R$\u00a0100,00\n\n",
         F::dinheiro, M::cobrancaNaEntrega},
        {Pedido::retirada, T::retiradaNoLocal,
         "Cliente receberá o pedido em uma vaga especial no estabelecimento (estacionamento / drive-thru).\n\n"
         "Observações sobre a retirada: \"buzinar\".\n\n",
         F::cartao, M::cobrancaNaEntrega},
        {Pedido::mesa, T::retiradaNoLocal, "O pedido será entregue na mesa.\nIdentificação: 7.\n\n", std::nullopt,
         M::cobrancaNaEntrega},
        {Pedido::consumoNoLocal, T::consumirNoLocal, "Observações sobre o pedido: \"cadeira de bebê\".\n\n", std::nullopt,
         M::cobrancaNaEntrega},
    };
    int n = 0;
    for (const Caso& caso : casos) {
        const QString id = QStringLiteral("pedido-%1").arg(++n);
        const VendaDto salva = importar(IFoodServer::pedido(caso.pedido, id));
        // Read back from the database, so the checks below cover what was stored and not just the
        // object `placed` returned.
        const std::optional<VendaDto> lida = vendas->getByIdIFood(id);
        ASSERT_TRUE(lida) << n;
        EXPECT_EQ(lida->base->id, salva.base->id);
        EXPECT_EQ(lida->tipoVenda, EnumTipoVenda::delivery);
        EXPECT_EQ(lida->delivery->status, EnumDeliveryPedidoStatus::aguardandoConfirmacao) << n;
        EXPECT_EQ(lida->delivery->tipoEntrega, caso.tipo) << n;
        EXPECT_TRUE(lida->observacao.contains(QString::fromUtf8(caso.nota))) << n << lida->observacao.toStdString();
        EXPECT_EQ(lida->delivery->pagamento->formaPagamentoEntrega, caso.forma) << n;
        EXPECT_EQ(lida->delivery->pagamento->momentoCobranca, caso.momento) << n;
        // The short code is the end of the id: "do-1" for "pedido-1".
        EXPECT_EQ(lida->delivery->iFood->codigo, id.right(4));
        // All four cases are charged on delivery, so the sale stays open after the import. The
        // prepaid order in the next test does get a finishing time.
        EXPECT_FALSE(lida->dataHoraFinalizada.isValid()) << n;
        // Two snacks at 5.00 with a filling of 1.50 each: the marketplace's 13.00.
        ASSERT_EQ(lida->itens.size(), 1);
        EXPECT_DOUBLE_EQ(lida->itens[0].valorTotalLiquido, 13.0);
        ASSERT_EQ(lida->itens[0].vendaItemComplementoItems.size(), 1);
        EXPECT_EQ(lida->itens[0].vendaItemComplementoItems[0].descricao, "Catupiry cremoso");
        EXPECT_EQ(lida->itens[0].observacao, "sem cebola");
    }
    const VendaDto dinheiro = *vendas->getByIdIFood("pedido-1");
    // `troco` holds the amount the customer will hand over, 100.00, and not the 82.00 of change
    // due on a bill of 18.00.
    EXPECT_DOUBLE_EQ(dinheiro.delivery->pagamento->troco, 100.0);
    ASSERT_TRUE(dinheiro.delivery->taxaEntrega);
    EXPECT_DOUBLE_EQ(dinheiro.delivery->taxaEntrega->valor, 5.0);
    ASSERT_TRUE(dinheiro.cliente);
    EXPECT_EQ(dinheiro.cliente->nomeCliente, "Maria \"Mãe\" Souza");
    EXPECT_EQ(dinheiro.cliente->cpfCliente, "529.982.247-25");
    EXPECT_EQ(dinheiro.cliente->foneCliente, "0800 707 1234 (12345678)");
    ASSERT_TRUE(dinheiro.cliente->endereco);
    EXPECT_EQ(dinheiro.cliente->endereco->complemento, "ap 2 (padaria)");
    EXPECT_EQ(dinheiro.cliente->endereco->cidade->base->id, "sp");
    EXPECT_EQ(vendas->getByIdIFood("pedido-2")->delivery->pagamento->bandeiraCartao, "Ticket");
}

// Paid through the marketplace whose couriers deliver: the plan's fee comes off the payments
// (3.00 becomes 0.01 and the remaining 2.01 comes off the next), the shop keeps only its own
// share of the discount, the marketplace's share is a payment, and the extra charge is a
// hidden fee definition reused by the next order.
TEST_F(OrderIFoodVendaTest, OnlineOrderOfTheMarketplacesCouriers) {
    const VendaDto venda = importar(IFoodServer::pedido(Pedido::entregaOnline, "online-1"));
    EXPECT_FALSE(venda.delivery->taxaEntrega);
    QList<std::pair<std::optional<EnumFormaPagamento>, double>> pagos;
    for (const VendaFormaPagamentoDto& f : venda.pagamento.formasPagamento()) pagos << std::pair{f.formaPagamento, f.valor};
    // The fee is the 5.00 quoted in the note below. The first payment gives 2.99 of it and keeps
    // one cent; the card gives the other 2.01, having started at 44.50. The last entry is the
    // marketplace's part of the discount. The lists are compared exactly, in order and with no
    // tolerance, so the conversion has to yield values already rounded to cents.
    const QList<std::pair<std::optional<EnumFormaPagamento>, double>> esperados{
        {EnumFormaPagamento::pix, 0.01}, {EnumFormaPagamento::cartaoCredito, 42.49}, {EnumFormaPagamento::outros, 6.0}};
    EXPECT_EQ(pagos, esperados);
    // Items 13.00 and the extra 2.50: the shop's 4.00 of the 10.00 off is left.
    EXPECT_DOUBLE_EQ(venda.valorTotalTaxasServico.value_or(0), 2.5);
    EXPECT_DOUBLE_EQ(venda.valorTotal, 11.5);
    EXPECT_TRUE(venda.observacao.contains("Entrega intermediada pelo iFood (Plano Entrega): R$\u00a05,00\n\n"));
    EXPECT_TRUE(venda.observacao.contains("Desconto:\n* Desconto é aplicado sobre o subtotal do carrinho (somatório dos "
                                          "itens do pedido).\n  - IFOOD | R$\u00a06,00\n  - RESTAURANTE | R$\u00a04,00\n"));
    EXPECT_EQ(venda.delivery->pagamento->momentoCobranca, EnumDeliveryMomentoCobranca::cobrancaAntecipada);
    // An order charged in advance is finished as soon as it is imported.
    EXPECT_EQ(venda.dataHoraFinalizada, DateTimeUtils::parseIfNotNull("2026-01-02T12:30:00.000Z"));

    importar(IFoodServer::pedido(Pedido::entregaOnline, "online-2"));
    // The raw query also returns rows marked as deleted. A single row after two orders shows that
    // the second reused the first's definition, and its deletion time is what keeps it hidden.
    const auto definicoes = db()->rawQuery("SELECT valor, data_hora_deletado FROM taxa_servico WHERE nome = ?",
                                           {QStringLiteral("Taxas adicionais iFood")});
    ASSERT_EQ(definicoes.size(), 1);
    EXPECT_FALSE(definicoes.first()["data_hora_deletado"].isNull());
}

// A pizza line of two units: each unit's flavour shares add up to 1 in whole hundredths, and
// the nets of all its flavour items to the marketplace's total of the line.
TEST_F(OrderIFoodVendaTest, PizzaSharesAddUpToTheirLine) {
    // Counts that don't divide evenly are the hard ones. Seven flavours make 14 items, and 84.66 /
    // 14 is about 6.047: at 6.05 each they would come to 84.70, so the odd cents have to be spread
    // over the items.
    for (int sabores = 2; sabores <= 8; ++sabores) {
        const VendaDto venda = importar(IFoodServer::pedidoPizza(QStringLiteral("pizza-%1").arg(sabores), sabores));
        ASSERT_EQ(venda.itens.size(), 2 * sabores) << sabores;
        QList<double> liquidos;
        QMap<QString, QList<double>> quotas;
        for (const VendaItemDto& item : venda.itens) {
            liquidos << item.valorTotalLiquido;
            // Each of the two units has its own composition id, so grouping by it separates their
            // shares. A single id for the whole line would leave one group adding up to 2.
            quotas[item.idVendaItemComposicao] << item.qtd;
        }
        EXPECT_DOUBLE_EQ(soma(liquidos), 84.66) << sabores;
        EXPECT_DOUBLE_EQ(venda.valorTotal, 84.66) << sabores;
        ASSERT_EQ(quotas.size(), 2) << sabores;
        for (const QList<double>& unidade : quotas) EXPECT_DOUBLE_EQ(soma(unidade), 1.0) << sabores;
    }
    // A hundred flavour items a unit, the most a unit splits into: a hundredth each.
    json cem = IFoodServer::pedidoPizza(QStringLiteral("pizza-100"), 2);
    // One flavour taken 99 times plus the other taken once makes 100 per unit, so the two units
    // give 200 items.
    cem["items"][0]["options"][0]["quantity"] = 99;
    const VendaDto venda = importar(cem);
    ASSERT_EQ(venda.itens.size(), 200);
    QList<double> liquidos;
    for (const VendaItemDto& item : venda.itens) {
        EXPECT_DOUBLE_EQ(item.qtd, 0.01);
        liquidos << item.valorTotalLiquido;
    }
    EXPECT_DOUBLE_EQ(soma(liquidos), 84.66);
}

// A crust shared by the whole pizza rides on every flavour at its share, so each unit's
// add-ons cost the crust once, and the line still adds up to the marketplace's total.
TEST_F(OrderIFoodVendaTest, PizzaCrustIsPaidOncePerUnit) {
    // The order's code "Cborda" is this row's id with a C in front. The row's name differs from
    // the order's on purpose of the check below: the sale must carry "Borda de catupiry", the name
    // that came with the order.
    VendaBancoFixture::inserir(*db(), "prod_complemento_item",
                               {{"id_prod_complemento_item", "borda"}, {"id_prod_complemento", "g"},
                                {"descricao", "Borda"}, {"preco", 6.55}});
    for (int sabores : {3, 7}) {
        json pedido = IFoodServer::pedidoPizza(QStringLiteral("borda-%1").arg(sabores), sabores);
        pedido["items"][0]["options"].push_back(
            {{"name", "Borda de catupiry"}, {"externalCode", "Cborda"}, {"quantity", 1}, {"unitPrice", 6.55}, {"price", 6.55}});
        // Two units with one crust each: 84.66 + 2 × 6.55 = 97.76. The item, the order's total and
        // the payment are changed together so that the order stays consistent.
        pedido["items"][0]["totalPrice"] = 97.76;
        pedido["total"] = {{"subTotal", 97.76}, {"orderAmount", 97.76}};
        pedido["payments"]["methods"][0]["value"] = 97.76;
        const VendaDto venda = importar(pedido);
        ASSERT_EQ(venda.itens.size(), 2 * sabores) << sabores;
        QList<double> liquidos;
        QMap<QString, QList<double>> bordas;
        for (const VendaItemDto& item : venda.itens) {
            liquidos << item.valorTotalLiquido;
            ASSERT_EQ(item.vendaItemComplementoItems.size(), 1) << sabores;
            EXPECT_EQ(item.vendaItemComplementoItems[0].descricao, "Borda de catupiry");
            // The crust's cost on one flavour is its price times the flavour's share, rounded to
            // cents. With shares of 0.34, 0.33 and 0.33, a price of 6.55 gives 2.23 + 2.16 + 2.16
            // = 6.55. Seven flavours are harder: five shares of 0.14 and two of 0.15 at that same
            // price would give 4.60 + 1.96 = 6.56, a cent too much.
            bordas[item.idVendaItemComposicao] << DoubleExtension::toRound(
                item.vendaItemComplementoItems[0].preco * item.qtd, 2);
        }
        EXPECT_DOUBLE_EQ(soma(liquidos), 97.76) << sabores;
        EXPECT_DOUBLE_EQ(venda.valorTotal, 97.76) << sabores;
        for (const QList<double>& unidade : bordas) EXPECT_DOUBLE_EQ(soma(unidade), 6.55) << sabores;
    }
}

// A placed order takes its goods out of stock as a counter sale does: the plain item by its
// quantity, a pizza by its flavours' shares (rounded to hundredths), the pizza itself not at
// all, as its composed line is no product line.
TEST_F(OrderIFoodVendaTest, APlacedOrderTakesItsGoodsOutOfStock) {
    struct Caso {
        const char* nome;
        json pedido;
        QMap<QString, double> estoques;  // what stock is left of each product, from 10
    };
    // Four flavours take 0.25 each per pizza, so two pizzas leave 10 - 0.50 = 9.5. With three, the
    // first flavour carries the odd hundredth: 2 × 0.34 leaves 9.32 and 2 × 0.33 leaves 9.34.
    // Products listed at 10 must stay untouched.
    const Caso casos[] = {
        {"two snacks", IFoodServer::pedido(Pedido::entregaDinheiro, "estoque-1"),
         {{"1", 8}, {"50", 10}, {"sabor1", 10}}},
        {"two pizzas of four flavours", IFoodServer::pedidoPizza("estoque-2", 4),
         {{"1", 10}, {"50", 10}, {"sabor1", 9.5}, {"sabor2", 9.5}, {"sabor3", 9.5}, {"sabor4", 9.5}, {"sabor5", 10}}},
        {"two pizzas of three flavours", IFoodServer::pedidoPizza("estoque-3", 3),
         {{"1", 10}, {"50", 10}, {"sabor1", 9.32}, {"sabor2", 9.34}, {"sabor3", 9.34}, {"sabor4", 10}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The cases share one database, so each starts again from a stock of 10.
        db()->execute("UPDATE produto SET qtd_estoque = 10");
        importar(caso.pedido);
        for (auto it = caso.estoques.cbegin(); it != caso.estoques.cend(); ++it)
            EXPECT_DOUBLE_EQ(db()->rawQuery("SELECT qtd_estoque FROM produto WHERE id_produto = ?", {it.key()})
                                 .first()
                                 .first()
                                 .toDouble(),
                             it.value())
                << it.key().toStdString();
    }
}

// An order from a city the local table lacks keeps the address the marketplace sent: the
// board and the ticket show where it goes.
TEST_F(OrderIFoodVendaTest, AnOrderFromACityTheTableLacksKeepsItsAddress) {
    json pedido = IFoodServer::pedido(Pedido::entregaDinheiro, "cidade-nova");
    // Only the city changes; the state and the street still come from the fixture, as the checks
    // below expect.
    pedido["delivery"]["deliveryAddress"]["city"] = "Vinhedo";
    importar(pedido);
    const std::optional<VendaDto> lida = vendas->getByIdIFood("cidade-nova");
    ASSERT_TRUE(lida && lida->cliente && lida->cliente->endereco && lida->cliente->endereco->cidade);
    const CidadeDto& cidade = *lida->cliente->endereco->cidade;
    // A city without `base` is one that matched no local row. It has a name and a state but no id,
    // so code that reads `cidade->base->id` has to check for it first.
    EXPECT_FALSE(cidade.base);
    EXPECT_EQ(cidade.descricao, "Vinhedo");
    EXPECT_EQ(cidade.siglaEstado, "SP");
    EXPECT_EQ(lida->cliente->endereco->logradouro, "Rua das Flores");
    EXPECT_EQ(lida->cliente->endereco->bairro, "Centro");
}

// With automatic acceptance the new sale is confirmed at the marketplace, opened, and its
// kitchen order printed with every item; a scheduled order is left for the operator, and
// with the setting off nothing is sent.
TEST_F(OrderIFoodVendaTest, AutoAcceptConfirmsOpensAndPrintsTheKitchenOrder) {
    VendaBancoFixture::inserir(*db(), "config_ponto_impressao", {{"id_config_ponto_impressao", "cozinha"}});
    // Only the snack is tied to the print point, which is what sends it to the kitchen's ticket.
    db()->execute("UPDATE produto SET id_config_ponto_impressao = 'cozinha' WHERE id_produto = '1'");
    const VendaDto desligado = importar(IFoodServer::pedido(Pedido::retirada, "manual-1"));
    service->autoAccept(desligado);
    EXPECT_EQ(confirmacoes("manual-1"), 0);

    // Starts from the stored settings so that saving them again keeps the tokens the later imports
    // need.
    ConfiguracaoIFoodDto config = *configuracao->get();
    config.aceitarPedidoAutomaticamente = true;
    configuracao->saveOrUpdate(config);
    json agendado = IFoodServer::pedido(Pedido::retirada, "agendado-1");
    agendado["orderTiming"] = "SCHEDULED";
    service->autoAccept(importar(agendado));
    EXPECT_EQ(confirmacoes("agendado-1"), 0);
    EXPECT_EQ(vendas->getByIdIFood("agendado-1")->delivery->status, EnumDeliveryPedidoStatus::aguardandoConfirmacao);

    service->autoAccept(importar(IFoodServer::pedido(Pedido::retirada, "auto-1")));
    EXPECT_EQ(confirmacoes("auto-1"), 1);
    EXPECT_EQ(vendas->getByIdIFood("auto-1")->delivery->status, EnumDeliveryPedidoStatus::aberto);
    // Neither earlier order was opened, so the captured job is the one from "auto-1".
    const QStringList linhas = comprovante_fixture::linhasDoJob(impressora);
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_EQ(linhas.first().trimmed(), "Cozinha");
    EXPECT_TRUE(comprovante_fixture::temTexto(linhas, "Coxinha")) << linhas.join('\n').toStdString();
}

// A failure names what the shop must mend, and no sale is saved.
TEST_F(OrderIFoodVendaTest, UnconvertibleOrdersSaveNoSale) {
    // `mudar` spoils a valid order in place, and `mensagem` is the full text of the exception it
    // must cause.
    struct Caso {
        std::function<void(json&)> mudar;
        const char* mensagem;
    };
    // A missing total is reported as null and a zero unit price as R$ 0,00, so the message tells
    // the two apart.
    const Caso casos[] = {
        {[](json& o) { o["items"][0]["externalCode"] = "P999"; }, "Produto \"Coxinha\" não encontrado."},
        {[](json& o) { o["items"][0].erase("externalCode"); },
         "Produto \"Coxinha\" não sincronizado pelo aplicativo \"Loja Aurora\"."},
        {[](json& o) { o["items"][0].erase("totalPrice"); },
         "Produto \"Coxinha\" deve ter o preço de venda maior que zero.\nPreço no IFood: null."},
        {[](json& o) { o["items"][0]["unitPrice"] = 0; },
         "Produto \"Coxinha\" deve ter o preço de venda maior que zero.\nPreço no IFood: R$\u00a00,00."},
        {[](json& o) { o["orderType"] = "DRONE"; }, "Tipo de entrega não implementada: \"DRONE\"."},
        {[](json& o) { o["payments"]["methods"][0]["method"] = "BITCOIN"; },
         "Método de pagamento não implementado. Método: \"BITCOIN\"."},
        {[](json& o) {
             // Replaces the whole order but keeps the id "falho", so the lookup after the import
             // still applies. One flavour taken 100 times plus the other makes 101, and a share of
             // 1/101 would fall below a hundredth.
             o = IFoodServer::pedidoPizza(QStringLiteral("falho"), 2);
             o["items"][0]["options"][0]["quantity"] = 100;
         },
         "O produto \"Pizza\" veio com 101 sabores em uma unidade. Um item multissabor aceita até 100 sabores por unidade."},
    };
    for (const Caso& caso : casos) {
        json pedido = IFoodServer::pedido(Pedido::entregaDinheiro, "falho");
        caso.mudar(pedido);
        try {
            importar(pedido);
            // Reached only if the import went through. An exception of another type is not caught
            // here, and GoogleTest reports it as a failure as well.
            ADD_FAILURE() << caso.mensagem;
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), QString::fromUtf8(caso.mensagem)) << e.text().toStdString();
        }
        // All cases use the same id, so a sale left behind by one would also show up in those
        // after it.
        EXPECT_FALSE(vendas->getByIdIFood("falho")) << caso.mensagem;
    }
}

}  // namespace order_ifood_service_venda_test

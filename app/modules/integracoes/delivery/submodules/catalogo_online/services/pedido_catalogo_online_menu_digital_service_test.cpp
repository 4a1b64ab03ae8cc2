#include "app/modules/integracoes/delivery/submodules/catalogo_online/services/pedido_catalogo_online_menu_digital_service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "app/modules/administrativo/catalogo_online/repositories/catalogo_cupom_repository_local.h"
#include "app/modules/administrativo/catalogo_online/services/catalogo_cupom_service.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/config_mesas_comandas/repositories/config_mesas_comandas_repository_local.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/repositories/comanda_config_repository_local.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/repositories/mesa_config_repository_local.h"
#include "app/modules/administrativo/config_taxa_servico/repositories/taxa_servico_repository_local.h"
#include "app/modules/administrativo/sincronizacao/submodules/catalogo_online/services/catalogo_online_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_catalogo_cupom/services/config_catalogo_cupom_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/services/venda_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/mesas_comandas_nuvem_test.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/cliente/repositories/cliente_repository_local.h"
#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "app/modules/integracoes/delivery/enums/enum_delivery_momento_cobranca.h"
#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_repository.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/services/venda_atendimento_service.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/api/catalogo_online_api.h"
#include "app/shared/services/notification_service.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/escpos_decoder.h"
#include "testing/stand_ins/catalogo_online/catalogo_online_server.h"

namespace pedido_catalogo_online_test {

using json = nlohmann::ordered_json;
using Servidor = CatalogoOnlineServer;

// The notices the screen would show.
class NotificacoesGravadas : public INotificationService {
public:
    void showNotification(const QString& titulo, const QString&, int, int, std::function<void()>) override {
        titulos << titulo;
    }
    void navigateToRoute(const QString&) override {}
    QStringList titulos;
};

// The sales' exchange with the centralised base, with the first sale's post held until a second
// post comes or a while has passed: a second conversion of the same order then either reaches
// the base beside the first (its check came before the first was stored) or waits for it.
class PrimeiroPostRetido : public IVendaSincService {
public:
    std::optional<VendaDto> post(const VendaDto& venda) override {
        const int n = ++posts;
        if (n == 1) {
            chegou_.set_value();
            // Only the passing run waits it out: the second conversion is then held off the base.
            segundo_.get_future().wait_for(std::chrono::seconds(2));
        } else if (n == 2) {
            segundo_.set_value();
        }
        return real->post(venda);
    }
    std::optional<VendaDto> put(const VendaDto& venda) override { return real->put(venda); }
    QList<VendaDto> updatePatch(const JsonPatchDocument& documento) override { return real->updatePatch(documento); }
    void finalizarAtendimentos(const nlohmann::ordered_json& corpo) override { real->finalizarAtendimentos(corpo); }
    nlohmann::ordered_json transferirItens(const nlohmann::ordered_json& corpo) override { return real->transferirItens(corpo); }
    std::optional<VendaDto> getById(const QString& id) override { return real->getById(id); }
    std::optional<VendaDto> getByIdMesa(const QString& idMesa) override { return real->getByIdMesa(idMesa); }
    std::optional<VendaDto> getByIdComanda(const QString& idComanda) override { return real->getByIdComanda(idComanda); }
    VendaDto antesDeSalvar(const VendaDto& venda) override { return real->antesDeSalvar(venda); }

    // Whether the first sale reached the base; bounded, so a conversion failing before it shows
    // as a failure rather than a hang.
    bool esperarPrimeiro() { return chegou_.get_future().wait_for(std::chrono::seconds(60)) == std::future_status::ready; }
    // Holds the next first post again; only while no conversion runs.
    void rearmar() {
        posts = 0;
        chegou_ = std::promise<void>();
        segundo_ = std::promise<void>();
    }

    std::shared_ptr<IVendaSincService> real;
    std::atomic<int> posts{0};

private:
    std::promise<void> chegou_;
    std::promise<void> segundo_;
};

// The intake on a device whose centralised base is active, against the platform's double and
// the centralised base's, on a real file with its triggers.
class PedidoCatalogoOnlineTest : public MesasComandasNuvemTest {
protected:
    void SetUp() override {
        MesasComandasNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("ConfiguracoesCatalogo"), QStringLiteral("config_catalogo"));
        });
        endereco.set(catalogo.url().toUtf8());
        chave.set(Servidor::kChave);
        ConfiguracaoCatalogoDto config;
        config.base = BaseDtoFields{QStringLiteral("cfg-1"), {}, {}, {}};
        config.habilitado = true;
        config.subdominio = QStringLiteral("mercadoexemplo");
        config.corPrimariaLightMode = QStringLiteral("ff112233");
        config.corPrimariaDarkMode = QStringLiteral("ff000000");
        config.ultimoIdPedidoImportado = 0;
        config.idDispositivoPolling = kEste;
        config.avisoSonoro = true;
        config.notificacaoHabilitada = true;
        configuracao->saveOrUpdate(config);
        produto("suco", "Suco", 0);
        produto("pizza", "Pizza", 2);
        produto("calabresa", "Calabresa", 0);
        produto("mussarela", "Mussarela", 0);
        VendaBancoFixture::inserir(*db(), "config_mesas_comandas",
                                   {{"id_config_mesas_comandas", "c"}, {"habilitado", 1}, {"tipo_atendimento", 0}});
        VendaBancoFixture::inserir(*db(), "mesa_config", {{"id_mesa_config", "m5"}, {"numero", 5}, {"bloqueada", 0}});
        VendaBancoFixture::inserir(*db(), "mesa_config", {{"id_mesa_config", "m6"}, {"numero", 6}, {"bloqueada", 1}});
        VendaBancoFixture::inserir(*db(), "config_cupom_desconto",
                                   {{"id_config_cupom_desconto", "cupom"}, {"codigo_cupom", "DEZ"},
                                    {"habilitar_limite_uso_geral", 1}, {"quantidade_uso_cupom", 0}});
        cozinha.pontos->pontos = {comprovante_fixture::ponto("cozinha", "Cozinha", impressora)};
    }

    void produto(const QString& id, const QString& descricao, int composicao) {
        VendaBancoFixture::inserir(*db(), "produto",
                                   {{"id_produto", id}, {"descricao", descricao}, {"tipo_produto_composicao", composicao},
                                    {"codigo_produto", id.size() + int(qHash(id) % 100000)}});
    }

    PedidoCatalogoOnlineMenuDigitalService& intake() {
        if (!service_) {
            PedidoCatalogoOnlineMenuDigitalService::Dependencias d;
            d.api = std::make_shared<CatalogoOnlineApi>([] { return QStringLiteral("mercadoexemplo"); });
            d.configuracao = configuracao;
            const auto cupons = std::make_shared<CatalogoCupomRepositoryLocal>();
            d.cupons = std::make_shared<CatalogoCupomService>(cupons, std::make_shared<ConfigCatalogoCupomSincService>(cupons));
            d.vendas = std::make_shared<VendaRepositoryLocal>();
            d.vendaSinc = std::make_shared<VendaSincService>(VendaSincService::Dependencias{
                .repository = d.vendas, .buscar = [](const QString&, const QString&, const QString&) {}});
            if (sincRetido) {
                sincRetido->real = d.vendaSinc;
                d.vendaSinc = sincRetido;
            }
            d.atendimentos = std::make_shared<VendaAtendimentoService>(std::make_shared<VendaAtendimentoRepository>(),
                                                                        nullptr, std::make_shared<TaxaServicoRepositoryLocal>());
            d.configMesasComandas = std::make_shared<ConfigMesasComandasRepositoryLocal>();
            d.mesas = std::make_shared<MesaConfigRepositoryLocal>();
            d.comandas = std::make_shared<ComandaConfigRepositoryLocal>();
            d.clientes = std::make_shared<ClienteService>(std::make_shared<ClienteRepositoryLocal>(), nullptr);
            d.cidades = std::make_shared<CidadeRepositoryLocal>();
            d.produtos = std::make_shared<ProdutoRepositoryLocal>();
            d.comprovantes = std::shared_ptr<IComprovanteService>(std::shared_ptr<void>(), &cozinha.servico);
            d.configComprovantes = cozinha.comprovantes;
            d.tocarAvisoSonoro = [this](bool) { ++avisos; };
            d.notificarAlteracaoEstoque = [this] { ++alteracoesEstoque; };
            d.contaDigitalHabilitada = [this] { return contaDigital; };
            d.notificacoes = std::make_shared<DeliveryNotificationService>(notificacoes);
            d.emAutoatendimento = [this] { return autoatendimento; };
            service_ = std::make_unique<PedidoCatalogoOnlineMenuDigitalService>(std::move(d));
        }
        return *service_;
    }

    qint64 ultimoImportado() const { return configuracao->get()->ultimoIdPedidoImportado; }
    int vendasDoCatalogo(const QString& id) {
        return db()->rawQuery(QStringLiteral("SELECT COUNT(*) AS n FROM venda WHERE delivery_catalogo_online_id = ?"), {id})
            .first()
            .value(QStringLiteral("n"))
            .toInt();
    }
    QList<IntegracoesPedidoErrorDto> fila() const {
        return IntegracoesPedidoErrorRepositoryLocal::getByIntegradores({});
    }
    // The queued row of the order `id`, none when it is not queued.
    std::optional<IntegracoesPedidoErrorDto> naFila(qint64 id) const {
        for (const IntegracoesPedidoErrorDto& erro : fila())
            if (erro.idPedido == QString::number(id)) return erro;
        return std::nullopt;
    }
    int usosDoCupom() {
        return db()->rawQuery(QStringLiteral("SELECT quantidade_uso_cupom AS n FROM config_cupom_desconto"))
            .first()
            .value(QStringLiteral("n"))
            .toInt();
    }
    // The counts sent to the centralised base, in order.
    QList<int> usosNaNuvem() const {
        QList<int> usos;
        for (const LoopbackRequest& r : base.requestsTo(QStringLiteral("ConfigCupomDesconto/atualizar-quantidade-utilizada")))
            usos << json::parse(r.body.toStdString()).value("QtdVezesUtilizada", -1);
        return usos;
    }
    static json suco(double quantidade = 1) { return Servidor::linha("suco", "Suco", 8, quantidade); }

    ManualClock relogio{QDateTime(QDate(2026, 5, 4), QTime(12, 30))};
    Servidor catalogo{cloud, cloud.baseUrl()};
    ScopedEnvironmentVariable endereco{CatalogoOnlineApi::kBaseUrlSetting};
    ScopedEnvironmentVariable chave{CatalogoOnlineApi::kKeySetting};
    std::shared_ptr<ConfiguracaoCatalogoService> configuracao = std::make_shared<ConfiguracaoCatalogoService>(
        std::make_shared<ConfiguracaoCatalogoRepositoryLocal>(),
        std::make_shared<CatalogoOnlineSincService>(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>(),
                                                    [] { return static_cast<Polling*>(nullptr); }));
    NetworkPrinterCapture impressora;
    comprovante_fixture::Servico cozinha;
    int avisos = 0;
    int alteracoesEstoque = 0;
    bool contaDigital = false;
    bool autoatendimento = false;
    std::shared_ptr<NotificacoesGravadas> notificacoes = std::make_shared<NotificacoesGravadas>();
    // Set before the first intake() to hold its first post to the centralised base.
    std::shared_ptr<PrimeiroPostRetido> sincRetido;

private:
    std::unique_ptr<PedidoCatalogoOnlineMenuDigitalService> service_;
};

// One unreadable order among three is queued with its text and the reason; the other two become
// sales, the platform is told which reservations they consumed, and the next poll starts after
// the third.
TEST_F(PedidoCatalogoOnlineTest, AnUnreadableOrderIsQueuedAndThePollGoesPastIt) {
    catalogo.postPedido(Servidor::pedidoDelivery(101, suco()));
    json semTotal = Servidor::pedidoDelivery(102, suco());
    semTotal.erase("Total");
    catalogo.postPedido(semTotal);
    catalogo.postPedido(Servidor::pedidoDelivery(103, suco(2)));

    const QList<VendaDto> vendas = intake().obterNovosPedidos();
    ASSERT_EQ(vendas.size(), 2);
    EXPECT_EQ(vendas[0].delivery->idCatalogoOnline, "101");
    EXPECT_EQ(vendas[1].delivery->idCatalogoOnline, "103");
    EXPECT_EQ(vendas[1].delivery->status, EnumDeliveryPedidoStatus::aguardandoConfirmacao);
    EXPECT_EQ(vendasDoCatalogo("101") + vendasDoCatalogo("103"), 2);
    const QList<IntegracoesPedidoErrorDto> erros = fila();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros[0].idPedido, "102");
    EXPECT_EQ(erros[0].integrador, EnumIntegrador::catalogoOnline);
    EXPECT_EQ(erros[0].json, QString::fromStdString(semTotal.dump()));
    EXPECT_EQ(erros[0].error, "Valor inválido.");
    EXPECT_EQ(ultimoImportado(), 103);
    ASSERT_EQ(catalogo.consumosDeEstoque().size(), 1u);
    EXPECT_EQ(catalogo.consumosDeEstoque()[0], json::array({"101", "103"}));
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(alteracoesEstoque, 1);

    // Nothing new: the platform answers 204 and nothing moves.
    EXPECT_THROW(intake().obterNovosPedidos(), NoContentException);
    EXPECT_EQ(catalogo.consumosDeEstoque().size(), 1u);
    EXPECT_EQ(ultimoImportado(), 103);
}

// An unreadable order without a readable number is queued once, and the poll's number moves one
// past the last number seen, so the order does not come back at every poll until a later one
// moves it on: at once for orders numbered one after another, one step per poll across a gap,
// never past an order still to come.
TEST_F(PedidoCatalogoOnlineTest, AnUnreadableOrderWithoutANumberIsNotFetchedForEver) {
    catalogo.postPedido(Servidor::pedidoDelivery(101, suco()));
    catalogo.postElemento(102, json{{"Pedido", "{\"Id\": \"cento e dois\", truncado"}});
    ASSERT_EQ(intake().obterNovosPedidos().size(), 1);
    EXPECT_EQ(ultimoImportado(), 102);
    ASSERT_EQ(fila().size(), 1);
    EXPECT_TRUE(fila()[0].idPedido.startsWith(ImportarPedidoCatalogoDto::kPrefixoSemNumero));
    EXPECT_THROW(intake().obterNovosPedidos(), NoContentException) << "the next poll no longer gets it";

    // Across a gap: one step per poll, the order after it never skipped.
    catalogo.postElemento(105, json{{"Pedido", "sem sentido"}});
    for (const qint64 esperado : {103, 104, 105}) {
        EXPECT_TRUE(intake().obterNovosPedidos().isEmpty());
        EXPECT_EQ(ultimoImportado(), esperado);
    }
    EXPECT_EQ(fila().size(), 2) << "queued once, however often it came";
    catalogo.postPedido(Servidor::pedidoDelivery(106, suco()));
    ASSERT_EQ(intake().obterNovosPedidos().size(), 1);
    EXPECT_EQ(ultimoImportado(), 106);
}

// A multi-flavour line of more flavour items than any order holds is queued with the reason
// before a single copy is made, and the poll goes on to the order after it.
TEST_F(PedidoCatalogoOnlineTest, AMultiFlavourLineTooLargeIsQueuedAndThePollGoesOn) {
    db()->execute(QStringLiteral("UPDATE produto SET forma_calculo_multissabor = 1 WHERE id_produto = 'pizza'"));
    const struct {
        qint64 id;
        double unidades;
        const char* motivo;
    } casos[] = {
        {601, 1e9,
         "A quantidade do produto \"Pizza\" é grande demais: 1000000000 unidade(s) de 2 sabor(es). Um item multissabor "
         "aceita até 10000 sabores ao todo."},
        {602, 5001,
         "A quantidade do produto \"Pizza\" é grande demais: 5001 unidade(s) de 2 sabor(es). Um item multissabor aceita "
         "até 10000 sabores ao todo."},
    };
    for (const auto& caso : casos)
        catalogo.postPedido(Servidor::pedidoDelivery(
            caso.id, Servidor::linhaMultissabor("pizza", {{"calabresa", 30, 0.5}, {"mussarela", 28, 0.5}}, caso.unidades,
                                                58 * caso.unidades)));
    catalogo.postPedido(Servidor::pedidoDelivery(603, suco()));

    const QList<VendaDto> vendas = intake().obterNovosPedidos();
    ASSERT_EQ(vendas.size(), 1);
    EXPECT_EQ(vendas[0].delivery->idCatalogoOnline, "603");
    ASSERT_EQ(fila().size(), std::size(casos));
    for (const auto& caso : casos) {
        const std::optional<IntegracoesPedidoErrorDto> erro = naFila(caso.id);
        ASSERT_TRUE(erro) << caso.id;
        EXPECT_EQ(erro->error.toStdString(), caso.motivo);
        EXPECT_EQ(erro->integrador, EnumIntegrador::catalogoOnline);
    }
    EXPECT_EQ(vendasDoCatalogo("601") + vendasDoCatalogo("602"), 0);
    EXPECT_EQ(ultimoImportado(), 603);
}

// A line whose items would carry more add-ons than any order holds (each item of a multi-flavour
// line carries all of them) is queued with the reason before an add-on is made; one of a few
// add-ons converts.
TEST_F(PedidoCatalogoOnlineTest, ALineOfTooManyAddOnsIsQueuedAndThePollGoesOn) {
    db()->execute(QStringLiteral("UPDATE produto SET forma_calculo_multissabor = 1 WHERE id_produto = 'pizza'"));
    VendaBancoFixture::inserir(*db(), "prod_complemento",
                               {{"id_prod_complemento", "g"}, {"nome", "Extras"}, {"limite_minimo", 0}, {"limite_maximo", 3}});
    const auto comAdicionais = [](json linha, int quantos) {
        json itens = json::array();
        for (int i = 0; i < quantos; ++i) itens.push_back({{"Id", "a" + std::to_string(i)}, {"Nome", "Gelo"}, {"Valor", 0.5}});
        linha["SubItens"] = json::array({{{"Complemento", {{"Id", "g"}, {"Nome", "Extras"}, {"QuantidadeMinima", 0},
                                                           {"QuantidadeMaxima", quantos}}},
                                          {"Itens", itens}}});
        return linha;
    };
    const struct {
        qint64 id;
        json linha;
        const char* motivo;  // none: the line converts
        int adicionais;
    } casos[] = {
        {611, comAdicionais(suco(), 10001),
         "O produto \"Suco\" veio com complementos demais: 10001 complemento(s) em 1 item(ns). Um produto do pedido aceita "
         "até 10000 complementos ao todo.",
         0},
        {612, comAdicionais(Servidor::linhaMultissabor("pizza", {{"calabresa", 30, 0.5}, {"mussarela", 28, 0.5}}, 2500, 58 * 2500), 3),
         "O produto \"Pizza\" veio com complementos demais: 3 complemento(s) em 5000 item(ns). Um produto do pedido aceita "
         "até 10000 complementos ao todo.",
         0},
        {613, comAdicionais(suco(), 3), nullptr, 3},
    };
    for (const auto& caso : casos) catalogo.postPedido(Servidor::pedidoDelivery(caso.id, caso.linha));

    const QList<VendaDto> vendas = intake().obterNovosPedidos();
    ASSERT_EQ(vendas.size(), 1) << (naFila(613) ? naFila(613)->error.toStdString() : std::string());
    EXPECT_EQ(vendas[0].delivery->idCatalogoOnline, "613");
    ASSERT_EQ(vendas[0].itens.size(), 1);
    EXPECT_EQ(vendas[0].itens[0].vendaItemComplementoItems.size(), 3);
    for (const auto& caso : casos) {
        if (!caso.motivo) continue;
        const std::optional<IntegracoesPedidoErrorDto> erro = naFila(caso.id);
        ASSERT_TRUE(erro) << caso.id;
        EXPECT_EQ(erro->error.toStdString(), caso.motivo);
        EXPECT_EQ(vendasDoCatalogo(QString::number(caso.id)), 0) << caso.id;
    }
    EXPECT_EQ(ultimoImportado(), 613);
}

// The last order of the catalogue's migration is the base's: the intake's save after each order
// stores what the base holds, so the number is never emptied, and follows the base when it moves.
TEST_F(PedidoCatalogoOnlineTest, SavingTheSettingsKeepsTheMigrationsLastOrder) {
    const auto naBase = [this](const char* migracao) {
        base.withStore([migracao](FakeCentralizedBaseStore& s) {
            json registro = s.records(QStringLiteral("ConfiguracoesCatalogo")).at(0);
            registro["ultimoIdPedidoMigracao"] = migracao;
            s.put(QStringLiteral("ConfiguracoesCatalogo"), registro);
        });
    };
    naBase("150");
    db()->execute(QStringLiteral("UPDATE config_catalogo SET ultimo_id_pedido_migracao = '150'"));
    catalogo.postPedido(Servidor::pedidoDelivery(701, suco()));
    ASSERT_EQ(intake().obterNovosPedidos().size(), 1);
    EXPECT_EQ(ultimoImportado(), 701);
    EXPECT_EQ(configuracao->get()->ultimoIdPedidoMigracao, "150");

    naBase("160");
    configuracao->saveOrUpdate(*configuracao->get());
    EXPECT_EQ(configuracao->get()->ultimoIdPedidoMigracao, "160");
}

// The order's city: found by its IBGE code; one the table lacks is added when the order names it
// with its code, a deleted one of that name and state revived instead of added; one without a
// code that the table lacks goes on the address as it came and is stored nowhere.
TEST_F(PedidoCatalogoOnlineTest, TheOrdersCityIsFoundAddedOrRevived) {
    VendaBancoFixture::inserir(*db(), "cidade", {{"id_cidade", "vv"}, {"codigo_cidade", 3205200}, {"descricao", "Vila Velha"},
                                                 {"sigla_estado", "ES"}, {"data_hora_deletado", "2026-01-01T00:00:00.000"}});
    const struct {
        qint64 id;
        const char* cidade;
        const char* uf;
        std::optional<qint64> codigo;
        int linhas;  // live rows of that name afterwards
        const char* idCidade;  // the stored city the address names; null: a new row; "": none
    } casos[] = {
        {801, "Ouro Branco", "mg", 3145901, 1, nullptr},
        {802, "Vila Velha", "ES", 3205200, 1, "vv"},
        {803, "Lugar Nenhum", "PI", std::nullopt, 0, ""},
    };
    for (const auto& caso : casos) {
        json pedido = Servidor::pedidoDelivery(caso.id, suco());
        pedido["Cliente"]["Cidade"] = caso.cidade;
        pedido["Cliente"]["Uf"] = caso.uf;
        pedido["Cliente"]["CodigoCidade"] = caso.codigo ? json(*caso.codigo) : json(nullptr);
        catalogo.postPedido(pedido);
    }
    const QList<VendaDto> vendas = intake().obterNovosPedidos();
    ASSERT_EQ(vendas.size(), std::size(casos));
    for (qsizetype i = 0; i < vendas.size(); ++i) {
        const auto& caso = casos[i];
        const QList<SqlRow> linhas = db()->rawQuery(
            QStringLiteral("SELECT id_cidade, codigo_cidade, sigla_estado FROM cidade WHERE descricao = ? AND data_hora_deletado IS NULL"),
            {QString::fromUtf8(caso.cidade)});
        ASSERT_EQ(linhas.size(), caso.linhas) << caso.cidade;
        ASSERT_TRUE(vendas[i].cliente && vendas[i].cliente->endereco && vendas[i].cliente->endereco->cidade) << caso.cidade;
        const CidadeDto& naVenda = *vendas[i].cliente->endereco->cidade;
        EXPECT_EQ(naVenda.descricao, QString::fromUtf8(caso.cidade));
        const QString idNaVenda = naVenda.base ? naVenda.base->id : QString();
        if (caso.linhas == 0) {
            EXPECT_TRUE(idNaVenda.isEmpty()) << caso.cidade;
            continue;
        }
        EXPECT_EQ(idNaVenda, linhas[0].value(QStringLiteral("id_cidade")).toString()) << caso.cidade;
        if (caso.idCidade) EXPECT_EQ(idNaVenda, QString::fromLatin1(caso.idCidade)) << caso.cidade;
        EXPECT_EQ(linhas[0].value(QStringLiteral("codigo_cidade")).toLongLong(), *caso.codigo) << caso.cidade;
        EXPECT_EQ(linhas[0].value(QStringLiteral("sigla_estado")).toString(), QString::fromUtf8(caso.uf).toUpper()) << caso.cidade;
    }
    EXPECT_EQ(db()->rawQuery(QStringLiteral("SELECT 1 FROM cidade WHERE descricao = 'Vila Velha'")).size(), 1) << "revived, not added";
}

// An order paid ahead becomes a finished sale holding one payment of its total with the
// platform's transaction; one paid on delivery has no payment and stays open.
TEST_F(PedidoCatalogoOnlineTest, AnOrderPaidAheadIsAFinishedSaleWithItsTransaction) {
    // A finished sale takes its payment into this device's open register.
    db()->execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, data_abertura, id_dispositivo) VALUES ('f0', ?, ?)",
                  {QStringLiteral("2020-01-01T00:00:00.000"), kEste});
    const struct {
        qint64 id;
        bool antecipada;
        int codigo;
        json transacao;
        std::optional<EnumFormaPagamento> forma;
        std::optional<EnumBandeiraCartao> bandeira;
        const char *nsu, *autorizacao;
    } casos[] = {
        {901, true, 2, {{"PixEndToEndId", "E1234"}, {"NomeInstituicaoFinanceira", "Banco X"}, {"CnpjInstituicaoFinanceira", "00000000000191"}},
         EnumFormaPagamento::pix, std::nullopt, "E1234", ""},
        {902, true, 0, {{"CartaoNsu", "N77"}, {"CartaoCodigoAutorizacao", "A55"}, {"CartaoTBand", "2"}},
         EnumFormaPagamento::cartaoCredito, EnumBandeiraCartaoHelper::getByValue(2), "N77", "A55"},
        {903, true, 0, {{"CartaoNsu", "N78"}, {"CartaoTBand", "visa"}},
         EnumFormaPagamento::cartaoCredito, EnumBandeiraCartaoHelper::getByValue(99), "N78", ""},
        {904, false, 2, nullptr, std::nullopt, std::nullopt, nullptr, nullptr},
    };
    for (const auto& caso : casos) {
        json pedido = Servidor::pedidoDelivery(caso.id, suco(2));
        pedido["CobrancaAntecipada"] = caso.antecipada;
        pedido["FormaPagamento"] = {{"Codigo", caso.codigo}, {"Nome", "Pago"}, {"Transacao", caso.transacao}};
        catalogo.postPedido(pedido);
    }
    const QList<VendaDto> vendas = intake().obterNovosPedidos();
    ASSERT_EQ(vendas.size(), std::size(casos)) << (fila().isEmpty() ? std::string() : fila()[0].error.toStdString());
    for (qsizetype i = 0; i < vendas.size(); ++i) {
        const auto& caso = casos[i];
        const VendaDto& venda = vendas[i];
        const QList<VendaFormaPagamentoDto> pagamentos = venda.pagamento.formasPagamento();
        EXPECT_EQ(venda.dataHoraFinalizada.isValid(), caso.antecipada) << caso.id;
        if (!caso.forma) {
            EXPECT_TRUE(pagamentos.isEmpty()) << caso.id;
            continue;
        }
        ASSERT_EQ(pagamentos.size(), 1) << caso.id;
        const VendaFormaPagamentoDto& pago = pagamentos[0];
        EXPECT_EQ(pago.formaPagamento, caso.forma) << caso.id;
        EXPECT_DOUBLE_EQ(pago.valor, 16.0) << caso.id;
        EXPECT_EQ(pago.bandeiraCartao, caso.bandeira) << caso.id;
        ASSERT_TRUE(pago.transacao) << caso.id;
        EXPECT_EQ(pago.transacao->nsuTransacao, QString::fromLatin1(caso.nsu)) << caso.id;
        EXPECT_EQ(pago.transacao->codigoAutorizacao, QString::fromLatin1(caso.autorizacao)) << caso.id;
    }
    EXPECT_EQ(vendas[0].pagamento.formasPagamento().value(0).nomeInstituicaoFinanceira, "Banco X");
}

// A coupon is the sale's global discount: its amount over the order's gross total plus the fee.
TEST_F(PedidoCatalogoOnlineTest, ACouponIsTheSalesDiscountOverTheGrossTotalAndTheFee) {
    const struct {
        qint64 id;
        double bruto;
        std::optional<double> taxa, desconto;
        double percentual;
    } casos[] = {
        {1001, 90, 10, 10, 10},
        {1002, 8, std::nullopt, 0.8, 10},
        {1003, 30, 0, 1, 3.33333},
        {1004, 8, std::nullopt, std::nullopt, 0},
    };
    for (const auto& caso : casos) {
        json pedido = Servidor::pedidoDelivery(caso.id, Servidor::linha("suco", "Suco", caso.bruto, 1));
        if (caso.taxa) pedido["TaxaDelivery"] = {{"Nome", "Entrega"}, {"Valor", *caso.taxa}};
        pedido["CupomDesconto"] = {{"Id", "cupom"}, {"CodigoCupom", "DEZ"}, {"HabilitadoLimiteGeralCupom", false},
                                   {"ValorDescontoAplicadoCupom", caso.desconto ? json(*caso.desconto) : json(nullptr)}};
        catalogo.postPedido(pedido);
    }
    const QList<VendaDto> vendas = intake().obterNovosPedidos();
    ASSERT_EQ(vendas.size(), std::size(casos));
    for (qsizetype i = 0; i < vendas.size(); ++i) {
        EXPECT_DOUBLE_EQ(vendas[i].descontoPercentual, casos[i].percentual) << casos[i].id;
        EXPECT_EQ(vendas[i].delivery->codigoCupom, "DEZ") << casos[i].id;
    }
}

// While the counter runs its self-service kiosk, new delivery orders play no alert and show no
// notice; otherwise they do both.
TEST_F(PedidoCatalogoOnlineTest, TheKioskHearsAndSeesNothingOfNewOrders) {
    for (const bool kiosk : {false, true}) {
        autoatendimento = kiosk;
        avisos = 0;
        notificacoes->titulos.clear();
        catalogo.postPedido(Servidor::pedidoDelivery(kiosk ? 1102 : 1101, suco()));
        const QList<VendaDto> vendas = intake().obterNovosPedidos();
        ASSERT_EQ(vendas.size(), 1) << kiosk;
        intake().notificarNovosPedidos(vendas);
        EXPECT_EQ(avisos, kiosk ? 0 : 1) << kiosk;
        EXPECT_EQ(notificacoes->titulos.size(), kiosk ? 0 : 1) << kiosk;
    }
}

// An order asked for again (its number not stored the first time) becomes no second sale and
// counts its coupon once.
TEST_F(PedidoCatalogoOnlineTest, AnOrderSeenTwiceIsOneSaleAndOneCouponUse) {
    json pedido = Servidor::pedidoDelivery(201, suco());
    pedido["CupomDesconto"] = {{"Id", "cupom"}, {"CodigoCupom", "DEZ"}, {"HabilitadoLimiteGeralCupom", true},
                               {"ValorDescontoAplicadoCupom", 0.8}};
    catalogo.postPedido(pedido);
    ASSERT_EQ(intake().obterNovosPedidos().size(), 1);
    // The last order imported moves back only behind the settings' back: a save never does it.
    db()->execute(QStringLiteral("UPDATE config_catalogo SET ultimo_id_pedido_importado = 200"));

    EXPECT_TRUE(intake().obterNovosPedidos().isEmpty());
    EXPECT_EQ(vendasDoCatalogo("201"), 1);
    EXPECT_EQ(usosDoCupom(), 1);
    EXPECT_EQ(usosNaNuvem(), QList<int>{1}) << "the count reaches the centralised base, not only this table";
    EXPECT_TRUE(fila().isEmpty());
    EXPECT_EQ(ultimoImportado(), 201);
}

// The operator's retry of an order from the error screen while the poll converts the same order
// makes no second sale: the retry waits for the poll's save and finds the order imported.
TEST_F(PedidoCatalogoOnlineTest, ARetryRacingThePollOfTheSameOrderMakesNoSecondSale) {
    sincRetido = std::make_shared<PrimeiroPostRetido>();
    const struct {
        const char* nome;
        json pedido;
        const char* vendas;  // what counts the order's sales
        const char* falhaDaRetentativa;
    } casos[] = {
        {"delivery", Servidor::pedidoDelivery(1201, suco()),
         "SELECT COUNT(*) FROM venda WHERE delivery_catalogo_online_id = '1201'", ""},
        {"table", Servidor::pedidoMesaComanda(1202, 5, true, suco()),
         "SELECT COUNT(*) FROM venda_item WHERE id_pedido_menu_digital = '1202'",
         "Este pedido já foi importado para um atendimento."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        sincRetido->rearmar();
        const ImportarPedidoCatalogoDto pedido = ImportarPedidoCatalogoDto::fromJson(caso.pedido, relogio.now());
        const auto converter = [this, &pedido](bool tentarNovamente) {
            return pedido.mesaComanda ? intake().convertePedidoParaMesasComandas(pedido, tentarNovamente)
                                      : intake().convertePedidoParaDelivery(pedido, tentarNovamente);
        };
        std::optional<VendaDto> doPoll;
        std::thread poll([&] { doPoll = converter(false); });
        EXPECT_TRUE(sincRetido->esperarPrimeiro());
        std::optional<VendaDto> daRetentativa;
        QString falha;
        std::thread retentativa([&] {
            try {
                daRetentativa = converter(true);
            } catch (const AppException& e) {
                falha = e.message();
            }
        });
        poll.join();
        retentativa.join();
        EXPECT_TRUE(doPoll.has_value());
        EXPECT_FALSE(daRetentativa.has_value());
        EXPECT_EQ(falha.toStdString(), caso.falhaDaRetentativa);
        EXPECT_EQ(db()->rawQuery(QString::fromUtf8(caso.vendas)).first().first().toInt(), 1);
        EXPECT_TRUE(fila().isEmpty());
    }
}

// Digital-menu orders the shop cannot serve go to the queue with the reason the operator reads.
TEST_F(PedidoCatalogoOnlineTest, DigitalMenuOrdersThatCannotBeServedAreQueuedWithTheirReason) {
    VendaDto emFechamento;
    {
        catalogo.postPedido(Servidor::pedidoMesaComanda(300, 5, true, suco()));
        ASSERT_EQ(intake().obterNovosPedidos().size(), 1);
        db()->execute(QStringLiteral("UPDATE venda_atendimento SET em_fechamento = 1"));
    }
    const struct {
        qint64 id;
        qint64 numero;
        std::optional<bool> isMesa;
        const char* motivo;
    } casos[] = {
        {301, 7, false, "Módulo de comandas desabilitado."},
        {302, 8, std::nullopt, "Módulo de mesas e comandas desabilitado."},
        {303, 9, true, "Mesa não encontrada."},
        {304, 6, true, "Mesa bloqueada."},
        {305, 5, true, "Não é possível adicionar itens em um atendimento em fechamento.\nMesa 5"},
    };
    for (const auto& caso : casos) catalogo.postPedido(Servidor::pedidoMesaComanda(caso.id, caso.numero, caso.isMesa, suco()));
    EXPECT_TRUE(intake().obterNovosPedidos().isEmpty());
    ASSERT_EQ(fila().size(), std::size(casos));
    for (const auto& caso : casos) {
        const std::optional<IntegracoesPedidoErrorDto> erro = naFila(caso.id);
        ASSERT_TRUE(erro) << caso.id;
        EXPECT_EQ(erro->error, caso.motivo);
        EXPECT_EQ(erro->integrador, EnumIntegrador::menuDigital);
    }
    EXPECT_EQ(ultimoImportado(), 305);
    EXPECT_EQ(avisos, 0);
}

// A table's order opens its service, the next adds to it, and each kitchen ticket lists that
// order's items only.
TEST_F(PedidoCatalogoOnlineTest, TableOrdersGoIntoTheTablesServiceAndPrintOnlyTheirItems) {
    VendaBancoFixture::inserir(*db(), "config_ponto_impressao", {{"id_config_ponto_impressao", "cozinha"}});
    db()->execute("UPDATE produto SET id_config_ponto_impressao = 'cozinha'");
    catalogo.postPedido(Servidor::pedidoMesaComanda(400, 5, true, suco(2)));
    const QList<VendaDto> primeira = intake().obterNovosPedidos();
    ASSERT_EQ(primeira.size(), 1);
    const QStringList primeiroTicket = comprovante_fixture::linhasDoJob(impressora);
    EXPECT_TRUE(comprovante_fixture::temTexto(primeiroTicket, "Suco")) << primeiroTicket.join('\n').toStdString();

    catalogo.postPedido(Servidor::pedidoMesaComanda(401, 5, true, Servidor::linha("calabresa", "Calabresa", 30, 1)));
    const QList<VendaDto> segunda = intake().obterNovosPedidos();
    ASSERT_EQ(segunda.size(), 1);
    EXPECT_EQ(segunda[0].base->id, primeira[0].base->id);
    ASSERT_EQ(segunda[0].itens.size(), 2);
    EXPECT_EQ(segunda[0].itens[1].idPedidoMenuDigital, "401");
    ASSERT_TRUE(impressora.esperarJobs(2));
    const QStringList segundoTicket = EscPosDecoder::linhas(impressora.jobs().at(1));
    EXPECT_TRUE(comprovante_fixture::temTexto(segundoTicket, "Calabresa")) << segundoTicket.join('\n').toStdString();
    EXPECT_FALSE(comprovante_fixture::temTexto(segundoTicket, "Suco")) << segundoTicket.join('\n').toStdString();
}

// A table whose version the centralised base refuses (423) fails the poll, so the order comes
// again; a queue that cannot be written fails it too, before the order's number is stored.
TEST_F(PedidoCatalogoOnlineTest, ARefusedVersionOrAFailedQueueWriteLeavesTheOrderForTheNextPoll) {
    catalogo.postPedido(Servidor::pedidoMesaComanda(500, 5, true, suco()));
    ASSERT_EQ(intake().obterNovosPedidos().size(), 1);
    catalogo.postPedido(Servidor::pedidoMesaComanda(501, 5, true, suco()));
    LoopbackResponse recusa;
    recusa.status = 423;
    recusa.body = R"({"message":"Versão desatualizada."})";
    base.scriptOnce(QStringLiteral("PUT"), QStringLiteral("vendas"), {recusa});
    EXPECT_THROW(intake().obterNovosPedidos(), LockedException);
    EXPECT_EQ(ultimoImportado(), 500);
    ASSERT_EQ(intake().obterNovosPedidos().size(), 1);
    EXPECT_EQ(ultimoImportado(), 501);

    db()->execute(QStringLiteral("CREATE TRIGGER fila_cheia BEFORE INSERT ON integracoes_pedido_error "
                                 "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
    catalogo.postPedido(Servidor::pedidoMesaComanda(502, 9, true, suco()));
    EXPECT_ANY_THROW(intake().obterNovosPedidos());
    EXPECT_EQ(ultimoImportado(), 501);
}

// Cancelling a catalogue sale cancels its order at the platform and gives its coupon use back;
// a refusal of an order from the catalogue's earlier version ends quietly unless the customer
// paid ahead through the digital account, and any other refusal shows the platform's reason.
TEST_F(PedidoCatalogoOnlineTest, CancellingASaleCancelsItsOrderAtThePlatform) {
    // As the centralised base hands it down: the device's own save does not send it.
    db()->execute(QStringLiteral("UPDATE config_catalogo SET ultimo_id_pedido_migracao = '150'"));
    db()->execute(QStringLiteral("UPDATE config_cupom_desconto SET quantidade_uso_cupom = 3"));
    const auto venda = [](const QString& id, bool antecipada) {
        VendaDto v;
        v.delivery = VendaDelivery();
        v.delivery->idCatalogoOnline = id;
        v.delivery->idConfigCupomDesconto = QStringLiteral("cupom");
        v.delivery->pagamento = VendaDeliveryPagamento();
        v.delivery->pagamento->momentoCobranca =
            antecipada ? EnumDeliveryMomentoCobranca::cobrancaAntecipada : EnumDeliveryMomentoCobranca::cobrancaNaEntrega;
        return v;
    };
    const QString manual = QStringLiteral(
        "Este pedido foi feito em uma versão anterior do Catálogo Online. Por isso, o estorno não pode ser realizado "
        "automaticamente.\n\nPara devolver o valor ao cliente, faça o estorno manualmente na Conta Digital.");
    const struct {
        const char* nome;
        QString id;
        bool recusado, antecipada, contaDigital;
        QString falha;
        int usos;
    } casos[] = {
        {"cancelled", QStringLiteral("170"), false, false, false, QString(), 2},
        {"earlier version, paid on delivery", QStringLiteral("120"), true, false, true, QString(), 2},
        {"earlier version, paid ahead without the account", QStringLiteral("121"), true, true, false, QString(), 2},
        {"earlier version, paid ahead through the account", QStringLiteral("122"), true, true, true, manual, 2},
        {"refused", QStringLiteral("171"), true, false, false, QStringLiteral("Pedido já saiu para entrega."), 2},
    };
    for (const auto& caso : casos) {
        db()->execute(QStringLiteral("UPDATE config_cupom_desconto SET quantidade_uso_cupom = 3"));
        if (caso.recusado) catalogo.recusarCancelamento(caso.id, QStringLiteral("Pedido já saiu para entrega."));
        contaDigital = caso.contaDigital;
        QString falha;
        try {
            intake().cancelarPedido(venda(caso.id, caso.antecipada));
        } catch (const AppException& e) {
            falha = e.message();
        }
        EXPECT_EQ(falha, caso.falha) << caso.nome;
        EXPECT_EQ(usosDoCupom(), caso.recusado ? 3 : caso.usos) << caso.nome;
    }
    EXPECT_EQ(usosNaNuvem(), QList<int>{2}) << "the one use given back reaches the centralised base";
    EXPECT_EQ(catalogo.cancelados(), QStringList{QStringLiteral("170")});
    const qsizetype chamadas = catalogo.requestsTo().size();
    intake().cancelarPedido(VendaDto());
    EXPECT_EQ(catalogo.requestsTo().size(), chamadas);
}

}  // namespace pedido_catalogo_online_test

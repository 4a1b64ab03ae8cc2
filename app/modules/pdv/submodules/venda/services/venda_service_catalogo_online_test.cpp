/*
 * Checks what a sale sends to the online catalogue and how refusals come back. Most tests run the
 * service with CatalogoOnlineGravado and GeolocalizacaoGravada, which record the calls they
 * receive, while the settings come from rows written to the test database.
 * VendaCatalogoOnlinePlataformaTest instead drives the real client against a local server, to see
 * what the platform receives after decoding. The fixture keeps its doubles in shared pointers, so
 * a test can change an answer or read the records after the service is built.
 */
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/modules/rovix/services/rovix_service.h"
#include "app/modules/rovix/testdata/geocodificador_gravado.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/api/catalogo_online_api.h"
#include "pkg_utils/http/http_client.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/catalogo_online/catalogo_online_server.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/test_deployment_settings.h"

namespace venda_service_catalogo_online_test {

// The online-catalogue platform as a test plays it: every PUT is kept, and it fails when
// the test says so. The sale's services only PUT.
class CatalogoOnlineGravado : public ICatalogoOnlineApi {
public:
    nlohmann::ordered_json get(const QString&) override { throw std::logic_error("unexpected GET"); }
    nlohmann::ordered_json getAll(const QString&) override { throw std::logic_error("unexpected GET"); }
    nlohmann::ordered_json post(const QString&, const std::optional<nlohmann::ordered_json>&) override {
        throw std::logic_error("unexpected POST");
    }
    nlohmann::ordered_json del(const QString&, const std::optional<nlohmann::ordered_json>&) override {
        throw std::logic_error("unexpected DELETE");
    }
    // Records the path and body before it fails, so a refused request still appears in both lists.
    nlohmann::ordered_json put(const QString& caminho, const nlohmann::ordered_json& corpo) override {
        caminhos << caminho;
        corpos << corpo;
        // The failure stays in place for every later PUT until the test replaces or clears it.
        if (falha) throw *falha;
        return resposta;
    }
    // caminhos and corpos grow together: the same index is the same request.
    QStringList caminhos;
    QList<nlohmann::ordered_json> corpos;
    std::optional<ApiException> falha;
    // The default answer is an empty object, which holds no link.
    nlohmann::ordered_json resposta = nlohmann::ordered_json::object();
};

// Places each address it is asked for one degree further south.
class GeolocalizacaoGravada : public IGeolocalizacaoService {
public:
    GeolocalizacaoDto getGeolocalizacaoPorEndereco(const EnderecoDto& endereco, const QString& chave) override {
        // Added before the latitude is worked out, so the count already includes this address.
        enderecos << endereco.logradouro;
        chaves << chave;
        // The first address gets -23.5 - 0 = -23.5 and the second -23.5 - 1 = -24.5. Different
        // latitudes let a test notice if the company and the customer were swapped.
        return {-23.5 - double(enderecos.size() - 1), -46.6, QStringLiteral("GEOMETRIC_CENTER")};
    }
    GeolocalizacaoDto getLocalizacaoEntregador(const QString&) override { return {}; }
    QStringList enderecos;
    QStringList chaves;
};

class VendaCatalogoOnlineTest : public VendaServiceTest {
protected:
    // Builds a new service on each call over the same doubles, so records build up across calls
    // within one test.
    VendaService servico() {
        VendaService::Dependencias d = dependencias();
        d.catalogoOnlineApi = api;
        d.configuracaoCatalogo =
            std::make_shared<ConfiguracaoCatalogoService>(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>());
        // The real RovixService runs here over a recorded geocoder, so the key validation is
        // exercised too.
        d.rovix = std::make_shared<RovixService>(geocodificador);
        d.geolocalizacao = geolocalizacao;
        // Reads the member when the service asks, so a test may change empresa after the service
        // exists. It captures this, so the fixture has to outlive the service.
        d.dadosEmpresa = [this] { return empresa; };
        return VendaService(d);
    }

    // The street, the city and its code vary; the other fields are fixed, and the expected JSON of
    // the link test repeats them.
    static EnderecoDto endereco(const QString& logradouro, const QString& cidade, int codigoCidade) {
        EnderecoDto e;
        e.logradouro = logradouro;
        e.numero = QStringLiteral("10");
        e.bairro = QStringLiteral("Centro");
        e.cep = QStringLiteral("01001-000");
        CidadeDto c;
        c.descricao = cidade;
        c.siglaEstado = QStringLiteral("SP");
        c.codigoCidade = codigoCidade;
        e.cidade = c;
        return e;
    }

    // Order "1200" accepted in the driver app by a linked driver, to Ana's address.
    static VendaDto pedidoAceito() {
        // Meets every condition on the sale that the link needs, so a test can take away one
        // condition at a time.
        VendaDto v = pedidoDoCatalogo();
        v.delivery->statusRovix = EnumStatusEntregaRovix::aceito;
        v.delivery->idPedidoAppEntregador = QStringLiteral("app-77");
        EntregadorConfigDto entregador;
        entregador.nome = QStringLiteral("Beto");
        entregador.appEntregadorIdVinculacao = QStringLiteral("vinc-9");
        v.entregador = entregador;
        // Written through v.cliente, so the base sale has to come with a customer.
        v.cliente->endereco = endereco(QStringLiteral("Rua do Cliente"), QStringLiteral("São Paulo"), 3550308);
        return v;
    }

    void configurarApp(const QVariant& chave) {
        // Clears the table first, so repeated calls within a test leave exactly one settings row.
        db()->execute("DELETE FROM config_rovix");
        // An invalid QVariant as chave stores no key at all, which is a different case from a
        // blank one.
        VendaBancoFixture::inserir(*db(), "config_rovix",
                                   {{"id_config_rovix", "rovix"}, {"api_key_google_maps", chave},
                                    {"rovix_habilitado", 1}, {"enviar_link_habilitado", 1}});
    }

    std::shared_ptr<GeocodificadorGravado> geocodificador = std::make_shared<GeocodificadorGravado>();
    std::shared_ptr<GeolocalizacaoGravada> geolocalizacao = std::make_shared<GeolocalizacaoGravada>();
    static DadosEmpresaDto loja() {
        DadosEmpresaDto e;
        e.endereco = endereco(QStringLiteral("Rua da Loja"), QStringLiteral("São Paulo"), 3550308);
        return e;
    }
    // An empty optional here plays a device without company data.
    std::optional<DadosEmpresaDto> empresa = loja();

    // A delivery that came from the online catalogue as its order "1200".
    static VendaDto pedidoDoCatalogo() {
        // Starts from the common delivery, whose delivery part has to be present for the two codes
        // to be set.
        VendaDto v = venda(EnumTipoVenda::delivery);
        v.delivery->idCatalogoOnline = QStringLiteral("1200");
        v.delivery->codigoCatalogoOnline = QStringLiteral("A7");
        return v;
    }

    std::shared_ptr<CatalogoOnlineGravado> api = std::make_shared<CatalogoOnlineGravado>();
};

TEST_F(VendaCatalogoOnlineTest, AnOrdersStatusGoesToThePlatformAndARefusalOfAnOrderOlderThanTheMigrationIsQuiet) {
    VendaService s = servico();
    // Neither a counter sale nor a delivery without a catalogue id may cause a request; the second
    // shows that being a delivery is not enough.
    s.atualizarStatusPedidoCatalogoOnline(venda(EnumTipoVenda::negociacao));
    s.atualizarStatusPedidoCatalogoOnline(venda(EnumTipoVenda::delivery));
    EXPECT_TRUE(api->caminhos.isEmpty()) << "only an order of the catalogue goes";

    const VendaDto pedido = pedidoDoCatalogo();
    s.atualizarStatusPedidoCatalogoOnline(pedido);
    // The whole list is compared, so this also proves that the two earlier calls added nothing.
    ASSERT_EQ(api->caminhos, QStringList{"Pedidos/atualizarStatus/1200"});
    EXPECT_EQ(api->corpos.first(),
              nlohmann::ordered_json({{"status", EnumDeliveryPedidoStatusHelper::statusCatalogoOnline(*pedido.delivery->status)}}));

    // The loop changes this row with UPDATE, which would touch nothing if the row were not there.
    VendaBancoFixture::inserir(*db(), "config_catalogo", {{"id_config_catalogo", "cat"}});
    // The order is 1200 throughout. A migration id of 1500 covers it and 1100 does not; an empty
    // text is no number, so it covers nothing; and a code of 500 is reported even when the
    // migration id would cover the order.
    struct Caso {
        int status;
        const char* migracao;
        const char* erro;  // null: ends quietly
    } casos[] = {
        {422, "1500", nullptr},
        {422, "1100", "Pedido não encontrado."},
        {422, "", "Pedido não encontrado."},
        {500, "1500", "Pedido não encontrado."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.status) + " " + caso.migracao);
        // The service built above is reused, so the new value counts only because the
        // configuration is read again at each refusal.
        db()->execute("UPDATE config_catalogo SET ultimo_id_pedido_migracao = ?", {QString::fromLatin1(caso.migracao)});
        api->falha = ApiException(QStringLiteral("Pedido não encontrado."), caso.status);
        try {
            s.atualizarStatusPedidoCatalogoOnline(pedido);
            // Reached only when nothing was thrown, so a case that expects an error fails here.
            EXPECT_TRUE(caso.erro == nullptr) << "ended quietly";
        } catch (const AppException& e) {
            // Catching AppException covers both outcomes: the 422 turned into an AppException and
            // the ApiException rethrown for 500.
            ASSERT_TRUE(caso.erro != nullptr) << e.message().toStdString();
            EXPECT_EQ(e.message(), QString::fromUtf8(caso.erro));
        }
    }
}

// The sale's services against the platform's double, through the real client.
class VendaCatalogoOnlinePlataformaTest : public VendaCatalogoOnlineTest {
protected:
    // The base fixture is set up first, then the server's certificate authority is trusted and the
    // client's address and key settings are filled in. Services are built in the test body, after
    // all of this.
    void SetUp() override {
        VendaCatalogoOnlineTest::SetUp();
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(servidor.certificateAuthorityPem());
        // Here endereco is the member declared below; it hides the base fixture's function of the
        // same name.
        endereco.set(catalogo.url().toUtf8());
        chave.set(CatalogoOnlineServer::kChave);
    }
    VendaService servicoNaPlataforma() {
        VendaService::Dependencias d = dependencias();
        // The real client takes the place of the recording one, so its URL building and the
        // transport are under test as well.
        d.catalogoOnlineApi = std::make_shared<CatalogoOnlineApi>([] { return QStringLiteral("mercadoexemplo"); });
        return VendaService(d);
    }

    OskelApiServer servidor;
    // Built from servidor, so it must stay declared after it.
    CatalogoOnlineServer catalogo{servidor, servidor.baseUrl()};
    ScopedEnvironmentVariable endereco{CatalogoOnlineApi::kBaseUrlSetting};
    ScopedEnvironmentVariable chave{CatalogoOnlineApi::kKeySetting};
};

// The order's id is the platform's text: whatever it holds, it reaches the platform as one
// path segment, never as more of the path or a query.
TEST_F(VendaCatalogoOnlinePlataformaTest, TheStatusGoesToTheOrderItNamesWhateverItsIdHolds) {
    // Beyond a plain number, the ids hold a path with "..", a query with a fragment, and a space
    // next to a literal "%25". The last must travel as "3%204%2525": encoding the percent sign
    // again makes one decoding give back the same text.
    const QStringList ids = {QStringLiteral("1200"), QStringLiteral("12/../consumirEstoque"), QStringLiteral("7?x=1#y"),
                             QStringLiteral("3 4%25")};
    for (const QString& id : ids) {
        VendaDto pedido = pedidoDoCatalogo();
        pedido.delivery->idCatalogoOnline = id;
        // A new service is built for each id, while the server keeps what it received across all
        // of them.
        servicoNaPlataforma().atualizarStatusPedidoCatalogoOnline(pedido);
    }
    QStringList recebidos;
    for (const auto& [id, corpo] : catalogo.statusAtualizados()) recebidos << id;
    // Compares order and content, so a lost, repeated or altered id would show.
    EXPECT_EQ(recebidos, ids);
    // The second id names another operation of the platform; nothing recorded here means the id
    // did not turn into that route.
    EXPECT_TRUE(catalogo.consumosDeEstoque().isEmpty());
}

// Every condition the link waits for, each missing alone: no link, and nothing asked of the
// geocoder or the platform.
TEST_F(VendaCatalogoOnlineTest, TheDriversLinkIsNoneUntilEverythingItNeedsIsThere) {
    // The two flags default to false, so the cases that do not need them leave them out. An
    // invalid QVariant as chave stands for a missing key.
    struct Caso {
        const char* nome;
        std::function<void(VendaDto&)> mudarPedido;
        QVariant chave;
        bool chaveRecusada = false;
        bool semEmpresa = false;
    } casos[] = {
        {"a counter sale", [](VendaDto& v) { v = venda(EnumTipoVenda::negociacao); }, "CHAVE"},
        {"a delivery not from the catalogue", [](VendaDto& v) { v.delivery->idCatalogoOnline.clear(); }, "CHAVE"},
        {"the driver app's status pendente",
         [](VendaDto& v) { v.delivery->statusRovix = EnumStatusEntregaRovix::pendente; }, "CHAVE"},
        {"no status from the driver app", [](VendaDto& v) { v.delivery->statusRovix.reset(); }, "CHAVE"},
        {"a driver not linked to the app", [](VendaDto& v) { v.entregador->appEntregadorIdVinculacao.clear(); }, "CHAVE"},
        {"no driver", [](VendaDto& v) { v.entregador.reset(); }, "CHAVE"},
        {"a customer without an address", [](VendaDto& v) { v.cliente->endereco.reset(); }, "CHAVE"},
        {"no customer", [](VendaDto& v) { v.cliente.reset(); }, "CHAVE"},
        {"no company data", [](VendaDto&) {}, "CHAVE", false, true},
        {"no maps key", [](VendaDto&) {}, QVariant()},
        {"a blank maps key", [](VendaDto&) {}, "   "},
        {"a key the geocoder refuses", [](VendaDto&) {}, "CHAVE", true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The settings, the geocoder's answer, the company and the order are all rebuilt for each
        // case, so what one case removes does not leak into the next.
        configurarApp(caso.chave);
        // The status the recorded geocoder answers with when the key is validated; anything the
        // case does not refuse gets "OK".
        geocodificador->status = {{"status", caso.chaveRecusada ? "REQUEST_DENIED" : "OK"}};
        empresa = caso.semEmpresa ? std::nullopt : std::optional<DadosEmpresaDto>(loja());
        VendaDto pedido = pedidoAceito();
        caso.mudarPedido(pedido);
        EXPECT_EQ(servico().enviarLinkLocalizacaoEntregador(pedido), std::nullopt);
        // These lists are not cleared between cases, so one stray request fails its own case and
        // every later one.
        EXPECT_TRUE(geolocalizacao->enderecos.isEmpty());
        EXPECT_TRUE(api->caminhos.isEmpty());
    }
    empresa = loja();

    // Without any settings row the app counts as off.
    db()->execute("DELETE FROM config_rovix");
    // The order itself is complete here, so the missing settings row alone explains the empty
    // result.
    EXPECT_EQ(servico().enviarLinkLocalizacaoEntregador(pedidoAceito()), std::nullopt);

    configurarApp(QStringLiteral("CHAVE"));
    // Drops the key validations recorded by the loop, so the check below sees just the call that
    // follows.
    geocodificador->caminhos.clear();
    VendaDto comLink = pedidoAceito();
    // The order would also qualify for a new link, so getting this text back shows that the held
    // link wins.
    comLink.linkLocalizacaoEntregador = QStringLiteral("https://rastreio/abc");
    EXPECT_EQ(servico().enviarLinkLocalizacaoEntregador(comLink), QStringLiteral("https://rastreio/abc"));
    EXPECT_TRUE(geocodificador->caminhos.isEmpty() && api->caminhos.isEmpty()) << "a held link asks nothing";
}

TEST_F(VendaCatalogoOnlineTest, TheDriversLinkGeocodesBothAddressesAndSendsTheOrderToThePlatform) {
    // The spaces test the trimming; "&" and "=" test that the key is encoded before it enters a
    // query.
    configurarApp(QStringLiteral(" CHAVE&x=1 "));
    api->resposta = {{"linkLocalizacaoEntregador", "https://rastreio/xyz"}};
    VendaDto pedido = pedidoAceito();
    // A null text must arrive as "" in the body, as the last field of the expected address shows.
    pedido.cliente->endereco->pontoReferencia = QString();
    EXPECT_EQ(servico().enviarLinkLocalizacaoEntregador(pedido), QStringLiteral("https://rastreio/xyz"));

    EXPECT_EQ(geocodificador->caminhos, QStringList{"maps/api/geocode/json?address=Brasil&key=CHAVE%26x%3D1"})
        << "the trimmed key, which cannot add to the query";
    EXPECT_EQ(geolocalizacao->enderecos, (QStringList{"Rua da Loja", "Rua do Cliente"})) << "the company first";
    // The geolocation service gets the trimmed key unencoded; encoding belongs to whoever builds
    // the URL.
    EXPECT_EQ(geolocalizacao->chaves, (QStringList{"CHAVE&x=1", "CHAVE&x=1"}));
    ASSERT_EQ(api->caminhos, QStringList{"Pedidos/atualizarLinkLocalizacaoEntregador"});
    // The latitudes follow from the order of geocoding: the company is asked for first and gets
    // -23.5, the customer second and gets -24.5.
    const nlohmann::ordered_json esperado = {
        {"localizacaoEmpresa", {{"latitude", -23.5}, {"longitude", -46.6}}},
        {"localizacaoCliente", {{"latitude", -24.5}, {"longitude", -46.6}}},
        {"idExternoEntregador", "vinc-9"},
        {"idSequencialPedido", "1200"},
        {"codigoPedido", "A7"},
        {"idPedidoAppEntregador", "app-77"},
        {"nomeEntregador", "Beto"},
        {"endereco",
         {{"logradouro", "Rua do Cliente"}, {"bairro", "Centro"}, {"uf", "SP"}, {"cidade", "São Paulo"},
          {"codigoCidade", 3550308}, {"numero", "10"}, {"cep", "01001-000"}, {"pontoReferencia", ""}}},
    };
    // Comparing the dumped text makes the order of the fields count as well as their values.
    EXPECT_EQ(api->corpos.first().dump(), esperado.dump());

    // An answer without a link gives none; a refusal is treated as the status update's.
    api->resposta = nlohmann::ordered_json::object();
    // api->resposta is now an empty object, so the request succeeds but there is no link to read.
    EXPECT_EQ(servico().enviarLinkLocalizacaoEntregador(pedido), std::nullopt);
    // 1500 is above the order's 1200, so the 422 set next is one that ends quietly.
    VendaBancoFixture::inserir(*db(), "config_catalogo", {{"id_config_catalogo", "cat"}, {"ultimo_id_pedido_migracao", "1500"}});
    api->falha = ApiException(QStringLiteral("Pedido não encontrado."), 422);
    EXPECT_EQ(servico().enviarLinkLocalizacaoEntregador(pedido), std::nullopt) << "an order older than the migration";
    // A code other than 422 skips the migration rule, even though the migration row is still
    // there.
    api->falha = ApiException(QStringLiteral("Entregador inválido."), 400);
    try {
        servico().enviarLinkLocalizacaoEntregador(pedido);
        // Without this line the test would pass if no exception came at all.
        FAIL() << "expected the platform's refusal";
    } catch (const ApiException& e) {
        // Caught as ApiException, which shows that the refusal is rethrown with its own type and
        // not converted.
        EXPECT_EQ(e.message(), QStringLiteral("Entregador inválido."));
    }
}

}  // namespace venda_service_catalogo_online_test

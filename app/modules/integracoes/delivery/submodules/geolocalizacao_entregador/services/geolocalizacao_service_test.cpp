#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/services/geolocalizacao_service.h"

#include <gtest/gtest.h>

#include "app/modules/rovix/testdata/app_entregador_no_stand_in.h"
#include "app/shared/api/geo_localizacao_api.h"
#include "app/testdata/app_database_test.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/stand_ins/recording_double.h"
#include "testing/test_deployment_settings.h"

namespace geolocalizacao_service_test {

const QString kCaminho = QStringLiteral("maps/api/geocode/json");

EnderecoDto endereco(const QString& rua, const QString& numero, const QString& bairro, const QString& cidade,
                     const QString& uf) {
    EnderecoDto e;
    e.logradouro = rua;
    e.numero = numero;
    e.bairro = bairro;
    CidadeDto c;
    c.descricao = cidade;
    c.siglaEstado = uf;
    e.cidade = c;
    return e;
}

QByteArray resultado(const char* tipo, double lat, double lng) {
    return QByteArrayLiteral(R"({"geometry":{"location":{"lat":)") + QByteArray::number(lat) + R"(,"lng":)" +
           QByteArray::number(lng) + R"(},"location_type":")" + tipo + R"("}})";
}

// The cache on a real file, the geocoder on the HTTPS stand-in.
class GeolocalizacaoServiceTest : public AppDatabaseTest {
protected:
    GeolocalizacaoServiceTest() {
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
        url.set(geocodificador.url().toUtf8());
    }
    void responder(const QByteArray& corpo) {
        geocodificador.script(QStringLiteral("GET"), kCaminho, {LoopbackResponse::of(200, corpo)});
    }
    qsizetype pedidos() { return geocodificador.requestsTo(kCaminho).size(); }
    GeolocalizacaoService servico{std::make_shared<GeolocalizacaoRepositoryLocal>(), std::make_shared<GeoLocalizacaoApi>()};

    OskelApiServer server;
    RecordingDouble geocodificador{server, QStringLiteral("/geo/")};
    ScopedEnvironmentVariable url{GeoLocalizacaoApi::kBaseUrlSetting};
};

// A second lookup of the same address, whatever its case, blanks, postcode or complement,
// sends nothing.
TEST_F(GeolocalizacaoServiceTest, AnAddressIsAskedOnce) {
    responder("{\"status\":\"OK\",\"results\":[" + resultado("RANGE_INTERPOLATED", -22.1, -49.1) + "," +
              resultado("ROOFTOP", -22.3, -49.0) + "]}");
    const GeolocalizacaoDto primeiro = servico.getGeolocalizacaoPorEndereco(
        endereco(QStringLiteral("Rua das Flores"), QStringLiteral("10"), QStringLiteral("Jardim"), QStringLiteral("Bauru"),
                 QStringLiteral("SP")),
        QStringLiteral("K"));
    EXPECT_DOUBLE_EQ(primeiro.latitude, -22.3) << "the most precise result wins";
    EXPECT_EQ(primeiro.locationType, QStringLiteral("ROOFTOP"));
    EnderecoDto mesmo = endereco(QStringLiteral("  RUA DAS FLORES "), QStringLiteral("10"), QStringLiteral("jardim"),
                                 QStringLiteral("bauru"), QStringLiteral("sp"));
    mesmo.cep = QStringLiteral("17000-000");
    mesmo.complemento = QStringLiteral("fundos");
    const GeolocalizacaoDto segundo = servico.getGeolocalizacaoPorEndereco(mesmo, QStringLiteral("K"));
    EXPECT_EQ(pedidos(), 1);
    EXPECT_DOUBLE_EQ(segundo.latitude, -22.3);
    EXPECT_EQ(db()->rawQuery("SELECT COUNT(*) FROM geolocalizacao_endereco").first().first().toInt(), 1);
}

// The lookup reads its columns by position: a row with a different value in every column comes
// back from it as the whole-row read gives it, so no two columns can trade places unseen.
TEST_F(GeolocalizacaoServiceTest, TheLookupGivesTheStoredRowAsTheWholeRowReadDoes) {
    db()->execute("INSERT INTO geolocalizacao_endereco VALUES ('g1', '2026-01-02T09:00:00.000', "
                  "'2026-01-03T10:00:00.000', '2026-01-04T11:00:00.000', 'rua das flores', '10', 'jardim', "
                  "'bauru', 'sp', -22.31, -49.07, 'ROOFTOP')");
    GeolocalizacaoRepositoryLocal repositorio;
    const std::optional<GeolocalizacaoDto> achado = repositorio.buscarEndereco(endereco(
        QStringLiteral("Rua das Flores"), QStringLiteral("10"), QStringLiteral("Jardim"), QStringLiteral("Bauru"), QStringLiteral("SP")));
    ASSERT_TRUE(achado);
    const GeolocalizacaoDto linha =
        repositorio.fromMap(db()->rawQuery("SELECT * FROM geolocalizacao_endereco WHERE id_geolocalizacao_endereco = 'g1'").first());
    EXPECT_EQ(achado->base, linha.base);
    EXPECT_EQ(achado->latitude, linha.latitude);
    EXPECT_EQ(achado->longitude, linha.longitude);
    EXPECT_EQ(achado->locationType, linha.locationType);
    EXPECT_EQ(QStringList({achado->logradouro, achado->numero, achado->bairro, achado->cidade, achado->estado}),
              QStringList({linha.logradouro, linha.numero, linha.bairro, linha.cidade, linha.estado}));
}

// Only an earnest answer is kept: "OK" and "ZERO_RESULTS" (at 0, 0, no type); a refused key or an
// exhausted quota gives 0, 0 and is asked again.
TEST_F(GeolocalizacaoServiceTest, OnlyOkAndZeroResultsAreKept) {
    const struct {
        const char* status;
        QByteArray resultados;
        double latitude;
        const char* tipo;
        bool guardado;
    } casos[] = {
        {"OK", resultado("SOMETHING_NEW", -1.5, -2.5), -1.5, "APPROXIMATE", true},
        {"ZERO_RESULTS", "", 0, "", true},
        {"REQUEST_DENIED", "", 0, "", false},
        {"OVER_QUERY_LIMIT", "", 0, "", false},
    };
    int n = 0;
    for (const auto& caso : casos) {
        responder(QByteArray(R"({"status":")") + caso.status + R"(","results":[)" + caso.resultados + "]}");
        const EnderecoDto e = endereco(QStringLiteral("Rua ") + QString::number(++n), QStringLiteral("1"), QStringLiteral("B"),
                                       QStringLiteral("C"), QStringLiteral("SP"));
        const GeolocalizacaoDto lido = servico.getGeolocalizacaoPorEndereco(e, QStringLiteral("K"));
        EXPECT_DOUBLE_EQ(lido.latitude, caso.latitude) << caso.status;
        EXPECT_EQ(lido.locationType, QString::fromUtf8(caso.tipo)) << caso.status;
        const qsizetype antes = pedidos();
        servico.getGeolocalizacaoPorEndereco(e, QStringLiteral("K"));
        EXPECT_EQ(pedidos() - antes, caso.guardado ? 0 : 1) << caso.status;
    }
}

TEST_F(GeolocalizacaoServiceTest, TheAddressTravelsAsTypedWithAnEmptyPartForAMissingNumber) {
    responder(R"({"status":"ZERO_RESULTS","results":[]})");
    servico.getGeolocalizacaoPorEndereco(endereco(QStringLiteral("Rua das Flores"), QString(), QStringLiteral("Jardim"),
                                                  QStringLiteral("Bauru"), QStringLiteral("SP")),
                                         QStringLiteral("K"));
    EXPECT_EQ(geocodificador.requestsTo(kCaminho).last().query,
              QStringLiteral("address=Rua das Flores, , Jardim, Bauru, SP&key=K"))
        << "as the stand-in decodes it";
}

TEST_F(GeolocalizacaoServiceTest, AResultWithoutItsPrecisionFailsAndKeepsNothing) {
    responder(R"({"status":"OK","results":[{"geometry":{"location":{"lat":1,"lng":2}}}]})");
    EXPECT_ANY_THROW(servico.getGeolocalizacaoPorEndereco(
        endereco(QStringLiteral("R"), QStringLiteral("1"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("SP")),
        QStringLiteral("K")));
    EXPECT_EQ(db()->rawQuery("SELECT COUNT(*) FROM geolocalizacao_endereco").first().first().toInt(), 0);
}

}  // namespace geolocalizacao_service_test

namespace geolocalizacao_service_test {

// The driver's position comes from the driver app with its consultation key; a whole number
// reads as the same number, a missing coordinate fails.
TEST(GeolocalizacaoEntregadorTest, TheDriversPositionIsAskedWithTheConsultationKey) {
    AppEntregadorNoStandIn appEntregador;
    appEntregador.app.script(QStringLiteral("GET"), QStringLiteral("Localizacao/entregador/V 9"),
                             {LoopbackResponse::of(200, R"({"lat":-22.5,"lon":-49})"), LoopbackResponse::of(200, R"({"lat":-22.5})")});
    GeolocalizacaoService servico(std::make_shared<GeolocalizacaoRepositoryLocal>(), nullptr);
    const GeolocalizacaoDto posicao = servico.getLocalizacaoEntregador(QStringLiteral("V 9"));
    EXPECT_DOUBLE_EQ(posicao.latitude, -22.5);
    EXPECT_DOUBLE_EQ(posicao.longitude, -49);
    EXPECT_EQ(appEntregador.app.requestsTo(QStringLiteral("Localizacao/entregador/V 9")).last().header("Chave"),
              AppEntregadorNoStandIn::kChaveConsulta);
    EXPECT_THROW(servico.getLocalizacaoEntregador(QStringLiteral("V 9")), AppException);
}

}  // namespace geolocalizacao_service_test

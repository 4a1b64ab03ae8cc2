#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/services/geolocalizacao_service.h"

#include <gtest/gtest.h>

#include "app/modules/rovix/testdata/app_entregador_no_stand_in.h"
#include "app/shared/api/geo_localizacao_api.h"
#include "app/testdata/app_database_test.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/geocodificacao/geocodificacao_server.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/test_deployment_settings.h"

namespace geolocalizacao_service_test {

using Resultado = GeocodificacaoServer::Resultado;

// Fills just the five parts that make up the query line, with city and state nested in a
// CidadeDto. Postcode and complement stay unset, so a test can add them and show that they make no
// difference.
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

// The cache on a real file, the geocoder on the HTTPS stand-in.
class GeolocalizacaoServiceTest : public AppDatabaseTest {
protected:
    // The members declared below are already built when this body runs, so the server can give its
    // certificate and the geocoder its address. The service is built before the address is set
    // too, so the address has to be read when a request is made.
    GeolocalizacaoServiceTest() {
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
        url.set(geocodificador.url().toUtf8());
    }
    int pedidos() const { return geocodificador.pedidos(); }
    // Counts the whole table, not one address, so the tests that expect 0 or 1 rely on starting
    // with it empty. COUNT(*) gives one row even then, which is why both first() calls have
    // something to take.
    int linhas() { return db()->rawQuery("SELECT COUNT(*) FROM geolocalizacao_endereco").first().first().toInt(); }
    GeolocalizacaoService servico{std::make_shared<GeolocalizacaoRepositoryLocal>(), std::make_shared<GeoLocalizacaoApi>()};

    // Has to stay above the geocoder, which is built on it and must be destroyed before it.
    OskelApiServer server;
    GeocodificacaoServer geocodificador{server, QStringLiteral("K")};
    ScopedEnvironmentVariable url{GeoLocalizacaoApi::kBaseUrlSetting};
};

// A second lookup of the same address, whatever its case, blanks, postcode or complement,
// sends nothing.
TEST_F(GeolocalizacaoServiceTest, AnAddressIsAskedOnce) {
    // The less precise result comes first, so a client that took the first one would return -22.1
    // and fail below.
    geocodificador.resultados(QStringLiteral("Rua das Flores, 10, Jardim, Bauru, SP"),
                              {{-22.1, -49.1, QStringLiteral("RANGE_INTERPOLATED")}, {-22.3, -49.0, QStringLiteral("ROOFTOP")}});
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
    // The differently typed address added no row of its own beside the first.
    EXPECT_EQ(linhas(), 1);
}

// The lookup reads its columns by position: a row with a different value in every column comes
// back from it as the whole-row read gives it, so no two columns can trade places unseen.
TEST_F(GeolocalizacaoServiceTest, TheLookupGivesTheStoredRowAsTheWholeRowReadDoes) {
    // No columns are named, so the values must follow the table's column order. The three times
    // differ in day and hour, so a swap between them shows. The address is stored in lower case,
    // while the lookup below types it with capitals and still has to find it.
    db()->execute("INSERT INTO geolocalizacao_endereco VALUES ('g1', '2026-01-02T09:00:00.000', "
                  "'2026-01-03T10:00:00.000', '2026-01-04T11:00:00.000', 'rua das flores', '10', 'jardim', "
                  "'bauru', 'sp', -22.31, -49.07, 'ROOFTOP')");
    GeolocalizacaoRepositoryLocal repositorio;
    const std::optional<GeolocalizacaoDto> achado = repositorio.buscarEndereco(endereco(
        QStringLiteral("Rua das Flores"), QStringLiteral("10"), QStringLiteral("Jardim"), QStringLiteral("Bauru"), QStringLiteral("SP")));
    // Stops the test here when nothing was found, as the lines below dereference the optional.
    ASSERT_TRUE(achado);
    const GeolocalizacaoDto linha =
        repositorio.fromMap(db()->rawQuery("SELECT * FROM geolocalizacao_endereco WHERE id_geolocalizacao_endereco = 'g1'").first());
    EXPECT_EQ(achado->base, linha.base);
    // Exact equality is right here: both numbers are read from the same stored value, with no
    // arithmetic between.
    EXPECT_EQ(achado->latitude, linha.latitude);
    EXPECT_EQ(achado->longitude, linha.longitude);
    EXPECT_EQ(achado->locationType, linha.locationType);
    // Compared as one list, so that a swap of two parts shows both places in the failure message.
    EXPECT_EQ(QStringList({achado->logradouro, achado->numero, achado->bairro, achado->cidade, achado->estado}),
              QStringList({linha.logradouro, linha.numero, linha.bairro, linha.cidade, linha.estado}));
}

// Only an earnest answer is kept: "OK" and "ZERO_RESULTS" (at 0, 0, no type); a refused key, an
// exhausted quota, a status the client does not know or none gives 0, 0 and is asked again.
TEST_F(GeolocalizacaoServiceTest, OnlyOkAndZeroResultsAreKept) {
    // A case without a status scripts a real result. That holds for "REQUEST_DENIED" too: there
    // the refusal comes from the key "outra", not from a scripted status.
    const struct {
        const char* nome;
        std::optional<QString> status;  // none: results of their own
        const char* chave;
        double latitude;
        const char* tipo;
        // Whether the second lookup of the same address must be answered without a request.
        bool guardado;
    } casos[] = {
        {"OK", std::nullopt, "K", -1.5, "APPROXIMATE", true},
        {"ZERO_RESULTS", QStringLiteral("ZERO_RESULTS"), "K", 0, "", true},
        {"REQUEST_DENIED", std::nullopt, "outra", 0, "", false},
        {"OVER_QUERY_LIMIT", QStringLiteral("OVER_QUERY_LIMIT"), "K", 0, "", false},
        {"unknown status", QStringLiteral("UNKNOWN_ERROR"), "K", 0, "", false},
        {"no status", QStringLiteral(""), "K", 0, "", false},
    };
    int n = 0;
    for (const auto& caso : casos) {
        // A new street for each case ("Rua 1", "Rua 2" and so on) keeps a row stored by one case
        // from answering the next.
        const EnderecoDto e = endereco(QStringLiteral("Rua ") + QString::number(++n), QStringLiteral("1"), QStringLiteral("B"),
                                       QStringLiteral("C"), QStringLiteral("SP"));
        const QString digitado = QStringLiteral("Rua %1, 1, B, C, SP").arg(n);
        if (caso.status)
            geocodificador.status(digitado, *caso.status);
        else
            geocodificador.resultados(digitado, {{-1.5, -2.5, QStringLiteral("SOMETHING_NEW")}});
        const GeolocalizacaoDto lido = servico.getGeolocalizacaoPorEndereco(e, QString::fromLatin1(caso.chave));
        EXPECT_DOUBLE_EQ(lido.latitude, caso.latitude) << caso.nome;
        // The first case scripts the type "SOMETHING_NEW" and expects "APPROXIMATE": a precision
        // name the client does not know is taken as the approximate one.
        EXPECT_EQ(lido.locationType.toStdString(), caso.tipo) << caso.nome;
        // Taken after the first lookup, so the difference below counts the second one alone: 0
        // when the answer was kept, 1 when it was asked again.
        const int antes = pedidos();
        servico.getGeolocalizacaoPorEndereco(e, QString::fromLatin1(caso.chave));
        EXPECT_EQ(pedidos() - antes, caso.guardado ? 0 : 1) << caso.nome;
    }
}

// An answer that is no JSON, or one too large to take, fails the lookup and keeps nothing; the
// address is asked again next time.
TEST_F(GeolocalizacaoServiceTest, AWrongOrHugeAnswerFailsAndKeepsNothing) {
    LoopbackResponse enorme = LoopbackResponse::of(200);
    // One byte over the client's limit, the smallest body it has to refuse.
    enorme.generatedBodyBytes = HttpRequest::kMaxBodyBytes + 1;
    for (const LoopbackResponse& falha : {LoopbackResponse::of(200, "<html>quota</html>"), enorme}) {
        // Both rounds use the same address. The second reaches the geocoder only because the first
        // failure stored nothing; a stored row would answer it and no exception would come.
        geocodificador.scriptOnce({falha});
        const EnderecoDto e =
            endereco(QStringLiteral("Rua X"), QStringLiteral("1"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("SP"));
        EXPECT_ANY_THROW(servico.getGeolocalizacaoPorEndereco(e, QStringLiteral("K")));
        EXPECT_EQ(linhas(), 0);
    }
}

// A null number keeps its place between the commas, so the line still has five parts. The returned
// position is not looked at: the key differs from "K" and is refused, which gives 0, 0 rather than
// an exception.
TEST_F(GeolocalizacaoServiceTest, TheAddressTravelsAsTypedWithAnEmptyPartForAMissingNumber) {
    servico.getGeolocalizacaoPorEndereco(endereco(QStringLiteral("Rua das Flores"), QString(), QStringLiteral("Jardim"),
                                                  QStringLiteral("Bauru"), QStringLiteral("SP")),
                                         QStringLiteral("K&x=1"));
    // Asserted first, because last() needs a non-empty list.
    ASSERT_EQ(geocodificador.consultas().size(), 1);
    EXPECT_EQ(geocodificador.consultas().last().endereco, QStringLiteral("Rua das Flores, , Jardim, Bauru, SP"));
    // Without escaping, the "&" would end the key at "K" and make "x=1" a parameter of its own.
    EXPECT_EQ(geocodificador.consultas().last().chave, QStringLiteral("K&x=1")) << "the key is data, never a parameter";
}

// A missing type is not treated like an unknown one: "SOMETHING_NEW" above is accepted as
// approximate, while a result with no type at all is a failure and leaves no row.
TEST_F(GeolocalizacaoServiceTest, AResultWithoutItsPrecisionFailsAndKeepsNothing) {
    geocodificador.resultados(QStringLiteral("R, 1, B, C, SP"), {{1, 2, QString()}});
    EXPECT_ANY_THROW(servico.getGeolocalizacaoPorEndereco(
        endereco(QStringLiteral("R"), QStringLiteral("1"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("SP")),
        QStringLiteral("K")));
    EXPECT_EQ(linhas(), 0);
}

}  // namespace geolocalizacao_service_test

namespace geolocalizacao_service_test {

// The driver's position comes from the driver app with its consultation key; a whole number
// reads as the same number, a missing coordinate fails.
TEST(GeolocalizacaoEntregadorTest, TheDriversPositionIsAskedWithTheConsultationKey) {
    AppEntregadorNoStandIn appEntregador;
    // Two answers wait under one path and are used in order: the first call gets both coordinates,
    // the second lacks "lon". The blank in "V 9" shows that the id arrives whole in the path.
    appEntregador.app.script(QStringLiteral("GET"), QStringLiteral("Localizacao/entregador/V 9"),
                             {LoopbackResponse::of(200, R"({"lat":-22.5,"lon":-49})"), LoopbackResponse::of(200, R"({"lat":-22.5})")});
    // No geocoding API is given, so this lookup has to manage without one.
    GeolocalizacaoService servico(std::make_shared<GeolocalizacaoRepositoryLocal>(), nullptr);
    const GeolocalizacaoDto posicao = servico.getLocalizacaoEntregador(QStringLiteral("V 9"));
    EXPECT_DOUBLE_EQ(posicao.latitude, -22.5);
    EXPECT_DOUBLE_EQ(posicao.longitude, -49);
    // Read before the second call, so last() is the request that brought the good position.
    EXPECT_EQ(appEntregador.app.requestsTo(QStringLiteral("Localizacao/entregador/V 9")).last().header("Chave"),
              AppEntregadorNoStandIn::kChaveConsulta);
    // Takes the second scripted answer; the missing "lon" must not be read as 0.
    EXPECT_THROW(servico.getLocalizacaoEntregador(QStringLiteral("V 9")), AppException);
}

}  // namespace geolocalizacao_service_test

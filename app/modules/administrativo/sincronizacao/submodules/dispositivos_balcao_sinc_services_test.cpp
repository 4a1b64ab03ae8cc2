/*
 * Checks what the sync services of the companion apps and print points send to a fake centralised
 * base. The first test saves through the settings services, then looks at the request bodies and
 * the stored records; the second calls the unlink request directly. For this, chamadas lists the
 * calls as method and path, corpos joins the bytes sent, and naNuvem returns the records the fake
 * base holds.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/busca_preco/services/busca_preco_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/pesagem_automatica/services/pesagem_automatica_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/ponto_impressao_config/services/ponto_impressao_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/modules/busca_preco/services/busca_preco_config_service.h"
#include "app/modules/pesagem_automatica/services/pesagem_automatica_config_service.h"
#include "app/shared/utils/aplicativo_vinculado_encrypter_aes.h"

namespace dispositivos_balcao_sinc_services_test {

using Json = nlohmann::ordered_json;

const QString kSenha = QStringLiteral("senha-do-aplicativo");

class DispositivosBalcaoSincTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        // Only the two password settings need stored records. The print point's test looks at the
        // request alone, so its end point is not served as an entity.
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("BuscaPrecoConfig"), QStringLiteral("busca_preco_config"));
            s.serveEntity(QStringLiteral("PesagemAutomaticaConfig"), QStringLiteral("config_pesagem_automatica"));
        });
    }
    std::vector<Json> naNuvem(const QString& endPoint) {
        std::vector<Json> records;
        // The records are copied out inside withStore, so the caller works on its own list
        // afterwards.
        base.withStore([&](FakeCentralizedBaseStore& s) { records = s.records(endPoint); });
        return records;
    }
    // Every body this installation sent to paths that start with `prefixo`.
    QByteArray corpos(const QString& prefixo = {}) {
        // The default prefix matches each request, so calling without an argument searches all
        // bodies at once.
        QByteArray bodies;
        for (const LoopbackRequest& request : base.requestsTo())
            if (request.captures.value(0).startsWith(prefixo)) bodies += request.body;
        return bodies;
    }
};

// Saving either app's settings while the centralised base is active sends the password only
// in its cipher; the cloud and this device read the same password from it.
TEST_F(DispositivosBalcaoSincTest, ACompanionAppsPasswordIsNeverInClearInABody) {
    // The settings service and its sync service share one repository, so both work on the same
    // local data.
    auto buscaRepositorio = std::make_shared<BuscaPrecoConfigRepository>();
    BuscaPrecoConfigService busca(buscaRepositorio, std::make_shared<BuscaPrecoConfigSincService>(buscaRepositorio));
    BuscaPrecoConfigDto buscaConfig;
    buscaConfig.base = BaseDtoFields{QStringLiteral("bp-1"), {}, {}, {}};
    buscaConfig.senha = kSenha;
    busca.saveOrUpdate(buscaConfig);

    auto pesagemRepositorio = std::make_shared<PesagemAutomaticaConfigRepository>();
    PesagemAutomaticaConfigService pesagem(pesagemRepositorio,
                                           std::make_shared<PesagemAutomaticaConfigSincService>(pesagemRepositorio));
    PesagemAutomaticaConfigDto pesagemConfig;
    pesagemConfig.base = BaseDtoFields{QStringLiteral("pa-1"), {}, {}, {}};
    pesagemConfig.senha = kSenha;
    pesagem.saveOrUpdate(pesagemConfig);

    // Each save leads to exactly one POST, in the order of the saves.
    EXPECT_EQ(chamadas(), (QStringList{"POST BuscaPrecoConfig", "POST PesagemAutomaticaConfig"}));
    EXPECT_FALSE(corpos().contains(kSenha.toUtf8()));
    for (const QString& endPoint : {QStringLiteral("BuscaPrecoConfig"), QStringLiteral("PesagemAutomaticaConfig")}) {
        // front needs a record to exist, so this relies on the POST having stored one.
        const Json guardado = naNuvem(endPoint).front();
        EXPECT_EQ(AplicativoVinculadoEncrypterAes::decrypt(QString::fromStdString(guardado.at("senha").get<std::string>())),
                  kSenha)
            << endPoint.toStdString();
    }
    // Reading through the services gives the password back in clear on this device.
    EXPECT_EQ(busca.get()->senha, kSenha);
    EXPECT_EQ(pesagem.getConfig()->senha, kSenha);
}

// The print point's id travels at the end of the path, and the display's id kds-1 is not sent.
TEST_F(DispositivosBalcaoSincTest, UnlinkingAKitchenDisplaySendsOneBodilessPutNamingThePrintPoint) {
    PontoImpressaoConfigSincService sinc(std::make_shared<PontoImpressaoConfigRepositoryLocal>());
    PontoImpressaoConfigDto ponto;
    // The base is a plain member in this DTO, not an optional, so its id can be set directly.
    ponto.base.id = QStringLiteral("pi-7");
    ponto.monitorKdsIdVinculacao = QStringLiteral("kds-1");
    sinc.desvincularMonitorKds(ponto);
    EXPECT_EQ(chamadas(), QStringList{QStringLiteral("PUT PontoImpressaoConfig/desvincular-monitor-kds/pi-7")});
    EXPECT_TRUE(corpos(QStringLiteral("PontoImpressaoConfig")).isEmpty());

    // After this the same call must throw before it sends anything: the list still holds just the
    // one PUT from above.
    publicarEstado(true);
    EXPECT_ANY_THROW(sinc.desvincularMonitorKds(ponto));
    EXPECT_EQ(chamadas().size(), 1);
}

}  // namespace dispositivos_balcao_sinc_services_test

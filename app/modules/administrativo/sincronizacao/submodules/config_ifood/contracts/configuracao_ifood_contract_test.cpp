/*
 * Checks three settings contracts that share a polling-device field. Small builders make one
 * filled record for each; the first test writes them, compares the key order and reads them back,
 * and the second removes or blanks keys to separate those that must be present from those that
 * read as none. The contracts differ in what they require, so each one has its own list of keys.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/config_dorvak/contracts/config_dorvak_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_ifood/contracts/configuracao_ifood_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_rovix/contracts/config_rovix_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"
#include "app/shared/utils/encrypt.h"
#include "testing/test_deployment_settings.h"

// The settings whose records name the device that runs a poller: the marketplace's, the driver
// app's and the tax-data service's.
namespace configuracao_ifood_contract_test {

using contrato_casos::Json;

const QString kPolling = QStringLiteral("7c1e2d3a-0b4f-4a5e-8d6c-9f0a1b2c3d4e");

// The last-change time is filled in on purpose: it lets the key lists show which contract writes
// it and which leave it out.
BaseDtoFields base(const char* id) {
    return BaseDtoFields{QString::fromLatin1(id), QDateTime(QDate(2026, 12, 1), QTime(7, 0)), QDateTime(),
                         QDateTime(QDate(2026, 12, 2), QTime(8, 30))};
}

// catalogId and four of the switches keep the DTO's defaults; avisoSonoro is turned on so that the
// reading has a true value to bring back.
ConfiguracaoIFoodDto ifood() {
    ConfiguracaoIFoodDto c;
    c.base = base("ifood");
    c.accessToken = QStringLiteral("acesso");
    c.refreshToken = QStringLiteral("renovacao");
    c.avisoSonoro = true;
    c.merchantId = QStringLiteral("m-1");
    c.idDispositivoPolling = kPolling;
    return c;
}

RovixDto rovix() {
    RovixDto r;
    r.base = base("rovix");
    r.idDispositivoPolling = kPolling;
    r.apiKeyGoogleMaps = QStringLiteral("chave-mapas");
    r.rovixHabilitado = true;
    return r;
}

ConfigDorvakDto dorvak() {
    ConfigDorvakDto d;
    d.base = base("dorvak");
    d.habilitado = true;
    d.token = QStringLiteral("tok");
    d.idDispositivoPolling = kPolling;
    return d;
}

// The tax-data token travels under Encrypt, whose key and vector are deployment settings.
class ConfigPollingContractsTest : public ::testing::Test {
protected:
    void SetUp() override { TestDeploymentSettings::install(); }
};

TEST_F(ConfigPollingContractsTest, WriteTheirKeysInOrderAndReadThemBack) {
    // The contract's second argument is the device id, which the DTO does not hold; it comes out
    // as idDispositivo.
    const Json i = ConfiguracaoIFoodContract(ifood(), QStringLiteral("disp")).toJson();
    EXPECT_EQ(contrato_casos::chaves(i),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "iFoodHabilitado", "accessToken",
                                        "refreshToken", "aceitarPedidoAutomaticamente", "notificacaoHabilitada",
                                        "avisoSonoro", "avisoSonoroContinuo", "idDispositivo", "merchantId", "catalogId",
                                        "idDispositivoPolling"}));
    contrato_casos::esperarIdaEVolta<ConfiguracaoIFoodContract>(i);
    // The record is copied within the statement, because the temporary contract that read it ends
    // there.
    const ConfiguracaoIFoodDto lidaI = *ConfiguracaoIFoodContract().fromJson(i).record();
    EXPECT_EQ(lidaI.accessToken, QStringLiteral("acesso"));
    EXPECT_TRUE(lidaI.avisoSonoro);
    EXPECT_EQ(lidaI.idDispositivoPolling, kPolling);

    const Json r = ConfigRovixContract(rovix(), QStringLiteral("disp")).toJson();
    // Unlike the other two, this contract also writes the last-change time, which makes nine keys.
    EXPECT_EQ(contrato_casos::chaves(r),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "dataHoraUltimaAlteracao",
                                        "idDispositivoPolling", "apiKeyGoogleMaps", "rovixHabilitado",
                                        "enviarLinkHabilitado", "idDispositivo"}));
    // The time is written with milliseconds even when they are zero, and without a zone: 08:30
    // becomes 08:30:00.000.
    EXPECT_EQ(r["dataHoraUltimaAlteracao"], "2026-12-02T08:30:00.000");
    contrato_casos::esperarIdaEVolta<ConfigRovixContract>(r);
    EXPECT_EQ(ConfigRovixContract().fromJson(r).record()->apiKeyGoogleMaps, QStringLiteral("chave-mapas"));

    const Json d = ConfigDorvakContract(dorvak(), QStringLiteral("disp")).toJson();
    EXPECT_EQ(contrato_casos::chaves(d), (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado",
                                                                   "idDispositivo", "habilitado", "token",
                                                                   "idDispositivoPolling"}));
    contrato_casos::esperarIdaEVolta<ConfigDorvakContract>(d);
    // The token travels as the settings table stores it, under Encrypt, and reads back clear.
    EXPECT_EQ(d["token"], Encrypt::encrypt(QStringLiteral("tok")).toStdString());
    // Reading undoes the encryption, so the DTO holds the plain token again and code using it
    // never sees the stored form.
    const ConfigDorvakDto lidaD = *ConfigDorvakContract().fromJson(d).record();
    EXPECT_EQ(lidaD.token, QStringLiteral("tok"));
    EXPECT_EQ(lidaD.idDispositivoPolling, kPolling);
}

TEST_F(ConfigPollingContractsTest, RequiredKeysFailTheReadingAndOptionalOnesReadAsNone) {
    const Json i = ConfiguracaoIFoodContract(ifood(), QStringLiteral("disp")).toJson();
    for (const char* chave : {"iFoodHabilitado", "aceitarPedidoAutomaticamente", "notificacaoHabilitada", "avisoSonoro",
                              "avisoSonoroContinuo", "idDispositivo", "idDispositivoPolling"}) {
        // A fresh copy for each pass leaves exactly one key out, so the exception can only come
        // from the key named in the message.
        Json sem = i;
        sem.erase(chave);
        EXPECT_THROW(ConfiguracaoIFoodContract().fromJson(sem), ContractTypeException) << chave;
    }
    // The optional keys are all removed together: the reading has to succeed without any of them,
    // and an absent text comes back empty.
    Json semTokens = i;
    for (const char* chave : {"accessToken", "refreshToken", "merchantId", "catalogId"}) semTokens.erase(chave);
    EXPECT_TRUE(ConfiguracaoIFoodContract().fromJson(semTokens).record()->merchantId.isEmpty());

    const Json r = ConfigRovixContract(rovix(), QStringLiteral("disp")).toJson();
    // idDispositivoPolling is not in this list, though the marketplace contract requires it; here
    // its absence is a valid reading, tried below.
    for (const char* chave : {"rovixHabilitado", "enviarLinkHabilitado", "idDispositivo"}) {
        Json sem = r;
        sem.erase(chave);
        EXPECT_THROW(ConfigRovixContract().fromJson(sem), ContractTypeException) << chave;
    }
    // No polling device names none, as empty text the table can hold.
    for (const Json& ausente : {Json(), Json::object()}) {
        Json sem = r;
        // The null Json stands for a key present with a null value, the empty object for a key
        // left out; both must read alike.
        if (ausente.is_null())
            sem["idDispositivoPolling"] = nullptr;
        else
            sem.erase("idDispositivoPolling");
        const RovixDto lida = *ConfigRovixContract().fromJson(sem).record();
        EXPECT_TRUE(lida.idDispositivoPolling.isEmpty());
        // A null QString also counts as empty, so the check above would not tell the two apart.
        EXPECT_FALSE(lida.idDispositivoPolling.isNull());
    }

    const Json d = ConfigDorvakContract(dorvak(), QStringLiteral("disp")).toJson();
    Json semHabilitado = d;
    semHabilitado.erase("habilitado");
    EXPECT_THROW(ConfigDorvakContract().fromJson(semHabilitado), ContractTypeException);
    // Only the switch is needed here: the id, the times and the device id may all be absent
    // without failing the reading.
    Json minimo{{"habilitado", false}};
    const ConfigDorvakDto lida = *ConfigDorvakContract().fromJson(minimo).record();
    EXPECT_FALSE(lida.token);
    // Compared with a new DTO, so the check follows the default that fromJson leaves untouched.
    EXPECT_EQ(lida.idDispositivoPolling, ConfigDorvakDto().idDispositivoPolling);
    // A null token counts as not present, so nothing is decrypted and the field stays unset, as
    // with an absent key.
    Json tokenNulo = d;
    tokenNulo["token"] = nullptr;
    EXPECT_FALSE(ConfigDorvakContract().fromJson(tokenNulo).record()->token);
    // A blank token is stored as none, so it travels as none.
    ConfigDorvakDto emBranco = dorvak();
    // Two spaces trim to nothing, so toJson writes null instead of encrypting them.
    emBranco.token = QStringLiteral("  ");
    EXPECT_TRUE(ConfigDorvakContract(emBranco, QStringLiteral("disp")).toJson()["token"].is_null());
}

}  // namespace configuracao_ifood_contract_test

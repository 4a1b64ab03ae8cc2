/*
 * Fills one catalogue settings record and checks how it is written to JSON and read back. Each
 * test starts from what toJson gives for that record, then erases, nulls or replaces keys and
 * passes the altered copy to fromJson. Together they fix the key order and the value formats,
 * which missing keys fall back to a default and which stop the reading, and the two messages for
 * unknown enumeration values. The opening periods are exercised through the settings, as entries
 * of "horarios".
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/catalogo_online/contracts/config_catalogo_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"
#include "app/shared/exceptions/erro_enum_exception.h"

namespace config_catalogo_contract_test {

using contrato_casos::Json;

// The parent id is fixed to "cat", the id catalogo gives its record, so periods and settings
// belong together. Times are passed as text with their offset, such as "08:30-03:00".
CatalogoHorarioAtendimentoDto horario(const char* id, EnumDiaAtendimento dia, const char* inicio, const char* fim) {
    CatalogoHorarioAtendimentoDto h;
    h.base = BaseDtoFields{QString::fromLatin1(id), QDateTime(QDate(2026, 12, 1), QTime(7, 0)), QDateTime(), QDateTime()};
    h.idConfiguracaoCatalogo = QStringLiteral("cat");
    h.diaDaSemana = dia;
    h.inicio = TimeOfDayWithTimeZone::fromTimeString(QString::fromLatin1(inicio));
    h.fim = TimeOfDayWithTimeZone::fromTimeString(QString::fromLatin1(fim));
    return h;
}

// "capa" and several switches stay unset on purpose of the checks: the first test expects the
// unset image to be written as null.
ConfiguracaoCatalogoDto catalogo() {
    ConfiguracaoCatalogoDto c;
    c.base = BaseDtoFields{QStringLiteral("cat"), QDateTime(QDate(2026, 12, 1), QTime(7, 0)), QDateTime(), QDateTime()};
    c.habilitado = true;
    // The length is given because the ninth byte is zero: built from the bare literal, the array
    // would end there with 8 bytes instead of 10.
    c.logo = QByteArray("\x89PNG\r\n\x1a\n\x00\x01", 10);
    c.corPrimariaLightMode = QStringLiteral("ff112233");
    c.corPrimariaDarkMode = QStringLiteral("ff000000");
    c.subdominio = QStringLiteral("padaria");
    c.horarios = QList<CatalogoHorarioAtendimentoDto>{
        horario("h1", EnumDiaAtendimento::domingo, "08:30-03:00", "12:00-03:00"),
        horario("h2", EnumDiaAtendimento::sabado, "18:00-03:00", "23:00-03:00")};
    // Larger than a 32-bit integer can hold, so a narrowing anywhere on the way to JSON and back
    // would change it.
    c.ultimoIdPedidoImportado = 5000000000;
    c.idDispositivoPolling = QStringLiteral("disp-polling");
    c.avisoSonoro = true;
    c.opcoesEntrega = {EnumOpcaoEntrega::retirada, EnumOpcaoEntrega::consumirNoLocal};
    c.formasPagamentoEntregaRetirada = {EnumCatalogoFormaPagamento::pix};
    c.urlInstagram = QStringLiteral("https://instagram.com/padaria");
    c.qtdEstoqueAvisoEscassezCatalogoOnline = 3.5;
    // Filled so that the key's absence from the written JSON shows that it is left out even when
    // the record has a value.
    c.ultimoIdPedidoMigracao = QStringLiteral("migr-9");
    return c;
}

TEST(ConfigCatalogoContractTest, WritesItsKeysInOrderAndReadsThemBack) {
    const Json json = ConfigCatalogoContract(catalogo(), QStringLiteral("disp")).toJson();
    // The keys are compared as a full sequence, so adding, dropping or moving one in the writer
    // means changing this list too.
    EXPECT_EQ(contrato_casos::chaves(json),
              (std::vector<std::string>{
                  "id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "logo", "capa", "corPrimariaLightMode",
                  "corPrimariaDarkMode", "darkModeHabilitado", "habilitado", "menuDigitalHabilitado", "areasAtendidas",
                  "subdominio", "mostrarTaxasDelivery", "bloquearPedidosForaDoHorario", "loginHabilitado", "horarios",
                  "ultimoIdPedidoImportado", "idDispositivoPolling", "avisoSonoro", "avisoSonoroContinuo",
                  "notificacaoHabilitada", "pedidosMenuDigitalHabilitado", "opcoesEntrega",
                  "formasPagamentoEntregaRetirada", "urlFacebook", "urlInstagram",
                  "controleEstoqueCatalogoOnlineHabilitado", "ocultarProdutosSemEstoqueCatalogoOnline",
                  "avisoEscassezCatalogoOnlineHabilitado", "qtdEstoqueAvisoEscassezCatalogoOnline",
                  "controleEstoqueMenuDigitalHabilitado", "ocultarProdutosSemEstoqueMenuDigital"}));
    EXPECT_EQ(contrato_casos::chaves(json["horarios"][0]),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo",
                                        "idConfiguracaoCatalogo", "diaDaSemana", "inicio", "fim"}));
    // Ten bytes make three full groups of three and one byte over, hence 16 Base64 characters
    // ending in "==".
    EXPECT_EQ(json["logo"], "iVBORw0KGgoAAQ==");
    EXPECT_TRUE(json["capa"].is_null());
    EXPECT_EQ(json["corPrimariaLightMode"], "#ff112233");
    EXPECT_EQ(json["horarios"][1]["inicio"], "18:00-03:00");
    // The period built by horario holds no device id; "disp" comes down from the enclosing
    // contract.
    EXPECT_EQ(json["horarios"][1]["idDispositivo"], "disp");
    // The enumeration values travel as numbers in list order: retirada as 1 and consumirNoLocal as
    // 4.
    EXPECT_EQ(json["opcoesEntrega"], Json::array({1, 4}));
    EXPECT_FALSE(json.contains("ultimoIdPedidoMigracao")) << "the migration's id is never sent back";
    contrato_casos::esperarIdaEVolta<ConfigCatalogoContract>(json);
    contrato_casos::esperarInteiroRecusado<ConfigCatalogoContract>(json, {"qtdEstoqueAvisoEscassezCatalogoOnline"});

    // The writer never gives this key, so it has to be put in by hand to check that the reader
    // still takes it.
    Json comMigracao = json;
    comMigracao["ultimoIdPedidoMigracao"] = "migr-9";
    const ConfiguracaoCatalogoDto lido = *ConfigCatalogoContract().fromJson(comMigracao).record();
    EXPECT_EQ(lido.ultimoIdPedidoMigracao, QStringLiteral("migr-9"));
    EXPECT_EQ(lido.logo, catalogo().logo);
    EXPECT_EQ(lido.corPrimariaLightMode, QStringLiteral("ff112233"));
    EXPECT_EQ(lido.ultimoIdPedidoImportado, 5000000000);
    ASSERT_EQ(lido.horarios->size(), 2);
    // "18:00-03:00" comes apart into hour 18 and offset -3, the offset being counted in hours.
    EXPECT_EQ(lido.horarios->at(1).inicio->hour, 18);
    EXPECT_EQ(lido.horarios->at(1).inicio->timeZoneOffset, -3);
    EXPECT_EQ(lido.opcoesEntrega, catalogo().opcoesEntrega);
}

TEST(ConfigCatalogoContractTest, MissingListsAndSwitchesReadAsTheirDefaults) {
    Json json = ConfigCatalogoContract(catalogo(), QStringLiteral("disp")).toJson();
    for (const char* chave : {"horarios", "opcoesEntrega", "formasPagamentoEntregaRetirada", "logo",
                              "bloquearPedidosForaDoHorario", "loginHabilitado", "ultimoIdPedidoImportado",
                              "qtdEstoqueAvisoEscassezCatalogoOnline", "ocultarProdutosSemEstoqueMenuDigital"})
        json.erase(chave);
    // Two marks instead of one: both must go, leaving "ff0000", so the reader cannot simply drop a
    // single character.
    json["corPrimariaDarkMode"] = "##ff0000";
    const ConfiguracaoCatalogoDto lido = *ConfigCatalogoContract().fromJson(json).record();
    // The list itself is optional in the record. A missing key has to give a list that is present
    // and empty, not an unset one.
    EXPECT_TRUE(lido.horarios && lido.horarios->isEmpty());
    EXPECT_TRUE(lido.opcoesEntrega.isEmpty());
    EXPECT_TRUE(lido.formasPagamentoEntregaRetirada.isEmpty());
    // isNull is stricter than isEmpty: a missing image must read as no array at all, not as one of
    // zero length.
    EXPECT_TRUE(lido.logo.isNull());
    EXPECT_FALSE(lido.bloquearPedidosForaDoHorario || lido.loginHabilitado || lido.ocultarProdutosSemEstoqueMenuDigital);
    EXPECT_EQ(lido.ultimoIdPedidoImportado, 0);
    EXPECT_EQ(lido.qtdEstoqueAvisoEscassezCatalogoOnline, 0.0);
    EXPECT_EQ(lido.corPrimariaDarkMode, QStringLiteral("ff0000"));

    // These keys have no default: a null in one of them stops the whole reading, unlike the
    // switches erased above, which read as false.
    for (const char* chave : {"darkModeHabilitado", "habilitado", "menuDigitalHabilitado", "mostrarTaxasDelivery",
                              "idDispositivoPolling", "avisoSonoro", "avisoSonoroContinuo", "notificacaoHabilitada",
                              "pedidosMenuDigitalHabilitado", "idDispositivo"}) {
        // Written afresh on each pass, so a single key is null at a time and the exception can be
        // put down to it.
        Json sem = ConfigCatalogoContract(catalogo(), QStringLiteral("disp")).toJson();
        sem[chave] = nullptr;
        EXPECT_THROW(ConfigCatalogoContract().fromJson(sem), ContractTypeException) << chave;
    }
}

TEST(ConfigCatalogoContractTest, UnknownValuesFailTheReadingWithTheirMessages) {
    const Json json = ConfigCatalogoContract(catalogo(), QStringLiteral("disp")).toJson();
    struct Caso {
        const char* chave;
        Json valor;
        const char* mensagem;
    };
    // In the first case 1 is a known option and 3 is not, so one unknown entry is enough to refuse
    // the list.
    for (const Caso& caso : {Caso{"opcoesEntrega", Json::array({1, 3}), "Erro ao converter valores."},
                             Caso{"formasPagamentoEntregaRetirada", Json::array({5}), "Forma de pagamento inválida."}}) {
        Json desconhecido = json;
        desconhecido[caso.chave] = caso.valor;
        try {
            ConfigCatalogoContract().fromJson(desconhecido);
            // Reached when fromJson accepts the value; without it a reading that throws nothing
            // would pass unnoticed.
            ADD_FAILURE() << caso.chave;
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), QString::fromUtf8(caso.mensagem)) << caso.chave;
        }
    }
}

// An opening period lacking its opening or closing time reads as no time, so one catalogue
// never stops another device's downloads; a time that is there must be one.
TEST(ConfigCatalogoContractTest, OpeningHoursWithoutATimeReadAsNoneAndWithoutTheDeviceFail) {
    const Json json = ConfigCatalogoContract(catalogo(), QStringLiteral("disp")).toJson();
    Json semInicio = json;
    // The two ways of lacking a time are both covered: the first period loses the key, the second
    // keeps it with null.
    semInicio["horarios"][0].erase("inicio");
    semInicio["horarios"][1]["fim"] = nullptr;
    // No weekday has the value 9. It reads as an unset day, whereas an unknown delivery option or
    // payment form stops the reading.
    semInicio["horarios"][1]["diaDaSemana"] = 9;
    const ConfiguracaoCatalogoDto lido = *ConfigCatalogoContract().fromJson(semInicio).record();
    EXPECT_FALSE(lido.horarios->at(0).inicio);
    EXPECT_TRUE(lido.horarios->at(0).fim);
    EXPECT_FALSE(lido.horarios->at(1).fim);
    EXPECT_FALSE(lido.horarios->at(1).diaDaSemana);
    // Writing the record again keeps the "inicio" key and gives it null, a form the reader accepts
    // in turn.
    const Json reescrito = ConfigCatalogoContract(lido, QStringLiteral("disp")).toJson();
    EXPECT_TRUE(reescrito["horarios"][0]["inicio"].is_null());

    // Without an offset the device's own is taken.
    Json semFuso = json;
    semFuso["horarios"][0]["inicio"] = "18:00";
    EXPECT_EQ(ConfigCatalogoContract().fromJson(semFuso).record()->horarios->at(0).inicio->timeZoneOffset,
              TimeOfDayWithTimeZone::currentOffsetHours());

    Json vazio = json;
    // An empty text counts as present, so it is parsed as a time and refused. The exception's type
    // is left open here.
    vazio["horarios"][0]["inicio"] = "";
    EXPECT_ANY_THROW(ConfigCatalogoContract().fromJson(vazio));
    Json semDispositivo = json;
    // Only the second period lacks its device id, which is enough to fail the settings as a whole.
    semDispositivo["horarios"][1].erase("idDispositivo");
    EXPECT_THROW(ConfigCatalogoContract().fromJson(semDispositivo), ContractTypeException);
}

}  // namespace config_catalogo_contract_test

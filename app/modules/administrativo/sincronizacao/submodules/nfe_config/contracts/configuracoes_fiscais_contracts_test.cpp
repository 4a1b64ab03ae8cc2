/*
 * Checks the JSON form of four contracts: NF-e settings, tax defaults, XML authorisations and the
 * DF-e state. Each test builds a DTO, writes it with toJson, compares the exact key order and
 * selected values, then reads the JSON back. The refusal cases copy a valid JSON and spoil one
 * key, so a failure points at that key. The settings tests also fix which values are lost on the
 * way, because those belong to the device and not to the company.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/autorizacao_obter_xml/contracts/autorizacao_obter_xml_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/configuracao_fiscal/contracts/configuracao_fiscal_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/dfe_config/contracts/dfe_config_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/nfe_config/contracts/nfe_config_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"
#include "app/shared/utils/encrypt.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/test_deployment_settings.h"

namespace configuracoes_fiscais_contracts_test {

using contrato_casos::Json;

// Fills shared and device-only fields alike. Series 2, number 150 and homologacao differ from what
// fromJson yields (0, 0 and producao), so a device field that leaked into the JSON and back would
// show.
NfeConfigDto nfeConfig() {
    NfeConfigDto c;
    c.base = BaseDtoFields{QStringLiteral("nfe"), QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
    c.versaoQrCode = EnumVersaoQrCode::versao3;
    c.idCsc = 2;
    c.csc = QStringLiteral("CSC-TOKEN");
    c.certificadoDigital = CertificadoDigitalDto{QStringLiteral("1234"), QDateTime(QDate(2027, 5, 1), QTime(0, 0)),
                                                 QStringLiteral("CN=LOJA"), QByteArray("pfx-bytes")};
    c.uuidCertificadoDigital = QStringLiteral("cert-uuid");
    c.imprimirComprovanteNaoFiscal = true;
    c.motivoCancelamentoNfce = QStringLiteral("Cliente desistiu da compra");
    c.codigoRegimeTributario = EnumTipoCrtNotaFiscal::MEI;
    c.serieNfce = 2;
    c.ultimoNumeroNfce = 150;
    c.ambiente = EnumAmbiente::homologacao;
    return c;
}

// The certificate's password travels as it is stored, encrypted, and comes back clear; the
// device's own fields do not travel and read as a new installation's.
TEST(ConfiguracoesFiscaisContractsTest, NfeSettingsCarryTheSharedPartOnly) {
    // Runs before toJson, which here encrypts a password. The next test has no certificate and
    // does without it.
    TestDeploymentSettings::install();
    const Json json = NfeConfigContract(nfeConfig(), QStringLiteral("disp")).toJson();
    // Vectors compare in order, so moving a key fails as surely as adding or dropping one. Series,
    // numbers and environment are absent although nfeConfig() sets them.
    EXPECT_EQ(contrato_casos::chaves(json),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "versaoQrCode", "idCsc",
                                        "csc", "senha", "sujeito", "vencimento", "certificadoDigitalArquivo",
                                        "uuidCertificadoDigital", "imprimirComprovanteNaoFiscal", "motivoCancelamentoNfce",
                                        "informacoesAdicionais", "codigoRegimeTributario",
                                        "emitirNFeAutomaticamenteParaPessoaJuridica"}));
    // Two separate encrypt calls are compared, so this holds only while encryption gives the same
    // text for the same input.
    EXPECT_EQ(json["senha"], Encrypt::encrypt(QStringLiteral("1234")).toStdString());
    // The quotes are part of the search: it looks for 1234 as a whole JSON string and ignores the
    // same digits inside a longer value.
    EXPECT_EQ(json.dump().find("\"1234\""), std::string::npos) << "the password never travels clear";
    EXPECT_EQ(json["certificadoDigitalArquivo"], QByteArray("pfx-bytes").toBase64().toStdString());
    // The QR-code version is written as text and the tax regime, below, as an integer.
    EXPECT_EQ(json["versaoQrCode"], "3");
    EXPECT_EQ(json["codigoRegimeTributario"], 4);
    contrato_casos::esperarIdaEVolta<NfeConfigContract>(json);

    // Copied out of the contract, which is a temporary gone at the end of this statement.
    const NfeConfigDto lida = *NfeConfigContract().fromJson(json).record();
    EXPECT_EQ(lida.certificadoDigital->senha, QStringLiteral("1234"));
    EXPECT_EQ(lida.certificadoDigital->certificadoDigitalArquivo, QByteArray("pfx-bytes"));
    // The 2 and 150 set in nfeConfig() never reached the JSON, and fromJson starts from a fresh
    // DTO, so the DTO's own zeros remain.
    EXPECT_EQ(lida.serieNfce, 0);
    EXPECT_EQ(lida.ultimoNumeroNfce, 0);
    EXPECT_EQ(lida.ambiente, EnumAmbiente::producao);
    EXPECT_EQ(lida.nfcHabilitada, true);
    EXPECT_EQ(lida.tipoEmissaoNfce, EnumTipoEmissaoNfce::normal);
    EXPECT_EQ(lida.justificativaContingenciaNfce, QStringLiteral("Problemas técnicos ao transmitir NFC-e"));
}

TEST(ConfiguracoesFiscaisContractsTest, NfeSettingsWithoutCertificateOrReasonWriteNullsAndTheDefaultReason) {
    // No certificate at all, so the four keys taken from it must still be present, as nulls.
    NfeConfigDto semCertificado;
    const Json json = NfeConfigContract(semCertificado, QStringLiteral("disp")).toJson();
    for (const char* chave : {"senha", "sujeito", "vencimento", "certificadoDigitalArquivo", "versaoQrCode", "idCsc"})
        EXPECT_TRUE(json[chave].is_null()) << chave;
    // toJson supplies this reason for a null one. The DTO itself is left without it.
    EXPECT_EQ(json["motivoCancelamentoNfce"], "Operação cancelada pelo cliente");

    // An unknown QR-code version reads as none, while an unknown regime such as 3 falls back to
    // simplesNacional. Neither throws.
    Json desconhecidos = json;
    desconhecidos["codigoRegimeTributario"] = 3;
    desconhecidos["versaoQrCode"] = "9";
    desconhecidos.erase("motivoCancelamentoNfce");
    const NfeConfigDto lida = *NfeConfigContract().fromJson(desconhecidos).record();
    EXPECT_EQ(lida.codigoRegimeTributario, EnumTipoCrtNotaFiscal::simplesNacional);
    EXPECT_FALSE(lida.versaoQrCode);
    EXPECT_TRUE(lida.motivoCancelamentoNfce.isNull()) << "no default on reading: the device keeps its own";
    // A missing regime is refused, unlike an unknown one: the key is read as mandatory before its
    // value is looked up.
    desconhecidos.erase("codigoRegimeTributario");
    EXPECT_THROW(NfeConfigContract().fromJson(desconhecidos), ContractTypeException);
}

TEST(ConfiguracoesFiscaisContractsTest, TaxDefaultsAndXmlAuthorisationsReadWhatTheyRequire) {
    ConfiguracaoFiscalDto fiscal;
    fiscal.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo(QStringLiteral("500"));
    fiscal.sitTribPisCofins = SituacaoTributariaPisCofinsDto::getByCodigo(QStringLiteral("99"));
    fiscal.cClassTrib = QStringLiteral("000001");
    fiscal.pIbsUf = 0.1;
    fiscal.pCbs = 0.9;
    const Json json = ConfiguracaoFiscalContract(fiscal, QStringLiteral("disp")).toJson();
    EXPECT_EQ(contrato_casos::chaves(json),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "cstIcms",
                                        "pRedBcEfetIcms", "pAliqEfetIcms", "cstPisCofins", "cClassTrib", "pIbsUf",
                                        "pRedAliqIbsUf", "pCbs", "pRedAliqCbs"}));
    contrato_casos::esperarIdaEVolta<ConfiguracaoFiscalContract>(json);
    contrato_casos::esperarInteiroRecusado<ConfiguracaoFiscalContract>(json, {"pIbsUf", "pCbs"});
    // An unknown code and a null one must end in the same message, so the user sees one
    // explanation for both.
    const std::vector<std::tuple<const char*, Json, QString>> recusados{
        {"ICMS desconhecido", Json("101"), QStringLiteral("Situação tributária de ICMS não encontrada")},
        {"ICMS ausente", Json(), QStringLiteral("Situação tributária de ICMS não encontrada")},
    };
    // Each case starts again from the valid JSON, so only cstIcms can cause the refusal.
    for (const auto& [caso, valor, mensagem] : recusados) {
        Json recusado = json;
        recusado["cstIcms"] = valor;
        try {
            ConfiguracaoFiscalContract().fromJson(recusado);
            // Reached only if nothing was thrown. It records the failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << caso;
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), mensagem) << caso;
        }
    }
    Json pisDesconhecido = json;
    pisDesconhecido["cstPisCofins"] = "50";
    EXPECT_THROW(ConfiguracaoFiscalContract().fromJson(pisDesconhecido), AppException);
    Json semDispositivo = json;
    // The key stays but holds null: presence alone is not enough for the device id.
    semDispositivo["idDispositivo"] = nullptr;
    EXPECT_THROW(ConfiguracaoFiscalContract().fromJson(semDispositivo), ContractTypeException);

    AutorizacaoObterXmlDto autorizacao;
    autorizacao.cpfCnpj = QStringLiteral("123.456.789-09");
    const Json a = AutorizacaoObterXmlContract(autorizacao, QStringLiteral("disp")).toJson();
    EXPECT_EQ(contrato_casos::chaves(a),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "cpfCnpj"}));
    contrato_casos::esperarIdaEVolta<AutorizacaoObterXmlContract>(a);
    // Nothing but the device id is given, and that must not pass as an authorisation.
    EXPECT_THROW(AutorizacaoObterXmlContract().fromJson(Json{{"idDispositivo", "disp"}}), ContractTypeException);
}

// Unlike most contracts the DF-e state writes its last change time, and its device id last.
TEST(ConfiguracoesFiscaisContractsTest, TheDfeStateWritesItsLastChangeAndRequiresItsQueryTime) {
    DfeConfigDto estado;
    // The fourth value is the last change time, left empty for the NF-e settings above and written
    // by this contract.
    estado.base = BaseDtoFields{QStringLiteral("dfe"), QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {},
                                QDateTime(QDate(2026, 12, 2), QTime(10, 30))};
    // Both numbers lie beyond 32 bits: 4294967298 is 2^32 + 2, so a cut to 32 bits would turn it
    // into 2 and fail the comparison below.
    estado.ultNSU = 4294967298;
    estado.maxNSU = 4294967310;
    estado.dataHoraProximaConsulta = QDateTime(QDate(2026, 12, 2), QTime(11, 30));
    const Json json = DfeConfigContract(estado, QStringLiteral("disp")).toJson();
    EXPECT_EQ(contrato_casos::chaves(json),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "dataHoraUltimaAlteracao", "ultNSU",
                                        "maxNSU", "dataHoraProximaConsulta", "idDispositivo"}));
    EXPECT_EQ(json["dataHoraUltimaAlteracao"], "2026-12-02T10:30:00.000");
    EXPECT_EQ(json["ultNSU"], 4294967298);
    contrato_casos::esperarIdaEVolta<DfeConfigContract>(json);
    // A vector of pairs rather than a map, because dataHoraProximaConsulta appears twice: null and
    // empty text are both refused. Json(1.0) is a floating-point number in JSON, so it is refused
    // for maxNSU despite its whole value.
    for (const auto& [chave, valor] : std::vector<std::pair<const char*, Json>>{
             {"ultNSU", Json()}, {"maxNSU", Json(1.0)}, {"dataHoraProximaConsulta", Json()},
             {"dataHoraProximaConsulta", Json("")}, {"idDispositivo", Json()}}) {
        Json recusado = json;
        recusado[chave] = valor;
        // Any exception will do here, since the cases are not tied to one type.
        EXPECT_ANY_THROW(DfeConfigContract().fromJson(recusado)) << chave << valor.dump();
    }
}

}  // namespace configuracoes_fiscais_contracts_test

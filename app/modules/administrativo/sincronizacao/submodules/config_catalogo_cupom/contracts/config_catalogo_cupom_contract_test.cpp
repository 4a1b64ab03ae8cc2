/*
 * Checks the JSON form of three contracts: the coupon, the WhatsApp settings and the payment-order
 * settings. Each test builds a filled DTO, writes it with toJson, compares the exact key order and
 * reads the JSON back. The failure cases then drop, null or alter one field of otherwise valid
 * JSON, so a refusal can be put down to that field. Refusals come in two kinds:
 * ContractTypeException for a required field, and AppException with a text for an unknown payment
 * method.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/config_catalogo_cupom/contracts/config_catalogo_cupom_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_whatsapp/contracts/config_whatsapp_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/ordem_pagamento_config/contracts/ordem_pagamento_config_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace config_catalogo_cupom_contract_test {

using contrato_casos::Json;

// Leaves the deletion and last-change times null. The deletion key is still expected in the JSON,
// while the last-change key isn't written by these contracts.
BaseDtoFields base(const char* id) {
    return BaseDtoFields{QString::fromLatin1(id), QDateTime(QDate(2026, 12, 1), QTime(7, 0)), QDateTime(), QDateTime()};
}

// A percentage coupon with most fields filled. limiteUsoCliente is left unset on purpose of
// coverage: its key must still be written and must read back as unset.
CatalogoCupomDto cupom() {
    CatalogoCupomDto c;
    c.base = base("cupom");
    c.codigoCupom = QStringLiteral("NATAL10");
    c.tipoAplicacaoCupom = EnumAplicacaoCupom::descontoPedido;
    c.isDescontoPercentual = true;
    c.valorDesconto = 10.0;
    c.habilitarPrazoValidade = true;
    c.habilitarLimiteUsoGeral = true;
    c.dataInicioValidade = QDateTime(QDate(2026, 12, 20), QTime(0, 0));
    c.dataTerminoValidade = QDateTime(QDate(2026, 12, 26), QTime(23, 59));
    c.valorMinimo = 50.0;
    c.limiteUsoGeral = 100;
    c.quantidadeUsoCupom = 3;
    c.descricaoCupom = QStringLiteral("Natal");
    c.formasPagamentoCupom = {EnumCatalogoFormaPagamento::pix, EnumCatalogoFormaPagamento::dinheiro};
    return c;
}

TEST(ConfigCatalogoCupomContractTest, WritesItsKeysInOrderWithTheDeviceLastAndReadsThemBack) {
    const Json json = ConfigCatalogoCupomContract(cupom(), QStringLiteral("disp")).toJson();
    // Compares the list in order, so moving, adding or dropping a key in toJson fails here even if
    // the values still read back.
    EXPECT_EQ(contrato_casos::chaves(json),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "codigoCupom", "tipoAplicacaoCupom",
                                        "isDescontoPercentual", "valorDesconto", "habilitarPrazoValidade",
                                        "habilitarValorMinimo", "habilitarLimiteUsoGeral", "habilitarLimiteUsoCliente",
                                        "dataInicioValidade", "dataTerminoValidade", "valorMinimo", "limiteUsoGeral",
                                        "limiteUsoCliente", "quantidadeUsoCupom", "descricaoCupom",
                                        "formasPagamentoCupom", "idDispositivo"}));
    // The codes follow the order in cupom(), pix as 2 and dinheiro as 1, and aren't sorted.
    EXPECT_EQ(json["formasPagamentoCupom"], Json::array({2, 1}));
    EXPECT_EQ(json["dataTerminoValidade"], "2026-12-26T23:59:00.000");
    contrato_casos::esperarIdaEVolta<ConfigCatalogoCupomContract>(json);
    contrato_casos::esperarInteiroRecusado<ConfigCatalogoCupomContract>(json, {"valorDesconto", "valorMinimo"});
    const CatalogoCupomDto lido = *ConfigCatalogoCupomContract().fromJson(json).record();
    EXPECT_EQ(lido.codigoCupom, QStringLiteral("NATAL10"));
    EXPECT_EQ(lido.tipoAplicacaoCupom, EnumAplicacaoCupom::descontoPedido);
    EXPECT_EQ(lido.quantidadeUsoCupom, 3);
    EXPECT_FALSE(lido.limiteUsoCliente);
    // Compares with a freshly built coupon, so the order of the payment methods has to survive as
    // well.
    EXPECT_EQ(lido.formasPagamentoCupom, cupom().formasPagamentoCupom);
}

TEST(ConfigCatalogoCupomContractTest, AnUnknownApplicationReadsAsNoneAndAnUnknownPaymentMethodFails) {
    Json json = ConfigCatalogoCupomContract(cupom(), QStringLiteral("disp")).toJson();
    json["tipoAplicacaoCupom"] = 7;
    // Removes the key entirely, which must give an empty list and no failure.
    json.erase("formasPagamentoCupom");
    const CatalogoCupomDto lido = *ConfigCatalogoCupomContract().fromJson(json).record();
    EXPECT_FALSE(lido.tipoAplicacaoCupom);
    EXPECT_TRUE(lido.formasPagamentoCupom.isEmpty());

    json["formasPagamentoCupom"] = Json::array({9});
    // Catches the exception by hand because its text is checked too; ADD_FAILURE covers the case
    // where nothing is thrown.
    try {
        ConfigCatalogoCupomContract().fromJson(json);
        ADD_FAILURE() << "an unknown payment method was read";
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Forma de pagamento inválida."));
    }
    for (const char* chave : {"isDescontoPercentual", "habilitarPrazoValidade", "habilitarValorMinimo",
                              "habilitarLimiteUsoGeral", "habilitarLimiteUsoCliente", "idDispositivo"}) {
        // Starts from a new coupon in each round. The json above now holds payment code 9 and
        // would be refused whichever key was erased, and reusing one copy would pile up the
        // missing keys.
        Json sem = ConfigCatalogoCupomContract(cupom(), QStringLiteral("disp")).toJson();
        sem.erase(chave);
        EXPECT_THROW(ConfigCatalogoCupomContract().fromJson(sem), ContractTypeException) << chave;
    }
}

TEST(ConfigWhatsAppAndPaymentOrderContractsTest, WriteTheirKeysInOrderAndRequireTheirFields) {
    ConfigWhatsAppDto whatsapp;
    whatsapp.base = base("wa");
    whatsapp.habilitadoNoCatalogo = true;
    whatsapp.token = QStringLiteral("tok");
    whatsapp.nome = QStringLiteral("Loja");
    whatsapp.externalId = QStringLiteral("ext-1");
    const Json w = ConfigWhatsAppContract(whatsapp, QStringLiteral("disp")).toJson();
    EXPECT_EQ(contrato_casos::chaves(w), (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado",
                                                                   "idDispositivo", "habilitadoNoCatalogo", "token",
                                                                   "nome", "externalId"}));
    contrato_casos::esperarIdaEVolta<ConfigWhatsAppContract>(w);
    for (const char* chave : {"idDispositivo", "habilitadoNoCatalogo", "token", "nome", "externalId"}) {
        Json sem = w;
        // Sets null where the coupon test erases the key: a required field must refuse a null as
        // well.
        sem[chave] = nullptr;
        EXPECT_THROW(ConfigWhatsAppContract().fromJson(sem), ContractTypeException) << chave;
    }

    OrdemPagamentoConfigDto ordem;
    ordem.base = base("op");
    ordem.idEmpresa = 4321;
    const Json o = OrdemPagamentoConfigContract(ordem, QStringLiteral("disp")).toJson();
    EXPECT_EQ(contrato_casos::chaves(o), (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado",
                                                                   "idDispositivo", "idEmpresa"}));
    contrato_casos::esperarIdaEVolta<OrdemPagamentoConfigContract>(o);
    // Copies o so that each refusal case lacks just one key.
    Json semEmpresa = o;
    semEmpresa.erase("idEmpresa");
    EXPECT_THROW(OrdemPagamentoConfigContract().fromJson(semEmpresa), ContractTypeException);
    Json semDispositivo = o;
    semDispositivo.erase("idDispositivo");
    // The device id is optional in this contract, unlike in the coupon and WhatsApp ones: without
    // it the record still reads, with its idEmpresa of 4321.
    EXPECT_EQ(OrdemPagamentoConfigContract().fromJson(semDispositivo).record()->idEmpresa, 4321);
}

}  // namespace config_catalogo_cupom_contract_test

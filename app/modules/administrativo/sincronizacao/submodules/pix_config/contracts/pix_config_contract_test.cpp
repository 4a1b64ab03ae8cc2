/*
 * Checks the JSON contracts of the PIX settings and of the digital account against fixed sample
 * records. pix() and conta() build a fully known record, a test writes it with toJson, then
 * compares keys and values, reads it back, or damages one key and expects either a fallback or an
 * exception. The two contracts share the key type rule, so one test covers it for both.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/conta_digital_config/contracts/conta_digital_config_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/pix_config/contracts/pix_config_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace pix_config_contract_test {

using contrato_casos::Json;

// Just the creation time is set; the other two dates are invalid QDateTime values, which stand for
// "no date".
BaseDtoFields base(const char* id) {
    return BaseDtoFields{QString::fromLatin1(id), QDateTime(QDate(2026, 12, 1), QTime(7, 0)), QDateTime(), QDateTime()};
}

// catalogoHabilitado is left at its default, and the round trip expects it to read back as false
// beside a true caixaHabilitado, so swapped switches would show.
PixConfigDto pix() {
    PixConfigDto p;
    p.base = base("pix");
    p.tipoChave = EnumTipoChave::email;
    p.caixaHabilitado = true;
    p.chavePix = QStringLiteral("loja@exemplo.com.br");
    p.cidade = QStringLiteral("Joinville");
    p.titularConta = QStringLiteral("Loja Exemplo");
    p.descricao = QStringLiteral("Balcão");
    return p;
}

// The holder is a company, so nomeTitular and cpfTitular stay unset, yet both keys are still
// expected in the JSON. The key type is telefone, not the fallback cpfOuCnpj, so a fallback can be
// told apart from the original value.
ContaDigitalConfigDto conta() {
    ContaDigitalConfigDto c;
    c.base = base("conta");
    c.habilitado = true;
    c.token = QStringLiteral("tok-123");
    c.habilitadoPixPdv = true;
    c.chavePix = QStringLiteral("11222333000181");
    c.razaoSocialTitular = QStringLiteral("Loja Exemplo Ltda");
    c.cnpjTitular = QStringLiteral("11222333000181");
    c.tipoTitular = EnumPixPdvTitular::empresa;
    c.tipoChave = EnumTipoChave::telefone;
    c.catalogoFormasPagamento = {EnumCatalogoFormaPagamento::pix, EnumCatalogoFormaPagamento::cartao};
    c.entregadorFormasPagamento = {EnumEntregadorFormasPagamentoEntrega::pix};
    c.caixaFormasPagamento = {EnumFormaPagamento::pix};
    c.autoatendimentoFormasPagamento = {EnumFormaPagamento::pix, EnumFormaPagamento::dinheiro};
    return c;
}

TEST(PixConfigContractTest, WritesItsKeysInOrderAndReadsThemBack) {
    const Json json = PixConfigContract(pix(), QStringLiteral("disp")).toJson();
    // The order is part of the comparison, so moving a write in toJson fails here even when the
    // values are right.
    EXPECT_EQ(contrato_casos::chaves(json),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "tipoChave",
                                        "caixaHabilitado", "catalogoHabilitado", "chavePix", "cidade", "titularConta",
                                        "descricao"}));
    EXPECT_EQ(json["tipoChave"], 2);
    contrato_casos::esperarIdaEVolta<PixConfigContract>(json);
    const PixConfigDto lida = *PixConfigContract().fromJson(json).record();
    EXPECT_EQ(lida.tipoChave, EnumTipoChave::email);
    EXPECT_TRUE(lida.caixaHabilitado);
    EXPECT_FALSE(lida.catalogoHabilitado);
    EXPECT_EQ(lida.chavePix, QStringLiteral("loja@exemplo.com.br"));
    EXPECT_EQ(lida.descricao, QStringLiteral("Balcão"));

    // Settings without a description send empty text; the other texts go as null.
    PixConfigDto semTextos;
    // A default record also has no base fields, so this shows that toJson can write settings that
    // have no id yet.
    const Json vazio = PixConfigContract(semTextos, QStringLiteral("disp")).toJson();
    EXPECT_EQ(vazio["descricao"], "");
    EXPECT_TRUE(vazio["chavePix"].is_null());
}

TEST(PixConfigContractTest, AMissingOrUnknownKeyTypeReadsAsCpfOrCnpjAndTheSwitchesAreRequired) {
    const Json json = PixConfigContract(pix(), QStringLiteral("disp")).toJson();
    const Json contaJson = ContaDigitalConfigContract(conta(), QStringLiteral("disp")).toJson();
    // The null Json marks the case where the key is erased. 9 and -1 are numbers no key type has,
    // and -1 is also what the PIX contract puts in place of a missing key.
    for (const Json& tipo : {Json(), Json(9), Json(-1)}) {
        Json p = json;
        Json c = contaJson;
        if (tipo.is_null()) {
            p.erase("tipoChave");
            c.erase("tipoChave");
        } else {
            p["tipoChave"] = tipo;
            c["tipoChave"] = tipo;
        }
        EXPECT_EQ(PixConfigContract().fromJson(p).record()->tipoChave, EnumTipoChave::cpfOuCnpj) << tipo.dump();
        EXPECT_EQ(ContaDigitalConfigContract().fromJson(c).record()->tipoChave, EnumTipoChave::cpfOuCnpj) << tipo.dump();
    }
    // A switch has no fallback, unlike the key type: leaving it out raises an exception instead of
    // reading as off.
    for (const char* chave : {"caixaHabilitado", "catalogoHabilitado"}) {
        Json sem = json;
        sem.erase(chave);
        EXPECT_THROW(PixConfigContract().fromJson(sem), ContractTypeException) << chave;
    }
    Json semDispositivo = json;
    // The device id is the contrast: its absence is accepted.
    semDispositivo.erase("idDispositivo");
    EXPECT_NO_THROW(PixConfigContract().fromJson(semDispositivo));
}

TEST(ContaDigitalConfigContractTest, WritesItsKeysInOrderAndReadsThemBack) {
    const Json json = ContaDigitalConfigContract(conta(), QStringLiteral("disp")).toJson();
    EXPECT_EQ(contrato_casos::chaves(json),
              (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "habilitado",
                                        "token", "habilitadoPixPdv", "chavePix", "nomeTitular", "cpfTitular",
                                        "razaoSocialTitular", "cnpjTitular", "tipoTitular", "tipoChave",
                                        "catalogoFormasPagamento", "entregadorFormasPagamento", "caixaFormasPagamento",
                                        "autoatendimentoFormasPagamento"}));
    EXPECT_EQ(json["token"], "tok-123");
    // The list travels as numbers in the record's own order: pix is 2 and cartao is 0 here, so
    // {pix, cartao} gives [2, 0], not a sorted list.
    EXPECT_EQ(json["catalogoFormasPagamento"], Json::array({2, 0}));
    EXPECT_EQ(json["autoatendimentoFormasPagamento"].size(), 2u);
    contrato_casos::esperarIdaEVolta<ContaDigitalConfigContract>(json);
    const ContaDigitalConfigDto lida = *ContaDigitalConfigContract().fromJson(json).record();
    EXPECT_EQ(lida.token, QStringLiteral("tok-123"));
    EXPECT_EQ(lida.tipoTitular, EnumPixPdvTitular::empresa);
    EXPECT_EQ(lida.catalogoFormasPagamento, conta().catalogoFormasPagamento);
    EXPECT_EQ(lida.autoatendimentoFormasPagamento, conta().autoatendimentoFormasPagamento);

    // Lists and the holder kind left out read as empty and none.
    Json minimo{{"habilitado", false}, {"token", ""}, {"habilitadoPixPdv", false}};
    // The two switches and the token are enough to read a record, even with no id or key type. The
    // token may be empty text, but null is refused in the next test.
    const ContaDigitalConfigDto vazia = *ContaDigitalConfigContract().fromJson(minimo).record();
    EXPECT_TRUE(vazia.catalogoFormasPagamento.isEmpty());
    EXPECT_TRUE(vazia.caixaFormasPagamento.isEmpty());
    EXPECT_FALSE(vazia.tipoTitular);
}

TEST(ContaDigitalConfigContractTest, RefusesAnUnknownPaymentMethodAndAMissingSwitchOrToken) {
    const Json json = ContaDigitalConfigContract(conta(), QStringLiteral("disp")).toJson();
    for (const char* lista : {"catalogoFormasPagamento", "entregadorFormasPagamento", "caixaFormasPagamento",
                              "autoatendimentoFormasPagamento"}) {
        Json desconhecida = json;
        // One unknown number spoils the whole list: 99 makes the read throw, and the 0 before it
        // is not kept as a partial result.
        desconhecida[lista] = Json::array({0, 99});
        // Caught by hand because the message matters as well as the type. ADD_FAILURE is reached
        // just when nothing was thrown, and it lets the loop go on to the other lists.
        try {
            ContaDigitalConfigContract().fromJson(desconhecida);
            ADD_FAILURE() << lista << " took an unknown method";
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), QStringLiteral("Forma de pagamento inválida.")) << lista;
        }
        Json texto = json;
        // A number written as text is not converted: "2" is a type error, although the number 2 is
        // a method the catalogue list accepts.
        texto[lista] = Json::array({"2"});
        EXPECT_THROW(ContaDigitalConfigContract().fromJson(texto), ContractTypeException) << lista;
    }
    for (const char* chave : {"habilitado", "token", "habilitadoPixPdv"}) {
        // The key stays in place with a null value, so a required field must hold a real value,
        // not merely be present.
        Json nulo = json;
        nulo[chave] = nullptr;
        EXPECT_THROW(ContaDigitalConfigContract().fromJson(nulo), ContractTypeException) << chave;
    }
}

}  // namespace pix_config_contract_test

/*
 * Checks the address text and the two completeness rules with tables of named cases. Most cases
 * start from one complete address and change a field or two, so each expected result shows the
 * effect of that change alone; the name is printed when a case fails.
 */
#include <gtest/gtest.h>

#include "app/shared/dtos/endereco_dto.h"

namespace {

// Passing nullopt gives a city with a name and state but no code, which EnderecoDto treats as no
// city.
CidadeDto campinas(std::optional<int> ibge = 3509502) {
    CidadeDto cidade;
    cidade.codigoCidade = ibge;
    cidade.descricao = "Campinas";
    cidade.siglaEstado = "SP";
    return cidade;
}

EnderecoDto completo() {
    EnderecoDto e;
    e.logradouro = "Avenida Brasil";
    e.numero = "500";
    e.complemento = "Loja 2";
    e.bairro = "Jardim América";
    e.cidade = campinas();
    e.cep = "13015-100";
    e.pontoReferencia = "Em frente à escola";
    return e;
}

TEST(EnderecoDtoTest, FullTextHasThreeLines) {
    struct Case {
        const char* name;
        EnderecoDto endereco;
        QString texto;
    };
    EnderecoDto semCidade = completo();
    // With no city the district line loses "Jardim América" as well, and the CEP stands without
    // its dash.
    semCidade.cidade.reset();
    EnderecoDto cidadeSemIbge = completo();
    cidadeSemIbge.cidade = campinas(std::nullopt);
    EnderecoDto soReferencia;
    soReferencia.pontoReferencia = "Perto do posto";
    EnderecoDto semCep = completo();
    // One field is a blank and the other is empty, to show that both are dropped without leaving a
    // double comma.
    semCep.cep = " ";
    semCep.numero = "";

    const std::vector<Case> cases = {
        {"complete", completo(),
         "Avenida Brasil, 500, Loja 2\nJardim América, Campinas, SP, - CEP: 13015-100\n"
         "Referência: Em frente à escola"},
        {"no city: CEP alone", semCidade,
         "Avenida Brasil, 500, Loja 2\nCEP: 13015-100\nReferência: Em frente à escola"},
        {"city without IBGE code", cidadeSemIbge,
         "Avenida Brasil, 500, Loja 2\nCEP: 13015-100\nReferência: Em frente à escola"},
        {"only a reference", soReferencia, "\n\nReferência: Perto do posto"},
        {"blank CEP and number dropped", semCep,
         "Avenida Brasil, Loja 2\nJardim América, Campinas, SP\nReferência: Em frente à escola"},
    };
    // Lines with nothing to show still keep their line breaks, so a lone reference comes after two
    // of them.
    for (const Case& c : cases) EXPECT_EQ(c.endereco.enderecoCompleto(), c.texto) << c.name;
}

TEST(EnderecoDtoTest, EmptyAndIncompleteFollowTheirOwnBlankRules) {
    struct Case {
        const char* name;
        EnderecoDto endereco;
        bool isEmpty;
        bool incompleto;
    };
    EnderecoDto soComplemento;
    soComplemento.complemento = "Apto 3";
    // A blank street passes incompleto, which tests isEmpty() on the string, and the other filled
    // fields keep the address from being empty.
    EnderecoDto ruaComEspaco = completo();
    ruaComEspaco.logradouro = " ";
    // Here the blank street counts as nothing for isEmpty, while the missing number, CEP, district
    // and city make it incomplete.
    EnderecoDto soEspacos;
    soEspacos.logradouro = " ";
    EnderecoDto cidadeSemIbge = completo();
    cidadeSemIbge.cidade = campinas(std::nullopt);
    // The city's name and state do not count without the code, so this address is empty despite
    // holding text.
    EnderecoDto soCidadeSemIbge;
    soCidadeSemIbge.cidade = campinas(std::nullopt);

    const std::vector<Case> cases = {
        {"nothing", EnderecoDto(), true, true},
        {"only a complement", soComplemento, false, true},
        {"street of one blank is filled for completeness", ruaComEspaco, false, false},
        {"only blanks is empty", soEspacos, true, true},
        {"city without IBGE code", cidadeSemIbge, false, true},
        {"a city without IBGE code alone is empty", soCidadeSemIbge, true, true},
        {"complete", completo(), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.endereco.isEmpty(), c.isEmpty) << c.name;
        EXPECT_EQ(c.endereco.notIsEmpty(), !c.isEmpty) << c.name;
        EXPECT_EQ(c.endereco.incompleto(), c.incompleto) << c.name;
    }
}

}  // namespace

/*
 * Runs CidadeService against the full schema, so that the checks in Tabela, the triggers and the
 * hooks for the central base are tested together. One test covers refused writes, one deletion of
 * cities in use, one the lookups, and the last the order of sending and storing while the central
 * base is on. Expected error texts are the user's messages, so rewording one in the repository or
 * a trigger means changing it here.
 */
#include <gtest/gtest.h>

#include "app/modules/cidade/services/cidade_service.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/shared/services/testdata/sinc_service_fake.h"
#include "app/testdata/app_database_test.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/app_exception_message.h"

namespace cidade_service_test {

// The cities of a real database file with the whole schema and its triggers, written as the
// city screens write them.
class CidadeServiceTest : public AppDatabaseTest {
protected:
    static CidadeDto cidade(std::optional<int> codigo, const QString& descricao, const QString& uf) {
        CidadeDto c;
        // A present base with nothing filled in marks a new city, the same start the form's
        // controller uses.
        c.base = BaseDtoFields{};
        c.codigoCidade = codigo;
        c.descricao = descricao;
        c.siglaEstado = uf;
        return c;
    }

    BaseCentralizadaDeTeste central;
    // Built without a synchronisation service, which is enough while the central base is off; the
    // last test shows what a save does once it is on.
    CidadeService service{std::make_shared<CidadeRepositoryLocal>()};
};

TEST_F(CidadeServiceTest, ACityIsCheckedBeforeItIsWrittenAndDuplicatesAreRefusedByTheTable) {
    // Stored with its trailing blank on purpose: the later case "Curitiba" is a duplicate only
    // because the trigger trims both names.
    service.saveOrUpdate(cidade(4106902, "Curitiba ", "PR"));
    // The returned city is kept because it carries the id the deletion needs. Once deleted, its
    // name and code are free again, which the last case relies on.
    const CidadeDto apagada = service.saveOrUpdate(cidade(4113700, "Londrina", "PR"));
    service.deleteCidade(apagada);
    struct Caso {
        const char* descricao;
        CidadeDto cidade;
        QString erro;
    };
    // The cases share one database and run in order, so an accepted city stays stored and counts
    // against those after it. A new case needs a code and a name not yet used in its state, unless
    // the clash is what it tests.
    const QList<Caso> casos{
        {"six digits", cidade(999999, "Seis", "PR"), "Código IBGE inválido"},
        {"eight digits", cidade(10000000, "Oito", "PR"), "Código IBGE inválido"},
        {"no code", cidade(std::nullopt, "Sem código", "PR"), "Código IBGE inválido"},
        {"no name", cidade(4100001, "", "PR"), "Descrição da cidade inválida"},
        {"blanks are a name here", cidade(4100002, "  ", "PR"), ""},
        {"no state", cidade(4100003, "Sem UF", ""), "UF inválida"},
        {"the lowest code", cidade(1000000, "Menor", "PR"), ""},
        {"the highest code", cidade(9999999, "Maior", "PR"), ""},
        {"the name trimmed, same state", cidade(4100004, "Curitiba", "PR"),
         "Já existe uma cidade cadastrada com esta descrição para este estado."},
        {"the name in lower case", cidade(4100005, "curitiba", "PR"), ""},
        {"the name in another state", cidade(4100006, "Curitiba", "SC"), ""},
        {"the code of another city", cidade(4106902, "Outra", "PR"), "Já existe uma cidade cadastrada com este código IBGE."},
        {"name and code: the name first", cidade(4106902, "Curitiba", "PR"),
         "Já existe uma cidade cadastrada com esta descrição para este estado."},
        {"only a deleted one has it", cidade(4113700, "Londrina", "PR"), ""},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(caso.cidade); }), caso.erro) << caso.descricao;
    // A refused city must leave no row behind. These are the codes stopped by validate(); the case
    // without a code has none to look for.
    EXPECT_EQ(count("SELECT COUNT(*) FROM cidade WHERE codigo_cidade IN (999999, 10000000, 4100001, 4100003)"), 0);

    // An update that keeps its own name and code is no duplicate of itself.
    CidadeDto curitiba = service.getByFilters("Curitiba ", "PR").value(0);
    curitiba.siglaEstado = "PR";
    // Name, code and state are the ones already stored, so the update trigger passes only because
    // it leaves out the row's own id. The lookup above had to include the trailing blank, as
    // getByFilters() compares names exactly.
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(curitiba); }), "");
}

TEST_F(CidadeServiceTest, ACityInUseByACustomerOrTheCompanyIsNotDeleted) {
    // Three cities, each for one kind of user: a customer's address, the company and a supplier.
    const CidadeDto cliente = service.saveOrUpdate(cidade(3550308, "São Paulo", "SP"));
    const CidadeDto empresa = service.saveOrUpdate(cidade(3509502, "Campinas", "SP"));
    const CidadeDto fornecedor = service.saveOrUpdate(cidade(3548708, "São Bernardo do Campo", "SP"));
    db()->execute("INSERT INTO cliente (id_cliente, nome) VALUES ('c', 'Ana')");
    db()->execute("INSERT INTO cliente_endereco (id_cliente_endereco, id_cidade, id_cliente, nome) VALUES ('e', ?, 'c', 'Casa')",
                  {cliente.base->id});
    // The second row makes the customer's city a company city as well, so the first deletion below
    // also proves that the customer message takes precedence.
    db()->execute("INSERT INTO dados_empresa (id_dados_empresa, cpf_cnpj, id_cidade) VALUES ('d', '1', ?), ('d2', '2', ?)",
                  {empresa.base->id, cliente.base->id});
    // The delete trigger does not look at suppliers, so this reference does not hold its city
    // back.
    db()->execute("INSERT INTO fornecedor (id_fornecedor, razao_social, nome_fantasia, cpf_cnpj, id_cidade) "
                  "VALUES ('f', 'F', 'F', '1', ?)",
                  {fornecedor.base->id});

    EXPECT_EQ(appExceptionMessage([&] { service.deleteCidade(cliente); }), "Há cliente(s) utilizando esta cidade.");
    EXPECT_EQ(appExceptionMessage([&] { service.deleteCidade(empresa); }), "A empresa está utilizando esta cidade.");
    EXPECT_EQ(appExceptionMessage([&] { service.deleteCidade(fornecedor); }), "");
    // Of three cities only the supplier's is gone. The two refused deletions were undone by the
    // trigger's ABORT, so those rows keep no deletion date.
    EXPECT_EQ(count("SELECT COUNT(*) FROM cidade WHERE data_hora_deletado IS NULL"), 2);
}

TEST_F(CidadeServiceTest, TheLookupsByCodeAndByNameFollowTheirRulesAndBindWhatTheyAreGiven) {
    // Raw SQL lets the test choose ids and deletion dates. The insert trigger skips rows that
    // arrive already deleted, so 'cwb-velha' may repeat the name, state and code of the live
    // 'cwb'. The doubled quote in 'Pérola D''Oeste' stores a single apostrophe.
    db()->execute("INSERT INTO cidade (id_cidade, data_hora_deletado, codigo_cidade, descricao, sigla_estado) VALUES "
                  "('sp', NULL, 3550308, 'Sao Paulo', 'SP'), "
                  "('perola', NULL, 4119103, 'Pérola D''Oeste', 'PR'), "
                  "('cwb', NULL, 4106902, 'Curitiba', 'PR'), "
                  "('cwb-sc', NULL, 4200001, 'Curitiba', 'SC'), "
                  "('espaco', NULL, 4200002, 'Lages ', 'SC'), "
                  "('velha', '2024-01-01T00:00:00.000', 4100001, 'Londrina', 'PR'), "
                  "('velha-2', '2024-01-01T00:00:00.000', 4100002, 'Maringá', 'PR'), "
                  "('velha-sc', '2024-01-01T00:00:00.000', 4200003, 'Maringa', 'SC'), "
                  "('cwb-velha', '2024-01-01T00:00:00.000', 4106902, 'Curitiba', 'PR')");
    // Turns a missing city into "none", so that found and not found are compared in the same way.
    const auto id = [](const std::optional<CidadeDto>& c) { return c ? c->base->id : QStringLiteral("none"); };
    struct Caso {
        const char* descricao;
        std::optional<CidadeDto> achada;
        QString id;
    };
    // The lookups run while this list is built and write nothing, so their order does not matter.
    // For "curitiba" without a state the exact query fails on case, and the scan then meets 'cwb'
    // before 'cwb-sc'.
    const QList<Caso> casos{
        {"code", service.getByCodigoCidade(4106902), "cwb"},
        {"code of a deleted city only", service.getByCodigoCidade(4100001), "none"},
        {"accents on the typed side", service.getByDescription("São Paulo", "SP"), "sp"},
        {"apostrophe and case", service.getByDescription("perola doeste", "PR"), "perola"},
        {"lower case, no state: the first in the table", service.getByDescription("curitiba", ""), "cwb"},
        {"the state narrows it", service.getByDescription("Curitiba", "SC"), "cwb-sc"},
        {"blanks are not trimmed", service.getByDescription("Lages", "SC"), "none"},
        {"a deleted city is not found live", service.getByDescription("Londrina", "PR"), "none"},
        {"a quote is bound, never SQL", service.getByDescription("x", "PR' OR '1'='1"), "none"},
        {"deleted: among other deleted cities of the state", service.getByDescriptionStateDeleted("maringa", "PR"), "velha-2"},
        {"deleted: another state's is not taken", service.getByDescriptionStateDeleted("Maringá", "RS"), "none"},
        {"deleted: never a live one", service.getByDescriptionStateDeleted("Sao Paulo", "SP"), "none"},
        {"deleted: beside a live namesake", service.getByDescriptionStateDeleted("CURITIBA", "PR"), "cwb-velha"},
    };
    for (const Caso& caso : casos) EXPECT_EQ(id(caso.achada), caso.id) << caso.descricao;
}

using CidadeSincFake = SincServiceFake<ICidadeSincService, CidadeDto>;

TEST_F(CidadeServiceTest, WithTheCentralBaseOnACityTravelsFirstAndItsDeletionIsAnUpdate) {
    db()->execute("INSERT INTO base_centralizada (id_base_centralizada, ativada) VALUES ('b', 1)");
    central.setAtivada(true);
    // The fixture's service has no synchronisation service, so with the central base on the save
    // is refused instead of being stored on this device alone.
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(cidade(4106902, "Curitiba", "PR")); }),
              "A sincronização com a base centralizada não está disponível nesta versão do aplicativo.");
    // No row at all: the refusal comes before anything is kept locally.
    EXPECT_EQ(count("SELECT COUNT(*) FROM cidade"), 0);

    auto sinc = std::make_shared<CidadeSincFake>();
    // The same local table, now with a fake that records what is sent as pairs of method and city.
    CidadeService nuvem(std::make_shared<CidadeRepositoryLocal>(), sinc);
    // What this device would refuse never travels.
    EXPECT_EQ(appExceptionMessage([&] { nuvem.saveOrUpdate(cidade(999999, "Seis", "PR")); }), "Código IBGE inválido");
    EXPECT_EQ(appExceptionMessage([&] { nuvem.saveOrUpdate(cidade(4106902, "Curitiba", "")); }), "UF inválida");
    // Both refused cities failed the local checks before sending, so the fake has recorded
    // nothing.
    EXPECT_TRUE(sinc->enviados.isEmpty());
    const CidadeDto curitiba = nuvem.saveOrUpdate(cidade(4106902, "Curitiba", "PR"));
    // The time is the fake server's, which shows that the city returned by the save comes from the
    // server's answer.
    EXPECT_EQ(curitiba.base->dataHoraUltimaAlteracao, CidadeSincFake::horaDoServidor());
    nuvem.deleteCidade(curitiba);
    // Fatal on failure, since the lines below index both entries: one for the save and one for the
    // deletion.
    ASSERT_EQ(sinc->enviados.size(), 2);
    EXPECT_EQ(sinc->enviados[0].first, "POST");
    EXPECT_EQ(sinc->enviados[1].first, "PUT");
    // The deletion date is already set when the city is sent, and that is how the server learns of
    // the deletion from a PUT.
    EXPECT_TRUE(sinc->enviados[1].second.base->isDeleted());
    // The deletion took effect locally too, as getById() finds live cities only.
    EXPECT_FALSE(nuvem.getById(curitiba.base->id));
}

}  // namespace cidade_service_test

/*
 * Checks getByDescription() against a small set of rows inserted by raw SQL before each test. The
 * table is created without its triggers, so the rows are bound only by the column constraints. The
 * namesakes in SP and SC and the deleted Campinas show that state and deletion both narrow the
 * search.
 */
#include "app/modules/cidade/repositories/cidade_repository_local.h"

#include <gtest/gtest.h>

#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace cidade_repository_local_test {

class CidadeRepositoryLocalTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators = {CidadeRepositoryLocal::create};
        return s;
    }
    void SetUp() override {
        DatabaseTest::SetUp();
        const struct {
            const char *id, *nome, *uf, *deletado;
        } cidades[] = {
            {"sp", "São Paulo", "SP", nullptr},
            {"sbo", "Santa Bárbara d'Oeste", "SP", nullptr},
            {"sj-sp", "Sao Jose", "SP", nullptr},
            {"sj-sc", "São José", "SC", nullptr},
            {"campinas", "Campinas", "SP", "2026-01-01T00:00:00.000"},
        };
        // Codes run from 1 to 5 just to fill the NOT NULL column. Tabela's validate() would refuse
        // them, but raw SQL does not pass through it.
        int codigo = 1;
        for (const auto& c : cidades)
            db()->execute(QStringLiteral("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado, data_hora_deletado) "
                                         "VALUES (?, ?, ?, ?, ?)"),
                          {QString::fromUtf8(c.id), codigo++, QString::fromUtf8(c.nome), QString::fromUtf8(c.uf),
                           c.deletado ? QVariant(QString::fromLatin1(c.deletado)) : QVariant()});
    }
};

// A city by name and state: the name as stored, or written with other accents, apostrophes or
// case; a deleted city, or one of another state, is none.
TEST_F(CidadeRepositoryLocalTest, ACityIsFoundByItsNameHoweverItIsWritten) {
    // "São José" in SP matches the stored "Sao Jose" only by the accent-free comparison, while in
    // SC the exact query finds it. "São Paulo " finds nothing because neither step trims blanks.
    const struct {
        const char *nome, *uf;
        const char* id;  // null: none
    } casos[] = {
        {"São Paulo", "SP", "sp"},
        {"sao paulo", "SP", "sp"},
        {"SÃO PAULO", "SP", "sp"},
        {"Santa Barbara dOeste", "SP", "sbo"},
        {"Santa Bárbara d'Oeste", "SP", "sbo"},
        {"São José", "SP", "sj-sp"},
        {"São José", "SC", "sj-sc"},
        {"São Paulo", "", "sp"},
        {"São Paulo", "RJ", nullptr},
        {"Campinas", "SP", nullptr},
        {"São Paulo ", "SP", nullptr},
    };
    const CidadeRepositoryLocal cidades;
    for (const auto& caso : casos) {
        const std::optional<CidadeDto> achada = cidades.getByDescription(QString::fromUtf8(caso.nome), QString::fromUtf8(caso.uf));
        if (!caso.id) {
            EXPECT_FALSE(achada) << caso.nome << "/" << caso.uf;
            continue;
        }
        // Fatal on failure, as the next line dereferences both the city and its base.
        ASSERT_TRUE(achada && achada->base) << caso.nome << "/" << caso.uf;
        EXPECT_EQ(achada->base->id, QString::fromLatin1(caso.id)) << caso.nome << "/" << caso.uf;
    }
}

}  // namespace cidade_repository_local_test

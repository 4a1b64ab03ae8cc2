/*
 * Checks getByNcm against a table created by the repository's own create(). The schema seeds one
 * code with and without an exception, plus a soft-deleted row for another code. A table of lookups
 * then names the id expected for each pair, and the last part checks that the columns land in the
 * right fields.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/ncm_config/repositories/ncm_config_repository_local.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace ncm_config_repository_test {

class NcmConfigRepositoryTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators = {[](Batch& b) {
            NcmConfigRepositoryLocal::create(b);
            // The two live rows share a code and differ in exception and rates, so a mix-up
            // between them shows in the result.
            b.execute("INSERT INTO ncm_config (id_ncm_config, sigla_estado, codigo_ncm, excecao, "
                      "valor_tributos_nacional_federal, valor_tributos_importados_federal, valor_tributos_estadual, "
                      "valor_tributos_municipal) VALUES ('sem-ex', 'SP', '21069090', '', 13.45, 20.1, 18, 0), "
                      "('ex-01', 'SP', '21069090', '01', 1, 2, 3, 4), ('apagada', 'SP', '22021000', '', 1, 1, 1, 1)");
            // Gives 22021000 a deletion time, leaving it in the table but out of reach of the
            // lookup.
            b.execute("UPDATE ncm_config SET data_hora_deletado = '2024-01-01T00:00:00.000' WHERE id_ncm_config = 'apagada'");
        }};
        return s;
    }
    NcmConfigRepositoryLocal repository;
};

TEST_F(NcmConfigRepositoryTest, ACodeIsFoundWithExactlyItsExceptionCode) {
    struct Caso {
        const char* ncm;
        const char* excecao;
        const char* id;  // null: no row
    };
    // Exception "02" must find nothing: there is no fallback to the row without an exception.
    for (const Caso& caso : {Caso{"21069090", "", "sem-ex"}, Caso{"21069090", "  ", "sem-ex"}, Caso{"21069090", "01", "ex-01"},
                             Caso{"21069090", "02", nullptr}, Caso{"22021000", "", nullptr}, Caso{"99999999", "", nullptr}}) {
        // Names the failing pair in the output, since all the cases share the same assertions.
        SCOPED_TRACE(std::string(caso.ncm) + "/" + caso.excecao);
        const std::optional<NcmConfigDto> row = repository.getByNcm(QString::fromLatin1(caso.ncm), QString::fromLatin1(caso.excecao));
        ASSERT_EQ(row.has_value(), caso.id != nullptr);
        if (row) {
            EXPECT_EQ(row->base->id, QString::fromLatin1(caso.id));
        }
    }
    // A null QString counts as blank too, so this reads the row 'sem-ex'.
    const NcmConfigDto row = *repository.getByNcm(QStringLiteral("21069090"), QString());
    EXPECT_DOUBLE_EQ(row.valorTributosNacionalFederal, 13.45);
    EXPECT_DOUBLE_EQ(row.valorTributosImportadosFederal, 20.1);
    EXPECT_DOUBLE_EQ(row.valorTributosEstadual, 18);
    EXPECT_EQ(row.siglaEstado, QStringLiteral("SP"));
}

}  // namespace ncm_config_repository_test

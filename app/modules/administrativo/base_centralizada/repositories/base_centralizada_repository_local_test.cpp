#include <gtest/gtest.h>

#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace base_centralizada_repository_test {

class BaseCentralizadaRepositoryTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema schema;
        schema.tableCreators = {[](Batch& batch) { BaseCentralizadaRepositoryLocal().create(batch); }};
        return schema;
    }
    BaseCentralizadaService service{std::make_shared<BaseCentralizadaRepositoryLocal>()};
};

TEST_F(BaseCentralizadaRepositoryTest, NewDatabaseHoldsOneInactiveRow) {
    EXPECT_EQ(count("SELECT COUNT(*) FROM base_centralizada"), 1);
    const std::optional<BaseCentralizadaDto> row = service.get();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->idDispositivo, BaseCentralizadaDto::kIdDispositivoZero);
    EXPECT_EQ(row->codigoDispositivo, 1);
    EXPECT_EQ(row->ultimoIdSincronizado, 0);
    EXPECT_EQ(row->ambienteServidorCloud, EnumAmbienteServidorCloud::nuvem);
    EXPECT_FALSE(row->ativada || row->sincronizando || row->cargaInicial || row->ambienteAlteradoRequerReativacao);
    EXPECT_TRUE(row->tabelasSincronizadas.isEmpty());
    EXPECT_FALSE(row->base->dataHoraCriado.isNull());
}

TEST_F(BaseCentralizadaRepositoryTest, EveryFieldSurvivesASave) {
    BaseCentralizadaDto row = *service.get();
    row.idDispositivo = "2f1c8a4e-0000-11ef-9c1a-0242ac120002";
    row.idEmpresa = "emp-1";
    row.idUsuario = "usr-9";
    row.codigoDispositivo = 7;
    row.ultimoIdSincronizado = 9007199254740993LL;
    row.dataUltimaSincronizacao = QDateTime(QDate(2026, 3, 1), QTime(8, 30, 15, 250));
    row.dataUltimaVerificacao = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    row.ativada = row.sincronizando = row.cargaInicial = row.ambienteAlteradoRequerReativacao = true;
    row.tabelasSincronizadas = {"produto", "cliente"};
    row.mensagemErro = "Falha";
    row.ambienteServidorCloud = EnumAmbienteServidorCloud::redeLocalComReplicacao;
    row.ipServidorLocal = "192.168.0.10";
    service.saveOrUpdate(row);

    EXPECT_EQ(db()->rawQuery("SELECT tabelas_sincronizadas FROM base_centralizada").first().first().toString(),
              "produto,cliente");
    const BaseCentralizadaDto back = *service.get();
    EXPECT_EQ(back.idDispositivo, row.idDispositivo);
    EXPECT_EQ(back.idEmpresa, "emp-1");
    EXPECT_EQ(back.idUsuario, "usr-9");
    EXPECT_EQ(back.codigoDispositivo, 7);
    EXPECT_EQ(back.ultimoIdSincronizado, 9007199254740993LL);
    EXPECT_EQ(back.dataUltimaSincronizacao, row.dataUltimaSincronizacao);
    EXPECT_EQ(back.dataUltimaVerificacao, row.dataUltimaVerificacao);
    EXPECT_TRUE(back.ativada && back.sincronizando && back.cargaInicial && back.ambienteAlteradoRequerReativacao);
    EXPECT_EQ(back.tabelasSincronizadas, QStringList({"produto", "cliente"}));
    EXPECT_EQ(back.mensagemErro, "Falha");
    EXPECT_EQ(back.ambienteServidorCloud, EnumAmbienteServidorCloud::redeLocalComReplicacao);
    EXPECT_EQ(back.ipServidorLocal, "192.168.0.10");

    row.tabelasSincronizadas.clear();
    service.saveOrUpdate(row);
    EXPECT_TRUE(db()->rawQuery("SELECT tabelas_sincronizadas FROM base_centralizada").first().first().isNull());
}

TEST_F(BaseCentralizadaRepositoryTest, StoredValuesOutsideTheRulesReadSafely) {
    struct Case {
        const char* sql;
        EnumAmbienteServidorCloud ambiente;
        bool ativada;
    };
    const Case cases[] = {
        {"UPDATE base_centralizada SET ambiente_servidor_cloud = 2, ativada = 1", EnumAmbienteServidorCloud::redeLocal, true},
        {"UPDATE base_centralizada SET ambiente_servidor_cloud = 7, ativada = 2", EnumAmbienteServidorCloud::nuvem, false},
        {"UPDATE base_centralizada SET data_ultima_verificacao = '  ', ativada = 0", EnumAmbienteServidorCloud::nuvem, false},
    };
    for (const Case& c : cases) {
        db()->execute(c.sql);
        const BaseCentralizadaDto row = *service.get();
        EXPECT_EQ(row.ambienteServidorCloud, c.ambiente) << c.sql;
        EXPECT_EQ(row.ativada, c.ativada) << c.sql;
        EXPECT_TRUE(row.dataUltimaVerificacao.isNull()) << c.sql;
    }
}

}  // namespace base_centralizada_repository_test

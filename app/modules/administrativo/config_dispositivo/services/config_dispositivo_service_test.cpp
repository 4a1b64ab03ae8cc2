/*
 * Exercises ConfigDispositivoService against a test database, checking its effects through SQL
 * counts as well as through the service. The tests cover the audit switch, a stored flag without
 * triggers, the auto-vacuum mode and the XML totals per period. The fixture supplies the counters
 * and a helper that starts from the current settings.
 */
#include "app/modules/administrativo/config_dispositivo/services/config_dispositivo_service.h"
#include "app/modules/administrativo/config_dispositivo/testdata/nota_com_xml.h"

#include <gtest/gtest.h>

#include "app/modules/auditoria/repositories/auditoria_repository_local.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/testdata/app_database_test.h"

namespace config_dispositivo_service_test {

class ConfigDispositivoServiceTest : public AppDatabaseTest {
protected:
    qint64 triggersAuditoria() {
        // In LIKE a bare underscore matches any character, so it is escaped. After C++ unescaping
        // the pattern is auditoria\_%, which matches auditoria_x but not auditoriax.
        return count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'auditoria\\_%' ESCAPE '\\'");
    }
    qint64 registrosAuditoria() { return count("SELECT COUNT(*) FROM auditoria"); }
    void alterarAlgumaTabela() {
        // The random id and description let this run several times in one test without colliding.
        db()->execute("INSERT INTO prod_grupo (id_prod_grupo, descricao) VALUES (lower(hex(randomblob(8))), 'Grupo ' || hex(randomblob(4)))");
    }
    ConfigDispositivoDto comAuditoria(bool habilitada) {
        // Starts from the current row so that the id and the other flag are kept; it needs a row
        // to exist, as get is dereferenced unchecked.
        ConfigDispositivoDto record = *service.get();
        record.auditoriaHabilitada = habilitada;
        return record;
    }

    // Declared before service, whose initializer copies it; members are initialized in declaration
    // order.
    std::shared_ptr<NotaFiscalRepositoryLocal> notas = std::make_shared<NotaFiscalRepositoryLocal>();
    ConfigDispositivoService service{std::make_shared<ConfigDispositivoRepository>(), notas,
                                     std::make_shared<AuditoriaRepositoryLocal>()};
};

TEST_F(ConfigDispositivoServiceTest, TheSwitchCreatesAndDropsTheAuditTriggersAndOffEmptiesTheTrail) {
    ASSERT_EQ(count("SELECT COUNT(*) FROM config_dispositivo"), 1);
    ASSERT_FALSE(service.get()->auditoriaHabilitada);
    ASSERT_EQ(triggersAuditoria(), 0);

    EXPECT_TRUE(service.saveOrUpdate(comAuditoria(true)).auditoriaHabilitada);
    const qint64 triggers = triggersAuditoria();
    EXPECT_GT(triggers, 30);
    EXPECT_TRUE(service.get()->auditoriaHabilitada);
    alterarAlgumaTabela();
    // Remembered as a floor for the later check, because saving may itself add entries to the
    // trail.
    const qint64 registros = registrosAuditoria();
    EXPECT_GE(registros, 1);

    // Saved unchanged, the trail and its triggers stay as they were.
    ConfigDispositivoDto tela = comAuditoria(true);
    tela.manterTelaSempreAtiva = true;
    service.saveOrUpdate(tela);
    EXPECT_EQ(triggersAuditoria(), triggers);
    EXPECT_GE(registrosAuditoria(), registros);
    EXPECT_TRUE(service.get()->manterTelaSempreAtiva);

    service.saveOrUpdate(comAuditoria(false));
    EXPECT_EQ(triggersAuditoria(), 0);
    EXPECT_EQ(registrosAuditoria(), 0);
    // Reads the column directly, since get could answer off even with a 1 stored.
    EXPECT_EQ(count("SELECT auditoria_habilitada FROM config_dispositivo"), 0);

    service.saveOrUpdate(comAuditoria(true));
    alterarAlgumaTabela();
    // The trail's ids start at 1 again after it was emptied, rather than continuing from the
    // earlier entries.
    EXPECT_EQ(count("SELECT MIN(id_auditoria) FROM auditoria"), 1);
}

TEST_F(ConfigDispositivoServiceTest, AFlagLeftOnWithoutTriggersReadsOffAndSwitchingOnCreatesThem) {
    // Plain SQL bypasses the service, so the flag becomes 1 while no trigger is created.
    db()->execute("UPDATE config_dispositivo SET auditoria_habilitada = 1");
    ASSERT_EQ(triggersAuditoria(), 0);
    EXPECT_FALSE(service.get()->auditoriaHabilitada);

    ConfigDispositivoDto record = *service.get();
    // get answered off, so on differs from it and counts as a change, although the column already
    // holds 1.
    record.auditoriaHabilitada = true;
    service.saveOrUpdate(record);
    EXPECT_GT(triggersAuditoria(), 0);
    EXPECT_TRUE(service.get()->auditoriaHabilitada);
}

TEST_F(ConfigDispositivoServiceTest, TheFirstChangeOfTheSwitchTurnsAFileWithoutAutoVacuumIncremental) {
    db()->execute("PRAGMA auto_vacuum = 0");
    // SQLite applies a switch from or to auto_vacuum 0 on an existing file only when VACUUM
    // rebuilds it.
    db()->execute("VACUUM");
    ASSERT_EQ(count("PRAGMA auto_vacuum"), 0);
    service.saveOrUpdate(comAuditoria(false));
    EXPECT_EQ(count("PRAGMA auto_vacuum"), 0) << "an unchanged switch compacts nothing";
    service.saveOrUpdate(comAuditoria(true));
    // SQLite reports incremental mode as 2.
    EXPECT_EQ(count("PRAGMA auto_vacuum"), 2);
}

TEST_F(ConfigDispositivoServiceTest, ALongerPeriodNeverCountsMoreXml) {
    const QDateTime agora = QDateTime::currentDateTime();
    int numero = 0;
    // Five notes of 100 bytes, each one day older than 0, 2, 5, 8 or 14 months, so none sits
    // exactly on a month boundary.
    for (int meses : {0, 2, 5, 8, 14}) salvarNotaComXml(++numero, agora.addMonths(-meses).addDays(-1), 100);
    QList<double> totais;
    for (EnumPeriodoLimpezaXml p : EnumPeriodoLimpezaXmlHelper::values()) totais << service.calculaTotalOcupadoXml(p);
    // Of the 500 bytes stored, the first period leaves out the day-old note and gives 400. Each
    // following period drops one more note, until just the 14-month-old one remains with 100.
    EXPECT_EQ(totais, (QList<double>{400, 300, 200, 100}));
}

}  // namespace config_dispositivo_service_test

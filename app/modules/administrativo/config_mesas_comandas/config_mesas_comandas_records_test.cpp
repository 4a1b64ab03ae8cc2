/*
 * Runs the settings, tables and tabs records against the test database, through their repositories
 * and services. Rows are either inserted with plain SQL, to pin how stored values are read, or
 * saved through a service, to pin what it writes and hands on. The last test switches the
 * centralised base on and uses a recording sync double to check the order of remote and local
 * work.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/config_mesas_comandas/services/config_mesas_comandas_service.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/services/comanda_config_service.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/services/mesa_config_service.h"
#include "app/modules/administrativo/config_mesas_comandas/testdata/sinc_numeros_gravado.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/testdata/app_database_test.h"
#include "testing/app_exception_message.h"

namespace config_mesas_comandas_records_test {

using MesaSinc = MesaSincGravado;

// The insert helpers go around the repositories, so a test can store what a normal save might not,
// such as an unknown mode or a row already marked as removed.
class ConfigMesasComandasRecordsTest : public AppDatabaseTest {
protected:
    // The id is fixed, so a test that inserts again must delete the earlier row first. The mode
    // and the switch are variants, to be stored just as given.
    void inserirConfig(const QVariant& tipo, const QVariant& habilitado, double limite) {
        db()->rawQuery(QStringLiteral("INSERT INTO config_mesas_comandas (id_config_mesas_comandas, data_hora_criado, "
                                      "habilitado, tipo_atendimento, limite_consumo_habilitado, limite_consumo_valor) "
                                      "VALUES ('c1', '2026-01-02T10:00:00.000', ?, ?, 1, ?)"),
                       {habilitado, tipo, limite});
    }
    // Without a third argument the removal time is a null variant, stored as NULL: the number is
    // in use.
    void inserirMesa(const QString& id, int numero, const QVariant& deletado = QVariant()) {
        db()->rawQuery(QStringLiteral("INSERT INTO mesa_config (id_mesa_config, data_hora_criado, data_hora_deletado, numero) "
                                      "VALUES (?, '2026-01-02T10:00:00.000', ?, ?)"),
                       {id, deletado, numero});
    }
    void inserirComanda(const QString& id, int numero, const QVariant& deletado = QVariant()) {
        db()->rawQuery(QStringLiteral("INSERT INTO comanda_config (id_comanda_config, data_hora_criado, data_hora_deletado, "
                                      "numero) VALUES (?, '2026-01-02T10:00:00.000', ?, ?)"),
                       {id, deletado, numero});
    }
    // Reduces records to their numbers, keeping the order, so one comparison checks both which
    // rows came and how they were sorted.
    template <typename T>
    static QList<int> numeros(const QList<T>& records) {
        QList<int> n;
        for (const T& r : records) n << r.numero;
        return n;
    }

    // Switched on in the last test alone; the saves in the tests before it succeed with no sync
    // service given.
    BaseCentralizadaDeTeste base;
};

TEST_F(ConfigMesasComandasRecordsTest, TheSettingsRowReadsItsModeAndFlagsAsStored) {
    struct Caso {
        QVariant tipo;
        QVariant habilitado;
        EnumTipoAtendimentoConfig modo;
        bool ligado;
    };
    // The last two rows hold values outside the usual ones: mode 5 falls back to tables, and a
    // switch of 2 reads as off, since 1 is what counts as on.
    const Caso casos[] = {
        {0, 1, EnumTipoAtendimentoConfig::mesas, true},
        {1, 1, EnumTipoAtendimentoConfig::comandas, true},
        {5, 0, EnumTipoAtendimentoConfig::mesas, false},
        {1, 2, EnumTipoAtendimentoConfig::comandas, false},
    };
    const ConfigMesasComandasRepositoryLocal repositorio;
    for (const Caso& c : casos) {
        db()->rawQuery(QStringLiteral("DELETE FROM config_mesas_comandas"));
        inserirConfig(c.tipo, c.habilitado, 87.5);
        const std::optional<ConfigMesasComandasDto> lido = repositorio.get();
        ASSERT_TRUE(lido) << c.tipo.toInt();
        EXPECT_EQ(lido->tipoAtendimento, c.modo) << c.tipo.toInt();
        EXPECT_EQ(lido->habilitado, c.ligado) << c.habilitado.toInt();
        EXPECT_TRUE(lido->limiteConsumo.limiteConsumoHabilitado);
        EXPECT_EQ(lido->limiteConsumo.limiteConsumoValor, 87.5);
        EXPECT_EQ(lido->base->id, QStringLiteral("c1"));
    }

    // A row whose limit is missing (an older peer's) reads 0, its switch on its own.
    SqlRow linha = db()->rawQuery(QStringLiteral("SELECT * FROM config_mesas_comandas")).first();
    // The row is altered in memory and mapped directly, so no NULL has to get past the table's own
    // rules. The missing mode reads as tables, like the unknown one above.
    linha.insert(QStringLiteral("limite_consumo_valor"), QVariant());
    linha.insert(QStringLiteral("tipo_atendimento"), QVariant());
    const ConfigMesasComandasDto semLimite = repositorio.fromMap(linha);
    EXPECT_EQ(semLimite.limiteConsumo.limiteConsumoValor, 0.0);
    EXPECT_TRUE(semLimite.limiteConsumo.limiteConsumoHabilitado);
    EXPECT_EQ(semLimite.tipoAtendimento, EnumTipoAtendimentoConfig::mesas);
}

TEST_F(ConfigMesasComandasRecordsTest, SavingTheSettingsStoresTheRowAndHandsTheSavedRecordOn) {
    QList<ConfigMesasComandasDto> entregues;
    // The callback notes the record before it throws, and it throws on the second save only, so
    // the test sees one hand-over that works and one that fails.
    ConfigMesasComandasService service(std::make_shared<ConfigMesasComandasRepositoryLocal>(), nullptr,
                                       [&](const ConfigMesasComandasDto& c) {
                                           entregues << c;
                                           if (entregues.size() == 2) throw AppException(QStringLiteral("fora do ar"));
                                       });
    ConfigMesasComandasDto config;
    config.base = BaseDtoFields();
    config.habilitado = true;
    config.tipoAtendimento = EnumTipoAtendimentoConfig::comandas;
    config.pedirLocalizacao = true;
    config.limiteConsumo = {true, 150.25};
    // The later change starts from this returned record rather than from `config`, so it carries
    // the stored identity and the second save updates the same row. The count of 1 at the end
    // depends on that.
    const ConfigMesasComandasDto salva = service.saveOrUpdate(config);
    ASSERT_EQ(entregues.size(), 1);
    EXPECT_FALSE(entregues.first().base->dataHoraCriado.isNull()) << "the stored record, with its creation time";

    ConfigMesasComandasDto alterada = salva;
    alterada.habilitado = false;
    EXPECT_NO_THROW(service.saveOrUpdate(alterada)) << "a failed hand-over is only logged";
    EXPECT_TRUE(logText().contains(QStringLiteral("fora do ar")));

    // Reading back shows that the second save reached the table although its hand-over failed: the
    // switch is off, while the mode, the location flag and the limit are kept.
    const std::optional<ConfigMesasComandasDto> lida = service.get();
    ASSERT_TRUE(lida);
    EXPECT_FALSE(lida->habilitado);
    EXPECT_EQ(lida->tipoAtendimento, EnumTipoAtendimentoConfig::comandas);
    EXPECT_TRUE(lida->pedirLocalizacao);
    EXPECT_EQ(lida->limiteConsumo, (LimiteConsumoAtendimentoDto{true, 150.25}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM config_mesas_comandas")), 1);
}

TEST_F(ConfigMesasComandasRecordsTest, EverySaveOfATableRaisesItsVersion) {
    // The version goes 1 for a new record, then 2, 3 and 4 over three saves. Each save has to
    // start from the record the previous one returned, as that holds the raised version.
    MesaConfigService service;
    const MesaConfigDto nova(std::nullopt, 4);
    EXPECT_EQ(nova.versao, 1);
    EXPECT_FALSE(nova.base->id.isEmpty()) << "a new table has its id from the start";
    const MesaConfigDto primeira = service.saveOrUpdate(nova);
    EXPECT_EQ(primeira.versao, 2);
    const MesaConfigDto segunda = service.saveOrUpdate(primeira);
    EXPECT_EQ(segunda.versao, 3);
    // A save inside a caller's transaction must raise the version too. Its result isn't kept here,
    // so the number is read from the table.
    db()->transaction([&](Transaction& txn) { service.saveOrUpdateInTransaction(segunda, txn); });
    // The query yields the version itself, not a number of rows; count() serves to read a single
    // integer.
    EXPECT_EQ(count(QStringLiteral("SELECT versao FROM mesa_config WHERE id_mesa_config = ?"), {nova.base->id}), 4);
}

TEST_F(ConfigMesasComandasRecordsTest, TablesAndTabsComeByNumberAndRemovedNumbersAreNotFound) {
    // Inserted out of order, and with number 5 both removed and in use, so that neither insertion
    // order nor a lookup that overlooks the removal could pass.
    inserirMesa(QStringLiteral("m9"), 9);
    inserirMesa(QStringLiteral("m2"), 2);
    inserirMesa(QStringLiteral("m5"), 5, QStringLiteral("2026-01-03T10:00:00.000"));
    inserirMesa(QStringLiteral("m5b"), 5);
    inserirComanda(QStringLiteral("c30"), 30);
    inserirComanda(QStringLiteral("c7"), 7);
    inserirComanda(QStringLiteral("c8"), 8, QStringLiteral("2026-01-03T10:00:00.000"));

    // The requested descending order has no effect: the tables still come as 2, 5, 9, with the
    // removed 5 left out.
    ReadOptions<MesaConfigDto> decrescente;
    decrescente.orderBy = QStringLiteral("numero DESC");
    EXPECT_EQ(numeros(MesaConfigRepositoryLocal().getAll(decrescente)), (QList<int>{2, 5, 9}));
    // By descending id the tabs would come as c8, c7, c30; they come as 7, 8, 30, by number again.
    // Asking for deleted rows adds the removed 8 to the others, and the service's plain getAll
    // leaves it out.
    ReadOptions<ComandaConfigDto> porId;
    porId.orderBy = QStringLiteral("id_comanda_config DESC");
    porId.deleted = true;
    EXPECT_EQ(numeros(ComandaConfigRepositoryLocal().getAll(porId)), (QList<int>{7, 8, 30}));
    EXPECT_EQ(numeros(ComandaConfigService().getAll()), (QList<int>{7, 30}));

    // The removed m5 has the same number and was inserted first, yet the table in use is the one
    // found.
    EXPECT_EQ(MesaConfigRepositoryLocal().getByNumero(5)->base->id, QStringLiteral("m5b"));
    EXPECT_FALSE(ComandaConfigService().getByNumero(8)) << "a removed tab";
    EXPECT_EQ(ComandaConfigService().getByNumero(30)->base->id, QStringLiteral("c30"));
    EXPECT_FALSE(ComandaConfigService().getByNumero(31));
}

TEST_F(ConfigMesasComandasRecordsTest, WithTheCentralisedBaseATableGoesToItFirstAndTheAnswerIsStored) {
    // The function gives the label under which a call is recorded, so sending table 3 shows up as
    // "post 3".
    auto sinc = std::make_shared<MesaSinc>([](const MesaConfigDto& m) { return QString::number(m.numero); });
    // The answer differs from what was sent, so a blocked table in the local database can only
    // have come from the answer.
    sinc->responder = [](MesaConfigDto& m) { m.bloqueada = true; };
    MesaConfigService service(std::make_shared<MesaConfigRepositoryLocal>(), sinc);
    base.setAtivada(true);
    const MesaConfigDto salva = service.saveOrUpdate(MesaConfigDto(std::nullopt, 3));
    EXPECT_TRUE(MesaConfigRepositoryLocal().getByNumero(3)->bloqueada) << "what the cloud answered";

    // Removing a table is sent as a "put" of the record with its removal time, not as a deletion.
    // The local lookup further down then no longer finds number 3.
    service.deleteRecord(salva);
    EXPECT_EQ(sinc->chamadas, (QStringList{QStringLiteral("post 3"), QStringLiteral("put 3")}));
    EXPECT_FALSE(sinc->enviados.last().base->dataHoraDeletado.isNull()) << "the delete carries its time";
    EXPECT_FALSE(MesaConfigRepositoryLocal().getByNumero(3));

    // From here on sending fails. The error reaches the caller and no row for table 4 exists,
    // which shows that the local write waits for the remote one.
    sinc->falha = true;
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(MesaConfigDto(std::nullopt, 4)); }), QStringLiteral("Servidor indisponível."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM mesa_config WHERE numero = 4")), 0);

    EXPECT_EQ(appExceptionMessage([&] { MesaConfigService().saveOrUpdate(MesaConfigDto(std::nullopt, 5)); }),
              QStringLiteral("A sincronização com a base centralizada não está disponível nesta versão do aplicativo."))
        << "no sync service bound: refused, never saved unsent";
}

}  // namespace config_mesas_comandas_records_test

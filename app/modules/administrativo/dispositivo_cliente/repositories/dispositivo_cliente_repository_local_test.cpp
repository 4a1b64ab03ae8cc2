/*
 * Checks the device repository against a database that holds only its own table. Rows are inserted
 * with plain SQL, not through the repository, so the tests decide exactly what is stored and then
 * look at what the reads make of it.
 */
#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"

#include <gtest/gtest.h>

#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace dispositivo_cliente_repository_test {

class DispositivoClienteRepositoryTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema schema;
        schema.tableCreators = {[](Batch& batch) { DispositivoClienteRepositoryLocal().create(batch); }};
        return schema;
    }
    // A null `serie` stores a device without a series, and `deletado` fills in the deletion time,
    // which is what marks a row as deleted.
    void inserir(const char* id, const char* nome, const char* idDispositivo, QVariant serie, bool deletado = false) {
        db()->execute("INSERT INTO dispositivo_cliente (id_dispositivo_cliente, data_hora_criado, data_hora_deletado, nome, "
                      "id_dispositivo, numero_serie_nfce) VALUES (?, '2026-01-01T10:00:00.000', ?, ?, ?, ?)",
                      {id, deletado ? QVariant("2026-01-02T10:00:00.000") : QVariant(), nome, idDispositivo, serie});
    }
    DispositivoClienteRepositoryLocal repository;
};

TEST_F(DispositivoClienteRepositoryTest, OneDigitDeviceNumbersReadAsTwoDigits) {
    const std::pair<const char*, const char*> casos[] = {
        {"Dispositivo 3", "Dispositivo 03"},
        {"Dispositivo 12", "Dispositivo 12"},
        {"Caixa 3", "Caixa 3"},
        {"Dispositivo 7 do balcão", "Dispositivo 07 do balcão"},
    };
    int n = 0;
    for (const auto& [gravado, lido] : casos) {
        // Each case gets its own id, "d-1", "d-2" and so on, used both as primary key and as
        // device id, so the lookup can only find the row just inserted.
        const QByteArray id = "d-" + QByteArray::number(++n);
        inserir(id.constData(), gravado, id.constData(), QVariant());
        EXPECT_EQ(repository.getByIdDispositivo(QString::fromLatin1(id))->nome, QString::fromUtf8(lido)) << gravado;
    }
}

TEST_F(DispositivoClienteRepositoryTest, ListsByNameWhateverOrderIsAsked) {
    inserir("1", "Caixa B", "d-1", QVariant());
    inserir("2", "Caixa A", "d-2", QVariant());
    ReadOptions<DispositivoClienteDto> options;
    options.orderBy = QStringLiteral("codigo_dispositivo DESC, id_dispositivo_cliente DESC");
    QStringList nomes;
    for (const DispositivoClienteDto& d : repository.getAll(options)) nomes << *d.nome;
    EXPECT_EQ(nomes, QStringList({"Caixa A", "Caixa B"}));
}

TEST_F(DispositivoClienteRepositoryTest, SeriesInUseAreTheOtherDevicesDeletedOnesIncluded) {
    // With no rows at all the answer is an empty list.
    EXPECT_TRUE(repository.getSeriesNfceUtilizadas("este").isEmpty());
    inserir("1", "Este", "este", 5);
    inserir("2", "Outro", "outro", 2);
    inserir("3", "Sem série", "sem", QVariant());
    inserir("4", "Antigo", "antigo", 3, true);
    inserir("5", "Repete", "repete", 2);
    // Series 5 is left out as the asking device's own, and "sem" has none to give. The deleted
    // "antigo" adds 3, and 2 comes twice, from "outro" and "repete".
    QList<qint64> series = repository.getSeriesNfceUtilizadas("este");
    // Sorted here because the query promises no order.
    std::sort(series.begin(), series.end());
    EXPECT_EQ(series, QList<qint64>({2, 2, 3}));
    EXPECT_EQ(repository.getBySerieNfce(2).size(), 2);
}

}  // namespace dispositivo_cliente_repository_test

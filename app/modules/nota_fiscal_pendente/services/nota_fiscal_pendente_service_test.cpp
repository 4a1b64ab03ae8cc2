/*
 * Checks the pending-document service against the fixture's database: which documents each filter
 * lets through, that archiving reaches the stored row, and that a record never stored is refused.
 * SetUp stores five documents, of which only 1 and 2 are pending, and the cases build on that
 * pair.
 */
#include <gtest/gtest.h>

#include "app/modules/nota_fiscal_pendente/testdata/nota_fiscal_pendente_fixture.h"

namespace nota_fiscal_pendente_service_test {

using Situacao = EnumSituacaoNotaFiscal;

class NotaFiscalPendenteServiceTest : public NotaFiscalPendenteTest {
protected:
    void SetUp() override {
        NotaFiscalPendenteTest::SetUp();
        // Documents 1 and 2 differ in device, series, archived mark and creation time, so each
        // filter alone can tell them apart. Document 2 is not offline and is listed for being
        // undetermined.
        guardar({.numero = 1, .idDispositivo = "d1", .criado = "2026-01-10T10:00:00.000"});
        guardar({.numero = 2, .situacao = Situacao::indefinida, .offline = false, .arquivada = true, .serie = 2,
                 .idDispositivo = "d2", .criado = "2026-01-20T10:00:00.000"});
        // Not waiting any more, never pending, or deleted: never listed.
        guardar({.numero = 3, .situacao = Situacao::autorizada, .idDispositivo = "d1"});
        NotaFiscalDto semMarca = novaNota(4);
        servico().saveOrUpdateNotaFiscal(semMarca);
        // Shares the device of document 1, so without the deletion time set below it would turn up
        // in the device case.
        guardar({.numero = 5, .idDispositivo = "d1"});
        db()->execute("UPDATE nota_fiscal SET data_hora_deletado = '2026-02-01T00:00:00.000' WHERE numero = 5");
    }

    QList<qint64> numeros(const std::optional<QString>& dispositivo, const QString& fim, const QString& inicio,
                          std::optional<bool> arquivada, std::optional<qint64> serie) {
        // An empty text becomes a null date, which leaves that end of the period open.
        const auto data = [](const QString& texto) {
            return texto.isEmpty() ? QDateTime() : QDateTime::fromString(texto, Qt::ISODate);
        };
        QList<qint64> lidos;
        for (const NotaFiscalDto& nota : pendentes->carregarNotasPendentes(dispositivo, data(fim), data(inicio), arquivada, serie))
            lidos << nota.numero;
        // Sorted so that the expected lists do not depend on the repository's order.
        std::sort(lidos.begin(), lidos.end());
        return lidos;
    }
};

TEST_F(NotaFiscalPendenteServiceTest, EachFilterNarrowsThePendingDocuments) {
    // One filter combination and the numbers it must list; the end comes before the start, as in
    // the service.
    struct Caso {
        const char* nome;
        std::optional<QString> dispositivo;
        QString fim;
        QString inicio;
        std::optional<bool> arquivada;
        std::optional<qint64> serie;
        QList<qint64> esperado;
    };
    // The inclusive case uses the exact creation times of 1 and 2 as its limits, so both are
    // listed only if neither end is exclusive.
    const QList<Caso> casos{
        {"no filter: every device, archived or not", {}, {}, {}, {}, {}, {1, 2}},
        {"device", QStringLiteral("d1"), {}, {}, {}, {}, {1}},
        {"start alone", {}, {}, QStringLiteral("2026-01-15T00:00:00"), {}, {}, {2}},
        {"end alone", {}, QStringLiteral("2026-01-15T00:00:00"), {}, {}, {}, {1}},
        {"both ends, inclusive", {}, QStringLiteral("2026-01-20T10:00:00"), QStringLiteral("2026-01-10T10:00:00"), {}, {}, {1, 2}},
        {"series", {}, {}, {}, {}, 2, {2}},
        {"archived only", {}, {}, {}, true, {}, {2}},
        {"not archived only", {}, {}, {}, false, {}, {1}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(numeros(c.dispositivo, c.fim, c.inicio, c.arquivada, c.serie), c.esperado) << c.nome;
}

TEST_F(NotaFiscalPendenteServiceTest, ArchivingFlipsTheMarkOfTheSameRecordAndStoresIt) {
    // Without archived documents only number 1 remains, so first() is certain to be it.
    NotaFiscalDto nota = pendentes->carregarNotasPendentes({}, {}, {}, false, {}).first();
    const NotaFiscalDto arquivada = pendentes->arquivarNotaFiscal(nota);
    EXPECT_TRUE(nota.arquivada);
    EXPECT_TRUE(arquivada.arquivada);
    // Read back by id, which shows that the mark was stored and not just set in memory.
    EXPECT_TRUE(pendentes->getById(nota.base->id)->arquivada);
    pendentes->desarquivarNotaFiscal(nota);
    EXPECT_FALSE(pendentes->getById(nota.base->id)->arquivada);
}

TEST_F(NotaFiscalPendenteServiceTest, ARecordNeverStoredIsNotUpdated) {
    // Built but not stored, so it has no creation time for update to accept.
    NotaFiscalDto nova = novaNota(30);
    try {
        pendentes->update(nova);
        FAIL() << "a record never stored was updated";
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Nota fiscal não está salva."));
    }
}

}  // namespace nota_fiscal_pendente_service_test

/*
 * Runs the repository against a test database that holds only its own table. Documents come from
 * the helper nota and are saved through the repository; some tests then alter rows with plain SQL
 * to reach values the repository would not write itself. The cases cover the round trip of a
 * record, the counts and number ranges, and the XML clean-up.
 */
#include <gtest/gtest.h>

#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace nota_fiscal_repository_test {

class NotaFiscalRepositoryTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators = {[](Batch& b) { NotaFiscalRepositoryLocal().create(b); }};
        return s;
    }

    // Each document carries 1000 + 10 = 1010 bytes of XML, the figure the size test multiplies.
    // The model is left at its default, which the number queries below look up as NFCe. The id is
    // not set here; tests read it from the document after saving.
    NotaFiscalDto nota(qint64 numero, EnumSituacaoNotaFiscal situacao, const QDateTime& criado = QDateTime::currentDateTime()) {
        NotaFiscalDto n;
        n.base = BaseDtoFields();
        n.base->dataHoraCriado = criado;
        n.chaveAcesso = QStringLiteral("k%1").arg(numero);
        n.serie = 1;
        n.numero = numero;
        n.dataHoraEmissao = criado;
        n.cnf = QStringLiteral("1");
        n.situacao = situacao;
        n.idDispositivo = QStringLiteral("dev");
        n.autorizacao.xmlEnviado = QByteArray(1000, 'x');
        n.autorizacao.xmlRetornado = QByteArray(10, 'y');
        return n;
    }

    NotaFiscalRepositoryLocal repository;
};

TEST_F(NotaFiscalRepositoryTest, RecordRoundTripsWithBytesFlagsAndStates) {
    NotaFiscalDto n = nota(7, EnumSituacaoNotaFiscal::indefinida);
    n.modelo = EnumModelo::NFe;
    n.pendente = true;
    n.autorizacao.protocolo = 135240000000001;
    n.nRec = QStringLiteral("351000");
    repository.save(n, false);
    const NotaFiscalDto back = *repository.getById(n.base->id);
    EXPECT_EQ(back.modelo, EnumModelo::NFe);
    EXPECT_EQ(back.situacao, EnumSituacaoNotaFiscal::indefinida);
    EXPECT_EQ(count("SELECT situacao FROM nota_fiscal"), 9);
    // Checks the storage class because length() counts bytes for a blob but characters for text,
    // and the size total depends on bytes.
    EXPECT_EQ(db()->rawQuery("SELECT typeof(xml_enviado_autorizacao) FROM nota_fiscal").first().first().toString(), "blob");
    EXPECT_EQ(back.autorizacao.xmlEnviado, n.autorizacao.xmlEnviado);
    EXPECT_EQ(back.autorizacao.protocolo, 135240000000001);
    EXPECT_TRUE(back.pendente);
    EXPECT_FALSE(back.offline);
    EXPECT_EQ(back.nRec, QStringLiteral("351000"));
    // 5 is a number without a matching state and must read as no state, while a NULL flag must
    // read as false.
    db()->execute("UPDATE nota_fiscal SET situacao = 5, is_pendente = NULL");
    const NotaFiscalDto desconhecida = *repository.getById(n.base->id);
    EXPECT_FALSE(desconhecida.situacao);
    EXPECT_FALSE(desconhecida.pendente);
    db()->execute("UPDATE nota_fiscal SET modelo = '99'");
    EXPECT_THROW(repository.getById(n.base->id), AppException);
}

TEST_F(NotaFiscalRepositoryTest, LastNumberAndPendingListsCountOnlyWhatTheyShould) {
    NotaFiscalDto a = nota(3, EnumSituacaoNotaFiscal::autorizada);
    NotaFiscalDto b = nota(8, EnumSituacaoNotaFiscal::naoEnviada);
    b.offline = true;
    b.pendente = true;
    NotaFiscalDto c = nota(9, EnumSituacaoNotaFiscal::indefinida);
    c.pendente = true;
    for (NotaFiscalDto* n : {&a, &b, &c}) repository.save(*n, false);
    EXPECT_EQ(repository.getUltimoNumeroBySerieModelo(1, EnumModelo::NFCe), 9);
    EXPECT_EQ(repository.getUltimoNumeroBySerieModelo(2, EnumModelo::NFCe), 0);
    EXPECT_EQ(repository.getPendentes().size(), 2);
    EXPECT_EQ(repository.getQuantidadeNotasOfflines(QStringLiteral("dev")), 1);
    EXPECT_EQ(repository.getQuantidadeNotasOfflines(QStringLiteral("outro")), 0);
    // Deleting only marks the row: it leaves the live queries, yet getSeriesComNotasEmitidas below
    // still counts all 3.
    repository.deleteRecord(c);
    EXPECT_EQ(repository.getUltimoNumeroBySerieModelo(1, EnumModelo::NFCe), 8);
    EXPECT_EQ(repository.getPendentes().size(), 1);
    EXPECT_EQ(repository.getSeriesComNotasEmitidas().first().quantidadeNotas, 3);
}

TEST_F(NotaFiscalRepositoryTest, CleanUpClearsOldFinishedDocumentsInBatchesAndReportsProgress) {
    const QDateTime antiga = QDateTime::currentDateTime().addMonths(-4);
    // 250 is more than one batch of 200, so the loop has to run a second, partial batch.
    for (qint64 i = 1; i <= 250; ++i) {
        NotaFiscalDto n = nota(i, EnumSituacaoNotaFiscal::autorizada, antiga);
        repository.save(n, false);
    }
    NotaFiscalDto recente = nota(300, EnumSituacaoNotaFiscal::cancelada);
    // Old enough to be cleaned but not finished, so its XML must survive; the recent document is
    // finished but too new.
    NotaFiscalDto pendente = nota(301, EnumSituacaoNotaFiscal::indefinida, antiga);
    repository.save(recente, false);
    repository.save(pendente, false);
    EXPECT_EQ(repository.calculaTotalOcupadoXml(EnumPeriodoLimpezaXml::tresMeses), 250.0 * 1010);
    QStringList progresso;
    EXPECT_EQ(repository.limparXmls([&](const QString& t) { progresso << t; }, EnumPeriodoLimpezaXml::tresMeses), 250);
    // The total is 251 because the recent finished document is counted too, though only the 250
    // old ones are cleared.
    EXPECT_EQ(progresso, (QStringList{"Excluindo notas fiscais\n0 de 251", "Excluindo notas fiscais\n200 de 251",
                                      "Excluindo notas fiscais\n250 de 251"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota_fiscal WHERE xml_enviado_autorizacao IS NOT NULL"), 2);
    // 2 is SQLite's value for incremental auto-vacuum, so the clean-up has switched the mode.
    EXPECT_EQ(count("PRAGMA auto_vacuum"), 2);
    progresso.clear();
    EXPECT_EQ(repository.limparXmls([&](const QString& t) { progresso << t; }, EnumPeriodoLimpezaXml::tresMeses), 0);
    // On a second run only the recent document is counted and no row is old enough, so the opening
    // message is the only one.
    EXPECT_EQ(progresso, QStringList{"Excluindo notas fiscais\n0 de 1"});
}

}  // namespace nota_fiscal_repository_test

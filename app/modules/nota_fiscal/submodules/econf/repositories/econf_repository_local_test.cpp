/*
 * Runs the ECONF repository against a test database holding the event table and the payment table.
 * The fixture builds events in memory, the tests save them through the repository, and raw SQL
 * then inspects or alters the stored rows directly. Together they pin the round trip of fields,
 * paging by event, refusal before writing and the removal of lines along with their event.
 */
#include <gtest/gtest.h>

#include "app/modules/nota_fiscal/submodules/econf/repositories/econf_repository_local.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace econf_repository_test {

class EconfRepositoryTest : public DatabaseTest {
protected:
    // Uses the repositories' own create methods, so the tests run against the real table
    // definitions, including the link that removes lines with their event.
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators = {[](Batch& b) { EconfRepositoryLocal().create(b); },
                           [](Batch& b) { EconfPagamentoRepositoryLocal().create(b); }};
        return s;
    }

    // Sets just what a plain line needs and leaves the other fields at their defaults. Several
    // lines are saved per event, which relies on BaseDtoFields() giving each its own id.
    static EconfPagamentoDto pagamento(double valor) {
        EconfPagamentoDto p;
        p.base = BaseDtoFields();
        p.valor = valor;
        p.dataPagamento = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
        return p;
    }

    // Passes validate as it stands, except when valores is empty or sequencial is out of range;
    // the refusal test uses exactly those two ways to break it.
    static EconfDto evento(const QDateTime& emissao, QList<double> valores, qint64 sequencial = 1) {
        EconfDto e;
        e.base = BaseDtoFields();
        e.idDispositivo = QStringLiteral("dev");
        e.dataHoraEmissao = emissao;
        e.chaveAcesso = QStringLiteral("35260300000000000000650010000000011000000010");
        e.numeroSequencialEvento = sequencial;
        for (double v : valores) e.pagamentos << pagamento(v);
        return e;
    }

    EconfRepositoryLocal repository;
};

TEST_F(EconfRepositoryTest, EventRoundTripsWithEveryPaymentLineAndItsTotal) {
    EconfDto e = evento(QDateTime(QDate(2026, 3, 2), QTime(11, 30)), {10.5, 20.25, 0.25});
    e.situacao = EnumSituacaoEconf::cancelado;
    e.autorizacao.xmlEnviado = QByteArray("<evento/>");
    e.autorizacao.protocolo = 135260000000001;
    e.pagamentos[0].indicadorPagamento = EnumIndicadorPagamento::aPrazo;
    e.pagamentos[0].formaPagamento = EnumFormaPagamento::cartaoCredito;
    e.pagamentos[0].bandeira = EnumBandeiraCartao::mastercard;
    e.pagamentos[0].cnpjInstituicaoFinanceira = QStringLiteral("12345678000195");
    e.pagamentos[0].codigoAutorizacao = QStringLiteral("A1B2");
    repository.save(e, false);

    // Read from the column itself, because fromMap ignores valor_total. The three values and their
    // sum are exact in binary.
    EXPECT_DOUBLE_EQ(db()->rawQuery("SELECT valor_total FROM econf").first().first().toDouble(), 31.0);
    const EconfDto lido = *repository.getById(e.base->id);
    EXPECT_EQ(lido.situacao, EnumSituacaoEconf::cancelado);
    // Pins the number stored for cancelado: rows already on disk would change meaning if the enum
    // were renumbered.
    EXPECT_EQ(count("SELECT situacao FROM econf"), 3);
    EXPECT_EQ(lido.autorizacao.xmlEnviado, QByteArray("<evento/>"));
    EXPECT_EQ(lido.autorizacao.protocolo, 135260000000001);
    EXPECT_FALSE(lido.cancelamento.protocolo);
    ASSERT_EQ(lido.pagamentos.size(), 3);
    // The query orders events but not the lines within one, so the card line is looked up by its
    // value and not by position.
    const EconfPagamentoDto& cartao = *std::find_if(lido.pagamentos.begin(), lido.pagamentos.end(),
                                                    [](const EconfPagamentoDto& p) { return p.valor == 10.5; });
    EXPECT_EQ(cartao.idEconf, e.base->id);
    EXPECT_EQ(cartao.indicadorPagamento, EnumIndicadorPagamento::aPrazo);
    EXPECT_EQ(cartao.formaPagamento, EnumFormaPagamento::cartaoCredito);
    EXPECT_EQ(cartao.bandeira, EnumBandeiraCartao::mastercard);
    EXPECT_EQ(cartao.cnpjInstituicaoFinanceira, QStringLiteral("12345678000195"));
    EXPECT_EQ(cartao.codigoAutorizacao, QStringLiteral("A1B2"));
    EXPECT_FALSE(cartao.cnpjPagador) << "an absent text stays absent, not empty";
    EXPECT_DOUBLE_EQ(lido.valorTotal(), 31.0);
}

TEST_F(EconfRepositoryTest, LimitAndOffsetCountEventsNewestFirstNotJoinedLines) {
    // Emission dates rise with the sequence number, so newest first reads 3, 2, 1.
    const QDateTime base(QDate(2026, 3, 1), QTime(8, 0));
    for (int i = 0; i < 3; ++i) {
        EconfDto e = evento(base.addDays(i), {1, 2, 3});
        e.numeroSequencialEvento = i + 1;
        repository.save(e, false);
    }
    struct Caso { std::optional<int> limit, offset; QList<qint64> sequenciais; };
    // With 3, 2, 1 stored, limit 2 and offset 1 skip event 3 and give 2, 1. An offset without a
    // limit goes through the -1 branch of the query, and offset 3 steps past the last event to an
    // empty list.
    for (const Caso& c : {Caso{1, std::nullopt, {3}}, Caso{2, 1, {2, 1}}, Caso{std::nullopt, std::nullopt, {3, 2, 1}},
                          Caso{std::nullopt, 1, {2, 1}},
                          Caso{5, 3, {}}}) {
        ReadOptions<EconfDto> options;
        options.limit = c.limit;
        options.offset = c.offset;
        QList<qint64> sequenciais;
        for (const EconfDto& e : repository.getAll(options)) {
            sequenciais << e.numeroSequencialEvento;
            EXPECT_EQ(e.pagamentos.size(), 3) << "every line of a returned event";
        }
        EXPECT_EQ(sequenciais, c.sequenciais) << c.limit.value_or(-1) << "/" << c.offset.value_or(-1);
    }
}

// The lines are deleted with raw SQL because save refuses an event without payments. The LEFT JOIN
// must still deliver the event.
TEST_F(EconfRepositoryTest, EventWithoutStoredLinesIsStillRead) {
    EconfDto e = evento(QDateTime::currentDateTime(), {5});
    repository.save(e, false);
    db()->execute("DELETE FROM econf_pagamento");
    const EconfDto lido = *repository.getById(e.base->id);
    EXPECT_TRUE(lido.pagamentos.isEmpty());
}

TEST_F(EconfRepositoryTest, SequenceOutOfRangeOrNoPaymentIsRefusedBeforeWriting) {
    struct Caso { qint64 sequencial; QList<double> valores; QString erro; };
    for (const Caso& c : {Caso{0, {1}, "Número sequencial inválido"}, Caso{100, {1}, "Número sequencial inválido"},
                          Caso{1, {}, "O evento deve possuir ao menos um pagamento."}}) {
        EconfDto e = evento(QDateTime::currentDateTime(), c.valores, c.sequencial);
        try {
            repository.save(e, false);
            ADD_FAILURE() << c.sequencial;
        } catch (const AppException& ex) {
            EXPECT_EQ(ex.text(), c.erro);
        }
    }
    // Both ends of the range are accepted. These are the only two saves that succeed, so the
    // counts of 2 below also show that the three refused ones left neither an event nor a line
    // behind.
    for (qint64 limite : {1, 99}) {
        EconfDto e = evento(QDateTime::currentDateTime(), {1}, limite);
        repository.save(e, false);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM econf"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM econf_pagamento"), 2);
}

// The event is deleted with raw SQL, so its lines can go only through the database's own rule and
// not through repository code. Event b shows that the lines of other events survive.
TEST_F(EconfRepositoryTest, RemovingTheEventRowRemovesItsLines) {
    EconfDto a = evento(QDateTime::currentDateTime(), {1, 2});
    EconfDto b = evento(QDateTime::currentDateTime(), {3});
    repository.save(a, false);
    repository.save(b, false);
    db()->execute("DELETE FROM econf WHERE id_econf = ?", {a.base->id});
    EXPECT_EQ(count("SELECT COUNT(*) FROM econf_pagamento"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM econf_pagamento WHERE id_econf = ?", {b.base->id}), 1);
}

}  // namespace econf_repository_test

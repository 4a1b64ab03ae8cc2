/*
 * Checks the session store and the grid cell store by building each from a record and reading it
 * back. The same helper record feeds the three tests, which vary the table id, the tab id and the
 * closing flag. They cover the loose-service rule, the defaults for a record with no base data,
 * the notifications of an in-place update and the text of the closing refusal.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/modules/pdv/submodules/venda/submodules/atendimento/exceptions/operacao_bloqueada_atendimento_em_fechamento_exception.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/stores/venda_atendimento_simple_store.h"

namespace {

// The record is already in closing, at version 4; a test that needs an open session switches the
// flag off itself.
VendaAtendimentoDto sessaoAtendimento(QString idMesa, QString idComanda) {
    VendaAtendimentoDto record;
    record.base = BaseDtoFields{QStringLiteral("at-1"), QDateTime(QDate(2026, 1, 2), QTime(19, 0)), QDateTime(),
                                QDateTime()};
    record.idVenda = QStringLiteral("v1");
    record.idMesa = std::move(idMesa);
    record.idComanda = std::move(idComanda);
    record.identificador = QStringLiteral("12");
    record.emFechamento = true;
    record.versao = 4;
    record.localizacao = QStringLiteral("Varanda");
    return record;
}

TEST(VendaAtendimentoStoreTest, TableTabOrLooseService) {
    struct Case {
        QString idMesa;
        QString idComanda;
        bool avulso;
    };
    // QString() is null, which is what avulso() tests. An empty but non-null id would count as a
    // table or tab.
    const Case cases[] = {
        {QStringLiteral("mesa"), QString(), false},
        {QString(), QStringLiteral("comanda"), false},
        {QString(), QString(), true},
    };
    for (const Case& c : cases) {
        const auto loja = VendaAtendimentoStoreFactory::fromDto(sessaoAtendimento(c.idMesa, c.idComanda));
        EXPECT_EQ(loja->avulso(), c.avulso);
        const VendaAtendimentoDto volta = loja->toDto();
        EXPECT_EQ(volta.idMesa, c.idMesa);
        EXPECT_EQ(volta.idComanda, c.idComanda);
        EXPECT_EQ(volta.identificador, QStringLiteral("12"));
        EXPECT_TRUE(volta.emFechamento);
        EXPECT_EQ(volta.localizacao, QStringLiteral("Varanda"));
        EXPECT_EQ(volta.versao, 4);
        EXPECT_EQ(volta.base->id, QStringLiteral("at-1"));
        EXPECT_EQ(loja->dataHoraAbertura(), QDateTime(QDate(2026, 1, 2), QTime(19, 0)));
    }

    // With empty base fields the store must come out with an id of its own, yet without an opening
    // time.
    VendaAtendimentoDto semBase = sessaoAtendimento(QString(), QString());
    semBase.base = BaseDtoFields{};
    const auto nova = VendaAtendimentoStoreFactory::fromDto(semBase);
    EXPECT_FALSE(nova->base.id.isEmpty());
    EXPECT_FALSE(nova->dataHoraAbertura().isValid());
}

TEST(VendaAtendimentoStoreTest, UpdatingFromANewerCopyNotifiesEachChangeOnce) {
    VendaAtendimentoDto aberta = sessaoAtendimento(QStringLiteral("mesa"), QString());
    aberta.emFechamento = false;
    const auto loja = VendaAtendimentoStoreFactory::fromDto(aberta);
    const auto nuvem = VendaAtendimentoStoreFactory::fromDto(sessaoAtendimento(QStringLiteral("mesa"), QString()));
    // The version differs too, but it is a plain field. The update therefore carries 4 to 5
    // without adding to the signal count, and only the flag going from false to true is counted.
    nuvem->versao = 5;
    QSignalSpy spy(loja.get(), &ObservableStore::changed);
    loja->atualizarDados(*nuvem);
    EXPECT_EQ(spy.count(), 1);  // only the closing flag differs
    EXPECT_TRUE(loja->emFechamento());
    EXPECT_EQ(loja->versao, 5);
    EXPECT_EQ(loja->setLocalizacao(QStringLiteral("Salão")), QStringLiteral("Salão"));
    // The opening time is built in local time, so the ISO text ends at the milliseconds, with no
    // offset.
    EXPECT_EQ(loja->toString(),
              QStringLiteral("identificador: 12,\nemFechamento: true,\nlocalizacao: Salão,\navulso: false,\n"
                             "dataHoraAbertura: 2026-01-02T19:00:00.000\n    "));
}

TEST(VendaAtendimentoStoreTest, GridCellAndTheClosingRefusal) {
    // The cell has version 3 while its session has version 4, so the check on volta.versao would
    // fail if the two were mixed up.
    const VendaAtendimentoSimpleDto celula{sessaoAtendimento(QString(), QStringLiteral("c")), QStringLiteral("v1"),
                                           QStringLiteral("sem gelo"), true, 3};
    const auto loja = VendaAtendimentoSimpleStoreFactory::fromDto(celula);
    const VendaAtendimentoSimpleDto volta = loja->toDto();
    EXPECT_EQ(volta.idVenda, QStringLiteral("v1"));
    EXPECT_EQ(volta.observacao, QStringLiteral("sem gelo"));
    EXPECT_TRUE(volta.temPagamento);
    EXPECT_EQ(volta.versao, 3);
    EXPECT_EQ(volta.atendimento.idComanda, QStringLiteral("c"));
    EXPECT_EQ(OperacaoBloqueadaAtendimentoEmFechamentoException().text(),
              QStringLiteral("Operação não permitida enquanto o atendimento estiver em fechamento."));
}

}  // namespace

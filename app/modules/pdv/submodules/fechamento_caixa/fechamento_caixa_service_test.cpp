/*
 * Checks the cash session from opening to closing against a real database file. Most tests write
 * sessions, movements and sales straight into the tables, then ask the service or a repository
 * what it makes of them, so states the service would refuse to create can be set up too. The
 * fixture's clock stands at noon, which decides what counts as the future, and its device is d1,
 * which decides what belongs to somebody else. The last test needs no database and feeds the
 * summary factory by hand.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include "app/app_schema.h"
#include "app/modules/pdv/submodules/fechamento_caixa/factories/fechamento_caixa_operacao_factory.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/fechamento_caixa_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/stores/fechamento_caixa_store.h"
#include "app/modules/pdv/submodules/sangria/services/sangria_service.h"
#include "app/modules/pdv/submodules/suprimento/services/suprimento_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/testdata/app_database_test.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/shared/utils/coleta_dados.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/http/http_client.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"

namespace fechamento_caixa_service_test {

using F = EnumFormaPagamento;
using T = TipoOperacaoFechamentoCaixaEnum;

// All times fall on the clock's own day, so an hour below 12 is past and one above it is future;
// other days are reached with addDays.
QDateTime hoje(int hora, int minuto = 0) { return QDateTime(QDate(2026, 1, 2), QTime(hora, minuto)); }

// The application's tables and triggers on a real file, this device being "d1", the clock at
// 2 January 2026 12:00.
class FechamentoCaixaServiceTest : public AppDatabaseTest {
protected:
    // The own-device id has to be set before a test acts: the refusal to close the session of d2
    // rests on it being d1.
    void SetUp() override {
        AppDatabaseTest::SetUp();
        base.setIdDispositivo(QStringLiteral("d1"));
    }

    // Returns the message of an AppException, or a fixed text when nothing is thrown, so a refusal
    // that does not happen shows up as a mismatch. Exceptions of other types pass through and fail
    // the test.
    std::string erro(const std::function<void()>& acao) {
        try {
            acao();
        } catch (const AppException& e) {
            return e.message().toStdString();
        }
        return "(nenhum erro)";
    }

    // Inserts the row directly, past the checks of abrirCaixa. Leaving out the closing time stores
    // NULL, which is what makes a session open; the creation time equals the opening time.
    void sessao(const QString& id, const QDateTime& abertura, const QDateTime& fechamento = {},
                const QString& dispositivo = QStringLiteral("d1")) {
        db()->execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, data_hora_criado, data_abertura, "
                      "data_fechamento, id_dispositivo) VALUES (?, ?, ?, ?, ?)",
                      {id, BaseDtoTime::toColumn(abertura), BaseDtoTime::toColumn(abertura),
                       BaseDtoTime::toColumn(fechamento), dispositivo});
    }

    // The table name fills both the table and its id column, since each %1 is replaced.
    // Withdrawals must be passed as negative amounts. The static counter keeps ids distinct across
    // calls, as in sangria-1 and suprimento-2.
    void movimento(const QString& tabela, double valor, const QDateTime& quando, const QString& dispositivo = "d1") {
        static int n = 0;
        db()->execute(QStringLiteral("INSERT INTO %1 (id_%1, data_hora_criado, valor, id_dispositivo) VALUES (?, ?, ?, ?)")
                          .arg(tabela),
                      {QStringLiteral("%1-%2").arg(tabela).arg(++n), BaseDtoTime::toColumn(quando), valor, dispositivo});
    }

    // A sale of this device with one payment per (method, value), its change and its total.
    void venda(const QString& id, const QList<QPair<F, double>>& pagamentos, double troco, const QDateTime& quando,
               double total = 0) {
        // Static, so every sale gets a fresh code even across tests. The change is passed as a
        // positive amount and the service turns it into a negative cash line.
        static int codigo = 0;
        VendaBancoFixture::inserir(*db(), "venda",
                                   {{"id_venda", id}, {"codigo_venda", ++codigo}, {"codigo_dispositivo", 1},
                                    {"id_dispositivo", "d1"}, {"valor_troco", troco}, {"valor_total", total},
                                    {"data_hora_criado", BaseDtoTime::toColumn(quando)},
                                    {"data_hora_finalizada", BaseDtoTime::toColumn(quando)}});
        int i = 0;
        for (const auto& [forma, valor] : pagamentos)
            VendaBancoFixture::inserir(*db(), "venda_forma_pagamento",
                                       {{"id_venda_forma_pagamento", QStringLiteral("%1-p%2").arg(id).arg(++i)},
                                        {"id_venda", id}, {"forma_pagamento", EnumFormaPagamentoExtension::value(forma)},
                                        {"valor", valor}, {"id_dispositivo", "d1"},
                                        {"data_hora_criado", BaseDtoTime::toColumn(quando)}});
    }

    // Indexes the totals by method for lookup. A method that is absent also reads as 0 through
    // operator[], so presence and order have to be checked on the list itself.
    QMap<F, double> totais(const FechamentoCaixaDto& caixa) {
        QMap<F, double> t;
        for (const auto& total : caixa.fechamentoCaixaFormaPagamentos) t[total.formaPagamento] = total.valor;
        return t;
    }

    // Members are initialised in declaration order, and the service takes the repositories in its
    // initialiser, so they must stay declared above it.
    ManualClock relogio{hoje(12)};
    BaseCentralizadaDeTeste base;
    std::shared_ptr<SuprimentoRepositoryLocal> suprimentos = std::make_shared<SuprimentoRepositoryLocal>();
    std::shared_ptr<SangriaRepositoryLocal> sangrias = std::make_shared<SangriaRepositoryLocal>();
    std::shared_ptr<FechamentoCaixaRepositoryLocal> caixas = std::make_shared<FechamentoCaixaRepositoryLocal>();
    FechamentoCaixaService service{caixas, {suprimentos, sangrias, std::make_shared<VendaRepositoryLocal>()}};
};

TEST_F(FechamentoCaixaServiceTest, AnOpenSessionTotalsEachPaymentMethodFromItsMovementLines) {
    // With no session at all the service answers with nothing and an empty list instead of
    // throwing.
    EXPECT_FALSE(service.getCurrent("d1"));
    EXPECT_TRUE(service.operacoes().isEmpty());

    sessao("c1", hoje(8));
    movimento("suprimento", 100, hoje(8, 1));
    venda("v1", {{F::dinheiro, 70}, {F::cartaoCredito, 40}}, 20, hoje(9));
    movimento("sangria", -30, hoje(10));
    movimento("sangria", -999, hoje(7));                     // before the opening
    movimento("suprimento", 500, hoje(9), QStringLiteral("d2"));  // another device

    const auto caixa = service.getCurrent("d1");
    ASSERT_TRUE(caixa);
    QList<F> ordem;
    for (const auto& total : caixa->fechamentoCaixaFormaPagamentos) ordem << total.formaPagamento;
    // All eight methods are listed in a fixed order, including those without a single movement.
    EXPECT_EQ(ordem, (QList<F>{F::dinheiro, F::cartaoCredito, F::cartaoDebito, F::valeAlimentacao, F::valeRefeicao,
                               F::crediario, F::pix, F::outros}));
    const auto t = totais(*caixa);
    // 100 deposited + 70 paid in cash − 20 change − 30 withdrawn = 120. The −999 and the 500 would
    // show here if the opening time or the device were ignored.
    EXPECT_DOUBLE_EQ(t[F::dinheiro], 120);
    EXPECT_DOUBLE_EQ(t[F::cartaoCredito], 40);
    EXPECT_DOUBLE_EQ(t[F::pix], 0);
    // The five lines are the deposit, the withdrawal, the two payments and the change. The 10:00
    // withdrawal comes before the 09:00 sale, so the lines are grouped by source rather than
    // sorted by time.
    EXPECT_EQ(caixa->operacoes.size(), 5);
    EXPECT_EQ(caixa->operacoes.first().tipoOperacao, T::suprimento);
    // A deposit has a null sale identifier while a withdrawal has an empty one that is not null.
    // QString compares the two as equal, hence the separate isNull checks.
    EXPECT_TRUE(caixa->operacoes.first().identificadorVenda.isNull());
    EXPECT_EQ(caixa->operacoes[1].tipoOperacao, T::sangria);
    EXPECT_TRUE(!caixa->operacoes[1].identificadorVenda.isNull() && caixa->operacoes[1].identificadorVenda.isEmpty());

    const auto store = FechamentoCaixaStore::fromDto(caixa);
    // The store built from the DTO must reach the same figures: 120 in the drawer, and 160 once
    // the 40 on credit is added.
    EXPECT_DOUBLE_EQ(store->valorEmCaixaDinheiro(), 120);
    EXPECT_DOUBLE_EQ(store->valorTotal(), 160);
}

// What a sale hands back over its goods is a refund: its own cash line "Devolução", apart from
// the change; the drawer's cash total takes both out.
TEST_F(FechamentoCaixaServiceTest, ARefundOfReturnsOverTheGoodsIsItsOwnCashLine) {
    sessao("c1", hoje(8));
    // The three sales separate change from refund by the sale's total. 50 paid for 42 gives 8 of
    // change. A total of −20 with no payment makes the whole 20 a refund. A total of −5 with 10
    // paid hands back 15: the 10 is change and the 5 is refund.
    venda("troco", {{F::dinheiro, 50}}, 8, hoje(9), 42);
    venda("reembolso", {}, 20, hoje(10), -20);
    venda("reembolso e troco", {{F::dinheiro, 10}}, 15, hoje(11), -5);
    const std::optional<FechamentoCaixaDto> caixa = service.getCurrent("d1");
    ASSERT_TRUE(caixa);
    QStringList linhas;
    for (const FechamentoCaixaOperacaoItem& l : caixa->operacoes)
        if (l.valor < 0)
            linhas << TipoOperacaoFechamentoCaixaEnumExtension::descricao(l.tipoOperacao) + QLatin1Char(' ') +
                          QString::number(l.valor);
    EXPECT_EQ(linhas, (QStringList{"Negociação -8", "Devolução -20", "Negociação -10", "Devolução -5"}));
    QList<QPair<T, double>> somadas;
    for (const FechamentoCaixaOperacaoItem& l : caixa->operacoesEmDinheiroSomadas()) somadas << qMakePair(l.tipoOperacao, l.valor);
    // Sales come to 50 − 8 + 10 − 10 = 42 and refunds to −20 − 5 = −25. Deposits and withdrawals
    // have no lines, so they follow at zero.
    EXPECT_EQ(somadas, (QList<QPair<T, double>>{{T::venda, 42}, {T::devolucao, -25}, {T::suprimento, 0}, {T::sangria, 0}}));
    // 42 from sales less 25 refunded leaves 17 in the drawer.
    EXPECT_DOUBLE_EQ(totais(*caixa)[F::dinheiro], 17);
    EXPECT_EQ(TipoOperacaoFechamentoCaixaEnumExtension::getByDescription(QStringLiteral("Devolução")), T::devolucao);
}

// Added one by one as doubles, 300 sales of 0,10 come to 30.000000000000156 and a drawer of
// 100,00 with 300 deposits of 0,10 and withdrawals of 0,07 to 109.00000000000034: the totals
// the closing stores must be the cents the drawer holds.
TEST_F(FechamentoCaixaServiceTest, LiveTotalsAreExactToTheCent) {
    sessao("c1", hoje(8));
    movimento("suprimento", 100, hoje(8));
    // One transaction around the whole loop avoids a separate commit for each of its many inserts.
    db()->transaction([&](Transaction&) {
        for (int i = 0; i < 300; ++i) {
            venda(QStringLiteral("v%1").arg(i), {{F::pix, 0.1}}, 0, hoje(9));
            movimento("suprimento", 0.1, hoje(10));
            movimento("sangria", -0.07, hoje(10));
        }
    });
    const std::optional<FechamentoCaixaDto> caixa = service.getCurrent("d1");
    const auto t = totais(*caixa);
    // EXPECT_EQ is deliberate here: EXPECT_DOUBLE_EQ tolerates a few units in the last place,
    // while these totals have to be exact. The drawer holds 100 + 300 × 0.10 − 300 × 0.07 = 109.
    EXPECT_EQ(t[F::pix], 30.0);
    EXPECT_EQ(t[F::dinheiro], 109.0);
    // Every total shown and stored is summed in cents: 300 × 0.07 added as doubles is not 21.
    EXPECT_EQ(caixa->valorTotal(), 139.0);
    const auto store = FechamentoCaixaStore::fromDto(caixa);
    EXPECT_EQ(store->valorTotal(), 139.0);
    EXPECT_EQ(store->valorEmCaixaDinheiro(), 109.0);
    QMap<T, double> dinheiro;
    for (const auto& linha : caixa->operacoesEmDinheiroSomadas()) dinheiro[linha.tipoOperacao] = linha.valor;
    // The opening 100 and the 300 small deposits form one line of 130.
    EXPECT_EQ(dinheiro[T::suprimento], 130.0);
    EXPECT_EQ(dinheiro[T::sangria], -21.0);

    // Calls the factory directly with 300 lines of one credit kind. À vista is the first entry of
    // the summary, and 300 × 7 cents are exactly 2100 cents.
    QList<FechamentoCaixaOperacaoItem> credito;
    for (int i = 0; i < 300; ++i) {
        FechamentoCaixaOperacaoItem linha;
        linha.formaPagamento = F::cartaoCredito;
        linha.tipoCartaoCredito = EnumFormaPagamentoCartaoCredito::aVista;
        linha.valor = 0.07;
        credito << linha;
    }
    EXPECT_EQ(FechamentoCaixaOperacaoFactory::operacoesCartaoCreditoSomadas(credito).first().valor, 21.0);
}

TEST_F(FechamentoCaixaServiceTest, OpeningWritesTheSessionAndItsDepositTogetherOrNothing) {
    struct Caso {
        double valor;
        qint64 suprimentos;
    };
    // Opening with 0 writes the session and no deposit row; opening with 50 writes one deposit of
    // that amount, without an operator.
    for (const Caso& caso : {Caso{0, 0}, Caso{50, 1}}) {
        // The session opened by the previous case is still open and would make the next opening be
        // refused.
        db()->execute("DELETE FROM suprimento");
        db()->execute("DELETE FROM fechamento_caixa");
        const FechamentoCaixaDto aberto = service.abrirCaixa("d1", hoje(9), caso.valor);
        EXPECT_FALSE(aberto.base->dataHoraCriado.isNull());
        EXPECT_EQ(count("SELECT count(*) FROM fechamento_caixa WHERE data_fechamento IS NULL AND id_dispositivo = 'd1'"), 1);
        EXPECT_EQ(count("SELECT count(*) FROM suprimento WHERE valor = ? AND id_operador IS NULL", {caso.valor}),
                  caso.suprimentos);
        EXPECT_TRUE(service.temCaixaAberto("d1"));
    }

    db()->execute("DELETE FROM suprimento");
    db()->execute("DELETE FROM fechamento_caixa");
    // The trigger makes the deposit fail after the test has asked for both writes. The amount has
    // to be above zero, since an opening with 0 inserts no deposit and would never reach the
    // trigger. Both tables must then be empty, so a session never stays behind without its
    // deposit.
    db()->execute("CREATE TRIGGER falha_suprimento BEFORE INSERT ON suprimento BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    EXPECT_THROW(service.abrirCaixa("d1", hoje(9), 50), std::exception);
    EXPECT_EQ(count("SELECT count(*) FROM fechamento_caixa"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM suprimento"), 0);
    EXPECT_FALSE(service.temCaixaAberto("d1"));
}

TEST_F(FechamentoCaixaServiceTest, RefusalsWriteNothing) {
    sessao("aberta", hoje(8));
    EXPECT_EQ(erro([&] { service.abrirCaixa("d1", hoje(9), 10); }), "Já existe um caixa aberto.");
    // Asking again gives the same refusal, so the first one left no state behind that changes the
    // answer.
    EXPECT_EQ(erro([&] { service.abrirCaixa("d1", hoje(9), 10); }), "Já existe um caixa aberto.");
    EXPECT_EQ(count("SELECT count(*) FROM fechamento_caixa"), 1);

    // One session exists at this point, so the update needs no condition. It now runs from 08:00
    // to 10:00.
    db()->execute("UPDATE fechamento_caixa SET data_fechamento = ?", {BaseDtoTime::toColumn(hoje(10))});
    // An opening at 09:00 lies after the last opening but before the last closing, so the closing
    // is named. At 07:00 both are later, and the message names the opening, which therefore takes
    // precedence.
    EXPECT_EQ(erro([&] { service.abrirCaixa("d1", hoje(9), 10); }),
              "Não é possível abrir o caixa, pois já existe um caixa com fechamento em 02/01/2026 10:00, posterior à data atual.");
    EXPECT_EQ(erro([&] { service.abrirCaixa("d1", hoje(7), 10); }),
              "Não é possível abrir o caixa, pois já existe um caixa com abertura em 02/01/2026 08:00, posterior à data atual.");
    // The device's session is closed, so closing it again and validating it meet the same refusal.
    EXPECT_EQ(erro([&] { service.fecharCaixa("d1"); }), "Não é possível realizar esta operação com o caixa fechado.");
    EXPECT_EQ(erro([&] { service.validarCaixaAberto(); }), "Não é possível realizar esta operação com o caixa fechado.");
    EXPECT_EQ(count("SELECT count(*) FROM fechamento_caixa_forma_pagamento"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM suprimento"), 0);

    // The session of d2 is open and otherwise closable; what stops it is that this device is d1.
    // It must still be the one open row afterwards.
    sessao("outra", hoje(11), {}, QStringLiteral("d2"));
    EXPECT_EQ(erro([&] { service.fecharCaixa("d2"); }), "Não é possível fechar o caixa de outro dispositivo.");
    EXPECT_EQ(count("SELECT count(*) FROM fechamento_caixa WHERE data_fechamento IS NULL"), 1);

    // Opened tomorrow at 11:00 while the clock shows today at noon. Validation refuses the future
    // opening, and closing refuses because its timestamp, taken from the clock, would precede the
    // opening.
    sessao("amanha", hoje(11).addDays(1));
    EXPECT_EQ(erro([&] { service.validarCaixaAberto(); }),
              "Não é possível realizar esta operação, pois o caixa foi aberto em 03/01/2026 11:00, posterior à data atual.");
    EXPECT_EQ(erro([&] { service.fecharCaixa("d1"); }), "A data de fechamento é anterior a de abertura.");
}

TEST_F(FechamentoCaixaServiceTest, ClosingStoresOneTotalPerPaymentMethod) {
    service.abrirCaixa("d1", hoje(8), 100);
    venda("v1", {{F::pix, 25}}, 0, hoje(9));
    EXPECT_NO_THROW(service.validarCaixaAberto());

    const FechamentoCaixaDto fechado = service.fecharCaixa("d1");
    // The closing time comes from the clock, not from the caller.
    EXPECT_EQ(fechado.dataFechamento, hoje(12));
    // One row per method is stored, zeros included, although just dinheiro and pix had movements.
    EXPECT_EQ(count("SELECT count(*) FROM fechamento_caixa_forma_pagamento WHERE id_fechamento_caixa = ? "
                    "AND id_dispositivo = 'd1'",
                    {fechado.base->id}),
              8);
    EXPECT_FALSE(service.temCaixaAberto("d1"));

    // A closed session is read with its stored totals, not recomputed ones.
    venda("v2", {{F::pix, 1000}}, 0, hoje(11));
    const auto lido = service.getCurrent("d1");
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->fechamentoCaixaFormaPagamentos.size(), 8);
    // The late sale lies inside the 08:00 to 12:00 session, so a fresh sum would give 1025 for pix
    // and 1125 overall instead of 25 and 125.
    EXPECT_DOUBLE_EQ(totais(*lido)[F::dinheiro], 100);
    EXPECT_DOUBLE_EQ(totais(*lido)[F::pix], 25);
    EXPECT_DOUBLE_EQ(lido->valorTotal(), 125);
}

TEST_F(FechamentoCaixaServiceTest, StaleOpenSessionsCloseAtTheNextOpening) {
    EXPECT_FALSE(caixas->getCaixaAberto("d1"));
    // Three sessions of d1 are open at once, next to one already closed and one of another device,
    // to show which rows the repair touches.
    sessao("c1", hoje(8));
    sessao("c2", hoje(9));
    sessao("c0", hoje(6), hoje(7));
    sessao("c3", hoje(10));
    sessao("x1", hoje(5), {}, QStringLiteral("d2"));
    ASSERT_TRUE(caixas->getCaixaAberto("d1"));

    caixas->verificarCaixasAbertos("d1");
    auto fechamento = [&](const QString& id) {
        return db()->rawQuery("SELECT data_fechamento FROM fechamento_caixa WHERE id_fechamento_caixa = ?", {id})
            .first().first();
    };
    // A stale session ends where the next one of its device begins: c1 at 09:00 when c2 opens, c2
    // at 10:00 when c3 opens. The newest stays open, c0 keeps its own closing time and d2 is left
    // alone.
    EXPECT_EQ(fechamento("c1"), BaseDtoTime::toColumn(hoje(9)));
    EXPECT_EQ(fechamento("c2"), BaseDtoTime::toColumn(hoje(10)));
    EXPECT_TRUE(fechamento("c3").isNull());
    EXPECT_EQ(fechamento("c0"), BaseDtoTime::toColumn(hoje(7)));
    EXPECT_TRUE(fechamento("x1").isNull());
    // c3 is still open, yet nothing is found: getCaixaAberto answers for an open session that has
    // a later one after it, not for the current session.
    EXPECT_FALSE(caixas->getCaixaAberto("d1"));
}

// The usage service's report of a stale session arrives at the stand-in whatever it answers,
// and the opening never waits for it: with the answer held back, the opening is written while
// the report still waits.
TEST_F(FechamentoCaixaServiceTest, AStaleSessionIsReportedAndTheOpeningNeverWaitsForTheReport) {
    OskelApiServer servico;
    HttpClient::trustCertificateAuthorities(servico.certificateAuthorityPem());
    ScopedEnvironmentVariable endereco(ColetaDados::kBaseUrlSetting);
    ScopedEnvironmentVariable chave(ColetaDados::kChaveSetting);
    endereco.set(servico.usageUrl().toUtf8());
    chave.set(OskelApiServer::kUsageKey);
    // Polls every 10 ms for up to 20 seconds until the wanted number of reports has arrived. On
    // timeout it returns what is there, leaving the assertions to fail on it.
    auto relatoriosRecebidos = [&](qsizetype quantos) {
        QElapsedTimer prazo;
        prazo.start();
        while (servico.usageRequestsTo("Main/Erro").size() < quantos && prazo.elapsed() < 20000) QThread::msleep(10);
        return servico.usageRequestsTo("Main/Erro");
    };
    for (const int status : {200, 500}) {
        SCOPED_TRACE(status);
        db()->execute("DELETE FROM fechamento_caixa");
        // The open c1 sits behind the closed c2. The opening is allowed because the latest session
        // is closed, and c1 is the one to be reported.
        sessao("c1", hoje(8));
        sessao("c2", hoje(9), hoje(10));
        servico.serveUsageReports(status);
        servico.holdUsageReports(true);
        // Taken before the opening and compared once the report has arrived: an unchanged count
        // shows that the opening returned while the reply was still held.
        const int respondidos = servico.usageReportsAnswered();
        const FechamentoCaixaDto novo = service.abrirCaixa("d1", hoje(12), 0);
        EXPECT_TRUE(caixas->getById(novo.base->id));
        // Requests add up over both passes, so the second waits for two, and last() below picks
        // the report of the current pass.
        const auto relatorios = relatoriosRecebidos(status == 200 ? 1 : 2);
        EXPECT_EQ(servico.usageReportsAnswered(), respondidos);
        // Released before the assertion that can leave the test early, so no reply stays held on
        // that path.
        servico.holdUsageReports(false);
        ASSERT_FALSE(relatorios.isEmpty());
        const QJsonObject corpo = QJsonDocument::fromJson(relatorios.last().body).object();
        EXPECT_EQ(corpo.value("evento").toString(), "Fechamento de Caixa");
        EXPECT_EQ(corpo.value("erro").toString(), "Já existe um caixa aberto para este dispositivo.");
        // The default of true makes an absent key fail the check as well.
        EXPECT_FALSE(corpo.value("notificar").toBool(true));
        EXPECT_EQ(corpo.value("produto").toString(), "Oskel Vendas");
        const QJsonObject detalhe = corpo.value("detalhe").toObject();
        EXPECT_EQ(detalhe.value("nome").toString(), "BELTRO");
        EXPECT_EQ(detalhe.value("idFechamentoCaixa").toString(), novo.base->id);
        EXPECT_EQ(detalhe.value("idCaixaAberto").toString(), "c1");
        EXPECT_EQ(detalhe.value("dataAberturaCaixaAberto").toString(), BaseDtoTime::toIso(hoje(8)));
        // A missing key would be undefined rather than null in QJsonObject, so the field has to be
        // present with a null value.
        EXPECT_TRUE(detalhe.value("dataFechamento").isNull());
    }

    // A service nobody answers at: the opening goes on just the same.
    endereco.set("https://127.0.0.1:1/uso/");
    // Set up afresh, because the session opened in the last pass is still open and would block
    // another opening.
    db()->execute("DELETE FROM fechamento_caixa");
    sessao("c1", hoje(8));
    sessao("c2", hoje(9), hoje(10));
    EXPECT_NO_THROW(service.abrirCaixa("d1", hoje(12), 0));
}

TEST_F(FechamentoCaixaServiceTest, NeighboursAndPagesCountSessions) {
    // Sessions c00 to c29 open one minute apart from midnight and last 30 seconds each; the
    // zero-padded ids make id order and time order agree.
    for (int i = 0; i < 30; ++i) sessao(QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0')), hoje(0).addSecs(60 * i), hoje(0).addSecs(60 * i + 30));
    // Method 3 is inserted before method 0, yet dinheiro is expected first further down, so totals
    // are not returned in insertion order.
    db()->execute("INSERT INTO fechamento_caixa_forma_pagamento (id_fechamento_caixa_forma_pagamento, id_fechamento_caixa, "
                  "forma_pagamento, valor, id_dispositivo) VALUES ('t1', 'c25', 3, 5, 'd1'), ('t2', 'c25', 0, 7, 'd1')");
    ReadOptions<FechamentoCaixaDto> pagina;
    pagina.limit = 10;
    pagina.offset = 20;
    const auto lidas = caixas->getFull(pagina, QStringLiteral("d1"));
    ASSERT_EQ(lidas.size(), 10);
    EXPECT_EQ(lidas.first().base->id, "c20");
    // The page starts at c20, so index 5 is c25, the session that has the two totals.
    EXPECT_EQ(lidas[5].fechamentoCaixaFormaPagamentos.size(), 2);
    pagina.offset.reset();
    // Where the page starts depends on the offset being set: with 20 it began at c20, without one
    // it begins at c09 and not at c00.
    EXPECT_EQ(caixas->getFull(pagina, QStringLiteral("d1")).first().base->id, "c09");

    const auto anterior = service.getPrevious("c25", "d1");
    ASSERT_TRUE(anterior);
    EXPECT_EQ(anterior->base->id, "c24");
    const auto seguinte = service.getNext("c24", "d1");
    ASSERT_TRUE(seguinte);
    EXPECT_EQ(seguinte->base->id, "c25");
    EXPECT_EQ(seguinte->fechamentoCaixaFormaPagamentos.first().formaPagamento, F::dinheiro);
    // c29 is the last session, so having no neighbour gives an empty result, while an empty id is
    // an error and throws.
    EXPECT_FALSE(service.getNext("c29", "d1"));
    EXPECT_THROW(service.getPrevious("", "d1"), std::exception);
}

TEST_F(FechamentoCaixaServiceTest, PostDatedLinesAreFound) {
    // One minute before the clock's noon is not post-dated; one minute after it is.
    movimento("sangria", -5, hoje(11, 59));
    EXPECT_FALSE(service.getPostDated("d1"));
    movimento("sangria", -5, hoje(12, 1));
    EXPECT_TRUE(service.getPostDated("d1"));
}

TEST_F(FechamentoCaixaServiceTest, CancellingAWithdrawalOrDepositFollowsItsSessionAndDevice) {
    SangriaService sangriaService(sangrias);
    SuprimentoService suprimentoService(suprimentos);
    sessao("c1", hoje(9));
    movimento("sangria", -30, hoje(9, 30));
    movimento("sangria", -10, hoje(9, 40));
    SangriaDto primeira = sangriaService.getSangriasByDate({}, {}, "d1").first();
    primeira.motivoExclusao = QStringLiteral("lançada errada");
    sangriaService.deleteRecord(primeira);
    // Cancelling keeps the row and stamps it with the reason and a deletion time. The default
    // listing then leaves it out, and the status filter brings it back.
    EXPECT_EQ(count("SELECT count(*) FROM sangria WHERE motivo_exclusao = 'lançada errada' AND data_hora_deletado IS NOT NULL"), 1);
    EXPECT_EQ(sangriaService.getSangriasByDate({}, {}, "d1").size(), 1);
    EXPECT_EQ(sangriaService.getSangriasByDate({}, {}, "d1", {}, EnumStatusOperacoesFiltradas::canceladas).size(), 1);
    // Starting at 09:35 leaves out the 09:30 withdrawal, so one remains even when every status is
    // accepted.
    EXPECT_EQ(sangriaService.getSangriasByDate(hoje(9, 35), {}, "d1", {}, EnumStatusOperacoesFiltradas::qualquer).size(), 1);

    // c1 never receives a closing time in the table. The opening of a later session is enough for
    // its withdrawals to count as belonging to a closed session.
    sessao("c2", hoje(10));
    const SangriaDto segunda = sangriaService.getSangriasByDate({}, {}, "d1").first();
    EXPECT_EQ(erro([&] { sangriaService.deleteRecord(segunda); }), "Não é possível excluir uma sangria de um caixa já fechado.");

    // Device dA has no session at all, and the refusal still names the device. The deposit must
    // remain undeleted.
    movimento("suprimento", 10, hoje(11), QStringLiteral("dA"));
    const SuprimentoDto alheio = suprimentoService.getSuprimentosByDate({}, {}, "dA").first();
    EXPECT_EQ(erro([&] { suprimentoService.deleteRecord(alheio); }), "Não é possível excluir um suprimento de outro dispositivo.");
    EXPECT_EQ(count("SELECT count(*) FROM suprimento WHERE data_hora_deletado IS NULL"), 1);
}

// The sync reads each queued withdrawal by position; what it reads is what the row's map gives,
// for a whole row, NULLs where the table takes them, empty texts, and an amount written as a
// whole number (which the column keeps as a real) or as text (the operator stays NULL: it must
// name a stored operator).
TEST_F(FechamentoCaixaServiceTest, AWithdrawalReadByPositionIsTheOneItsMapGives) {
    const struct {
        const char* caso;
        QVariantList colunas;
    } casos[] = {
        {"whole", {"s-1", "2026-01-02 09:30:00.000", "2026-01-02 10:00:00.000", "2026-01-02 10:00:00.000", -12.34, "d1",
                   "lançada errada", "troco", QVariant()}},
        {"nulls", {"s-2", "2026-01-02 09:30:00.000", QVariant(), QVariant(), -1, "d1", QVariant(), QVariant(), QVariant()}},
        {"whole amount", {"s-3", "2026-01-02 09:30:00.000", QVariant(), QVariant(), -5, "d1", "", "", QVariant()}},
        {"text amount", {"s-4", "2026-01-02 09:30:00.000", QVariant(), QVariant(), "dez", "d1", QVariant(), QVariant(),
                         QVariant()}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        db()->execute("INSERT INTO sangria (id_sangria, data_hora_criado, data_hora_deletado, data_hora_ultima_alteracao, "
                      "valor, id_dispositivo, motivo_exclusao, observacao, id_operador) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      c.colunas);
        const QString id = c.colunas.first().toString();
        // The flag includes deleted rows; without it the first case, which carries a deletion
        // time, would not be found.
        const std::optional<SangriaDto> lida = sangrias->getById(id, true);
        ASSERT_TRUE(lida.has_value());
        const SangriaDto doMapa =
            sangrias->fromMap(db()->rawQuery("SELECT * FROM sangria WHERE id_sangria = ?", {id}).first());
        EXPECT_EQ(lida->base, doMapa.base);
        EXPECT_EQ(lida->base->id, id);
        EXPECT_EQ(lida->valor, doMapa.valor);
        EXPECT_EQ(lida->idDispositivo, doMapa.idDispositivo);
        // A null QString equals an empty one, so the comparison above cannot tell NULL from an
        // empty text; this check can, here and for the other text fields.
        EXPECT_EQ(lida->idDispositivo.isNull(), doMapa.idDispositivo.isNull());
        EXPECT_EQ(lida->motivoExclusao, doMapa.motivoExclusao);
        EXPECT_EQ(lida->motivoExclusao.isNull(), doMapa.motivoExclusao.isNull());
        EXPECT_EQ(lida->observacao, doMapa.observacao);
        EXPECT_EQ(lida->observacao.isNull(), doMapa.observacao.isNull());
        EXPECT_EQ(lida->idOperador, doMapa.idOperador);
        EXPECT_EQ(lida->idOperador.isNull(), doMapa.idOperador.isNull());
    }
    // Fixed values are checked too, because two readings that are wrong in the same way would
    // still agree with each other.
    EXPECT_EQ(sangrias->getById(QStringLiteral("s-1"), true)->valor, -12.34);
    EXPECT_EQ(sangrias->getById(QStringLiteral("s-1"), true)->base->dataHoraDeletado, QDateTime(QDate(2026, 1, 2), QTime(10, 0)));
    EXPECT_EQ(sangrias->getById(QStringLiteral("s-3"), true)->valor, -5);
    EXPECT_FALSE(sangrias->getById(QStringLiteral("s-1")).has_value()) << "deleted rows stay out unless asked";
}

TEST(FechamentoCaixaOperacaoFactoryTest, SummariesHoldEveryKindInOrder) {
    auto linha = [](T tipo, F forma, double valor, std::optional<EnumFormaPagamentoCartaoCredito> credito = {}) {
        FechamentoCaixaOperacaoItem l;
        l.tipoOperacao = tipo;
        l.formaPagamento = forma;
        l.valor = valor;
        l.tipoCartaoCredito = credito;
        return l;
    };
    using C = EnumFormaPagamentoCartaoCredito;
    // Reduces each line to a number and its amount: credit lines become 10 plus their kind, the
    // others their operation, so venda is 0, sangria 1 and suprimento 2.
    auto resumo = [](const QList<FechamentoCaixaOperacaoItem>& linhas) {
        QList<QPair<int, double>> r;
        for (const auto& l : linhas)
            r << qMakePair(l.tipoCartaoCredito ? 10 + int(*l.tipoCartaoCredito) : int(l.tipoOperacao), l.valor);
        return r;
    };
    using R = QList<QPair<int, double>>;
    // Empty input still gives the three cash kinds and the three credit kinds at zero, and no line
    // for returns.
    EXPECT_EQ(resumo(FechamentoCaixaOperacaoFactory::operacoesEmDinheiroSomadas({})), (R{{0, 0}, {2, 0}, {1, 0}}));
    EXPECT_EQ(resumo(FechamentoCaixaOperacaoFactory::operacoesCartaoCreditoSomadas({})), (R{{10, 0}, {11, 0}, {12, 0}}));

    const QList<FechamentoCaixaOperacaoItem> linhas{
        linha(T::suprimento, F::dinheiro, 100), linha(T::sangria, F::dinheiro, -30), linha(T::venda, F::dinheiro, 70),
        linha(T::venda, F::dinheiro, -20),      linha(T::venda, F::cartaoCredito, 40, C::indefinido),
        linha(T::venda, F::cartaoCredito, 60, C::aVista), linha(T::venda, F::cartaoCredito, 90, C::parcelado),
        linha(T::venda, F::cartaoDebito, 15, C::aVista)};
    // The order follows the first line of each kind, here deposit, withdrawal, sale. The sale
    // amount is 70 − 20 = 50, and card lines stay out.
    EXPECT_EQ(resumo(FechamentoCaixaOperacaoFactory::operacoesEmDinheiroSomadas(linhas)), (R{{2, 100}, {1, -30}, {0, 50}}));
    // The credit order is fixed even though the indefinido line comes first in the input. The
    // debit line also carries a credit kind but is left out by its method; otherwise à vista would
    // be 75 instead of 60.
    EXPECT_EQ(resumo(FechamentoCaixaOperacaoFactory::operacoesCartaoCreditoSomadas(linhas)), (R{{10, 60}, {11, 90}, {12, 40}}));
}

}  // namespace fechamento_caixa_service_test

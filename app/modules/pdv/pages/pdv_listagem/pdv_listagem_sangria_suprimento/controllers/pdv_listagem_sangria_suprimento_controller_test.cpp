/*
 * Exercises the listing controller of cash withdrawals and deposits against a real local database,
 * with no screen involved. The tests insert rows straight into the tables, run a search with
 * filtrar, then read the rows, totals, report or cancellation steps the controller holds for that
 * search. The fixture's services and its listagem controller serve most tests, while the one about
 * overlapping searches builds extra controllers whose reads can be held back. The logged operator,
 * the device id and the database lock are shared by the whole process, so the tests that log an
 * operator in or lock the database undo it when they end.
 */
#include <gtest/gtest.h>

#include <QScopeGuard>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/testdata/operador_logado.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_sangria_suprimento/controllers/pdv_listagem_sangria_suprimento_controller.h"
#include "app/modules/pdv/submodules/fechamento_caixa/testdata/caixa_database_test.h"
#include "app/shared/components/filtros/testdata/consulta_retida.h"
#include "app/shared/components/dialogs/stepper_loading/step_store.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/flow_testing.h"
#include "testing/pdf_command_line_tools.h"

namespace pdv_listagem_sangria_suprimento_controller_test {

using caixa_database_test::dia;
using Filtros = PdvListagemSangriaSuprimentoController::Filtros;
using S = EnumStatusOperacoesFiltradas;
using T = EnumTipoOperacoesFiltradas;

// Adds two operator roles, row builders and a ready controller to the cash session database of the
// base fixture. Members initialise in declaration order, so both services must stay above
// listagem, whose initialiser passes them on.
class ListagemSangriaSuprimentoTest : public caixa_database_test::CaixaDatabaseTest {
protected:
    // The base SetUp goes first because the inserts below need the database reached through db().
    void SetUp() override {
        CaixaDatabaseTest::SetUp();
        // This is the device the tests act as. It matches the default device of movimento, so a
        // row counts as another device's only when a test says so, as with "d2".
        AppController::instance().baseCentralizada().setIdDispositivo(QStringLiteral("d1"));
        // The store's first operator is its administrator; the operations' cashiers come next.
        db()->execute("INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES ('adm', 'Dono', 'dono', 'x', 0)");
        // The operations refer to these two ids; having two lets a test tell one cashier's rows
        // from another's.
        for (const char* id : {"op1", "op2"})
            db()->execute("INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES (?, ?, ?, 'x', 1)",
                          {id, QString::fromLatin1(id), QString::fromLatin1(id)});
    }

    // Writes an operation directly, bypassing the services, so a test can choose its time, device
    // and cancelled state. Withdrawals are passed as negative values and deposits as positive
    // ones, which is why a plain sum gives the balance. Leaving deletado out makes the operation
    // an active one.
    void movimento(const QString& tabela, const QString& id, double valor, const QDateTime& quando,
                   const QString& operador = QStringLiteral("op1"), const QString& dispositivo = QStringLiteral("d1"),
                   const QDateTime& deletado = {}, const QString& motivo = {}) {
        // The marker %1 is replaced everywhere it occurs, so the table name also forms the key
        // column: "sangria" gives id_sangria.
        db()->execute(QStringLiteral("INSERT INTO %1 (id_%1, data_hora_criado, data_hora_deletado, valor, id_dispositivo, "
                                     "id_operador, motivo_exclusao) VALUES (?, ?, ?, ?, ?, ?, ?)")
                          .arg(tabela),
                      {id, BaseDtoTime::toColumn(quando), BaseDtoTime::toColumn(deletado), valor, dispositivo, operador,
                       motivo.isNull() ? QVariant() : QVariant(motivo)});
    }

    // Covers the whole of 3 January 2026, from 00:00:00 to 23:59:59, the day most rows are dated;
    // dia(2, 10) therefore falls outside it.
    Filtros hoje(T tipo = T::qualquer, S status = S::qualquer) {
        Filtros f;
        f.dataInicial = dia(3, 0);
        f.dataFinal = QDateTime(QDate(2026, 1, 3), QTime(23, 59, 59));
        f.tipo = tipo;
        f.status = status;
        return f;
    }

    // Turns a refusal into text that can be compared. Only AppException is caught, so an exception
    // of another type escapes and fails the test instead of passing for a refusal.
    std::string erro(const std::function<void()>& acao) {
        try {
            acao();
        } catch (const AppException& e) {
            return e.message().toStdString();
        }
        // A fixed text rather than an empty one, so that the absence of an error is itself
        // something to compare with.
        return "(nenhum erro)";
    }

    // Looks the id up in what the last search listed, so a search has to run first, and again
    // after a change in the database. An id that is not listed throws, which ends the test there.
    const OperacaoSangriaSuprimento& operacao(const QString& id) {
        for (const auto& o : listagem.operacoes())
            if (o.dto.base->id == id) return o;
        throw std::runtime_error("não listada");
    }

    std::shared_ptr<SangriaService> sangrias = std::make_shared<SangriaService>(std::make_shared<SangriaRepositoryLocal>());
    std::shared_ptr<SuprimentoService> suprimentos =
        std::make_shared<SuprimentoService>(std::make_shared<SuprimentoRepositoryLocal>());
    PdvListagemSangriaSuprimentoController listagem{{sangrias, suprimentos, service, &AppController::instance(),
                                                     comprovantesCaixa, permissoes, recibos.empresa}};
};

TEST_F(ListagemSangriaSuprimentoTest, TheSearchListsNewestFirstAndTotalsByKind) {
    movimento("sangria", "sg1", -50, dia(3, 9));
    movimento("suprimento", "sp1", 80, dia(3, 10));
    movimento("suprimento", "sp2", 20, dia(3, 11), "op1", "d1", dia(3, 11, 30), "erro");
    movimento("suprimento", "sp3", 999, dia(2, 10));             // yesterday
    movimento("sangria", "sg2", -7, dia(3, 12), "op2");           // another operator

    // All kinds and states of the day, narrowed below to op1: sg2 is left out by its operator and
    // sp3 by its date.
    Filtros f = hoje();
    OperadorDto op1;
    op1.base = BaseDtoFields();
    op1.base->id = QStringLiteral("op1");
    op1.nome = QStringLiteral("Maria");
    f.operador = op1;
    ScreenTest::await(listagem.filtrar(f));
    QStringList ids;
    for (const auto& o : listagem.operacoes()) ids << o.dto.base->id;
    // The times are 11:00, 10:00 and 9:00, the reverse of the order of insertion.
    EXPECT_EQ(ids, (QStringList{"sp2", "sp1", "sg1"}));
    EXPECT_TRUE(operacao("sp2").cancelada());
    // -50 + 80 + 20 = 50.
    EXPECT_DOUBLE_EQ(listagem.valorTotalOperacoes(), 50);  // the cancelled deposit counts

    struct Caso {
        T tipo;
        S status;
        double saldo;
        int quantos;
    };
    // The operator and the day stay the same in each case. Withdrawals alone give -50, deposits 80
    // + 20 = 100, completed ones -50 + 80 = 30, and the cancelled one 20.
    for (const Caso& c : {Caso{T::sangrias, S::qualquer, -50, 1}, Caso{T::suprimentos, S::qualquer, 100, 2},
                          Caso{T::qualquer, S::concluidas, 30, 2}, Caso{T::qualquer, S::canceladas, 20, 1}}) {
        f.tipo = c.tipo;
        f.status = c.status;
        ScreenTest::await(listagem.filtrar(f));
        EXPECT_DOUBLE_EQ(listagem.valorTotalOperacoes(), c.saldo) << int(c.tipo) << " " << int(c.status);
        EXPECT_EQ(listagem.operacoes().size(), c.quantos) << int(c.tipo) << " " << int(c.status);
    }
    // The busy mark has to drop once a search ends, or the screen would go on showing its progress
    // text.
    EXPECT_FALSE(listagem.filtrando());
}

// Many small amounts total to the cent: 300 withdrawals of 0,07 added as doubles are not 21,00.
TEST_F(ListagemSangriaSuprimentoTest, TheTotalsAreExactToTheCent) {
    // A single transaction around the 600 inserts avoids a commit for each row.
    db()->transaction([&](Transaction&) {
        for (int i = 0; i < 300; ++i) {
            // The added seconds give each row of a kind its own time; 299 seconds at most keeps
            // them all inside the day.
            movimento("sangria", QStringLiteral("sg%1").arg(i), -0.07, dia(3, 9).addSecs(i));
            movimento("suprimento", QStringLiteral("sp%1").arg(i), 0.1, dia(3, 10).addSecs(i));
        }
    });
    ScreenTest::await(listagem.filtrar(hoje()));
    // The number of rows is settled first, since a missing row would also change the totals.
    ASSERT_EQ(listagem.operacoes().size(), 600);
    // Compared with EXPECT_EQ on purpose: EXPECT_DOUBLE_EQ tolerates a few units in the last place
    // and could hide the very drift being tested.
    EXPECT_EQ(listagem.valorTotalSangrias(), -21.0);
    EXPECT_EQ(listagem.valorTotalSuprimentos(), 30.0);
    // 30,00 - 21,00 = 9,00.
    EXPECT_EQ(listagem.valorTotalOperacoes(), 9.0);
}

// Applying the filters again while a slow search still reads: the search started last lists,
// whether the one left behind ends later with rows or with a failure.
TEST_F(ListagemSangriaSuprimentoTest, OnlyTheSearchStartedLastLists) {
    movimento("sangria", "sg1", -50, dia(3, 9));
    movimento("suprimento", "sp1", 80, dia(3, 10));
    // Stands between the controller and its reads. A search started while reter is true stays
    // pending until soltar, whose argument decides whether it ends with its rows or with a
    // failure.
    ConsultaRetida consulta;
    const UltimaConsulta::Executor executor = consulta.executor();
    // A reference, so that changing it here changes what the executor already handed to the
    // controllers does.
    bool& reter = consulta.reter;
    const auto soltar = [&](bool falha) { consulta.soltar(falha); };
    const auto ids = [](const PdvListagemSangriaSuprimentoController& c) {
        QStringList found;
        for (const auto& o : c.operacoes()) found << o.dto.base->id;
        return found;
    };

    // Held alone, the search lists once it reads.
    PdvListagemSangriaSuprimentoController sozinha{{sangrias, suprimentos, service, &AppController::instance(),
                                                    comprovantesCaixa, permissoes, recibos.empresa, executor}};
    // Has to be set before filtrar, because the task starts running at the call and not when it is
    // awaited.
    reter = true;
    QCoro::Task<> lenta = sozinha.filtrar(hoje(T::sangrias));
    // The search is already marked as running although nothing has awaited it yet.
    EXPECT_TRUE(sozinha.filtrando());
    soltar(false);
    ScreenTest::await(std::move(lenta));
    EXPECT_EQ(ids(sozinha), QStringList{"sg1"});

    // The abandoned search ends with rows in the first round and with a failure in the second; the
    // outcome on the listing must be the same.
    for (bool falha : {false, true}) {
        PdvListagemSangriaSuprimentoController c{{sangrias, suprimentos, service, &AppController::instance(),
                                                  comprovantesCaixa, permissoes, recibos.empresa, executor}};
        reter = true;
        QCoro::Task<> primeira = c.filtrar(hoje(T::sangrias));
        // Only the first search is held. The second reads straight through and finishes while the
        // first is still pending.
        reter = false;
        ScreenTest::await(c.filtrar(hoje(T::suprimentos)));
        EXPECT_EQ(ids(c), QStringList{"sp1"}) << falha;
        EXPECT_FALSE(c.filtrando()) << falha;
        // Released only now, so the older search ends after the newer one has listed, the order in
        // which it could overwrite the result.
        soltar(falha);
        // A failure of a search that was replaced is swallowed: the user no longer waits for it.
        EXPECT_NO_THROW(ScreenTest::await(std::move(primeira))) << falha;
        EXPECT_EQ(ids(c), QStringList{"sp1"}) << falha;
        // The rows, the filter and the report title must all belong to the same search, or a
        // report would carry the title of one search over the rows of another.
        EXPECT_EQ(c.filtroAtual(), T::suprimentos) << falha;
        EXPECT_EQ(c.relatorio().title, "Suprimentos") << falha;
    }

    // The search started last fails (the file is locked for a backup while it reads): its
    // failure reaches the screen and nothing lists, not even what the search it replaced
    // reads afterwards.
    PdvListagemSangriaSuprimentoController c{{sangrias, suprimentos, service, &AppController::instance(),
                                              comprovantesCaixa, permissoes, recibos.empresa, executor}};
    reter = false;
    ScreenTest::await(c.filtrar(hoje()));
    // Two rows are listed beforehand, so the empty list checked further down proves that they were
    // cleared.
    ASSERT_EQ(ids(c).size(), 2);
    reter = true;
    QCoro::Task<> primeira = c.filtrar(hoje(T::sangrias));
    reter = false;
    // Locked after the first search was held, so it is the second one that meets the lock.
    SQFLiteHelper::setBancoBloqueado(true);
    // The lock is static and would outlast this test, so the guard lifts it even if an exception
    // leaves the test early.
    const auto desbloquear = qScopeGuard([] { SQFLiteHelper::setBancoBloqueado(false); });
    EXPECT_EQ(erro([&] { ScreenTest::await(c.filtrar(hoje(T::suprimentos))); }),
              SQFLiteHelper::kMensagemBancoBloqueado.toStdString());
    // Lifted before the held search is released, so that search can read its rows and the empty
    // list is not merely due to a second failure.
    SQFLiteHelper::setBancoBloqueado(false);
    EXPECT_TRUE(ids(c).isEmpty());
    EXPECT_FALSE(c.filtrando());
    soltar(false);
    EXPECT_NO_THROW(ScreenTest::await(std::move(primeira)));
    EXPECT_TRUE(ids(c).isEmpty());
    // The filter remains that of the failed search, the last one asked for, and does not fall back
    // to the first.
    EXPECT_EQ(c.filtroAtual(), T::suprimentos);
}

// The listing itself keeps a cashier to his own operations, not only the greyed box on screen.
TEST_F(ListagemSangriaSuprimentoTest, ACashierListsOnlyHisOwnOperationsWhateverOperatorIsAskedFor) {
    movimento("sangria", "sg1", -50, dia(3, 9));
    movimento("suprimento", "sp1", 80, dia(3, 10), "op2");
    // Logs an operator in for the life of the object and logs him out in the destructor.
    // AppController is a single instance, so an operator left there would restrict the searches of
    // later tests.
    struct Logado {
        explicit Logado(std::optional<OperadorDto> o) { AppController::instance().setOperador(std::move(o)); }
        ~Logado() { AppController::instance().setOperador(std::nullopt); }
    };
    OperadorDto op2;
    op2.base = BaseDtoFields{QStringLiteral("op2"), {}, {}, {}};
    op2.nome = QStringLiteral("op2");
    // Only the administrator gets what he asks for. The others get their own rows whoever they ask
    // for, a manager included, and a cashier with no id gets nothing rather than everything.
    const struct {
        const char* caso;
        std::optional<OperadorDto> logado;
        std::optional<OperadorDto> pedido;
        QStringList listadas;
    } casos[] = {
        {"cashier asking for anyone", operadorLogado("op1", EnumFuncaoOperador::caixa, "op1"), std::nullopt, {"sg1"}},
        {"cashier asking for another", operadorLogado("op1", EnumFuncaoOperador::caixa, "op1"), op2, {"sg1"}},
        {"manager asking for another", operadorLogado("op1", EnumFuncaoOperador::gerente, "op1"), op2, {"sg1"}},
        {"cashier without an id", operadorLogado("op1", EnumFuncaoOperador::caixa), std::nullopt, {}},
        {"administrator asking for anyone", operadorLogado("adm", EnumFuncaoOperador::admin, "adm"), std::nullopt,
         {"sp1", "sg1"}},
        {"administrator asking for another", operadorLogado("adm", EnumFuncaoOperador::admin, "adm"), op2, {"sp1"}},
    };
    for (const auto& c : casos) {
        // Lives for one round of the loop, so each case starts with nobody logged in.
        Logado logado(c.logado);
        Filtros f = hoje();
        f.operador = c.pedido;
        ScreenTest::await(listagem.filtrar(f));
        QStringList ids;
        for (const auto& o : listagem.operacoes()) ids << o.dto.base->id;
        EXPECT_EQ(ids, c.listadas) << c.caso;
    }
    // The name differs from the id here, so the check below can tell which of the two the filter
    // line shows.
    Logado caixa(operadorLogado("Caixa 1", EnumFuncaoOperador::caixa, "op1"));
    Filtros f = hoje();
    f.operador = op2;
    ScreenTest::await(listagem.filtrar(f));
    QStringList filtros;
    for (const auto& linha : listagem.filtros()) filtros << linha.label + linha.value;
    // Although op2 was asked for, the line names the logged cashier, so the report states the
    // filter that was really applied.
    EXPECT_TRUE(filtros.contains("Usuário: Caixa 1")) << filtros.join(" | ").toStdString();
}

TEST_F(ListagemSangriaSuprimentoTest, TheReportDescribesTheLastSearch) {
    movimento("sangria", "sg1", -50, dia(3, 9), "op1", "d1", dia(3, 9, 5), "troco errado");
    movimento("suprimento", "sp1", 80, dia(3, 10));
    movimento("sangria", "sg2", -10, dia(3, 11));
    ScreenTest::await(listagem.filtrar(hoje()));
    const auto r = listagem.relatorio();
    EXPECT_EQ(r.title, "Sangrias e Suprimentos");
    EXPECT_EQ(r.companyName, "Pão Quente");
    const QList<QVariantList> linhas = r.rows();
    // Newest first: index 0 is sg2 at 11:00, 1 is sp1 at 10:00 and 2 is sg1 at 9:00.
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[2][1].toString(), "Sangria (cancelada)\nMotivo: troco errado");
    // The trailing space is part of the expected text: an active operation has nothing after the
    // kind, where a cancelled one has "(cancelada)".
    EXPECT_EQ(linhas[1][1].toString(), "Suprimento ");
    const QString pdf = pdfTexto(r.pdfReport().generate(), true);
    EXPECT_TRUE(pdf.contains("Qtd.: 3")) << pdf.toStdString();
    // -50 + 80 - 10 = 20, the cancelled withdrawal included, and it counts among the three rows
    // too.
    EXPECT_TRUE(pdf.contains("20,00")) << pdf.toStdString();
    QStringList filtros;
    for (const auto& f : r.filters) filtros << f.label + f.value;
    // The kind has no line of its own here, the title already tells it, and no operator was asked
    // for, so none is named.
    EXPECT_EQ(filtros, (QStringList{"Período: 03/01/2026 00:00 até 03/01/2026 23:59", "Situação das operações: Qualquer"}));

    // The end is left null, which means no upper bound; the text then changes from a range to "a
    // partir de".
    Filtros soInicio;
    soInicio.dataInicial = dia(3, 0);
    ScreenTest::await(listagem.filtrar(soInicio));
    EXPECT_EQ(listagem.filtros().first().value, "a partir de 03/01/2026 00:00");
    const QString csv = QString::fromUtf8(listagem.relatorio().csvReport().texto());
    // The cell holds a line break, so it has to be quoted to stay a single field of the CSV.
    EXPECT_TRUE(csv.contains("\"Sangria (cancelada)\nMotivo: troco errado\"")) << csv.toStdString();
}

// Which operations may be cancelled, and the message of each refusal.
TEST_F(ListagemSangriaSuprimentoTest, OnlyThisDevicesOperationsOfItsOpenSessionMayBeCancelled) {
    // The session opens at 8:00, so the deposit made at 7:00 belongs to an earlier one, while
    // sp200 and sg50 fall inside it.
    sessao("c1", dia(3, 8));
    movimento("suprimento", "sp-antes", 30, dia(3, 7));
    movimento("sangria", "sg-outro", -5, dia(3, 9), "op1", "d2");
    movimento("suprimento", "sp200", 200, dia(3, 9));
    movimento("sangria", "sg50", -50, dia(3, 10));
    ScreenTest::await(listagem.filtrar(hoje()));
    EXPECT_EQ(erro([&] { listagem.validarExclusao(operacao("sg-outro")); }),
              "Não é possível excluir uma sangria de outro dispositivo.");
    EXPECT_EQ(erro([&] { listagem.validarExclusao(operacao("sp-antes")); }),
              "Não é possível excluir um suprimento de um caixa já fechado");
    // The drawer holds 200 - 50 = 150; taking the deposit of 200 back would leave -50. The
    // operation of device d2 and the one before the session do not enter the sum. The amounts are
    // written with a non-breaking space after R$.
    EXPECT_EQ(erro([&] { listagem.validarExclusao(operacao("sp200")); }),
              "Não é possível excluir este suprimento pois o valor do caixa ficará negativo.\n"
              "Valor do suprimento: R$\u00A0200,00\nValor em caixa: R$\u00A0150,00");
    // Cancelling a withdrawal puts money back, here 150 + 50 = 200, so the balance does not stand
    // in its way.
    EXPECT_EQ(erro([&] { listagem.validarExclusao(operacao("sg50")); }), "(nenhum erro)");

    // With the withdrawal cancelled the drawer holds the 200,00 again.
    const auto passos = listagem.passosCancelamento(operacao("sg50"));
    ASSERT_EQ(passos.size(), 1);
    EXPECT_EQ(passos[0]->label(), "Cancelar sangria");
    EXPECT_EQ(passos[0]->labelSuccess(), "Sangria cancelada");
    // Runs the step by hand, the way the progress dialog would.
    passos[0]->action()(*passos[0], false);
    // The rows in hand were read before the cancellation, so a new search is needed to see it.
    ScreenTest::await(listagem.filtrar(hoje()));
    EXPECT_TRUE(operacao("sg50").cancelada());
    // 200 - 200 = 0, and an empty drawer is allowed; only a negative one is refused.
    EXPECT_EQ(erro([&] { listagem.validarExclusao(operacao("sp200")); }), "(nenhum erro)");

    // Closing the session turns the same deposit, accepted a moment ago, into one of a closed
    // session.
    service->fecharCaixa("d1");
    EXPECT_EQ(erro([&] { listagem.validarExclusao(operacao("sp200")); }),
              "Não é possível excluir um suprimento de um caixa já fechado");
}

TEST_F(ListagemSangriaSuprimentoTest, ACancellationStoresItsReasonAndPrintsWhenAskedFor) {
    // Receives over the network what would go to a printer, so the receipt can be read back; the
    // next line points the receipts at its address.
    NetworkPrinterCapture impressora;
    recibos.impressora->dados = comprovante_fixture::impressoraDeRede(impressora.endereco());
    sessao("c1", dia(3, 8));
    movimento("suprimento", "sp1", 40, dia(3, 9));
    ScreenTest::await(listagem.filtrar(hoje()));
    // A copy, because the reason is filled in on it before the steps are built, as the page does
    // with its own copy.
    OperacaoSangriaSuprimento o = operacao("sp1");
    o.dto.motivoExclusao = QStringLiteral("digitado a mais");
    const auto passos = listagem.passosCancelamento(o);
    // One step cancels the operation and the other prints the receipt; they run in list order.
    ASSERT_EQ(passos.size(), 2);
    for (const auto& passo : passos) passo->action()(*passo, false);
    EXPECT_EQ(count("SELECT COUNT(*) FROM suprimento WHERE data_hora_deletado IS NOT NULL "
                    "AND motivo_exclusao = 'digitado a mais'"),
              1);
    // A printer without a drawer gets the receipt alone.
    ASSERT_TRUE(impressora.esperarJobs(1));
    // The captured bytes are printer commands, so they are decoded into lines before the text is
    // searched.
    const QString recibo = EscPosDecoder::linhas(impressora.jobs().last()).join('\n');
    EXPECT_TRUE(recibo.contains("CANCELAMENTO DE SUPRIMENTO")) << recibo.toStdString();
    EXPECT_TRUE(recibo.contains("Motivo: digitado a mais")) << recibo.toStdString();

    // With the cancellation receipt turned off, only the cancelling step is left.
    recibos.comprovantes->dados.habilitadoCancelamento = false;
    EXPECT_EQ(listagem.passosCancelamento(o).size(), 1);
}

}  // namespace pdv_listagem_sangria_suprimento_controller_test

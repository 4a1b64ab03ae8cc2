/*
 * Tests the controller at two levels: the payment summary on rows built by hand, and searches,
 * report and masking against a database through the real sale and permission services. The
 * fixture's venda() and apagar() write the sales, filtrar() is awaited, and the rows are then
 * recognised by their note, which serves as a name. For overtaken and failing searches a special
 * executor holds the query back until the test lets it go, so the order in which searches finish
 * is fixed by the test and not by timing.
 */
#include <gtest/gtest.h>

#include <QScopeGuard>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/permissoes_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/permissoes_service.h"
#include "app/modules/administrativo/operadores/testdata/operador_logado.h"
#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem/controllers/pdv_listagem_controller.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_dtos_fixture.h"
#include "app/shared/components/filtros/testdata/consulta_retida.h"
#include "app/testdata/app_database_test.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/flow_testing.h"
#include "testing/pdf_command_line_tools.h"

namespace pdv_listagem_controller_test {

using F = EnumFormaPagamento;
using Filtros = PdvListagemController::Filtros;

// Every date of these tests falls in March 2026, so a day and an hour are enough.
QDateTime dia(int d, int h, int m = 0) { return QDateTime(QDate(2026, 3, d), QTime(h, m)); }

// A row with the payments in the form resumoPagamentos() reads: codes and amounts as two
// comma-separated lists, matched by position.
VendaSimpleDto linha(double total, const QString& formas, const QString& valores, bool cancelada = false) {
    VendaSimpleDto v;
    v.valorTotal = total;
    v.formaPagamento = formas;
    v.valoresPagamento = valores;
    v.vendaCancelada = cancelada;
    return v;
}

// The formatted money has a no-break space after the symbol; with an ordinary space the
// comparisons would fail though the texts look the same.
QString dinheiro(const char* valor) { return QStringLiteral("R$\u00A0") + QString::fromUtf8(valor); }

// The change goes back in cash, so only the cash entries shrink; the texts keep the order in
// which each method first appears.
TEST(ResumoPagamentosTest, CashEntriesCarryTheChangeAndMethodsGroupInOrder) {
    // The codes come from the enum's own numbers, so the cases do not depend on what those numbers
    // are.
    const QString d = QString::number(int(F::dinheiro));
    const QString c = QString::number(int(F::cartaoCredito));
    const QString p = QString::number(int(F::pix));
    // In "two cash entries" 50,00 is paid for 42,00, so 8,00 goes back and each entry keeps 21,00.
    // In "two cash entries sharing one cent" the shares are 1 and 0 cents, and the text still
    // counts two. In the unknown code case there is no cash, so the 3,00 too much changes nothing
    // in the Pix text.
    const struct {
        const char* caso;
        VendaSimpleDto venda;
        QStringList textos;
    } casos[] = {
        {"one cash entry above the total", linha(42, d, "50.0"), {"Dinheiro " + dinheiro("42,00")}},
        {"two cash entries", linha(42, d + "," + d, "30.0,20.0"), {"Dinheiro (2) " + dinheiro("42,00")}},
        {"card first, then cash with change", linha(40, c + "," + d, "30.0,15.0"),
         {"Cartão de crédito " + dinheiro("30,00"), "Dinheiro " + dinheiro("10,00")}},
        {"cancelled by the user: cash as given", linha(40, c + "," + d, "30.0,15.0", true),
         {"Cartão de crédito " + dinheiro("30,00"), "Dinheiro " + dinheiro("15,00")}},
        {"all the cash given back", linha(30, p + "," + d, "30.0,5.0"), {"Pix " + dinheiro("30,00")}},
        {"three cash entries sharing an odd cent", linha(10.01, d + "," + d + "," + d, "5.0,5.0,5.0"),
         {"Dinheiro (3) " + dinheiro("10,01")}},
        {"two cash entries sharing one cent", linha(0.01, d + "," + d, "0.01,0.0"), {"Dinheiro (2) " + dinheiro("0,01")}},
        {"two pix entries", linha(30, p + "," + p, "10.0,20.0"), {"Pix (2) " + dinheiro("30,00")}},
        {"an unknown code is left out", linha(10, "999," + p, "3.0,10.0"), {"Pix " + dinheiro("10,00")}},
        {"no payments", linha(10, QString(), QString()), {}},
        {"no total: the whole cash is change", linha(0, d, "5.0"), {}},
    };
    for (const auto& k : casos) EXPECT_EQ(PdvListagemController::resumoPagamentos(k.venda), k.textos) << k.caso;
}

// Holds one set of services for the whole test, so sales written through the repository are found
// by every controller the test builds. GoogleTest makes a new fixture object for each test, so the
// sale numbers start again at 1.
class PdvListagemControllerTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        // Must come first, since the inserts below already use db().
        AppDatabaseTest::SetUp();
        VendaBancoFixture::inserir(*db(), "cliente", {{"id_cliente", "ana"}, {"nome", "Ana"}});
        VendaBancoFixture::inserir(*db(), "operador", {{"id_operador", "op1"}, {"nome", "Bia"}});
        // The name expected later as the report's companyName.
        DadosEmpresaDto empresa;
        empresa.nome = QStringLiteral("Pão Quente");
        app.setDadosEmpresa(empresa);
    }

    // A finished sale of `total`, paid as given, created at `criado`.
    QString venda(const QString& obs, double total, const QList<QPair<F, double>>& pagamentos, const QDateTime& criado,
                  const QString& cliente = {}) {
        VendaDto v;
        v.base = BaseDtoFields();
        v.tipoVenda = EnumTipoVenda::negociacao;
        v.codigoDispositivo = 1;
        // Numbers follow the order of the calls: the first sale of a test prints as 001.1 and the
        // second as 001.2, with the device code in front.
        v.codigoVenda = ++codigo;
        v.idDispositivo = QStringLiteral("d1");
        // Every total equals the sale's amount because there is no discount, fee or extra. The
        // payments may add up to more, as with 50 in cash for 42, and the surplus is the change.
        v.valorTotalBrutoItens = v.valorTotalLiquidoItens = v.valorTotalLiquido = v.valorTotal = v.valorPago = total;
        v.valorTotalComplementosItens = v.valorTotalDescontoReaisItens = v.valorTotalTaxasServico = 0.0;
        v.informadoDescontoPercentualOuReais = false;
        v.vendaCancelada = false;
        v.observacao = obs;
        v.dataHoraFinalizada = criado;
        // The customer's name is Ana whatever id is passed, so only "ana", the customer inserted
        // in SetUp(), fits here.
        if (!cliente.isEmpty()) {
            v.cliente = VendaClienteDto();
            v.cliente->idCliente = cliente;
            v.cliente->nomeCliente = QStringLiteral("Ana");
        }
        QList<VendaFormaPagamentoDto> formas;
        for (const auto& [forma, valor] : pagamentos) formas << VendaDtosFixture::pagamento(forma, valor, "d1");
        v.pagamento = VendaPagamento(formas);
        repo->save(v);
        // Sets the creation time by hand after the save, so that it is the moment the test chose
        // and not the time of the run; the report prints it, and the expected order of the rows
        // follows it.
        db()->execute("UPDATE venda SET data_hora_criado = ? WHERE id_venda = ?", {BaseDtoTime::toIso(criado), v.base->id});
        return v.base->id;
    }

    // The flag tells the two kinds of deletion apart: a sale cancelled by the user stays in the
    // default listing, while one merely deleted shows up only under `desvinculada`.
    void apagar(const QString& id, bool peloUsuario) {
        db()->execute("UPDATE venda SET data_hora_deletado = ?, cancelada_pelo_usuario = ? WHERE id_venda = ?",
                      {BaseDtoTime::toIso(dia(1, 0)), peloUsuario ? 1 : 0, id});
    }

    // Both days are included: from midnight of the first to the last second of the second.
    static Filtros periodo(int de, int ate) {
        Filtros f;
        f.dataHoraInicial = dia(de, 0);
        f.dataHoraFinal = QDateTime(QDate(2026, 3, ate), QTime(23, 59, 59));
        return f;
    }

    // Keeps the order of the list, so one comparison checks both which sales are listed and how
    // they are sorted.
    static QStringList observacoes(const PdvListagemController& c) {
        QStringList o;
        for (const VendaSimpleDto& v : c.vendas()) o << v.observacao();
        return o;
    }

    // With no executor given the searches run on the worker pool, as in the application. The
    // controller receives a plain pointer to app, which lives as long as the fixture.
    PdvListagemController::Servicos servicos(UltimaConsulta::Executor executor = {}) {
        return {vendas, &app, comprovantes, permissoes, std::move(executor)};
    }

    int codigo = 0;
    AppController app;
    // Shared with the service below, so venda() saves through the same repository the searches
    // read from.
    std::shared_ptr<VendaRepositoryLocal> repo = std::make_shared<VendaRepositoryLocal>();
    std::shared_ptr<VendaService> vendas = std::make_shared<VendaService>(VendaService::Dependencias{.repository = repo});
    std::shared_ptr<comprovante_fixture::Comprovantes> comprovantes = std::make_shared<comprovante_fixture::Comprovantes>();
    std::shared_ptr<PermissoesService> permissoes =
        std::make_shared<PermissoesService>(std::make_shared<PermissoesRepositoryLocal>());
};

// Who is listed under which situation and filter, newest first, and the total of what is listed
// and still the shop's: a cancelled sale is listed, marked, and adds nothing.
TEST_F(PdvListagemControllerTest, TheSearchFollowsTheFiltersAndTotalsWhatItLists) {
    // Four sales on day 3 and one on day 2. Newest first, day 3 runs tarde, apagada, cancelada,
    // manhã, and the money that counts is 42 + 40 = 82.
    venda("manhã", 42, {{F::dinheiro, 50}}, dia(3, 9));
    venda("tarde", 40, {{F::cartaoCredito, 30}, {F::dinheiro, 15}}, dia(3, 15), "ana");
    apagar(venda("cancelada", 10, {{F::pix, 10}}, dia(3, 11)), true);
    apagar(venda("apagada", 5, {{F::pix, 5}}, dia(3, 12)), false);
    venda("ontem", 7, {{F::pix, 7}}, dia(2, 10));
    PdvListagemController c(servicos());
    // Before any search the list is empty and the total is zero.
    EXPECT_DOUBLE_EQ(c.valorTotalNegociacoes(), 0);

    ScreenTest::await(c.filtrar(periodo(3, 3)));
    // "apagada" is missing because it was deleted but not cancelled by the user, and "ontem"
    // because it lies outside the period.
    EXPECT_EQ(observacoes(c), (QStringList{"tarde", "cancelada", "manhã"}));
    EXPECT_DOUBLE_EQ(c.valorTotalNegociacoes(), 82);
    EXPECT_FALSE(c.filtrando());
    // The payments as the database gives them back.
    EXPECT_EQ(PdvListagemController::resumoPagamentos(c.vendas()[0]),
              (QStringList{"Cartão de crédito " + dinheiro("30,00"), "Dinheiro " + dinheiro("10,00")}));

    struct Caso {
        const char* caso;
        std::function<void(Filtros&)> ajuste;
        QStringList listadas;
        double total;
    };
    ClienteDto ana;
    // The base is needed here: filtrar() takes the customer's id from it, and a name alone would
    // not filter.
    ana.base = BaseDtoFields{QStringLiteral("ana"), {}, {}, {}};
    ana.nome = QStringLiteral("Ana");
    // Under `desvinculada` the deleted sale of 5 is listed, yet the total stays 82, so a deleted
    // sale counts as cancelled for the total. With only an end, the 7 of day 2 joins in: 89.
    const Caso casos[] = {
        {"active", [](Filtros& f) { f.situacao = EnumVendaSituacao::ativa; }, {"tarde", "manhã"}, 82},
        {"cancelled", [](Filtros& f) { f.situacao = EnumVendaSituacao::cancelada; }, {"cancelada"}, 0},
        {"no document: deleted ones too", [](Filtros& f) { f.situacao = EnumVendaSituacao::desvinculada; },
         {"tarde", "apagada", "cancelada", "manhã"}, 82},
        {"customer", [&](Filtros& f) { f.cliente = ana; }, {"tarde"}, 40},
        {"only an end", [](Filtros& f) { f.dataHoraInicial = {}; }, {"tarde", "cancelada", "manhã", "ontem"}, 89},
    };
    // The same controller serves all the cases, so each search must also replace what the one
    // before it listed.
    for (const Caso& k : casos) {
        Filtros f = periodo(3, 3);
        k.ajuste(f);
        ScreenTest::await(c.filtrar(f));
        EXPECT_EQ(observacoes(c), k.listadas) << k.caso;
        EXPECT_DOUBLE_EQ(c.valorTotalNegociacoes(), k.total) << k.caso;
    }
}

TEST_F(PdvListagemControllerTest, TheReportPrintsTheRowsAndTheFiltersThatFoundThem) {
    // Paid 50,00 in two cash entries for 42,00: the report should group them and show what stayed.
    venda("manhã", 42, {{F::dinheiro, 30}, {F::dinheiro, 20}}, dia(3, 9), "ana");
    apagar(venda("cancelada", 10.5, {{F::pix, 10.5}}, dia(3, 11)), true);
    PdvListagemController c(servicos());
    Filtros f = periodo(3, 3);
    // A customer with a name but no base: the search gets an empty id, while the filter line still
    // prints the name. The operator below is built the same way.
    f.cliente = ClienteDto();
    f.cliente->nome = QStringLiteral("Ana");
    f.situacao = EnumVendaSituacao::qualquer;
    OperadorDto bia;
    bia.nome = QStringLiteral("Bia");
    f.operador = bia;
    // Searches with the period alone; `f` is used only further down, for the filter lines.
    ScreenTest::await(c.filtrar(periodo(3, 3)));
    ASSERT_EQ(c.vendas().size(), 2);

    const Report<VendaSimpleDto> r = c.relatorio();
    EXPECT_EQ(r.title, "Negociações");
    EXPECT_EQ(r.companyName, "Pão Quente");
    const QList<QVariantList> linhas = r.rows();
    ASSERT_EQ(linhas.size(), 2);
    // The cancelled sale is the newer one, so it comes first, and its number carries the mark.
    EXPECT_EQ(linhas[0][0].toString(), "001.2 Canc.");
    EXPECT_EQ(linhas[1][0].toString(), "001.1");
    EXPECT_EQ(linhas[1][1].toString(), "03/03/2026 09:00");
    EXPECT_EQ(linhas[1][3].toString(), "Dinheiro (2) " + dinheiro("42,00"));
    // The quantity wraps inside its narrow column; read as text its lines follow each other.
    const QString pdf = pdfTexto(r.pdfReport().generate()).simplified();
    // The cancelled sale is a row with its amount, but the totals are the shop's: 42,00.
    for (const char* texto : {"Negociações", "Qtd. de negociações: 2", "Período:", "03/03/2026 00:00 até 03/03/2026 23:59",
                              "Situação da venda:", "Qualquer", "001.2 Canc.", "10,50", "42,00"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(texto))) << texto << "\n" << pdf.toStdString();
    // 52,50 would be 42,00 + 10,50, the total with the cancelled sale wrongly added.
    EXPECT_FALSE(pdf.contains(QStringLiteral("52,50"))) << pdf.toStdString();
    const QString csv = QString::fromUtf8(r.csvReport().texto());
    EXPECT_TRUE(csv.contains("001.2 Canc.")) << csv.toStdString();
    EXPECT_TRUE(csv.contains("03/03/2026 09:00")) << csv.toStdString();
    EXPECT_TRUE(csv.contains("10,50")) << csv.toStdString();
    // The last line of the CSV holds the totals: four empty columns, then the amount, quoted
    // because of its decimal comma.
    EXPECT_TRUE(csv.endsWith(",,,,\"42,00\"")) << csv.toStdString();

    // Every filter line, from the search that listed.
    ScreenTest::await(c.filtrar(f));
    QStringList filtros;
    for (const ReportFilter& linha : c.filtros()) filtros << linha.label + linha.value;
    // No device was chosen, so there is no line for it, whereas the situation is printed even when
    // it is `qualquer`.
    EXPECT_EQ(filtros, (QStringList{"Período: 03/03/2026 00:00 até 03/03/2026 23:59", "Cliente: Ana", "Usuário: Bia",
                                    "Situação da venda: Qualquer"}));
    // Without a start the period line must begin with "até". The checks on the first and last line
    // rely on filtros() putting the period first and the situation last.
    Filtros soFim;
    soFim.dataHoraFinal = dia(3, 18);
    soFim.situacao = EnumVendaSituacao::ativa;
    ScreenTest::await(c.filtrar(soFim));
    ASSERT_FALSE(c.filtros().isEmpty());
    EXPECT_EQ(c.filtros().first().label + c.filtros().first().value, "Período: até 03/03/2026 18:00");
    EXPECT_EQ(c.filtros().last().value, "Ativa");
}

// Applying the filters again while a slow search still reads: the search started last lists,
// and neither an overtaken nor a failed search changes the rows or the filters they print.
TEST_F(PdvListagemControllerTest, OnlyTheSearchStartedLastListsAndAFailureKeepsTheRows) {
    // One sale on each day, so the row listed tells which search won.
    venda("dia 3", 10, {{F::pix, 10}}, dia(3, 9));
    venda("dia 4", 20, {{F::pix, 20}}, dia(4, 9));
    ConsultaRetida consulta;
    const UltimaConsulta::Executor executor = consulta.executor();
    bool& reter = consulta.reter;
    const auto soltar = [&](bool falha) { consulta.soltar(falha); };
    // The overtaken search ends once with rows and once with a failure; neither may be noticed.
    for (bool falha : {false, true}) {
        PdvListagemController c(servicos(executor));
        reter = true;
        // filtrar() runs up to its wait before it returns, so the flag is already set and the
        // query was started while `reter` was true. Clearing `reter` afterwards lets the second
        // search through and leaves the first one held.
        QCoro::Task<> primeira = c.filtrar(periodo(3, 3));
        EXPECT_TRUE(c.filtrando());
        reter = false;
        ScreenTest::await(c.filtrar(periodo(4, 4)));
        EXPECT_EQ(observacoes(c), QStringList{"dia 4"}) << falha;
        // Lets the first search finish only now, when the second has already listed: the order in
        // which a late answer could overwrite newer rows.
        soltar(falha);
        // Even with a failure nothing is thrown, because filtrar() leaves an overtaken search
        // before it reaches the rethrow.
        EXPECT_NO_THROW(ScreenTest::await(std::move(primeira))) << falha;
        EXPECT_EQ(observacoes(c), QStringList{"dia 4"}) << falha;
        EXPECT_EQ(c.filtros().first().value, "04/03/2026 00:00 até 04/03/2026 23:59") << falha;
        EXPECT_FALSE(c.filtrando());
    }

    // The last search fails: its failure reaches the screen, the rows and their filters stay.
    PdvListagemController c(servicos(executor));
    // `reter` is false again after the loop, so this search runs straight through and gives the
    // rows that must survive.
    ScreenTest::await(c.filtrar(periodo(3, 3)));
    reter = true;
    QCoro::Task<> falhando = c.filtrar(periodo(4, 4));
    // No later search was started this time, so the failure belongs to the current one and has to
    // reach whoever awaits it.
    soltar(true);
    EXPECT_THROW(ScreenTest::await(std::move(falhando)), AppException);
    EXPECT_EQ(observacoes(c), QStringList{"dia 3"});
    EXPECT_EQ(c.filtros().first().value, "03/03/2026 00:00 até 03/03/2026 23:59");
    EXPECT_FALSE(c.filtrando());
}

// Totals are masked only for an operator who is neither administrator nor manager, while the
// permission settings ask for it; the eye flips the mask.
TEST_F(PdvListagemControllerTest, TotalsAreMaskedOnlyForOperatorsTheSettingsName) {
    // The setting is on in four cases, yet only the cashier is masked. With no settings row, or
    // with nobody logged in, the totals stay visible.
    const struct {
        const char* caso;
        std::optional<OperadorDto> operador;
        std::optional<bool> configuracao;  // none: no settings row
        bool oculto;
    } casos[] = {
        {"administrator, setting on", operadorLogado("Dono", EnumFuncaoOperador::admin, "a"), true, false},
        {"manager, setting on", operadorLogado("Gil", EnumFuncaoOperador::gerente, "g"), true, false},
        {"cashier, setting on", operadorLogado("Caio", EnumFuncaoOperador::caixa, "c"), true, true},
        {"cashier, setting off", operadorLogado("Caio", EnumFuncaoOperador::caixa, "c"), false, false},
        {"cashier, no settings", operadorLogado("Caio", EnumFuncaoOperador::caixa, "c"), std::nullopt, false},
        {"nobody logged in, setting on", std::nullopt, true, false},
    };
    for (const auto& k : casos) {
        // Removes the row of the previous case, so that "no settings" really finds none and the
        // fixed id can be inserted again.
        db()->execute("DELETE FROM permissoes_operadores");
        if (k.configuracao)
            VendaBancoFixture::inserir(*db(), "permissoes_operadores",
                                       {{"id_permissoes_operadores", "p1"},
                                        {"validar_visualizacao_totais_caixa", *k.configuracao ? 1 : 0}});
        app.setOperador(k.operador);
        PdvListagemController c(servicos());
        // A new controller counts as loading until load() has run once.
        EXPECT_TRUE(c.isLoading());
        EXPECT_FALSE(c.hideTotais()) << k.caso << ": nothing is masked before the settings are read";
        c.load();
        EXPECT_FALSE(c.isLoading());
        // The mask starts switched on, so right after load() it agrees with whether the eye button
        // is offered.
        EXPECT_EQ(c.hideTotais(), k.oculto) << k.caso;
        EXPECT_EQ(c.exibirBotaoVisualizarTotais(), k.oculto) << k.caso;
        // The first flip shows the totals and the second masks them again; where the button is not
        // offered, neither flip has any effect on hideTotais().
        c.toggleValoresTotaisNegociacoes();
        EXPECT_FALSE(c.hideTotais()) << k.caso;
        c.toggleValoresTotaisNegociacoes();
        EXPECT_EQ(c.hideTotais(), k.oculto) << k.caso;
    }
    app.setOperador(std::nullopt);
}

}  // namespace pdv_listagem_controller_test

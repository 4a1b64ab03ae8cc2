/*
 * Exercises the search, the joining and the deletion of services against the fixture's database,
 * with sales saved through the sale service. Helpers create an open service, wrap it as the entry
 * a screen would hold, and read and join the sales in the order the service expects. Two
 * subclasses step into the flow to test timing: one changes a sale right after it is read, the
 * other holds the deletion so that the user-interface thread can be watched meanwhile.
 */
#include "app/modules/mesas_comandas/submodules/finalizar_atendimentos/services/finalizar_atendimentos_service.h"

#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/mesas_comandas/submodules/finalizar_atendimentos/controllers/finalizar_atendimentos_controller.h"
#include "pkg_utils/extensions/double_extension.h"
#include "testing/flow_testing.h"
#include "testing/leitura_retida.h"

#include <QThread>
#include <QTimer>
#include <QWidget>
#include <sqlite3.h>

namespace finalizar_atendimentos_service_test {

// Tabs 1, 2, 3, 5, 10, 12 and the deleted 11 and 14, and their services saved through the sale service.
class FinalizarAtendimentosServiceTest : public VendaServiceTest {
protected:
    // The base set-up comes first, since the inserts and the sale service are built on what the
    // fixture provides.
    void SetUp() override {
        VendaServiceTest::SetUp();
        // Two tabs are deleted to cover both sides of the search's rule: 11 is later given a
        // service and must be found, 14 never is and must not.
        for (int numero : {1, 2, 3, 5, 10, 12, 11, 14})
            VendaBancoFixture::inserir(*db(), "comanda_config",
                                       {{"id_comanda_config", QStringLiteral("c%1").arg(numero)},
                                        {"numero", numero},
                                        {"data_hora_deletado", numero == 11 || numero == 14
                                                                   ? QVariant("2026-12-01T10:00:00.000")
                                                                   : QVariant()}});
        // Kept for the whole test, so that every service made by servico() works with the same
        // sale service.
        vendas = std::make_shared<VendaService>(dependencias());
    }

    FinalizarAtendimentosService servico() {
        return FinalizarAtendimentosService(std::make_shared<FinalizarAtendimentosRepository>(), vendas);
    }

    // An open service of tab `numero` (loose when 0) with lines of these values.
    VendaDto aberto(int numero, QList<double> valores, const QString& identificador = {}, double desconto = 0,
                    QList<VendaFormaPagamentoDto> pagamentos = {}, QList<VendaTaxaServicoDto> taxas = {}) {
        // The fixture's own lines are cleared, so an empty `valores` gives an open service without
        // lines and without value.
        VendaDto v = venda(EnumTipoVenda::atendimento, 0, pagamentos);
        v.itens.clear();
        for (double valor : valores) v.itens << item(1, valor);
        v.atendimento->idComanda = numero ? QStringLiteral("c%1").arg(numero) : QString();
        v.atendimento->identificador = numero ? QString::number(numero) : identificador;
        v.descontoPercentual = desconto;
        v.taxasServico = taxas;
        // Passing through the store computes the totals before saving; the closing code reads
        // those stored totals to tell services with value from those without.
        VendaDto calculada = VendaStoreFactory::fromDto(v)->toDto();
        // Read back from the database, so that tests compare against the ids and amounts actually
        // stored.
        return *vendas->getById(vendas->saveOrUpdate(calculada).base->id);
    }

    QList<FinalizacaoAtendimentoDto> achar(const QString& texto) { return servico().getAtendimentosByIdentificador(texto); }
    // The services' sales read (as a worker reads them) and joined.
    std::shared_ptr<VendaStore> juntar(const QList<FinalizacaoAtendimentoDto>& atendimentos) {
        // Reading and joining are separate calls because the read may run on a worker, while the
        // stores must be built on their own thread.
        const FinalizarAtendimentosService s = servico();
        return s.juntarVendas(s.vendasParaFinalizar(atendimentos));
    }

    // The entry keeps the value the sale had when it was passed in. The service takes just the
    // sale id from it and reads the rest again, so an entry may be out of date on purpose.
    static FinalizacaoAtendimentoDto entrada(const VendaDto& v) {
        FinalizacaoVendaAtendimentoDto venda;
        venda.atendimento = *v.atendimento;
        venda.idVenda = v.base->id;
        venda.valorTotalLiquido = v.valorTotalLiquido;
        return FinalizacaoAtendimentoDto{.venda = venda};
    }

    // Gives the message of an AppException, or a marker text when nothing is thrown, so that a
    // missing error shows up as a plain text mismatch. Other exception types pass through and fail
    // the test.
    static QString erro(const std::function<void()>& acao) {
        try {
            acao();
        } catch (const AppException& e) {
            return e.message();
        }
        return QStringLiteral("(nenhum erro)");
    }

    std::shared_ptr<VendaService> vendas;
};

TEST_F(FinalizarAtendimentosServiceTest, TheSearchFindsTabsByNumberThenLooseServicesByIdentifier) {
    aberto(1, {10});
    VendaDto soCancelados = aberto(10, {5});
    // Tab 10 keeps its open sale, but its one line is cancelled. The search counts lines with
    // cancelado = 0, so it must come back as "vazia".
    db()->execute("UPDATE venda_item SET cancelado = 1 WHERE id_venda = ?", {soCancelados.base->id});
    aberto(11, {7});
    aberto(0, {4}, QStringLiteral("#1"));
    aberto(0, {4}, QStringLiteral("#12"));

    // "1" lists tabs 1, 10, 11 and 12 in number order and leaves out "#1", since the match starts
    // at the first character. "14" finds nothing because that tab is deleted and has no service.
    struct Caso {
        const char* texto;
        QStringList achados;
    } casos[] = {{"1", {"1 itens", "10 vazia", "11 itens", "12 vazia"}},
                 {"#1", {"#1 itens", "#12 itens"}},
                 {"14", {}},
                 {"2", {"2 vazia"}}};
    for (const Caso& c : casos) {
        QStringList achados;
        for (const FinalizacaoAtendimentoDto& a : achar(QString::fromLatin1(c.texto)))
            achados << a.identificador() + (a.possuiItens() ? QStringLiteral(" itens") : QStringLiteral(" vazia"));
        EXPECT_EQ(achados, c.achados) << c.texto;
    }
    const QList<FinalizacaoAtendimentoDto> doze = achar(QStringLiteral("12"));
    ASSERT_EQ(doze.size(), 1);
    EXPECT_FALSE(doze[0].venda) << "a tab without a service comes back once, without one";
}

// Joins three sales: one with a 10 % fee, one with a 10 % discount and one with a 20 % discount.
// Neither percentage may be applied again to the joined bill.
TEST_F(FinalizarAtendimentosServiceTest, JoiningSumsTheDiscountsInMoneyAndTurnsAPercentageFeeIntoWhatItCameTo) {
    VendaTaxaServicoDto servicoDez;
    servicoDez.base = novo();
    VendaBancoFixture::inserir(*db(), "taxa_servico",
                               {{"id_taxa_servico", "t10"}, {"nome", "Serviço"}, {"tipo", 1}, {"valor", 10}});
    servicoDez.idTaxaServico = QStringLiteral("t10");
    servicoDez.nome = QStringLiteral("Serviço");
    servicoDez.tipo = EnumTipoTaxaServico::percentual;
    servicoDez.valor = 10;
    servicoDez.selecionada = true;
    // 10 % of 9.99 is 0.999, which is no whole number of cents. The sum of the rounded cuts
    // therefore matters, and the expected fee is taken from the source sale instead of being
    // worked out here.
    const VendaDto cinco = aberto(5, {3.33, 3.33, 3.33}, {}, 0, {}, {servicoDez});
    const VendaDto cem = aberto(1, {100}, {}, 10);
    const VendaDto outroCem = aberto(2, {100}, {}, 20);
    const double corteDaFonte = *cinco.valorTotalTaxasServico;

    // The 30 of discount is turned into a percentage of the joined bill and back into money, hence
    // the half-cent tolerance used when it is checked.
    auto nova = juntar({entrada(cinco), entrada(cem), entrada(outroCem)});
    ASSERT_EQ(nova->taxasServico().size(), 1);
    const auto& taxa = nova->taxasServico().first();
    EXPECT_EQ(taxa->nome, "Serviço (Comanda 5)");
    EXPECT_TRUE(taxa->isValor());
    EXPECT_DOUBLE_EQ(taxa->valor, corteDaFonte) << "what the fee came to on its own sale, in cents";
    EXPECT_DOUBLE_EQ(DoubleExtension::toRound(taxa->valor, 2), taxa->valor);
    // 10 % of 100 and 20 % of 100: 30 off, never 20 % of the joined bill again.
    EXPECT_NEAR(nova->preco.descontoReaisTotal(), 30, 0.005);
    // Three lines from tab 5 and one from each of the other two.
    EXPECT_EQ(nova->itens().size(), 5);
    EXPECT_TRUE(nova->finalizacaoAtendimentos);
    EXPECT_EQ(nova->vendasFinalizadas.size(), 3);
    EXPECT_EQ(nova->atendimento()->identificador(), "Finalização de atendimentos");
    for (const auto& item : nova->itens()) {
        // Each copy is first linked to the id of its source line. Recreating the ids at the end of
        // the joining must carry the link along with the line.
        ASSERT_TRUE(item->transferencia);
        EXPECT_EQ(item->transferencia->operacao(), EnumOperacaoTransferencia::finalizacaoAtendimentos);
        EXPECT_EQ(item->transferencia->idVendaItem(), item->base().id) << "the link follows the line's new id";
        EXPECT_EQ(item->idVenda, nova->base().id);
    }

    // The counter's save (which names this device on the sale) deletes the sources and stores
    // the joined sale with its move rows.
    nova->setCodigoDispositivo(1);
    nova->setIdDispositivo(BaseCentralizadaState::idDispositivo());
    VendaDto dto = nova->toDto();
    // The sources travel with the joined sale as they were read, not as the joining left them, and
    // the save needs them to know what to delete.
    QList<VendaDto> finalizadas;
    for (const auto& f : nova->vendasFinalizadas) finalizadas << f->toDto();
    const VendaDto salva = vendas->saveOrUpdate(dto, finalizadas);
    // Deleting a sale stamps a date and keeps the row, so the three sources can still be counted.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM venda WHERE data_hora_deletado IS NOT NULL").toInt(), 3);
    // One move row for each of the five joined lines.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM venda_item_transferencia WHERE operacao = 2").toInt(), 5);
    // Lines of 9.99 and 200, plus the fee as fixed money, less 30 of discount: 179.99 plus the
    // fee.
    EXPECT_NEAR(vendas->getById(salva.base->id)->valorTotal, 9.99 + corteDaFonte + 200 - 30, 0.005);
}

TEST_F(FinalizarAtendimentosServiceTest, ServicesWithPaymentsAreClosedOnTheirOwn) {
    const VendaDto tres = aberto(3, {10}, {}, 0, {pagamento(EnumFormaPagamento::dinheiro, 5)});
    const VendaDto doze = aberto(12, {10}, {}, 0, {pagamento(EnumFormaPagamento::dinheiro, 5)});
    // Titles are sorted as text, so "Comanda 12" comes before "Comanda 3" although tab 3 was
    // passed first.
    EXPECT_EQ(erro([&] { juntar({entrada(tres), entrada(doze)}); }),
              "Atendimentos com pagamento devem ser finalizados separadamente.\n\nAtendimentos com pagamento:\n"
              "•Comanda 12\n•Comanda 3");
    // The entry without a sale adds no id to the read, so one sale remains. It returns before the
    // payment check, which applies to joining two or more.
    const auto sozinha = juntar({entrada(tres), FinalizacaoAtendimentoDto{}});
    EXPECT_EQ(sozinha->base().id, tres.base->id) << "a single sale is taken as it is";
    EXPECT_TRUE(sozinha->finalizacaoAtendimentos);
    EXPECT_TRUE(sozinha->temPagamento());
}

TEST_F(FinalizarAtendimentosServiceTest, ServicesWithoutValueAreDeletedTogetherUnlessOneGotValueMeanwhile) {
    EXPECT_EQ(erro([&] { servico().finalizarAtendimentosSemItens({}); }), "Nenhum atendimento para finalizar.");
    const VendaDto um = aberto(1, {});
    const VendaDto dois = aberto(2, {});
    // The entry is made while tab 3 is still without value; the update below changes just the
    // stored sale, as another screen would.
    VendaDto tres = aberto(3, {});
    FinalizacaoAtendimentoDto tresVazia = entrada(tres);
    db()->execute("UPDATE venda SET valor_total_liquido = 12 WHERE id_venda = ?", {tres.base->id});
    EXPECT_EQ(erro([&] { servico().finalizarAtendimentosSemItens({entrada(um), tresVazia}); }),
              "Um dos atendimentos recebeu itens enquanto era finalizado. Busque os atendimentos novamente.");
    // Every sale is checked before the first deletion, so tab 1, though empty, survives the
    // refusal too.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM venda WHERE data_hora_deletado IS NOT NULL").toInt(), 0);
    servico().finalizarAtendimentosSemItens({entrada(um), entrada(dois)});
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM venda WHERE data_hora_deletado IS NOT NULL").toInt(), 2);
}

// The sales as the database holds them, with another screen of this device adding a line to
// one of the services right after each read, whenever the database lets it (not while a
// transaction holds it).
class VendasComOutraTela : public VendaService {
public:
    using VendaService::VendaService;
    // Returns what was read before the change, so the caller holds a value of 0 while the database
    // may already say 12.
    QList<VendaDto> getVendasById(const QStringList& ids, DatabaseExecutor* txn) const override {
        QList<VendaDto> lidas = VendaService::getVendasById(ids, txn);
        const std::shared_ptr<SqliteDatabase> db = SQFLiteHelper().getDb();
        // Held across the check and the write, so that no transaction of another thread can start
        // between the two.
        const auto trava = db->lock();
        // SQLite reports autocommit as off between BEGIN and COMMIT. A write on this same
        // connection would succeed even there, so the check stands in for the other screen being
        // kept out.
        if (sqlite3_get_autocommit(db->handle()) && !idComLinha.isEmpty())
            db->execute("UPDATE venda SET valor_total_liquido = 12 WHERE id_venda = ?", {idComLinha});
        return lidas;
    }
    // The sale that receives the line; while empty, reads change nothing.
    QString idComLinha;
};

// The emptiness that lets the services go is read inside their deletion's own transaction: no
// line can come between that reading and the deletion, so a service with one is never deleted
// as empty.
TEST_F(FinalizarAtendimentosServiceTest, TheEmptinessThatLetsTheServicesGoIsReadInsideTheirDeletion) {
    const VendaDto um = aberto(1, {});
    const VendaDto dois = aberto(2, {});
    auto comOutraTela = std::make_shared<VendasComOutraTela>(dependencias());
    comOutraTela->idComLinha = dois.base->id;
    FinalizarAtendimentosService servico(std::make_shared<FinalizarAtendimentosRepository>(), comOutraTela);
    servico.finalizarAtendimentosSemItens({entrada(um), entrada(dois)});
    // Had the read run outside the transaction, tab 2 would have gained its 12 right after being
    // read as 0 and would be counted here as deleted with value.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM venda WHERE data_hora_deletado IS NOT NULL AND valor_total_liquido > 0").toInt(), 0)
        << "a service with a line was deleted as empty";
    // Both were deleted, so the zero above does not come from a deletion that never ran.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM venda WHERE data_hora_deletado IS NOT NULL").toInt(), 2);
}

// The real closing service, each call held until the test lets it go and noting whether it ran
// off the user-interface thread.
class FinalizacaoRetida : public FinalizarAtendimentosService {
public:
    using FinalizarAtendimentosService::FinalizarAtendimentosService;
    void finalizarAtendimentosSemItens(const QList<FinalizacaoAtendimentoDto>& atendimentos) override {
        // Noted before the hold: the test waits for this flag and releases the call afterwards, so
        // setting it later would leave both waiting.
        emWorker = QThread::currentThread() != qApp->thread();
        retida.ler(true, [&] {
            FinalizarAtendimentosService::finalizarAtendimentosSemItens(atendimentos);
            return 0;
        });
    }
    // Written on the worker and polled from the test's thread, hence atomic.
    std::atomic<bool> emWorker{false};
    LeituraRetida retida;
};

TEST_F(FinalizarAtendimentosServiceTest, TheEmptyServicesAreDeletedOnAWorkerWhileTheScreenGoesOn) {
    // Services without lines have no value, which leads the controller to delete them instead of
    // opening a joined sale.
    const VendaDto um = aberto(1, {});
    const VendaDto dois = aberto(2, {});
    auto servico = std::make_shared<FinalizacaoRetida>(std::make_shared<FinalizarAtendimentosRepository>(), vendas);
    FinalizarAtendimentosController controller(servico);
    controller.adicionar(entrada(um));
    controller.adicionar(entrada(dois));
    QWidget tela;
    tela.resize(400, 300);
    tela.show();
    bool fechada = false;
    // Shared with the coroutine, which keeps its own reference for as long as it runs.
    auto fim = std::make_shared<bool>(false);
    // Takes the task and the flag as parameters, not captures: a coroutine's frame keeps its
    // parameters, while captures would die with this temporary lambda at the end of the statement.
    [](QCoro::Task<> t, std::shared_ptr<bool> f) -> QCoro::Task<> {
        co_await std::move(t);
        *f = true;
    }(controller.finalizarAtendimentos(&tela, [&] { fechada = true; }), fim);

    ASSERT_TRUE(ScreenTest::waitFor([&] { return servico->emWorker.load(); }));
    bool eventoAtendido = false;
    // A zero timer fires when the event loop turns, so it would stay unserved if the deletion
    // blocked this thread.
    QTimer::singleShot(0, [&] { eventoAtendido = true; });
    EXPECT_TRUE(ScreenTest::waitFor([&] { return eventoAtendido; })) << "the event loop runs while the deletion waits";
    // The closing callback has to wait for the deletion, which is still held here.
    EXPECT_FALSE(fechada);
    servico->retida.soltar();
    // Waits for the end of the whole task, because the callback refers to locals of this test.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return *fim; }));
    EXPECT_TRUE(fechada);
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM venda WHERE data_hora_deletado IS NOT NULL").toInt(), 2);
}

}  // namespace finalizar_atendimentos_service_test

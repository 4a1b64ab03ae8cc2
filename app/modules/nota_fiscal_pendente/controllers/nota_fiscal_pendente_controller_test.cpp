/*
 * Exercises the pending-documents controller against the fixture's database and its scripted
 * SEFAZ. A test typically stores documents with guardar, builds a controller, sets filters, awaits
 * a load and then checks the listed stores or the stored rows. Filters go in before the load,
 * because a load is what applies them. The first load of a controller also resolves undetermined
 * documents, so tests that depend on that pass use a fresh controller. A service wrapper with a
 * gate lets one test hold a read back and overlap two loads.
 */
#include "app/modules/nota_fiscal_pendente/controllers/nota_fiscal_pendente_controller.h"

#include <gtest/gtest.h>

#include <QScopeGuard>

#include "app/modules/nota_fiscal/exceptions/exc_rejeicao.h"

#include "app/modules/nota_fiscal_pendente/testdata/nota_fiscal_pendente_fixture.h"
#include "pkg_nota_fiscal_eletronica/testdata/nfce_fixture.h"
#include "testing/flow_testing.h"
#include "testing/leitura_retida.h"

namespace nota_fiscal_pendente_controller_test {

using Situacao = EnumSituacaoNotaFiscal;
using Status = NotaFiscalStore::Status;

class NotaFiscalPendenteControllerTest : public NotaFiscalPendenteTest {};

// With no rows, "all selected" is true while "some selected" is false, so neither answer alone
// tells whether there is anything to act on. notaFiscalFiltrada is what separates "not searched
// yet" from "searched and found nothing", since nenhumRegistroEncontrado only looks at whether the
// list is empty.
TEST_F(NotaFiscalPendenteControllerTest, AnEmptyListCountsAsAllSelectedAndSelectingAllChangesNothing) {
    auto c = controller();
    EXPECT_FALSE(c->notaFiscalFiltrada());
    ScreenTest::await(c->carregarNotasFiscais());
    EXPECT_TRUE(c->notaFiscalFiltrada());
    EXPECT_TRUE(c->nenhumRegistroEncontrado());
    EXPECT_TRUE(c->todosItensSelecionados());
    c->selecionarDesselecionarTodos();
    EXPECT_FALSE(c->temItensSelecionados());
}

TEST_F(NotaFiscalPendenteControllerTest, OnlyOfflineDocumentsAreListedAndTheSelectionIsTriState) {
    guardar({.numero = 1, .arquivada = false});
    guardar({.numero = 2, .arquivada = true});
    guardar({.numero = 3, .situacao = Situacao::naoEnviada, .offline = false});
    auto c = controller();
    // The default filter leaves archived documents out, so document 2 would be missing without
    // this.
    c->setFiltro(FiltroExibicaoNotas::Todas);
    ScreenTest::await(c->carregarNotasFiscais());
    // The full list also holds document 3, which was not issued offline; notasFiscaisOfflines
    // drops it and leaves two.
    ASSERT_EQ(c->notasFiscaisPendentes().size(), 3);
    const QList<NotaFiscalStore*> lista = c->notasFiscaisOfflines();
    ASSERT_EQ(lista.size(), 2);
    EXPECT_FALSE(c->temItensSelecionados());
    lista.at(0)->setSelecionado(true);
    EXPECT_TRUE(c->temItensSelecionados());
    EXPECT_FALSE(c->todosItensSelecionados());
    // From a partial selection the toggle completes it, and only from a full one does it clear: 1
    // of 2 becomes 2 of 2 here, and the second call below brings it to none.
    c->selecionarDesselecionarTodos();
    EXPECT_TRUE(c->todosItensSelecionados());
    // A mixed selection is not uniform: the panel cannot archive or restore it as one.
    EXPECT_TRUE(c->temItensArquivadosSelecionados());
    EXPECT_TRUE(c->temItensNaoArquivadosSelecionados());
    c->selecionarDesselecionarTodos();
    EXPECT_FALSE(c->temItensSelecionados());
}

// The pending documents on the real file, whose read of every series waits on its worker until
// the test lets it go.
class PendentesComLeituraDeTodasAsSeriesRetida : public INotaFiscalPendenteService {
public:
    PendentesComLeituraDeTodasAsSeriesRetida(std::shared_ptr<INotaFiscalPendenteService> real,
                                             std::shared_ptr<LeituraRetida> portao)
        : real_(std::move(real)), portao_(std::move(portao)) {}
    // The end of the period comes before its start. Both are QDateTime, so swapping them would
    // still compile.
    QList<NotaFiscalDto> carregarNotasPendentes(const std::optional<QString>& idDispositivo, const QDateTime& fim,
                                                const QDateTime& inicio, std::optional<bool> arquivada,
                                                std::optional<qint64> serie) const override {
        // Only a read without a series is held back; one with a series passes straight through.
        // The lambda captures the parameters by reference, which works because its result is
        // needed before this method can return.
        return portao_->ler(!serie,
                            [&] { return real_->carregarNotasPendentes(idDispositivo, fim, inicio, arquivada, serie); });
    }
    // This and the remaining methods forward without touching the gate, so only the listing read
    // can be delayed.
    NotaFiscalDto transmitirNotaFiscal(NotaFiscalDto& nota) override { return real_->transmitirNotaFiscal(nota); }
    NotaFiscalDto atualizarSituacaoBySefaz(NotaFiscalDto& nota) override { return real_->atualizarSituacaoBySefaz(nota); }
    std::optional<NotaFiscalDto> tratarNotaFiscalIndefinida(NotaFiscalDto& nota) override {
        return real_->tratarNotaFiscalIndefinida(nota);
    }
    NotaFiscalDto arquivarNotaFiscal(NotaFiscalDto& nota) override { return real_->arquivarNotaFiscal(nota); }
    NotaFiscalDto desarquivarNotaFiscal(NotaFiscalDto& nota) override { return real_->desarquivarNotaFiscal(nota); }
    std::optional<NotaFiscalDto> getById(const QString& id) const override { return real_->getById(id); }
    void update(NotaFiscalDto& nota) override { real_->update(nota); }

private:
    std::shared_ptr<INotaFiscalPendenteService> real_;
    // Shared with the test, which opens the gate while a worker may still be waiting inside it.
    std::shared_ptr<LeituraRetida> portao_;
};

// "Filtrar" pressed again while the first load still reads: the second lists and ends the
// loading, and the first, ending later, changes nothing.
TEST_F(NotaFiscalPendenteControllerTest, OnlyTheLoadStartedLastLists) {
    guardar({.numero = 1, .serie = 1});
    guardar({.numero = 2, .serie = 2});
    auto portao = std::make_shared<LeituraRetida>();
    // A failing ASSERT leaves the test body early, and the guard then still releases the worker.
    // On the normal path soltar runs twice, here and in the body, so a second call has to be
    // harmless.
    const auto soltarAoSair = qScopeGuard([portao] { portao->soltar(); });
    auto c = controller(QStringLiteral("disp-atual"),
                        std::make_shared<PendentesComLeituraDeTodasAsSeriesRetida>(pendentes, portao));
    // Started but not awaited. The test relies on this load having taken its filters before the
    // next line sets the series; otherwise it would not be held back.
    QCoro::Task<> primeira = c->carregarNotasFiscais();  // every series, held back
    c->setSerieFiltro(2);
    ScreenTest::await(c->carregarNotasFiscais());
    ASSERT_EQ(c->notasFiscaisOfflines().size(), 1);
    // The loading state already ended with the second load, although the first read is still held.
    EXPECT_FALSE(c->isLoading());
    portao->soltar();
    ScreenTest::await(std::move(primeira));
    // Proves that the first read really finished, so the list below stayed at one document because
    // the late result was discarded, not because it never arrived.
    EXPECT_EQ(portao->terminadas(), 2);
    ASSERT_EQ(c->notasFiscaisOfflines().size(), 1);
    EXPECT_EQ(c->notasFiscaisOfflines().first()->numero(), 2);
    EXPECT_FALSE(c->isLoading());
}

TEST_F(NotaFiscalPendenteControllerTest, TheFiltersReachTheQuery) {
    guardar({.numero = 1, .serie = 1, .idDispositivo = "disp-atual"});
    guardar({.numero = 2, .serie = 2, .idDispositivo = "disp-atual"});
    guardar({.numero = 3, .serie = 2, .idDispositivo = "outro"});
    guardar({.numero = 4, .arquivada = true, .serie = 2, .idDispositivo = "outro"});
    const auto listados = [](const NotaFiscalPendenteController& c) {
        QList<qint64> numeros;
        for (NotaFiscalStore* s : c.notasFiscaisOfflines()) numeros << s->numero();
        // The order of the list is not under test, only which documents it holds.
        std::sort(numeros.begin(), numeros.end());
        return numeros;
    };
    auto c = controller();
    ScreenTest::await(c->carregarNotasFiscais());
    EXPECT_EQ(listados(*c), (QList<qint64>{1, 2, 3}));
    // The fraction is cut off, not rounded: 2.7 queries series 2 and finds documents 2 and 3,
    // whereas 3 would find nothing.
    c->setSerieFiltro(2.7);
    ScreenTest::await(c->carregarNotasFiscais());
    EXPECT_EQ(listados(*c), (QList<qint64>{2, 3}));
    // Filters add up: series 2 is still set, so document 1 of this device stays out and only
    // document 2 remains.
    c->setSomenteDispositivoAtual(true);
    ScreenTest::await(c->carregarNotasFiscais());
    EXPECT_EQ(listados(*c), (QList<qint64>{2}));
    c->setSomenteDispositivoAtual(false);
    c->setDispositivoFiltro(DispositivoClienteDto(QStringLiteral("outro")));
    // Series 2 still applies as well. Document 3 matches the device and series but is not
    // archived, which leaves document 4.
    c->setFiltro(FiltroExibicaoNotas::SomenteArquivadas);
    ScreenTest::await(c->carregarNotasFiscais());
    EXPECT_EQ(listados(*c), (QList<qint64>{4}));
}

TEST_F(NotaFiscalPendenteControllerTest, TheFirstLoadResolvesUndeterminedDocumentsOneByOneWithProgress) {
    const NotaFiscalDto primeira = guardar({.numero = 20, .situacao = Situacao::indefinida, .offline = false});
    const NotaFiscalDto segunda = guardar({.numero = 21, .situacao = Situacao::indefinida, .offline = false});
    auto c = controller();
    QStringList mensagens;
    QObject::connect(c.get(), &NotaFiscalPendenteController::changed, [&] {
        // changed can fire several times with the same message, so each text is kept once. Testing
        // isLoading leaves out the notification that ends the load.
        if (c->isLoading() && !mensagens.contains(c->loadingMessage())) mensagens << c->loadingMessage();
    });
    ScreenTest::await(c->carregarNotasFiscais());
    EXPECT_EQ(mensagens, (QStringList{QStringLiteral("Carregando notas fiscais"), QStringLiteral("Tratando notas pendentes\n 1 de 2"),
                                      QStringLiteral("Tratando notas pendentes\n 2 de 2")}));
    EXPECT_FALSE(c->isLoading());
    EXPECT_TRUE(c->loadingMessage().isEmpty());
    // SEFAZ never had either: both numbers voided and the rows deleted.
    EXPECT_FALSE(armazenada(primeira.chaveAcesso));
    EXPECT_FALSE(armazenada(segunda.chaveAcesso));
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota_fiscal_inutilizacao"), 2);

    // A later load does not resolve again.
    const NotaFiscalDto terceira = guardar({.numero = 22, .situacao = Situacao::indefinida, .offline = false});
    // The same controller is reused on purpose: the pass belongs to its first load, so document 22
    // keeps its row.
    ScreenTest::await(c->carregarNotasFiscais());
    EXPECT_TRUE(armazenada(terceira.chaveAcesso));
}

TEST_F(NotaFiscalPendenteControllerTest, AnImproperUseRejectionStopsTheResolutionPass) {
    const NotaFiscalDto primeira = guardar({.numero = 30, .situacao = Situacao::indefinida, .offline = false});
    const NotaFiscalDto segunda = guardar({.numero = 31, .situacao = Situacao::indefinida, .offline = false});
    // Scripts the status query to answer with rejection 656, so the pass learns nothing about
    // whether SEFAZ has the document.
    sefaz.roteirizar(SefazServico::Consulta, QStringLiteral("656"));
    auto c = controller();
    ScreenTest::await(c->carregarNotasFiscais());
    EXPECT_EQ(armazenada(segunda.chaveAcesso)->situacao, Situacao::indefinida);
    // No number is voided and both rows survive, unlike in the previous test, where SEFAZ's answer
    // led to voiding and deletion.
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota_fiscal_inutilizacao"), 0);
    EXPECT_TRUE(armazenada(primeira.chaveAcesso));
}

TEST_F(NotaFiscalPendenteControllerTest, TheBatchTransmissionSkipsUndeterminedDocuments) {
    ncmConhecido();
    const NotaFiscalDto naoEnviada = guardar({.numero = 40});
    // Issued offline, so the first load does not resolve it and it is still undetermined when the
    // batch runs.
    const NotaFiscalDto indefinida = guardar({.numero = 41, .situacao = Situacao::indefinida});
    auto c = controller();
    c->setFiltro(FiltroExibicaoNotas::Todas);
    ScreenTest::await(c->carregarNotasFiscais());
    c->selecionarDesselecionarTodos();
    // A skipped document does not count as a failure: the batch returns true although only one of
    // the two selected was sent.
    EXPECT_TRUE(ScreenTest::await(c->transmitirNotasSelecionadas()));
    EXPECT_EQ(armazenada(naoEnviada.chaveAcesso)->situacao, Situacao::autorizada);
    EXPECT_EQ(armazenada(indefinida.chaveAcesso)->situacao, Situacao::indefinida);
    EXPECT_EQ(sefaz.mensagens(SefazServico::Autorizacao).size(), 1);
}

TEST_F(NotaFiscalPendenteControllerTest, AFailedTransmissionRecordsTheProductTheRejectionPointsAt) {
    ncmConhecido();
    guardar({.numero = 50});
    auto c = controller();
    ScreenTest::await(c->carregarNotasFiscais());
    // Taken after the load, because a load replaces the list of stores.
    NotaFiscalStore* store = c->notasFiscaisOfflines().first();
    // The local table knows the item's NCM; SEFAZ does not.
    sefaz.desconhecerNcms({QStringLiteral("21069090")});
    // The failure comes back as false rather than as a thrown exception; the store keeps the
    // exception for the checks below.
    EXPECT_FALSE(ScreenTest::await(c->transmitirNotaFiscal(store)));
    EXPECT_EQ(store->status(), Status::Erro);
    // The rejection marks the store's status as an error but leaves the document's own situation
    // as not sent.
    EXPECT_EQ(store->situacao(), Situacao::naoEnviada);
    EXPECT_EQ(store->msgDisplay(), QStringLiteral("Toque para ver o erro"));
    // An ASSERT, because rethrowing a null exception pointer is undefined behaviour.
    ASSERT_TRUE(store->exception());
    try {
        std::rethrow_exception(store->exception());
    } catch (const ExcRejeicao& rejeicao) {
        EXPECT_EQ(rejeicao.codigo(), QStringLiteral("778"));
        EXPECT_TRUE(rejeicao.mensagem().contains(QStringLiteral("NCM inexistente [nItem:1]"))) << rejeicao.what();
    } catch (...) {
        ADD_FAILURE() << "not SEFAZ's rejection";
    }
    const std::optional<EnviNFe> envi = store->autorizacao().getEnviNFe();
    EXPECT_EQ(store->descricaoProdutoErro(), envi->nfe.first().infNFe->det.first().prod->xProd);
    // Without this, two empty descriptions would satisfy the comparison above.
    EXPECT_FALSE(store->descricaoProdutoErro().isEmpty());
}

TEST_F(NotaFiscalPendenteControllerTest, TheFailingItemIsFoundByTheLastItemMark) {
    const NotaFiscalDto nota = guardar({.numero = 60});
    const std::optional<EnviNFe> envi = nota.autorizacao.getEnviNFe();
    const QString primeiro = envi->nfe.first().infNFe->det.first().prod->xProd;
    struct Caso {
        QString texto;
        QString esperado;
    };
    // The mark counts items from 1, so nItem:1 is the first item of the batch's first document. A
    // text without a mark, a position past the last item (99) and position 0 all give an empty
    // description.
    const QList<Caso> casos{
        {QStringLiteral("Rejeição: [nItem:1] NCM inexistente"), primeiro},
        {QStringLiteral("Rejeição sem item"), QString()},
        {QStringLiteral("Rejeição: [nItem:99]"), QString()},
        {QStringLiteral("Rejeição: [nItem:0]"), QString()},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(NotaFiscalPendenteController::descricaoProdutoDoErro(envi, caso.texto), caso.esperado)
            << caso.texto.toStdString();
    // Without a batch there is nothing to look the item up in, even when the mark itself is valid.
    EXPECT_EQ(NotaFiscalPendenteController::descricaoProdutoDoErro(std::nullopt, QStringLiteral("[nItem:1]")), QString());
}

TEST_F(NotaFiscalPendenteControllerTest, AnUnknownDeviceIsNamedOtherDevice) {
    // The row's key 'x' differs from its device id on purpose: the name is found through
    // id_dispositivo, the value the document carries.
    db()->execute("INSERT INTO dispositivo_cliente (id_dispositivo_cliente, id_dispositivo, nome) VALUES ('x', 'disp-1', 'Caixa 1')");
    guardar({.numero = 70, .idDispositivo = "disp-1"});
    guardar({.numero = 71, .idDispositivo = "disp-9"});
    auto c = controller();
    // The device list has to be loaded for names to resolve; disp-9 has no row in it and falls
    // back to the generic name.
    ScreenTest::await(c->carregarDispositivos());
    ScreenTest::await(c->carregarNotasFiscais());
    QStringList nomes;
    for (NotaFiscalStore* s : c->notasFiscaisOfflines()) nomes << c->nomeDispositivoDaNota(*s);
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("Caixa 1"), QStringLiteral("Outro dispositivo")}));
}

}  // namespace nota_fiscal_pendente_controller_test

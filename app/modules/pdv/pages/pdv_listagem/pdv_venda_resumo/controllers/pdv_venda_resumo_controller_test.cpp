/*
 * Drives the summary controller over sales stored in a test database and compares its menu
 * predicates, refusals and actions with what the fiscal service and the SEFAZ double then hold.
 * The usual path is to store a sale, change its rows with SQL or issue its document, and then open
 * a summary, because loading is what makes those changes visible to the controller. The fixture
 * supplies the services and replaces the counter's callbacks with lambdas that count calls and
 * record files. SEFAZ replies are scripted before the call that should meet them, and the messages
 * received are counted afterwards to show what was or was not sent.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "app/app_controller.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/nota_fiscal/exceptions/exc_lote_em_processamento.h"
#include "app/modules/pdv/components/stepper_finalizar_negociacao/step_nfe.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_venda_resumo/controllers/pdv_venda_resumo_controller.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_controller.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_nota_fiscal_fixture.h"
#include "app/shared/exceptions/venda_cliente_nota_fiscal_exception.h"
#include "testing/flow_testing.h"

namespace pdv_venda_resumo_controller_test {

using S = EnumSituacaoNotaFiscal;

// The summary of sales stored through the sale service, their documents sent to the SEFAZ
// stand-in by the real fiscal document service.
class PdvVendaResumoControllerTest : public VendaNotaFiscalTest {
protected:
    // The base set-up runs first because the settings are read through what it prepares. They are
    // put in `app` before a controller exists, and tests that alter one setting copy
    // `*app.nfeConfigDto()`, which needs a value there.
    void SetUp() override {
        VendaNotaFiscalTest::SetUp();
        app.setNfeConfigDto(NfeConfigService(nfeConfig).get());
    }

    // Two lines, 2 x 10 and 1 x 30, total 50 and are paid with 50 in cash, so the sale is fully
    // paid without change. `qtdItens` is expected to be 2 for it although the quantities add up to
    // 3: it counts lines, not units.
    VendaDto vendaSalva() {
        VendaDto v = venda({item("p1", "Arroz", 2, 10), item("p2", "Refrigerante", 1, 30)}, {}, 0,
                           {pagamento(EnumFormaPagamento::dinheiro, 50)});
        return vendas->saveOrUpdate(v);
    }

    // The lambdas capture the fixture, so a test can flip `online` or `autorizar` after the
    // controller was built and the next call sees the new value. `vendas` is copied when this
    // runs, so a test that replaces it must do so beforehand. The company service and the receipt
    // dialog stay empty here; the sharing and printing tests fill them in.
    PdvVendaResumoController::Servicos servicos() {
        PdvVendaResumoController::Servicos s;
        s.vendaService = vendas;
        s.notaFiscalService = notaFiscalService;
        s.nfeConfigService = std::make_shared<NfeConfigService>(nfeConfig);
        s.clienteService = std::make_shared<ClienteService>();
        s.appController = &app;
        s.online = [this] { return online; };
        // Counts the request before answering, so a refusal is counted as well as a consent.
        s.autorizarCancelamento = [this]() -> QCoro::Task<bool> {
            ++autorizacoes;
            co_return autorizar;
        };
        // Marks the copy it was given and leaves the database alone. The mark lets a test tell
        // this answer from the sale the summary holds by itself.
        s.excluirNegociacao = [this](QWidget*, VendaDto v) -> QCoro::Task<VendaDto> {
            ++exclusoes;
            v.vendaCancelada = true;
            co_return v;
        };
        // Records the path and answers true, as a system with a PDF viewer would, so no window
        // opens during the tests.
        s.abrirPdf = [this](const QString& arquivo) {
            abertos << arquivo;
            return true;
        };
        return s;
    }

    // Returns after `load` has finished, so the predicates can be read at once. Assigning the
    // result to an existing pointer reopens the summary: the new controller is loaded from the
    // database before the previous one is destroyed, and nothing held only in the old one's memory
    // carries over.
    std::unique_ptr<PdvVendaResumoController> aberto(const QString& idVenda) {
        auto c = std::make_unique<PdvVendaResumoController>(servicos());
        ScreenTest::await(c->load(idVenda));
        return c;
    }

    // Turns an outcome into text so that tables can hold success and failure in one column. Only
    // `AppException` is caught; another exception type leaves this helper and fails the test
    // instead of passing for a refusal.
    static std::string erro(const std::function<void()>& acao) {
        try {
            acao();
        } catch (const AppException& e) {
            return e.message().toStdString();
        }
        return "(nenhum erro)";
    }

    AppController app;
    BaseCentralizadaDeTeste base;
    // Initialised while the fixture object is built, which is before `SetUp` runs. GoogleTest
    // builds a new fixture for each test, so the service, the counters and the recorded files do
    // not leak from one test to the next.
    std::shared_ptr<VendaService> vendas = std::make_shared<VendaService>(vendaService());
    bool online = true;
    bool autorizar = true;
    int autorizacoes = 0;
    int exclusoes = 0;
    QStringList abertos;
};

// The NF-e issued in place of an authorised NFC-e: it names the NFC-e, its batch is asked
// for again from the menu until SEFAZ authorises it, and the two are cancelled NF-e first.
TEST_F(PdvVendaResumoControllerTest, ASubstituteNfeReferencesTheNfceAndIsCancelledBeforeIt) {
    VendaDto v = vendaSalva();
    // Issued before the summary is opened, since `load` is what looks up the sale's document.
    const NotaFiscalDto nfce = vendas->emitirNotaFiscal(v);
    ASSERT_EQ(nfce.situacao, S::autorizada);
    auto c = aberto(v.base->id);
    ASSERT_TRUE(c->temNotaFiscal());
    EXPECT_EQ(c->modeloNotaFiscalDisplay(), "NFC-e");
    EXPECT_TRUE(c->mostraOpcoesNotaFiscalSubstituta());
    EXPECT_TRUE(c->podeEmitirNotaFiscalSubstituta());
    EXPECT_TRUE(c->podeCancelarNotaFiscal());
    EXPECT_FALSE(c->mostrarImprimirDanfeNotaFiscal());
    EXPECT_EQ(erro([&] { c->validarEmissaoNotaFiscalSubstituta(); }), "(nenhum erro)");

    // Without the recipient the work stops at its check.
    std::optional<NotaFiscalDto> emProcessamento;
    EXPECT_EQ(erro([&] { c->trabalhoNotaFiscalSubstituta(emProcessamento); }), "Nenhum cliente informado.");
    // SEFAZ takes the batch and is still processing it when first asked.
    db()->execute("UPDATE nfe_web_service SET transmissao_sincrona = 0 WHERE modelo = '55'");
    // With synchronous sending switched off for model 55, the result of the batch comes from a
    // separate query. This scripts the answer to one such query; the query made later in this test
    // gets the authorisation.
    sefaz.roteirizar(SefazServico::RetAutorizacao, QStringLiteral("105"));
    c->setClienteNFe(clienteComEndereco("cli2", "", "11.222.333/0001-81"));
    // The call throws and still fills its argument. That argument is how the caller learns which
    // document was sent, since the method is const and cannot store it in the summary.
    EXPECT_THROW(c->trabalhoNotaFiscalSubstituta(emProcessamento), ExcLoteEmProcessamento);
    ASSERT_TRUE(emProcessamento);
    // Given an NF-e that references the NFC-e, `setNFe` fills the substitute's place. The NFC-e
    // stays as the sale's own document, and the order of cancellation checked below depends on
    // having both.
    c->setNFe(emProcessamento);
    EXPECT_TRUE(c->notaFiscalSubstitutaLoteEmProcessamento());
    EXPECT_FALSE(c->podeEmitirNotaFiscalSubstituta());
    const QString nfe = emProcessamento->chaveAcesso;
    EXPECT_EQ(sefaz.referencias(nfe), QStringList{nfce.chaveAcesso});
    // Sent as SEFAZ takes its texts, without accents.
    const QString xml = QString::fromUtf8(emProcessamento->autorizacao.xmlEnviado);
    EXPECT_TRUE(xml.contains("<natOp>Lancamento efetuado em decorrencia de emissao de NFC-e</natOp>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<infCpl>Nota fiscal referente a venda numero 001.12. Nota fiscal ref. N- %1 serie 1")
                                 .arg(nfce.numero)))
        << xml.toStdString();

    // Reopened, the summary finds the batch and offers its query.
    c = aberto(v.base->id);
    ASSERT_TRUE(c->notaFiscalSubstitutaLoteEmProcessamento());
    online = false;
    EXPECT_EQ(erro([&] { c->validarConsultaLoteNotaFiscalSubstituta(); }), "Sem comunicação com a internet.");
    online = true;
    EXPECT_EQ(erro([&] { c->validarConsultaLoteNotaFiscalSubstituta(); }), "(nenhum erro)");
    c->setNFe(c->consultarLoteNotaFiscalSubstituta());
    EXPECT_TRUE(c->podeCancelarNotaFiscalSubstituta());
    EXPECT_EQ(sefaz.nota(nfe)->situacao, SefazNota::Situacao::Autorizada);
    // The same validation passed at the start of the test; the authorised NF-e is what makes it
    // refuse now, which keeps a sale from getting a second substitute.
    EXPECT_EQ(erro([&] { c->validarEmissaoNotaFiscalSubstituta(); }), "Já existe uma NF-e emitida para essa venda.");

    // The NFC-e waits for its NF-e; refused the cancellation check, nothing reaches SEFAZ.
    EXPECT_EQ(erro([&] { ScreenTest::await(c->cancelarNotaFiscal()); }),
              "É necessário cancelar a NF-e antes de cancelar a NFC-e.");
    autorizar = false;
    ScreenTest::await(c->cancelarNFe());
    // Two cancellations were tried but the check was asked once: the NFC-e's attempt failed on the
    // order rule before reaching it. An operator is therefore not asked to authorise something
    // that cannot go ahead.
    EXPECT_EQ(autorizacoes, 1);
    EXPECT_TRUE(sefaz.mensagens(SefazServico::Evento).isEmpty());
    EXPECT_TRUE(c->podeCancelarNotaFiscalSubstituta());
    autorizar = true;
    ScreenTest::await(c->cancelarNFe());
    EXPECT_TRUE(c->notaFiscalSubstitutaCancelada());
    EXPECT_EQ(sefaz.nota(nfe)->situacao, SefazNota::Situacao::Cancelada);
    ScreenTest::await(c->cancelarNotaFiscal());
    EXPECT_TRUE(c->notaFiscalCancelada());
    EXPECT_EQ(sefaz.nota(nfce.chaveAcesso)->situacao, SefazNota::Situacao::Cancelada);
    // One refused and one accepted request for the NF-e, plus one accepted for the NFC-e. The
    // attempt stopped by the order rule adds nothing.
    EXPECT_EQ(autorizacoes, 3);
    EXPECT_FALSE(c->loading().isLoading());
    // The busy message must return to its default too, or the next operation could show the text
    // of the cancellation.
    EXPECT_EQ(c->loading().message(), "Aguarde...");
    EXPECT_TRUE(sefaz.violations().isEmpty()) << sefaz.violations().join('\n').toStdString();
}

// The stepper's retry after a batch left in processing asks for that batch: SEFAZ gets one
// NF-e for the sale, not two.
TEST_F(PdvVendaResumoControllerTest, ARetryAfterABatchInProcessingQueriesItInsteadOfSendingAgain) {
    VendaDto v = vendaSalva();
    const NotaFiscalDto nfce = vendas->emitirNotaFiscal(v);
    ASSERT_EQ(nfce.situacao, S::autorizada);
    auto c = aberto(v.base->id);
    db()->execute("UPDATE nfe_web_service SET transmissao_sincrona = 0 WHERE modelo = '55'");
    sefaz.roteirizar(SefazServico::RetAutorizacao, QStringLiteral("105"));
    c->setClienteNFe(clienteComEndereco("cli2", "", "11.222.333/0001-81"));
    std::optional<NotaFiscalDto> emProcessamento;
    EXPECT_THROW(c->trabalhoNotaFiscalSubstituta(emProcessamento), ExcLoteEmProcessamento);
    ASSERT_TRUE(emProcessamento);
    // Taken as a baseline rather than a fixed number because the NFC-e went through the same
    // service before the NF-e did.
    const qsizetype enviadas = sefaz.mensagens(SefazServico::Autorizacao).size();

    // `setNFe` is not called between the attempts, so the summary's own substitute is still empty.
    // `emProcessamento`, passed in already filled, is what carries the batch from the first
    // attempt to this one; a fresh empty argument would lose that link.
    const NotaFiscalDto nota = c->trabalhoNotaFiscalSubstituta(emProcessamento);
    EXPECT_EQ(nota.chaveAcesso, emProcessamento->chaveAcesso);
    EXPECT_EQ(nota.situacao, S::autorizada);
    EXPECT_EQ(sefaz.mensagens(SefazServico::Autorizacao).size(), enviadas);
    EXPECT_TRUE(sefaz.violations().isEmpty()) << sefaz.violations().join('\n').toStdString();
}

// The DANFE is written from the stored document and opened; a summary closed while it is being
// written opens nothing.
TEST_F(PdvVendaResumoControllerTest, TheDanfeOfTheStoredDocumentOpensUnlessTheSummaryClosed) {
    VendaDto semNota = vendaSalva();
    auto c = aberto(semNota.base->id);
    EXPECT_EQ(erro([&] { ScreenTest::await(c->exportarDanfeNotaFiscal()); }), "Nenhuma nota fiscal emitida para esta venda.");

    VendaDto v = vendaSalva();
    ASSERT_EQ(vendas->emitirNotaFiscal(v).situacao, S::autorizada);
    c = aberto(v.base->id);
    // The sale has an NFC-e but no substitute, so this export fails with its own message instead
    // of falling back to the NFC-e's DANFE.
    EXPECT_EQ(erro([&] { ScreenTest::await(c->exportarDanfeNotaFiscalSubstituta()); }), "DANFE não encontrada.");
    ScreenTest::await(c->exportarDanfeNotaFiscal());
    ASSERT_EQ(abertos.size(), 1);
    // `QFileInfo::size` gives 0 for a file that does not exist, so this covers both a missing and
    // an empty PDF.
    EXPECT_TRUE(QFileInfo(abertos.first()).size() > 0) << abertos.first().toStdString();
    EXPECT_FALSE(c->loading().isLoading());

    // Emptied so that the path recorded by the first export cannot hide or imitate one from the
    // second.
    abertos.clear();
    // A QCoro task starts running when it is called, so the export is already under way when the
    // controller is destroyed on the next line. Awaiting it afterwards lets it run to its end,
    // where it has to notice that the summary is gone before opening the file.
    QCoro::Task<> exportacao = c->exportarDanfeNotaFiscal();
    c.reset();
    ScreenTest::await(std::move(exportacao));
    EXPECT_TRUE(abertos.isEmpty());
}

// What the menu may offer follows the document's model and situation, its substitute and the
// sale's own state.
TEST_F(PdvVendaResumoControllerTest, TheMenuFollowsTheDocumentItsSubstituteAndTheSale) {
    // Writes document rows directly, which reaches situations that would be awkward to provoke
    // through SEFAZ. An empty `referenciada` is stored as NULL, not as an empty text, so the row
    // counts as referencing no document.
    const auto nota = [&](const QString& id, EnumModelo modelo, S situacao, const QString& referenciada = {},
                          bool offline = false, const QString& criado = "2026-01-01T10:00:00.000") {
        VendaBancoFixture::inserir(*db(), "nota_fiscal",
                                   {{"id_nota_fiscal", id}, {"modelo", EnumModeloHelper::modelo(modelo)},
                                    {"situacao", EnumSituacaoNotaFiscalHelper::value(situacao)}, {"is_offline", offline ? 1 : 0},
                                    {"id_nota_fiscal_referenciada", referenciada.isEmpty() ? QVariant() : QVariant(referenciada)},
                                    {"data_hora_criado", criado}, {"data_hora_emissao", criado}, {"numero", 7},
                                    {"serie", 1}});
    };
    // One row of the table: `montar` alters the sale after it is stored and before the summary
    // opens. The seven expected answers are matched by position with the array built in the loop,
    // so both must change together when an option is added.
    struct Caso {
        const char* caso;
        std::function<void(const QString& idVenda)> montar;
        // emitir, imprimir, cancelar, danfe, substituir, consultar lote, cancelar NF-e
        std::array<bool, 7> menu;
    };
    int n = 0;
    // Links the sale to its own document. A substitute NF-e is not linked this way; it is found
    // through the NFC-e it references.
    const auto ligar = [&](const QString& idVenda, const QString& idNota) {
        db()->execute("UPDATE venda SET id_nota_fiscal = ? WHERE id_venda = ?", {idNota, idVenda});
    };
    // The cases share one database, so each document id is a letter followed by the sale's id,
    // which keeps the keys distinct. For a sale with id 42, the first authorised NFC-e would be
    // `a42`.
    const Caso casos[] = {
        {"no document", [](const QString&) {}, {true, true, false, false, false, false, false}},
        {"authorised NFC-e", [&](const QString& v) { nota("a" + v, EnumModelo::NFCe, S::autorizada); ligar(v, "a" + v); },
         {false, true, true, false, true, false, false}},
        {"authorised NF-e", [&](const QString& v) { nota("b" + v, EnumModelo::NFe, S::autorizada); ligar(v, "b" + v); },
         {false, true, true, true, false, false, false}},
        // The substitute's own check then refuses an NFC-e that is not authorised.
        {"cancelled NFC-e", [&](const QString& v) { nota("c" + v, EnumModelo::NFCe, S::cancelada); ligar(v, "c" + v); },
         {true, false, false, false, true, false, false}},
        {"unsent offline NFC-e", [&](const QString& v) {
             // An offline NFC-e that was not sent can be printed and substituted, yet neither
             // issued again nor cancelled.
             nota("d" + v, EnumModelo::NFCe, S::naoEnviada, {}, true);
             ligar(v, "d" + v);
         }, {false, true, false, false, true, false, false}},
        {"document not found", [&](const QString& v) {
             // The sale keeps the id of a document marked as deleted. Issuing is offered as if
             // there were no document, but printing is not, unlike for a sale that has no document
             // id at all.
             nota("x" + v, EnumModelo::NFCe, S::autorizada);
             ligar(v, "x" + v);
             db()->execute("UPDATE nota_fiscal SET data_hora_deletado = '2026-01-03T10:00:00.000' WHERE id_nota_fiscal = ?",
                           {"x" + v});
         }, {true, false, false, false, false, false, false}},
        {"NFC-e with its NF-e in processing, an older undefined one ignored", [&](const QString& v) {
             // Both NF-e reference the same NFC-e, one dated 1 January by default and the other 2
             // January. The expected menu is that of the one in processing: its batch can be
             // queried and no new substitute can be issued.
             nota("e" + v, EnumModelo::NFCe, S::autorizada);
             nota("f" + v, EnumModelo::NFe, S::loteEmProcessamento, "e" + v);
             nota("g" + v, EnumModelo::NFe, S::indefinida, "e" + v, false, "2026-01-02T10:00:00.000");
             ligar(v, "e" + v);
         }, {false, true, true, false, false, true, false}},
        {"NFC-e with an authorised NF-e", [&](const QString& v) {
             // The menu offers both cancellations at once. The rule that the NF-e goes first is
             // applied when the NFC-e's cancellation is attempted, not by hiding the option.
             nota("h" + v, EnumModelo::NFCe, S::autorizada);
             nota("i" + v, EnumModelo::NFe, S::autorizada, "h" + v);
             ligar(v, "h" + v);
         }, {false, true, true, false, false, false, true}},
        {"NFC-e with a cancelled NF-e", [&](const QString& v) {
             // A cancelled substitute no longer blocks another, so issuing one is offered again
             // while its own cancellation is not.
             nota("j" + v, EnumModelo::NFCe, S::autorizada);
             nota("k" + v, EnumModelo::NFe, S::cancelada, "j" + v);
             ligar(v, "j" + v);
         }, {false, true, true, false, true, false, false}},
        {"deleted sale with an authorised NFC-e", [&](const QString& v) {
             // For a deleted sale the NFC-e's cancellation is the one action left, since the
             // document can still be valid at SEFAZ after the sale is gone.
             nota("l" + v, EnumModelo::NFCe, S::autorizada);
             ligar(v, "l" + v);
             db()->execute("UPDATE venda SET data_hora_deletado = '2026-01-03T10:00:00.000' WHERE id_venda = ?", {v});
         }, {false, false, true, false, false, false, false}},
        // As the summary holds it right after its deletion, before it is read again.
        {"cancelled sale not yet read as deleted, with an authorised NFC-e", [&](const QString& v) {
             // Sets the user's cancellation flag without a deletion date. The menu must match the
             // deleted case above, so the predicates cannot rely on the date alone.
             nota("m" + v, EnumModelo::NFCe, S::autorizada);
             ligar(v, "m" + v);
             db()->execute("UPDATE venda SET cancelada_pelo_usuario = 1 WHERE id_venda = ?", {v});
         }, {false, false, true, false, false, false, false}},
        {"sale cancelled by the user", [&](const QString& v) {
             db()->execute("UPDATE venda SET data_hora_deletado = '2026-01-03T10:00:00.000', cancelada_pelo_usuario = 1 "
                           "WHERE id_venda = ?", {v});
         }, {false, false, false, false, false, false, false}},
    };
    for (const Caso& k : casos) {
        // A new sale for each case, so that rows written for one do not change the menu of the
        // next.
        VendaDto v = vendaSalva();
        k.montar(v.base->id);
        auto c = aberto(v.base->id);
        ++n;
        // The order is the one noted in `Caso`. Comparing whole arrays reports one failure per
        // case, labelled with the case's name.
        const std::array<bool, 7> menu{c->podeEmitirNotaFiscal(), c->podeImprimirVenda(), c->podeCancelarNotaFiscal(),
                                       c->podeImprimirDanfeNotaFiscal(), c->podeEmitirNotaFiscalSubstituta(),
                                       c->notaFiscalSubstitutaLoteEmProcessamento(), c->podeCancelarNotaFiscalSubstituta()};
        EXPECT_EQ(menu, k.menu) << k.caso;
        EXPECT_EQ(c->podeEmitirEconfNotaFiscal(), c->podeCancelarNotaFiscal()) << k.caso;
        EXPECT_EQ(c->qtdItens(), 2) << k.caso;
    }
    // A sale that is not stored leaves an empty one.
    auto c = aberto(QStringLiteral("nenhuma"));
    // An unknown id does not make `load` fail, so the predicates have to cope with a sale that has
    // no lines and no document. They answer as they do for a stored sale without a document.
    EXPECT_EQ(c->qtdItens(), 0);
    EXPECT_TRUE(c->podeImprimirVenda());
    EXPECT_TRUE(c->podeEmitirNotaFiscal());
    EXPECT_FALSE(c->temNotaFiscal());
}

// Each refusal is the summary's own: the counter's deletion is never asked.
TEST_F(PdvVendaResumoControllerTest, TheFiveDeletionRefusalsNeverReachTheCounter) {
    const struct {
        const char* mensagem;
        std::function<void(const QString& idVenda)> montar;
    } casos[] = {
        {"Não é possível excluir uma negociação criada por outro dispositivo.",
         [&](const QString& v) { db()->execute("UPDATE venda SET id_dispositivo = 'outro' WHERE id_venda = ?", {v}); }},
        {"Não é possível excluir uma negociação que possua crediários liquidados.",
         [&](const QString& v) {
             // The receivable names the sale and the payment row names the receivable. It is the
             // payment that makes the receivable a settled one, so the refusal has to follow both
             // links.
             VendaBancoFixture::inserir(*db(), "conta_pagar_receber", {{"id_conta_pagar_receber", "cr-" + v}, {"id_venda", v}});
             VendaBancoFixture::inserir(*db(), "recebimento_pagamento",
                                        {{"id_recebimento_pagamento", "rp-" + v}, {"id_conta_pagar_receber", "cr-" + v}});
         }},
        {"Não é possível excluir uma negociação já incluída em um fechamento de caixa.",
         [&](const QString& v) { db()->execute("UPDATE venda SET data_hora_finalizada = '2019-12-31T10:00:00.000' WHERE id_venda = ?", {v}); }},
        {"Não é possível excluir uma negociação com nota fiscal na situação \"Não enviada\" ou \"Denegada\".",
         [&](const QString& v) {
             // The document has not been sent, so the refusal here depends on its situation alone;
             // no substitute exists.
             VendaBancoFixture::inserir(*db(), "nota_fiscal", {{"id_nota_fiscal", "n-" + v}, {"modelo", "65"},
                                                               {"situacao", EnumSituacaoNotaFiscalHelper::value(S::naoEnviada)},
                                                               {"data_hora_emissao", "2026-01-01T10:00:00.000"}});
             db()->execute("UPDATE venda SET id_nota_fiscal = ? WHERE id_venda = ?", {"n-" + v, v});
         }},
        {"É necessário cancelar a NF-e antes de excluir a venda.",
         [&](const QString& v) {
             VendaBancoFixture::inserir(*db(), "nota_fiscal", {{"id_nota_fiscal", "m-" + v}, {"modelo", "65"},
                                                               {"situacao", EnumSituacaoNotaFiscalHelper::value(S::autorizada)},
                                                               {"data_hora_emissao", "2026-01-01T10:00:00.000"}});
             // The NF-e is tied to the sale solely through the NFC-e it references. The message
             // asks for the NF-e's cancellation, so the check has to look beyond the sale's own
             // document.
             VendaBancoFixture::inserir(*db(), "nota_fiscal", {{"id_nota_fiscal", "s-" + v}, {"modelo", "55"},
                                                               {"situacao", EnumSituacaoNotaFiscalHelper::value(S::autorizada)},
                                                               {"id_nota_fiscal_referenciada", "m-" + v},
                                                               {"data_hora_emissao", "2026-01-01T10:00:00.000"}});
             db()->execute("UPDATE venda SET id_nota_fiscal = ? WHERE id_venda = ?", {"m-" + v, v});
         }},
    };
    for (const auto& k : casos) {
        VendaDto v = vendaSalva();
        k.montar(v.base->id);
        auto c = aberto(v.base->id);
        // The null widget is enough here because the refusal comes before the counter's deletion,
        // which is what would receive it.
        EXPECT_EQ(erro([&] { ScreenTest::await(c->excluir(nullptr)); }), k.mensagem);
    }
    EXPECT_EQ(exclusoes, 0);
    // A sale of this device's open register goes to the counter's deletion.
    VendaDto v = vendaSalva();
    auto c = aberto(v.base->id);
    // The flag is set by the fixture's deletion callback, so finding it true shows that the
    // callback's answer is handed back and not the summary's own copy of the sale.
    EXPECT_TRUE(ScreenTest::await(c->excluir(nullptr)).vendaCancelada.value_or(false));
    EXPECT_EQ(exclusoes, 1);

    // Without the counter's deletion the summary answers its sale and still shows it.
    PdvVendaResumoController::Servicos semExclusao = servicos();
    semExclusao.excluirNegociacao = nullptr;
    PdvVendaResumoController resumo(semExclusao);
    const VendaDto outra = vendaSalva();
    ScreenTest::await(resumo.load(outra.base->id));
    EXPECT_EQ(ScreenTest::await(resumo.excluir(nullptr)).base->id, outra.base->id);
    ASSERT_TRUE(resumo.venda().base);
    EXPECT_EQ(resumo.venda().base->id, outra.base->id);
    EXPECT_EQ(resumo.qtdItens(), 2);
}

// The recipient of the NF-e is the sale's customer: one document, however it is written.
TEST_F(PdvVendaResumoControllerTest, TheRecipientIsComparedWithTheSaleByItsDigits) {
    VendaDto v = vendaSalva();
    // This column takes a CNPJ as well as a CPF. It is stored masked here so that the bare and the
    // masked recipient below are both compared with a masked value.
    db()->execute("UPDATE venda SET cpf_nota_fiscal = '11.222.333/0001-81' WHERE id_venda = ?", {v.base->id});
    auto c = aberto(v.base->id);
    struct Caso {
        const char* caso;
        std::optional<VendaClienteDto> cliente;
        std::string mensagem;
    };
    const Caso casos[] = {
        {"none", std::nullopt, "Nenhum cliente informado."},
        {"same CNPJ bare", clienteComEndereco("cli2", "", "11222333000181"), "(nenhum erro)"},
        {"same CNPJ masked", clienteComEndereco("cli2", "", "11.222.333/0001-81"), "(nenhum erro)"},
        {"another CNPJ", clienteComEndereco("cli2", "", "22.333.444/0001-50"),
         "CPF/CNPJ do cliente é diferente do que foi informado na venda."},
    };
    // One summary serves all the cases, as only the chosen recipient changes between them; the
    // sale it is compared with stays as loaded.
    for (const Caso& k : casos) {
        c->setClienteNFe(k.cliente);
        EXPECT_EQ(erro([&] { c->validarCliente(); }), k.mensagem) << k.caso;
    }
    // The customer deleted from the registry stops the NF-e flows.
    db()->execute("UPDATE cliente SET cnpj = '11222333000181', data_hora_deletado = '2026-01-01T00:00:00.000' "
                  "WHERE id_cliente = 'cli2'");
    // The sale points at the customer by id and also keeps a copy of the name. That copy must not
    // be enough: the registry is consulted, and the customer is marked as deleted there.
    db()->execute("UPDATE venda SET id_cliente = 'cli2', nome_cliente = 'Oficina Ltda' WHERE id_venda = ?", {v.base->id});
    c = aberto(v.base->id);
    // The exception type is checked rather than the text because the NF-e step uses this type to
    // offer the editing of the recipient.
    EXPECT_THROW(c->carregarClienteDoCadastro(), VendaClienteNotaFiscalException);
}

// A document from homologation is never substituted in production, and the message says both.
TEST_F(PdvVendaResumoControllerTest, TheSubstituteKeepsTheEnvironmentOfTheNfce) {
    VendaDto v = vendaSalva();
    // Issued while the settings are still those of homologation; the change below is made
    // afterwards so that the two documents' environments differ.
    const NotaFiscalDto nfce = vendas->emitirNotaFiscal(v);
    NfeConfigDto producao = *app.nfeConfigDto();
    producao.ambiente = EnumAmbiente::producao;
    app.setNfeConfigDto(producao);
    auto c = aberto(v.base->id);
    EXPECT_EQ(erro([&] { c->validarEmissaoNotaFiscalSubstituta(); }),
              "Ambiente de emissão da NF-e não pode ser diferente da NFC-e.\nNFC-e: Homologação\nNF-e: Produção.");
    // This setting is changed in the table, whereas the environment above was changed in `app`.
    // The environments still differ at this point, so the expected message also shows that the
    // disabled emission is reported first.
    db()->execute("UPDATE config_nfe SET nfc_habilitada = 0");
    c = aberto(v.base->id);
    EXPECT_EQ(erro([&] { c->validarEmissaoNotaFiscalSubstituta(); }),
              "A emissão de notas fiscais está desativada. Acesse as configurações para ativar.");
    EXPECT_FALSE(c->mostraOpcaoNotaFiscal());
    EXPECT_FALSE(c->podeEmitirNotaFiscal());
    (void)nfce;
}

// Sharing hands the document's DANFE and XML to the share dialog; without company data it
// says so and shares nothing.
TEST_F(PdvVendaResumoControllerTest, SharingHandsTheDocumentsFilesOver) {
    // The service's callback keeps a reference to this list, while `vendas` belongs to the fixture
    // and outlives the test body. Sharing therefore has to finish before the test returns.
    QList<QStringList> compartilhados;
    // Replaced before `servicos()` is called, which copies the pointer; a controller built earlier
    // would keep the previous service and its own way of sharing.
    vendas = std::make_shared<VendaService>(vendaService([&](VendaService::Dependencias& d) {
        d.compartilhar = [&](const QStringList& arquivos, const QString&) -> std::optional<SharePluginResponse> {
            compartilhados << arquivos;
            return SharePluginResponse{QStringLiteral("/tmp/pasta"), EnumSharingMode::SO};
        };
    }));
    VendaDto v = vendaSalva();
    vendas->emitirNotaFiscal(v);
    PdvVendaResumoController::Servicos s = servicos();
    s.dadosEmpresaService = dadosEmpresa;
    auto c = std::make_unique<PdvVendaResumoController>(s);
    ScreenTest::await(c->load(v.base->id));
    const std::optional<SharePluginResponse> resposta = ScreenTest::await(c->compartilhar());
    ASSERT_TRUE(resposta);
    EXPECT_EQ(resposta->text, "/tmp/pasta");
    ASSERT_EQ(compartilhados.size(), 1);
    EXPECT_TRUE(compartilhados.first().first().endsWith(".pdf")) << compartilhados.first().join(' ').toStdString();
    EXPECT_FALSE(c->loading().isLoading());

    // The services are passed by value, so clearing this one affects the next controller and not
    // the one already built.
    s.dadosEmpresaService = nullptr;
    c = std::make_unique<PdvVendaResumoController>(s);
    ScreenTest::await(c->load(v.base->id));
    EXPECT_EQ(erro([&] { ScreenTest::await(c->compartilhar()); }), "Não foi possível carregar os dados da empresa.");
    // Still the single entry from the first summary: the missing company data stops the work
    // before the share callback is reached.
    EXPECT_EQ(compartilhados.size(), 1);
}

// The sale's own NFC-e goes from the summary to SEFAZ and is authorised; reopened, the summary
// offers its cancellation instead of another issue, and the cancellation check still holds.
TEST_F(PdvVendaResumoControllerTest, TheSummaryIssuesTheSalesOwnNfceAndItIsAuthorised) {
    VendaDto v = vendaSalva();
    auto c = aberto(v.base->id);
    ASSERT_TRUE(c->podeEmitirNotaFiscal());
    EXPECT_EQ(c->modeloEmissao(), EnumModelo::NFCe);
    // Holds a copy of the sale. The work changes that copy off the user-interface thread, and the
    // summary keeps showing its own sale until `concluirEmissao` takes the result over.
    PdvVendaResumoController::EmissaoNotaFiscal emissao = c->novaEmissao();
    c->trabalhoNotaFiscal(emissao, false, false);
    ASSERT_TRUE(emissao.nota);
    const NotaFiscalDto nota = *emissao.nota;
    EXPECT_EQ(nota.situacao, S::autorizada);
    // Shown as soon as the dialog closes, before any reload.
    c->concluirEmissao(emissao);
    ASSERT_TRUE(c->temNotaFiscal());
    EXPECT_FALSE(c->podeEmitirNotaFiscal());
    ASSERT_TRUE(sefaz.nota(nota.chaveAcesso));
    EXPECT_EQ(sefaz.nota(nota.chaveAcesso)->situacao, SefazNota::Situacao::Autorizada);

    c = aberto(v.base->id);
    ASSERT_TRUE(c->temNotaFiscal());
    // Read back by a new controller, so the sale's link to the document was stored and not merely
    // shown.
    EXPECT_EQ(c->notaFiscal()->chaveAcesso, nota.chaveAcesso);
    EXPECT_FALSE(c->podeEmitirNotaFiscal());
    EXPECT_TRUE(c->podeCancelarNotaFiscal());
    EXPECT_TRUE(c->podeImprimirVenda());

    autorizar = false;
    ScreenTest::await(c->cancelarNotaFiscal());
    // A refused check must stop before the sending: no event message may exist, and the document
    // stays cancellable.
    EXPECT_TRUE(sefaz.mensagens(SefazServico::Evento).isEmpty());
    EXPECT_TRUE(c->podeCancelarNotaFiscal());
    autorizar = true;
    ScreenTest::await(c->cancelarNotaFiscal());
    EXPECT_TRUE(c->notaFiscalCancelada());
    // A cancelled document lets the sale be issued again.
    EXPECT_TRUE(c->podeEmitirNotaFiscal());
}

// A sending SEFAZ may have taken without its answer arriving keeps the sale on that document:
// the dialog's retry and the summary reopened never send a second one for the sale.
TEST_F(PdvVendaResumoControllerTest, AnUnansweredSendingIsNeverFollowedByASecondDocument) {
    VendaDto v = vendaSalva();
    auto c = aberto(v.base->id);
    PdvVendaResumoController::EmissaoNotaFiscal emissao = c->novaEmissao();
    // SEFAZ receives the message and its reply is cut short, so the caller cannot know whether the
    // document was accepted. That doubt is what forbids sending another one.
    sefaz.roteirizar(SefazServico::Autorizacao, SefazRoteiro{.cortarCorpo = true});
    EXPECT_ANY_THROW(c->trabalhoNotaFiscal(emissao, false, false));
    ASSERT_EQ(sefaz.mensagens(SefazServico::Autorizacao).size(), 1);
    // The attempt threw, yet the record carries the document's id. Keeping the same
    // `EmissaoNotaFiscal` for the retry is what hands that id on; a new one from this still
    // unchanged summary would start without it.
    const QString pendente = emissao.registro.idNotaFiscal;
    ASSERT_FALSE(pendente.isEmpty());
    EXPECT_EQ(notaFiscalService->getById(pendente)->situacao, S::indefinida);

    // "TENTAR NOVAMENTE" finds the document kept for follow-up instead of numbering another.
    EXPECT_ANY_THROW(c->trabalhoNotaFiscal(emissao, true, false));
    EXPECT_EQ(sefaz.mensagens(SefazServico::Autorizacao).size(), 1);
    c->concluirEmissao(emissao);

    c = aberto(v.base->id);
    // The id comes from the database this time, so the protection holds even if the dialog is
    // abandoned and the summary is opened anew.
    EXPECT_EQ(c->venda().idNotaFiscal, pendente);
    ASSERT_TRUE(c->temNotaFiscal());
    EXPECT_FALSE(c->podeEmitirNotaFiscal());
}

// The model follows the sale's CPF/CNPJ and the setting for companies; the NF-e recipient must
// carry that same document, masked or not; a document typed for a sale without customer gives a
// snapshot of that document alone.
TEST_F(PdvVendaResumoControllerTest, TheModelAndTheRecipientFollowTheSalesDocument) {
    struct Caso {
        const char* nome;
        // The document typed for the note, which takes either a CPF or a CNPJ and wins over the
        // customer's. With a CPF typed and a company as customer, the model is therefore NFC-e
        // even with the setting on.
        QString cpfCnpjNotaFiscal;
        std::optional<VendaClienteDto> cliente;
        bool nfeParaEmpresas;
        EnumModelo modelo;
    };
    const VendaClienteDto empresa = clienteComEndereco("cli2", "", "11.222.333/0001-81");
    const VendaClienteDto pessoa = clienteComEndereco("cli2", "123.456.789-09", "");
    const QList<Caso> casos{
        {"no document", QString(), std::nullopt, true, EnumModelo::NFCe},
        {"company customer", QString(), empresa, true, EnumModelo::NFe},
        {"company customer, setting off", QString(), empresa, false, EnumModelo::NFCe},
        {"person customer", QString(), pessoa, true, EnumModelo::NFCe},
        {"CNPJ typed for the note", QStringLiteral("11222333000181"), std::nullopt, true, EnumModelo::NFe},
        {"typed CPF over a company customer", QStringLiteral("123.456.789-09"), empresa, true, EnumModelo::NFCe},
    };
    for (const Caso& caso : casos) {
        VendaDto v = vendaSalva();
        v.cpfCnpjNotaFiscal = caso.cpfCnpjNotaFiscal;
        v.cliente = caso.cliente;
        v = vendas->saveOrUpdate(v);
        // Each case writes the setting explicitly because `app` is shared by the loop and would
        // otherwise keep the value of the previous case.
        NfeConfigDto config = *app.nfeConfigDto();
        config.emitirNFeAutomaticamenteParaPessoaJuridica = caso.nfeParaEmpresas;
        app.setNfeConfigDto(config);
        auto c = aberto(v.base->id);
        EXPECT_EQ(c->modeloEmissao(), caso.modelo) << caso.nome;
    }

    VendaDto v = vendaSalva();
    v.cliente = empresa;
    v = vendas->saveOrUpdate(v);
    auto c = aberto(v.base->id);
    // Differs from the sale's customer in the mask alone, so a comparison of the raw texts would
    // wrongly refuse it.
    VendaClienteDto semMascara = empresa;
    semMascara.cnpjCliente = QStringLiteral("11222333000181");
    EXPECT_EQ(erro([&] { c->validarDestinatarioNFe(semMascara); }), "(nenhum erro)");
    EXPECT_EQ(erro([&] { c->validarDestinatarioNFe(clienteComEndereco("cli2", "", "45.723.174/0001-10")); }),
              "O CNPJ do cliente selecionado é diferente do que foi informado na venda.");

    c = aberto(vendaSalva().base->id);
    // Spaces count as nothing typed, and this sale has no customer to return unchanged, so the
    // answer is empty rather than a snapshot with a blank document.
    EXPECT_FALSE(c->clienteComDocumento(QStringLiteral("  ")));
    const std::optional<VendaClienteDto> cpf = c->clienteComDocumento(QStringLiteral("123.456.789-09"));
    ASSERT_TRUE(cpf);
    // The text is kept as typed, mask included. The 11-digit document goes to the CPF field and
    // the 14-digit one below to the CNPJ field, with the other field left empty in both.
    EXPECT_EQ(cpf->cpfCliente, "123.456.789-09");
    EXPECT_TRUE(cpf->cnpjCliente.isEmpty());
    EXPECT_TRUE(cpf->nomeCliente.isEmpty());
    const std::optional<VendaClienteDto> cnpj = c->clienteComDocumento(QStringLiteral("11222333000181"));
    ASSERT_TRUE(cnpj);
    EXPECT_EQ(cnpj->cnpjCliente, "11222333000181");
    EXPECT_TRUE(cnpj->cpfCliente.isEmpty());
}

// Printing hands the receipt dialog the sale without its removed payments, its document read
// again and its company; without company data it says so and opens nothing.
TEST_F(PdvVendaResumoControllerTest, PrintingHandsTheDialogTheSaleWithoutRemovedPayments) {
    VendaFormaPagamentoDto removido = pagamento(EnumFormaPagamento::pix, 20);
    removido.base->dataHoraDeletado = QDateTime::currentDateTime();
    // The sale totals 2 x 10 = 20 and the cash covers it. If the removed PIX of 20 were counted,
    // 40 would have been paid and the change would be 20, which the assertion below rules out.
    VendaDto v = venda({item("p1", "Arroz", 2, 10)}, {}, 0, {pagamento(EnumFormaPagamento::dinheiro, 20), removido});
    ASSERT_EQ(v.valorTroco, 0) << "the removed PIX paid nothing";
    v = vendas->saveOrUpdate(v);
    const NotaFiscalDto nfce = vendas->emitirNotaFiscal(v);
    // Hides the fixture's member of the same name: here it collects what the receipt dialog
    // receives, not paths of opened PDFs.
    QList<IPdvDialogos::ComprovantesDaVenda> abertos;
    PdvVendaResumoController::Servicos s = servicos();
    s.dadosEmpresaService = dadosEmpresa;
    s.imprimirComprovantes = [&](QWidget*, IPdvDialogos::ComprovantesDaVenda c) -> QCoro::Task<> {
        abertos << c;
        co_return;
    };
    auto c = std::make_unique<PdvVendaResumoController>(s);
    ScreenTest::await(c->load(v.base->id));
    // The summary itself still holds both payments. The removed one is dropped from the copy made
    // for the dialog, so printing does not alter the sale on screen.
    ASSERT_EQ(c->venda().pagamento.formasPagamento().size(), 2);
    QWidget contexto;
    ScreenTest::await(c->imprimir(&contexto));
    ASSERT_EQ(abertos.size(), 1);
    ASSERT_TRUE(abertos[0].venda);
    const QList<VendaFormaPagamentoDto> formas = abertos[0].venda->pagamento.formasPagamento();
    ASSERT_EQ(formas.size(), 1);
    EXPECT_EQ(formas[0].formaPagamento, EnumFormaPagamento::dinheiro);
    ASSERT_TRUE(abertos[0].notaFiscal);
    EXPECT_EQ(abertos[0].notaFiscal->chaveAcesso, nfce.chaveAcesso);
    EXPECT_TRUE(abertos[0].dadosEmpresa);
    EXPECT_FALSE(c->loading().isLoading());

    s.dadosEmpresaService = nullptr;
    c = std::make_unique<PdvVendaResumoController>(s);
    ScreenTest::await(c->load(v.base->id));
    EXPECT_EQ(erro([&] { ScreenTest::await(c->imprimir(&contexto)); }), "Não foi possível carregar os dados da empresa.");
    EXPECT_EQ(abertos.size(), 1);
    EXPECT_FALSE(c->loading().isLoading());
}

// The NF-e step offers the recipient's editing where the recipient is the cause (none chosen,
// or SEFAZ's "232"), and a rejected document's XML; the editing runs the step again, which
// then sends the NF-e with the edited recipient and SEFAZ authorises it.
TEST_F(PdvVendaResumoControllerTest, TheNfeStepOffersTheRecipientAfterItsFailures) {
    VendaDto v = vendaSalva();
    vendas->emitirNotaFiscal(v);
    auto c = aberto(v.base->id);
    // Declared outside the step so that they outlast each attempt. `resultado` stays empty while
    // the work throws, because the assignment happens after a normal return.
    std::optional<NotaFiscalDto> emProcessamento, resultado;
    int edicoes = 0;
    std::optional<VendaClienteDto> proximo;
    // The first callback replaces the recipient with `proximo`, as an editing dialog would; the
    // second is the step's work. It ignores the retry flag, since `emProcessamento` already tells
    // it whether a batch is waiting.
    auto passo = std::make_shared<StepNFe>(
        [&]() -> QCoro::Task<> {
            ++edicoes;
            c->setClienteNFe(proximo);
            co_return;
        },
        [&](bool) { resultado = c->trabalhoNotaFiscalSubstituta(emProcessamento); });
    QList<std::shared_ptr<StepStore>> passos{passo};
    auto stepper = std::make_shared<StepperLoadingController>(false, passo, passos);
    passo->setController(stepper.get());
    // `start` can return before the work has ended, so this waits for both the stepper and the
    // step to settle. Reading the step's message or menu earlier could show the state of the
    // previous run.
    const auto rodar = [&] {
        stepper->start(false);
        return ScreenTest::waitFor([&] { return !stepper->running() && !passo->statusLoading(); });
    };

    ASSERT_TRUE(rodar());
    EXPECT_EQ(passo->messageError(), "Nenhum cliente informado.");
    EXPECT_EQ(passo->opcoesMenu(), QStringList{"EDITAR CLIENTE"});

    c->setClienteNFe(clienteComEndereco("cli2", "", "11.222.333/0001-81"));
    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("232"));
    ASSERT_TRUE(rodar());
    ASSERT_TRUE(passo->statusError());
    EXPECT_EQ(passo->opcoesMenu(), (QStringList{"EDITAR CLIENTE", "COMPARTILHAR XML"}));

    // The recipient is the same as in the previous run, so the code SEFAZ answers is what takes
    // the editing option away.
    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("539"));
    ASSERT_TRUE(rodar());
    ASSERT_TRUE(passo->statusError());
    EXPECT_EQ(passo->opcoesMenu(), QStringList{"COMPARTILHAR XML"});

    // "EDITAR CLIENTE" edits the recipient and runs the step again.
    proximo = clienteComEndereco("cli2", "", "11222333000181");
    // The last run ended in a failure whose menu has no editing option. Setting this exception
    // puts the step back into a failure that offers it, without another run.
    passo->setException(std::make_exception_ptr(VendaClienteNotaFiscalException(QStringLiteral("Nenhum cliente informado."))));
    ScreenTest::await(passo->executarOpcao(QStringLiteral("EDITAR CLIENTE"), nullptr));
    EXPECT_EQ(edicoes, 1);
    // Running the option starts the step again by itself, without `rodar`, and that run may still
    // be going when the option's task ends, hence the wait.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return passo->statusSuccess(); }));
    ASSERT_TRUE(resultado);
    EXPECT_EQ(resultado->situacao, S::autorizada);
    EXPECT_EQ(sefaz.nota(resultado->chaveAcesso)->situacao, SefazNota::Situacao::Autorizada);
    EXPECT_EQ(passo->labelSuccess(), "NF-e emitida");
}

}  // namespace pdv_venda_resumo_controller_test

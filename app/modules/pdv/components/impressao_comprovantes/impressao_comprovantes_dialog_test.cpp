/*
 * Checks the receipts dialog on two levels: the list of names computed for a sale from plain data,
 * and the dialog on screen, driven by clicks and printing to a captured printer. The screen tests
 * share a fixture whose sale, window and printer they alter before calling show(). A handler for a
 * dialog is registered with whenShown before the step that opens it, because await then runs
 * show() until the dialog closes. What was printed is judged from the captured jobs, by their
 * number and their text.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>

#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "app/modules/pdv/components/impressao_comprovantes/impressao_comprovantes_dialog.h"
#include "app/modules/pdv/submodules/cupom_troca/components/selecionar_itens_cupom_de_troca_dialog.h"
#include "app/modules/pdv/submodules/cupom_troca/controllers/selecionar_itens_cupom_troca_controller.h"
#include "app/modules/pdv/submodules/cupom_troca/services/cupom_troca_service.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/components/theme/app_theme.h"
#include "testing/flow_testing.h"
#include "testing/venda_de_teste.h"

namespace impressao_comprovantes_dialog_test {

// Builds sale v1 with the single item i1 of 2 units. The ids and the quantity match the rows that
// the screen fixture inserts, so a change here must be made there too.
VendaDto vendaImpressao(EnumTipoVenda tipo, bool finalizada = true) {
    VendaDto venda;
    venda.base = BaseDtoFields{"v1", QDateTime(QDate(2026, 1, 2), QTime(9, 0)), {}, {}};
    venda.codigoVenda = 12;
    venda.codigoDispositivo = 7;
    venda.tipoVenda = tipo;
    // An unfinished sale keeps this time unset. For a counter sale that alone empties the list, as
    // the "unfinished counter sale" case shows.
    if (finalizada) venda.dataHoraFinalizada = QDateTime(QDate(2026, 1, 2), QTime(10, 0));
    VendaItemDto camiseta = itemDeVenda("i1", QString(), "Camiseta", 2, 10);
    camiseta.base.dataHoraCriado = venda.base->dataHoraCriado;
    venda.itens << camiseta;
    return venda;
}

// Each case starts from a finished counter sale, changes what its name says and compares the whole
// list. An extra receipt or a wrong order therefore fails just as a missing receipt does.
TEST(ImpressaoComprovantesEntradasTest, EachReceiptIsOfferedOnlyWhenTheSaleHasIt) {
    struct Caso {
        const char* nome;
        std::function<void(ImpressaoComprovantesDialog::Dados&)> preparar;
        QStringList nomes;
    };
    const QList<Caso> casos{
        {"finished counter sale in cash", [](auto&) {}, {"Venda não fiscal", "Cupom de troca"}},
        {"only the ticket applies", [](auto& d) {
             // Without items the sale loses both receipts it offers by default, so "Ticket" comes
             // from the setting alone. The next case clears the items without the setting and
             // expects an empty list.
             d.venda->itens.clear();
             d.configComprovantes.habilitadoTicket = true;
         }, {"Ticket"}},
        {"nothing applies", [](auto& d) { d.venda->itens.clear(); }, {}},
        {"a table with fees and every item cancelled", [](auto& d) {
             // The whole sale is replaced, which also takes away its finishing time. With its one
             // item cancelled, the service fee is all that is left on the table, and the check is
             // still offered.
             d.venda = vendaImpressao(EnumTipoVenda::atendimento, false);
             d.venda->itens.first().cancelado = true;
             d.venda->taxasServico << VendaTaxaServicoDto();
         }, {"Conferência"}},
        {"a delivery being prepared", [](auto& d) {
             d.venda = vendaImpressao(EnumTipoVenda::delivery, false);
             d.venda->delivery = VendaDelivery();
             d.venda->delivery->tipoEntrega = EnumDeliveryTipoEntrega::entregaNoEndereco;
             // This case and the next differ in the status alone: while being prepared the
             // delivery offers only "Conferência", and once it has left, "Entrega" joins it.
             d.venda->delivery->status = EnumDeliveryPedidoStatus::emPreparo;
         }, {"Conferência"}},
        {"a delivery on its way", [](auto& d) {
             d.venda = vendaImpressao(EnumTipoVenda::delivery, false);
             d.venda->delivery = VendaDelivery();
             d.venda->delivery->tipoEntrega = EnumDeliveryTipoEntrega::entregaNoEndereco;
             d.venda->delivery->status = EnumDeliveryPedidoStatus::saiuParaEntrega;
         }, {"Conferência", "Entrega"}},
        {"a fiscal document without the company data", [](auto& d) {
             // The document is there but dadosEmpresa is not, so no fiscal receipt is listed. The
             // next case adds the company data and nothing else, and "NFC-e" appears at the head
             // of the list.
             d.venda->idNotaFiscal = "n1";
             d.notaFiscal = NotaFiscalDto();
         }, {"Venda não fiscal", "Cupom de troca"}},
        {"an NFC-e with the company data", [](auto& d) {
             d.venda->idNotaFiscal = "n1";
             d.notaFiscal = NotaFiscalDto();
             d.dadosEmpresa = DadosEmpresaDto();
         }, {"NFC-e", "Venda não fiscal", "Cupom de troca"}},
        {"an authorised NF-e", [](auto& d) {
             d.venda->idNotaFiscal = "n1";
             d.notaFiscal = NotaFiscalDto();
             // A document whose model is left at its default is listed as "NFC-e" in the case
             // above; setting the model changes the name offered.
             d.notaFiscal->modelo = EnumModelo::NFe;
             d.notaFiscal->situacao = EnumSituacaoNotaFiscal::autorizada;
             d.dadosEmpresa = DadosEmpresaDto();
         }, {"DANFE Simplificado NF-e", "Venda não fiscal", "Cupom de troca"}},
        {"a cancelled NFC-e whose sale stands", [](auto& d) {
             d.venda->idNotaFiscal = "n1";
             d.notaFiscal = NotaFiscalDto();
             // Cancelling the document removes the fiscal receipt only. The other two depend on
             // the sale, which is still finished and still has its item.
             d.notaFiscal->situacao = EnumSituacaoNotaFiscal::cancelada;
             d.dadosEmpresa = DadosEmpresaDto();
         }, {"Venda não fiscal", "Cupom de troca"}},
        {"a denied NF-e", [](auto& d) {
             d.venda->idNotaFiscal = "n1";
             d.notaFiscal = NotaFiscalDto();
             d.notaFiscal->modelo = EnumModelo::NFe;
             d.notaFiscal->situacao = EnumSituacaoNotaFiscal::denegada;
             d.dadosEmpresa = DadosEmpresaDto();
         }, {"Venda não fiscal", "Cupom de troca"}},
        {"an unfinished counter sale", [](auto& d) { d.venda = vendaImpressao(EnumTipoVenda::negociacao, false); }, {}},
        {"instalments, attendance number and PIX", [](auto& d) {
             // Adds three receipts at once to pin their order: the instalments, Pix and the
             // attendance number all come before the two default receipts.
             d.contas << ContaPagarReceberDto();
             d.venda->numeroAtendimento = 5;
             VendaFormaPagamentoDto pix;
             pix.base = BaseDtoFields{"p1", {}, {}, {}};
             pix.formaPagamento = EnumFormaPagamento::pix;
             pix.valor = 20;
             d.venda->pagamento = VendaPagamento({pix});
         }, {"Carnê de pagamento", "Pix", "Número de atendimento", "Venda não fiscal", "Cupom de troca"}},
        {"its only PIX removed", [](auto& d) {
             VendaFormaPagamentoDto pix;
             // The payment differs from the one in the case above by this time alone, which marks
             // it as removed. A removed Pix payment must not bring its receipt back.
             pix.base = BaseDtoFields{"p1", {}, QDateTime(QDate(2026, 1, 2), QTime(9, 30)), {}};
             pix.formaPagamento = EnumFormaPagamento::pix;
             pix.valor = 20;
             d.venda->pagamento = VendaPagamento({pix});
         }, {"Venda não fiscal", "Cupom de troca"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Rebuilt on every turn, so that what one case changes can't leak into the next.
        ImpressaoComprovantesDialog::Dados dados;
        dados.venda = vendaImpressao(EnumTipoVenda::negociacao);
        caso.preparar(dados);
        EXPECT_EQ(ImpressaoComprovantesDialog::nomesComprovantes(dados), caso.nomes);
    }
}

// The dialog over a plain window, printing to a loopback receipt printer, the vouchers stored
// in a real file.
class ImpressaoComprovantesTelaTest : public ProdutoDatabaseTest {
protected:
    // The base class goes first because the inserts below need its database. Each test then starts
    // with a finished counter sale that offers two receipts, enough for the dialog to wait for a
    // choice.
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        AppTheme().apply(*static_cast<QApplication*>(QCoreApplication::instance()));
        ScreenTest::showAt(&janela, ScreenTest::kLandscape);
        // Sends the printing service to the loopback capture, so a receipt goes through the
        // network path and ends up in impressora.jobs().
        impressao.impressora->dados = comprovante_fixture::impressoraDeRede(impressora.endereco());
        VendaBancoFixture::inserir(*db(), "venda", {{"id_venda", "v1"}, {"codigo_dispositivo", 7}});
        VendaBancoFixture::inserir(*db(), "venda_item", {{"id_venda_item", "i1"}, {"id_venda", "v1"}, {"qtd", 2}});
        // The pointer is built on an empty owner: it points at the fixture's own service and never
        // deletes it. It is valid only as long as `impressao` lives.
        dados.comprovanteService = std::shared_ptr<IComprovanteService>(std::shared_ptr<void>(), &impressao.servico);
        dados.cupomTrocaService = cupons;
        dados.venda = vendaImpressao(EnumTipoVenda::negociacao);
    }
    // Stops the dialog handlers and lets pending events run before the base class tears down, so
    // late work still finds the fixture in place.
    void TearDown() override {
        ScreenTest::stopWatching();
        ScreenTest::settle(3000);
        ProdutoDatabaseTest::TearDown();
    }

    QWidget janela;
    NetworkPrinterCapture impressora;
    comprovante_fixture::Servico impressao;
    std::shared_ptr<CupomTrocaService> cupons = std::make_shared<CupomTrocaService>(
        std::make_shared<CupomDeTrocaRepository>(), std::make_shared<VendaItemRepositoryLocal>());
    // Members are destroyed in reverse order, so keeping this one last makes it go before
    // `impressao`, into which its comprovanteService points without owning it.
    ImpressaoComprovantesDialog::Dados dados;
};

// Prints twice from the same dialog: the first attempt is abandoned at the voucher choice, the
// second is confirmed. Three papers are expected in the end, one for the sale and one for each of
// the 2 units.
TEST_F(ImpressaoComprovantesTelaTest, VouchersAreChosenOnceAndPrintedOnePaperEach) {
    ScreenTest::whenShown(QStringLiteral("ImpressaoComprovantesDialog"), [](QWidget*) {
        auto* todos = ScreenTest::find<QCheckBox>(QStringLiteral("CheckSelecionarTodos"));
        ASSERT_NE(todos, nullptr);
        ASSERT_NE(ScreenTest::find(QStringLiteral("Check Venda não fiscal")), nullptr);
        // Ticking everything includes the exchange voucher, and that is what makes printing ask
        // for the items first.
        ScreenTest::click(todos);
        EXPECT_TRUE(ScreenTest::find<QCheckBox>(QStringLiteral("Check Cupom de troca"))->isChecked());
        ScreenTest::saveScreenshot(QStringLiteral("impressao_comprovantes_dialog"));
        // Leaving the voucher choice prints nothing and keeps the dialog.
        ScreenTest::whenShown(QStringLiteral("SelecionarItensCupomDeTrocaDialog"), [](QWidget*) {
            ScreenTest::click(ScreenTest::find(QStringLiteral("Btn voltar")));
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn imprimir")));
        // The first choice must be gone before the next handler is registered, since both wait for
        // a dialog of the same name.
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("SelecionarItensCupomDeTrocaDialog")); }));
        ASSERT_NE(ScreenTest::find(QStringLiteral("ImpressaoComprovantesDialog")), nullptr);
        // Confirmed with both units: two vouchers.
        ScreenTest::whenShown(QStringLiteral("SelecionarItensCupomDeTrocaDialog"), [](QWidget* d) {
            ScreenTest::settle(300);
            // One item of 2 units is shown as two rows, so each unit can be given its own voucher.
            QList<QLabel*> subtitulos = d->findChildren<QLabel*>(QStringLiteral("SubtituloItemCupomTroca"));
            EXPECT_EQ(subtitulos.size(), 2);
            ScreenTest::click(ScreenTest::find(QStringLiteral("CheckSelecionarTodos")));
            ScreenTest::saveScreenshot(QStringLiteral("selecionar_itens_cupom_de_troca"));
            ScreenTest::click(ScreenTest::find(QStringLiteral("Btn confirmar")));
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn imprimir")));
    });
    ScreenTest::await(ImpressaoComprovantesDialog::show(&janela, dados), 20000);
    // One stored voucher for each unit. A row left behind by the abandoned choice would raise the
    // count above 2.
    EXPECT_EQ(db()->rawQuery("SELECT codigo_barras FROM cupom_troca ORDER BY codigo_cupom").size(), 2);
    // A print still under way may need this thread's loop for its worker's steps: wait turning it,
    // never blocked on the capture.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return impressora.jobs().size() >= 3; }, 10000));
    // The wait above ends as soon as three jobs are in, so the exact count is checked on this
    // copy. Job 0 is the sale; jobs 1 and 2 are the vouchers in the order of their numbers.
    const QList<QByteArray> jobs = impressora.jobs();
    ASSERT_EQ(jobs.size(), 3) << "the sale, then one paper per voucher";
    EXPECT_TRUE(comprovante_fixture::temTexto(EscPosDecoder::linhas(jobs.at(1)), "007000001"));
    EXPECT_TRUE(comprovante_fixture::temTexto(EscPosDecoder::linhas(jobs.at(2)), "007000002"));
}

// The voucher choice stays inside the counter's window at each of its sizes, its buttons on
// screen: a card taller than the window would push them below the screen's edge.
TEST_F(ImpressaoComprovantesTelaTest, TheVoucherChoiceFitsTheWindowAtEverySize) {
    // Covers a landscape screen, a smaller 4:3 one and an upright one, reusing the same window.
    for (const QSize tamanho : {ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)}) {
        SCOPED_TRACE(tamanho.width());
        ScreenTest::showAt(&janela, tamanho);
        ScreenTest::whenShown(QStringLiteral("SelecionarItensCupomDeTrocaDialog"), [this, tamanho](QWidget* rota) {
            ScreenTest::settle(300);
            EXPECT_LE(rota->height(), janela.height());
            QWidget* confirmar = ScreenTest::find(QStringLiteral("Btn confirmar"));
            ASSERT_NE(confirmar, nullptr);
            const QRect botao(confirmar->mapToGlobal(QPoint(0, 0)), confirmar->size());
            // Both rectangles are in global coordinates, and the whole button has to lie inside
            // the window; one that is half cut off fails.
            EXPECT_TRUE(QRect(janela.mapToGlobal(QPoint(0, 0)), janela.size()).contains(botao));
            ScreenTest::saveScreenshot(QStringLiteral("selecionar_itens_cupom_de_troca_%1x%2").arg(tamanho.width()).arg(tamanho.height()));
            ScreenTest::click(ScreenTest::find(QStringLiteral("Btn voltar")));
        });
        // A new controller for each size, so no choice is carried over from the previous turn.
        // Leaving with "voltar" must make show() answer false.
        auto controller = std::make_shared<SelecionarItensCupomTrocaController>(cupons, QStringLiteral("d1"));
        EXPECT_FALSE(ScreenTest::await(SelecionarItensCupomDeTrocaDialog::show(&janela, *dados.venda, controller), 20000));
    }
}

// Two runs of the dialog on one capture: the first must add exactly one job, and the second, with
// the printer switched off, must add none.
TEST_F(ImpressaoComprovantesTelaTest, ASingleReceiptPrintsAtOnceAndAFailureStopsTheRest) {
    dados.venda->tipoVenda = EnumTipoVenda::delivery;
    dados.venda->delivery = VendaDelivery();
    dados.venda->delivery->tipoEntrega = EnumDeliveryTipoEntrega::retiradaNoLocal;
    // Checked before the dialog opens, because with two or more receipts it would wait for a press
    // that never comes, and the failure would look like a timeout.
    ASSERT_EQ(ImpressaoComprovantesDialog::nomesComprovantes(dados), QStringList{"Conferência"});
    // Nothing is pressed: the dialog prints and closes by itself.
    ScreenTest::await(ImpressaoComprovantesDialog::show(&janela, dados), 20000);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("ImpressaoComprovantesDialog")), nullptr);
    // The job may arrive after the dialog has closed. Waiting for it here keeps it from landing
    // during the second run and fixes the count that run is compared with.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return !impressora.jobs().isEmpty(); }, 10000));

    // Two ticked with the printer switched off: the first fails, shows why, and the second never prints.
    dados.venda = vendaImpressao(EnumTipoVenda::negociacao);
    // Adds a third receipt, listed ahead of "Venda não fiscal", so it is the one that is tried
    // first and fails.
    dados.venda->numeroAtendimento = 3;
    impressao.impressora->dados->impressoraHabilitada = false;
    ScreenTest::whenShown(QStringLiteral("ImpressaoComprovantesDialog"), [](QWidget*) {
        ScreenTest::click(ScreenTest::find(QStringLiteral("Check Número de atendimento")));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Check Venda não fiscal")));
        // Registered before "imprimir" is pressed, as the error appears during the printing.
        // Escape closes it, the receipts dialog then closes by itself, and await can return.
        ScreenTest::whenShown(QStringLiteral("PrinterErrorDialog"), [](QWidget* erro) {
            ScreenTest::saveScreenshot(QStringLiteral("impressao_comprovantes_falha"));
            ScreenTest::press(erro, Qt::Key_Escape);
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn imprimir")));
    });
    ScreenTest::await(ImpressaoComprovantesDialog::show(&janela, dados), 20000);
    // Still the single job of the first run: neither of the two ticked receipts reached the
    // printer.
    EXPECT_EQ(impressora.jobs().size(), 1);
}

// "IMPRIMIR" takes a press only while a receipt is ticked: with none ticked it would print
// nothing, and a button that looks pressable leaves the cashier waiting for a receipt.
TEST_F(ImpressaoComprovantesTelaTest, PrintTakesAPressOnlyWhileAReceiptIsTicked) {
    ScreenTest::whenShown(QStringLiteral("ImpressaoComprovantesDialog"), [](QWidget*) {
        auto* imprimir = ScreenTest::find<QAbstractButton>(QStringLiteral("Btn imprimir"));
        auto* naoFiscal = ScreenTest::find<QCheckBox>(QStringLiteral("Check Venda não fiscal"));
        auto* todos = ScreenTest::find<QCheckBox>(QStringLiteral("CheckSelecionarTodos"));
        ASSERT_TRUE(imprimir && naoFiscal && todos);
        // One click and the state the print button must have right after it.
        struct Passo {
            QCheckBox* clicado;
            bool habilitado;
        };
        EXPECT_FALSE(imprimir->isEnabled()) << "nothing ticked when the dialog opens";
        // Each step starts from the ticks the last one left, so the order matters: one receipt on,
        // the same one off, all on, all off. The button must follow as enabled, disabled, enabled,
        // disabled.
        for (const Passo& passo : {Passo{naoFiscal, true}, Passo{naoFiscal, false}, Passo{todos, true}, Passo{todos, false}}) {
            ScreenTest::click(passo.clicado);
            EXPECT_EQ(imprimir->isEnabled(), passo.habilitado) << passo.clicado->text().toStdString();
        }
        // Closes the dialog without printing; otherwise await would keep waiting for show() to
        // end.
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    });
    ScreenTest::await(ImpressaoComprovantesDialog::show(&janela, dados), 20000);
    EXPECT_TRUE(impressora.jobs().isEmpty());
}

}  // namespace impressao_comprovantes_dialog_test

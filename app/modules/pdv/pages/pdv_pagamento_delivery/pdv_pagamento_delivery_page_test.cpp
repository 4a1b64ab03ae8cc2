/*
 * Runs the delivery page inside the real counter. The fixture opens the counter on a delivery
 * sale, starts its confirmation and waits for the page to appear. The tests then find widgets by
 * object name, click and type on them, and read labels and visibility back. Changes made straight
 * on the sale through the shared controller check that the page follows the store and not only its
 * own clicks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/modules/pdv/pages/pdv_pagamento_delivery/pdv_pagamento_delivery_page.h"
#include "app/modules/pdv/testdata/pdv_tela_fixture.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/shortcuts/shortcut_button.h"

namespace pdv_pagamento_delivery_page_test {

// The counter on a delivery sale gone on to "Delivery", with two fees configured.
class PdvPagamentoDeliveryPageTest : public PdvTelaTest {
protected:
    // Returns null when the counter does not open, so callers assert the result before using it.
    // The fees go into the database before the counter opens.
    PdvPagamentoDeliveryPage* confirmarNoBalcao(QSize tamanho) {
        // Gives t1 "Bairro 1" at 4.5 and t2 "Bairro 2" at 9.0. The count matters: the first test
        // expects the fee to be marked as required because there are two.
        for (int i = 1; i <= 2; ++i)
            VendaBancoFixture::inserir(*db(), "taxa_delivery", {{"id_taxa_delivery", QString("t%1").arg(i)},
                                                                {"nome", QString("Bairro %1").arg(i)}, {"valor", 4.5 * i}});
        PdvPage* counter = abrir(tamanho, {{QStringLiteral("tipoVenda"), static_cast<int>(EnumTipoVenda::delivery)}});
        if (!counter) return nullptr;
        controller = counter->controller();
        // Started but not awaited, since the page must be used while the confirmation is under
        // way. The task is kept in the fixture so that it outlives this function.
        confirmacao = controller->confirmar();
        return ScreenTest::shownWhen<PdvPagamentoDeliveryPage>(QStringLiteral("PdvPagamentoDeliveryPage"));
    }
    // A missing label yields a readable placeholder, so the comparison fails with a clear message
    // instead of dereferencing null.
    static QString texto(const QString& chave) {
        auto* l = ScreenTest::find<QLabel>(chave);
        return l ? l->text() : QStringLiteral("(ausente)");
    }
    static bool visivel(const QString& chave) { return ScreenTest::find(chave) != nullptr; }
    // Registers what to do with the error dialog, then waits for it. The callback joins the text
    // of the dialog's labels and presses its OK button, so a test gets the message and can carry
    // on with the page.
    static std::string mensagemDoErro() {
        QString mensagem;
        ScreenTest::whenShown(QStringLiteral("ErrorDialog"), [&mensagem](QWidget* erro) {
            for (QLabel* l : erro->findChildren<QLabel*>()) mensagem += l->text();
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        });
        // Waits for both the text and the dialog's disappearance; a dialog still on top would get
        // in the way of the next click or key.
        ScreenTest::waitFor([&mensagem] { return !mensagem.isEmpty() && !ScreenTest::find(QStringLiteral("ErrorDialog")); });
        // The dialog's title comes after its text.
        return mensagem.remove(QStringLiteral("Ops!")).toStdString();
    }
    // The fatal assertion leaves only this helper, not the calling test. Settling afterwards lets
    // the page catch up with the change before anything is read.
    void tocar(const QString& chave) {
        QWidget* alvo = ScreenTest::find(chave);
        ASSERT_TRUE(alvo) << chave.toStdString();
        ScreenTest::click(alvo);
        ScreenTest::settle(2000);
    }

    PdvController* controller = nullptr;
    std::optional<QCoro::Task<>> confirmacao;
};

// One sale goes through the states in order, and each step relies on the one before: no kind,
// delivered to the address, charged at the door in cash, customer filled in, then picked up at the
// store.
TEST_F(PdvPagamentoDeliveryPageTest, TheGroupsFollowTheKindAndMomentAndF9ConfirmsWithTheFirstMissingItem) {
    PdvPagamentoDeliveryPage* page = confirmarNoBalcao(ScreenTest::kLandscape);
    ASSERT_TRUE(page);
    ScreenTest::settle(2000);
    EXPECT_EQ(texto("StatusPedido"), "Status do pedido: Aberto");
    EXPECT_EQ(ScreenTest::find<QPushButton>("Btn status")->text(), "ALTERAR");
    EXPECT_FALSE(visivel("Grupo Entregador")) << "no kind chosen yet";
    EXPECT_FALSE(visivel("Grupo Taxa de entrega"));
    EXPECT_EQ(ScreenTest::find("listTileCobrancaEntregaOuRetirada")->findChild<QLabel*>("Texto")->text(),
              "Cobrar na entrega/retirada");
    EXPECT_EQ(texto("ClienteDelivery"), "Nenhum endereço informado");
    ScreenTest::saveScreenshot(QStringLiteral("pdv_pagamento_delivery_aberto"));

    // The focus starts on the page, so F9 answers without a click first.
    QWidget* foco = QApplication::focusWidget();
    ASSERT_TRUE(foco == page || page->isAncestorOf(foco));
    ScreenTest::press(foco, Qt::Key_F9);
    EXPECT_EQ(mensagemDoErro(), "Informe o tipo de entrega.");

    tocar("listTileEntrega");
    EXPECT_TRUE(ScreenTest::find("listTileEntrega")->property("selecionada").toBool());
    EXPECT_TRUE(visivel("Grupo Entregador"));
    EXPECT_EQ(texto("EntregadorDelivery"), "Selecione um entregador");
    EXPECT_EQ(texto("TaxaEntregaDelivery"), "Selecione uma taxa de entrega");
    EXPECT_EQ(ScreenTest::find("Grupo Taxa de entrega")->findChild<QLabel*>("Titulo")->text(), "* Taxa de entrega")
        << "two fees: the fee is required";
    EXPECT_FALSE(visivel("Btn limpar taxa entrega"));
    EXPECT_EQ(ScreenTest::find("listTileCobrancaEntregaOuRetirada")->findChild<QLabel*>("Texto")->text(), "Cobrar na entrega");

    tocar("listTileCobrancaEntregaOuRetirada");
    EXPECT_TRUE(visivel("Grupo Método de pagamento na entrega"));
    tocar("listTileDinheiro");
    ASSERT_TRUE(visivel("input troco"));
    EXPECT_FALSE(visivel("input bandeira"));
    EXPECT_TRUE(texto("DicaTroco").startsWith("O valor total do pedido é de R$"));
    // The field fills from the cents upwards, so the digits 5000 read as 50,00.
    ScreenTest::type(ScreenTest::find("input troco"), "5000");
    EXPECT_EQ(ScreenTest::find<QLineEdit>("input troco")->text(), "50,00");
    ScreenTest::saveScreenshot(QStringLiteral("pdv_pagamento_delivery_dinheiro"));

    // Set on the sale directly, without the page's own button, so the new label and the clear
    // button can only come from the page following the sale.
    controller->venda()->setCliente(std::make_shared<VendaClienteStore>(QString(), "", "", "", "Maria", QString(), nullptr,
                                                                        "11 99999-0000", ""));
    ScreenTest::settle(2000);
    EXPECT_EQ(texto("ClienteDelivery"), "Maria\n11 99999-0000");
    EXPECT_TRUE(visivel("Btn limpar cliente"));
    relogio.advance(ShortcutButton::kDebounceMs);  // the button's lock after F9
    ScreenTest::settle(2000);
    QWidget* confirmar = ScreenTest::find("btnConfirmarPedido");
    ASSERT_TRUE(confirmar);
    ScreenTest::click(confirmar);
    // The kind and the customer are filled in by now. The driver is still unselected, yet the
    // message asks for the fee.
    EXPECT_EQ(mensagemDoErro(), "Informe a taxa de entrega");

    // Picking up at the store: the driver and fee go and so does the method at the door.
    tocar("listTileRetirada");
    EXPECT_FALSE(visivel("Grupo Entregador"));
    EXPECT_FALSE(visivel("Grupo Método de pagamento na entrega"));
    EXPECT_EQ(ScreenTest::find("listTileCobrancaEntregaOuRetirada")->findChild<QLabel*>("Texto")->text(), "Cobrar na retirada");
    ScreenTest::saveScreenshot(QStringLiteral("pdv_pagamento_delivery_retirada"));
}

// Checks where the clear button sits at several widths, then that clearing the driver on the
// narrowest page updates the label and hides the button.
TEST_F(PdvPagamentoDeliveryPageTest, OnANarrowWindowTheDriversExtraButtonsTakeARowOfTheirOwn) {
    PdvPagamentoDeliveryPage* page = confirmarNoBalcao(ScreenTest::kLandscape);
    ASSERT_TRUE(page);
    controller->venda()->delivery()->setTipoEntrega(EnumDeliveryTipoEntrega::entregaNoEndereco);
    EntregadorConfigDto ana;
    ana.nome = "Ana";
    controller->venda()->setEntregador(EntregadorConfigFactory::fromDto(ana));
    for (QSize tamanho : {QSize(1024, 768), ScreenTest::kPortrait}) {
        SCOPED_TRACE(tamanho.width());
        ScreenTest::showAt(window.get(), tamanho);
        ScreenTest::settle(2000);
        EXPECT_EQ(texto("EntregadorDelivery"), "Ana");
        EXPECT_EQ(ScreenTest::find<QPushButton>("BtnSelecionarEntregador")->text(), "ALTERAR");
        QWidget* limpar = ScreenTest::find("Btn limpar entregador");
        ASSERT_TRUE(limpar);
        // Being a descendant of the title widget means sharing its row. The limit is strict: a
        // page exactly 400 wide already uses the separate row.
        const bool naLinhaDoTitulo = ScreenTest::find("Titulo Entregador")->isAncestorOf(limpar);
        EXPECT_EQ(naLinhaDoTitulo, page->width() > 400);
        ScreenTest::saveScreenshot(QStringLiteral("pdv_pagamento_delivery_%1x%2").arg(tamanho.width()).arg(tamanho.height()));
    }
    // The main window is never that narrow: the page alone, 400 wide.
    window->hide();
    // Built on the counter's controller, so it shows the same sale with Ana already chosen; the
    // other parts stay empty.
    auto estreita = std::make_unique<PdvPagamentoDeliveryPage>(
        PdvPagamentoDeliveryController::Partes{controller, nullptr, nullptr, nullptr, {}, {}});
    ScreenTest::showAt(estreita.get(), QSize(400, 800));
    ScreenTest::settle(2000);
    QWidget* limpar = estreita->findChild<QWidget*>("Btn limpar entregador");
    ASSERT_TRUE(limpar && limpar->isVisible());
    EXPECT_FALSE(estreita->findChild<QWidget*>("Titulo Entregador")->isAncestorOf(limpar));
    ScreenTest::saveScreenshot(QStringLiteral("pdv_pagamento_delivery_400x800"));
    ScreenTest::click(limpar);
    ScreenTest::settle(2000);
    EXPECT_EQ(estreita->findChild<QLabel*>("EntregadorDelivery")->text(), "Selecione um entregador");
    // The pointer found before the click is read again here, so the page has to hide the button
    // rather than delete it.
    EXPECT_FALSE(limpar->isVisible());
}

}  // namespace pdv_pagamento_delivery_page_test

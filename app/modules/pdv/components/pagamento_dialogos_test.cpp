/*
 * Checks the counter's payment dialogs at two levels. The plain tests call the rules directly,
 * without opening a window: keypad amounts in cents, bill shares, change, card brands and typed
 * card data. The screen tests open dialogs over `janela` in one pattern: `whenShown` registers
 * what to do when the named dialog appears, then `await` waits for the dialog's answer. The
 * handler therefore has to be registered before the dialog is opened, and has to end by closing
 * it.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/modules/administrativo/instituicao_financeira/stores/instituicao_financeira_store.h"
#include "app/modules/pdv/components/calcular_troco_dialog.h"
#include "app/modules/pdv/components/cancelar_pagamentos_dialog.h"
#include "app/modules/pdv/components/credito_ou_debito_dialog.h"
#include "app/modules/pdv/components/divisao_de_contas/ratear_conta_dialog.h"
#include "app/modules/pdv/components/informar_dados_pos_dialog.h"
#include "app/modules/pdv/components/informar_valor_forma_pagamento_dialog.h"
#include "app/modules/pdv/components/pagamento_estornado_dialog.h"
#include "app/modules/pdv/components/pdv_dialogos.h"
#include "app/modules/pdv/pages/bandeira_cartao/bandeira_cartao_controller.h"
#include "app/modules/pdv/testdata/dialogos_pdv_tela_test.h"
#include "app/modules/pdv/submodules/venda/stores/venda_forma_pagamento_store.h"
#include "app/modules/pdv/utils/valor_digitado_centavos.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "pkg_utils/exceptions/valor_maximo_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "testing/flow_testing.h"

namespace pagamento_dialogos_test {

// A sequence of keypad presses: digits, "00", "<" for backspace and "+v" for a quick value.
qint64 digitarCentavos(qint64 inicial, const QStringList& teclas) {
    // Plays the keys on a fresh value and returns the cents it ends with. A quick value is written
    // in whole units, so "+50" adds 50 * 100 = 5000 cents.
    ValorDigitadoCentavos valor(inicial);
    for (const QString& t : teclas) {
        if (t == "<")
            valor.apagar();
        else if (t.startsWith('+'))
            valor.somar(t.mid(1).toLongLong() * 100);
        else
            valor.adicionar(t);
    }
    return valor.centavos();
}

// The initial amount is only a suggestion, and the first key of any kind replaces it; later keys
// build on what stands. From 1250, "5" leaves 5 and "+10" then adds 1000, giving 1005, whereas
// "+50" leaves 5000 and "+20" makes 7000. Digits enter from the right as cents, so "1" then "00"
// is 100, and a backspace after "1", "3" drops the 3.
TEST(ValorDigitadoCentavosTest, KeysReplaceTheInitialAmountThenAppendAndQuickValuesAdd) {
    struct Caso {
        const char* nome;
        qint64 inicial;
        QStringList teclas;
        qint64 centavos;
    };
    const Caso casos[] = {
        {"untouched", 1250, {}, 1250},
        {"typed over 12,50", 1250, {"1", "2", "3", "4"}, 1234},
        {"backspace first clears", 1250, {"<"}, 0},
        {"backspace then drops a digit", 0, {"1", "3", "<"}, 1},
        {"the first quick value replaces, the next adds", 1250, {"+50", "+20"}, 7000},
        {"a quick value after typing adds", 1250, {"5", "+10"}, 1005},
        {"00 counts two digits", 0, {"1", "00"}, 100},
        {"twelve nines", 0, QStringList(12, "9"), 999999999999},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(digitarCentavos(c.inicial, c.teclas), c.centavos);
    }
}

TEST(ValorDigitadoCentavosTest, TheMaximumRefusesAKeyButNotAQuickValueUntilConfirmation) {
    ValorDigitadoCentavos valor;
    for (int i = 0; i < 12; ++i) valor.adicionar("9");
    try {
        valor.adicionar("9");
        FAIL() << "a thirteenth digit passes the maximum";
    } catch (const ValorMaximoException& e) {
        EXPECT_EQ(e.message(), "O valor máximo é 9.999.999.999,99");
    }
    EXPECT_EQ(valor.centavos(), 999999999999) << "the amount stays";
    EXPECT_THROW(valor.adicionar("00"), ValorMaximoException);
    EXPECT_NO_THROW(valor.validar());
    valor.somar(10000);
    EXPECT_EQ(valor.centavos(), 1000000009999) << "quick values do not check";
    EXPECT_THROW(valor.validar(), ValorMaximoException);
}

// Shares are whole cents rounded down, and the last person takes the remainder: 100 among 3 is
// 3333 twice and 3334 once, 10000 in all. For 0.05 between 2, the 5 cents split into 2 and 3. Zero
// people count as one, who pays the whole bill.
TEST(RatearContaTest, SharesAddUpToTheBillWithTheLeftoverCentsOnTheLastPerson) {
    struct Caso {
        double valor;
        int pessoas;
        qint64 porPessoa;
        qint64 ultima;
    };
    for (const Caso& c : {Caso{100, 3, 3333, 3334}, Caso{100, 0, 10000, 10000}, Caso{0.05, 2, 2, 3}, Caso{90, 3, 3000, 3000}}) {
        SCOPED_TRACE(std::to_string(c.valor) + " / " + std::to_string(c.pessoas));
        EXPECT_EQ(RatearContaDialog::centavosPorPessoa(c.valor, c.pessoas), c.porPessoa);
        EXPECT_EQ(RatearContaDialog::centavosUltimaPessoa(c.valor, c.pessoas), c.ultima);
    }
}

// Change never goes below zero: an amount under the bill, or an empty field, gives 0.
TEST(CalcularTrocoTest, ChangeIsWhatTheReceivedAmountPassesTheBill) {
    EXPECT_DOUBLE_EQ(CalcularTrocoDialog::troco("50,00", 37.9), 12.1);
    EXPECT_DOUBLE_EQ(CalcularTrocoDialog::troco("30,00", 37.9), 0);
    EXPECT_DOUBLE_EQ(CalcularTrocoDialog::troco("", 37.9), 0);
    // Plain subtraction of these doubles misses 0.02 by more than `EXPECT_DOUBLE_EQ` tolerates, so
    // this case holds only if the change is rounded to cents. It also covers the thousands
    // separator.
    EXPECT_DOUBLE_EQ(CalcularTrocoDialog::troco("1.000,01", 999.99), 0.02);
    EXPECT_DOUBLE_EQ(CalcularTrocoDialog::valorRecebido("37,90"), 37.9);
}

TEST(BandeiraCartaoControllerTest, TheListSortsAndSearchesWithoutAccentsOrCase) {
    BandeiraCartaoController c;
    const QList<BandeiraCartaoDto> todas = c.fetch();
    // The exact size is pinned, so adding or removing a brand means updating this number and the
    // one in the empty search below.
    ASSERT_EQ(todas.size(), 28);
    // Neighbours are compared after the same folding the order is meant to use; comparing the raw
    // text could put accented or lower-case names elsewhere.
    for (int i = 1; i < todas.size(); ++i)
        EXPECT_LE(removerAcentos(todas[i - 1].descricao).toLower(), removerAcentos(todas[i].descricao).toLower());
    EXPECT_EQ(c.where(todas, QString()).size(), 28);
    const auto descricoes = [](const QList<BandeiraCartaoDto>& l) {
        QStringList d;
        for (const auto& b : l) d << b.descricao;
        return d;
    };
    // A lone space is a real search term, neither trimmed nor treated as empty: it must find
    // exactly the brands whose description contains a space, in list order.
    QStringList comEspaco;
    for (const auto& b : todas)
        if (b.descricao.contains(' ')) comEspaco << b.descricao;
    EXPECT_EQ(descricoes(c.where(todas, " ")), comEspaco);
    EXPECT_EQ(descricoes(c.where(todas, "CRÉD")), descricoes(c.where(todas, "cred")));
    EXPECT_FALSE(c.where(todas, "visa").isEmpty());
}

TEST(InformarDadosPosTest, TheNumberAlwaysGivesANewTypedTransactionAndBlankRemovesIt) {
    // The clock is passed to nothing below, yet the transaction's time is expected to equal its
    // `now()`: creating it is enough to control the time, so it has to exist before `aplicar`
    // runs.
    ManualClock relogio(QDateTime(QDate(2026, 1, 10), QTime(9, 30)));
    auto pagamento = VendaFormaPagamentoStore::novo(EnumFormaPagamento::cartaoCredito, "d1", "v1", 50);
    auto banco = std::make_shared<InstituicaoFinanceiraStore>(BaseStoreFields("b"), "Banco", "111", false);
    auto padrao = std::make_shared<InstituicaoFinanceiraStore>(BaseStoreFields("p"), "Padrão", "222", true);
    // `banco` comes first in the list, but with no match the institution flagged as default wins,
    // not the first one.
    EXPECT_EQ(InformarDadosPosDialog::instituicaoInicial({banco, padrao}, *pagamento), padrao) << "no CNPJ matches";
    InformarDadosPosDialog::aplicar(*pagamento, true, banco, EnumBandeiraCartao::elo, "AB12");
    // The call above stored the CNPJ "111" in the payment, and that match now beats the default.
    EXPECT_EQ(InformarDadosPosDialog::instituicaoInicial({banco, padrao}, *pagamento), banco) << "its own CNPJ first";
    ASSERT_TRUE(pagamento->transacao());
    EXPECT_EQ(pagamento->transacao()->codigoAutorizacao, "AB12");
    EXPECT_EQ(pagamento->transacao()->modeloPos, EnumModeloPOS::naoIntegrado);
    EXPECT_EQ(pagamento->transacao()->idVendaFormaPagamento, pagamento->base().id);
    EXPECT_EQ(pagamento->transacao()->dataHoraTransacao, relogio.now());
    EXPECT_FALSE(pagamento->transacaoAtiva()) << "a typed transaction does not fix the amount";
    const auto primeira = *pagamento->transacao();
    // Time moves between two identical calls, so a different timestamp shows that the transaction
    // was built anew and not kept.
    relogio.advance(1000);
    InformarDadosPosDialog::aplicar(*pagamento, true, banco, EnumBandeiraCartao::elo, "AB12");
    EXPECT_NE(pagamento->transacao()->dataHoraTransacao, primeira.dataHoraTransacao) << "replaced though unchanged";
    // The second argument tells whether a list of institutions was offered. With false, the null
    // institution means "not asked" and the stored one stays; with true, as in the last call, null
    // means "none chosen" and clears it. A number made only of spaces counts as blank and removes
    // the transaction, while the brand is still updated.
    InformarDadosPosDialog::aplicar(*pagamento, false, nullptr, EnumBandeiraCartao::visa, "  ");
    EXPECT_FALSE(pagamento->transacao());
    EXPECT_EQ(pagamento->nomeInstituicaoFinanceira(), "Banco") << "no list offered leaves the institution";
    EXPECT_EQ(pagamento->bandeiraCartao(), EnumBandeiraCartao::visa);
    InformarDadosPosDialog::aplicar(*pagamento, true, nullptr, std::nullopt, QString());
    EXPECT_TRUE(pagamento->cnpjInstituicaoFinanceira().isEmpty()) << "none picked from a list clears it";
}

using PagamentoDialogosTelaTest = DialogosPdvTelaTest;

TEST_F(PagamentoDialogosTelaTest, TheAmountDialogStartsAtItsAmountAndNeedsMoreThanZero) {
    // Opens at 12,50 with 30 left to pay. The first quick value replaces the suggestion and the
    // second adds to it, 50 + 20 = 70, so the answer may exceed what is left to pay.
    ScreenTest::whenShown(QStringLiteral("InformarValorFormaPagamentoDialog"), [](QWidget* d) {
        EXPECT_EQ(texto("Valor forma pagamento"), DoubleExtension::money(12.5));
        EXPECT_EQ(texto("Falta pagar"), "Falta pagar: " + DoubleExtension::money(30));
        ASSERT_TRUE(ScreenTest::find(QStringLiteral("Btn valor rapido 50")));
        // Each quick amount keeps room around its caption, "+ 100,00" the widest, and is drawn
        // plain on the dialog's white beside its caption, not as the style's grey bevel.
        for (QPushButton* rapido : ScreenTest::find(QStringLiteral("Valores rapidos"))->findChildren<QPushButton*>()) {
            // At least 24 px beyond the text's own width, 12 on each side if the caption is
            // centred.
            EXPECT_GE(rapido->width(), rapido->fontMetrics().horizontalAdvance(rapido->text()) + 24)
                << rapido->text().toStdString();
            const QImage imagem = rapido->grab().toImage();
            // The sampled point lies 4 logical pixels from the left edge, at half height, where
            // the caption does not reach. The grabbed image is in device pixels, hence the scaling
            // by the pixel ratio.
            const QPoint margem(4 * imagem.devicePixelRatio(), imagem.height() / 2);
            EXPECT_EQ(imagem.pixelColor(margem).name().toStdString(), AppTheme::surface().name().toStdString())
                << rapido->text().toStdString();
        }
        ScreenTest::saveScreenshot(QStringLiteral("pdv_informar_valor_dialog"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn valor rapido 50")));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn valor rapido 20")));
        EXPECT_EQ(texto("Valor forma pagamento"), DoubleExtension::money(70));
        // The key goes to the focused widget, as a real key press would, or to the dialog when
        // nothing has the focus.
        ScreenTest::press(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Return);
    });
    EXPECT_EQ(ScreenTest::await(InformarValorFormaPagamentoDialog::show(&janela, 30, 12.5, true)), 70.0);

    ScreenTest::whenShown(QStringLiteral("InformarValorFormaPagamentoDialog"), [](QWidget*) {
        EXPECT_FALSE(ScreenTest::find(QStringLiteral("Valores rapidos"))) << "no quick values for other methods";
        QWidget* teclado = ScreenTest::find(QStringLiteral("Teclado valor forma pagamento"));
        ASSERT_TRUE(teclado);
        // One backspace clears the whole suggested 12,50, since it is the first key. The amount is
        // then zero, and confirming is disabled until something is entered.
        ScreenTest::press(teclado, Qt::Key_Backspace);
        EXPECT_EQ(texto("Valor forma pagamento"), DoubleExtension::money(0));
        EXPECT_FALSE(ScreenTest::find<QAbstractButton>(QStringLiteral("Btn Confirmar"))->isEnabled());
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    });
    EXPECT_EQ(ScreenTest::await(InformarValorFormaPagamentoDialog::show(&janela, 30, 12.5, false)), std::nullopt);
}

TEST_F(PagamentoDialogosTelaTest, TheChangeDialogRefusesLessThanTheBill) {
    ScreenTest::whenShown(QStringLiteral("CalcularTrocoDialog"), [](QWidget*) {
        auto* campo = ScreenTest::find<QLineEdit>(QStringLiteral("Valor recebido"));
        // The name may belong to the line edit itself or to a widget wrapped around it; in the
        // second case the typed search finds nothing and the edit is looked up inside.
        if (!campo) campo = ScreenTest::find<QWidget>(QStringLiteral("Valor recebido"))->findChild<QLineEdit*>();
        ASSERT_TRUE(campo);
        EXPECT_EQ(campo->text(), "37,90");
        campo->selectAll();
        ScreenTest::type(campo, "3000");
        // Lets the change shown catch up with the typing before it is read.
        ScreenTest::settle(500);
        EXPECT_EQ(texto("Valor troco"), DoubleExtension::money(0));
        ScreenTest::saveScreenshot(QStringLiteral("pdv_calcular_troco_recusado"));
        // 30,00 is less than the bill of 37,90: the change stays at zero and confirming leaves the
        // dialog open, so the same field can be corrected.
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
        EXPECT_TRUE(ScreenTest::find(QStringLiteral("CalcularTrocoDialog"))) << "stays open";
        campo->selectAll();
        ScreenTest::type(campo, "5000");
        ScreenTest::settle(500);
        EXPECT_EQ(texto("Valor troco"), DoubleExtension::money(12.1));
        ScreenTest::saveScreenshot(QStringLiteral("pdv_calcular_troco"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
    });
    // The answer is the amount received, 50, and not the change of 12,10 shown on screen.
    EXPECT_EQ(ScreenTest::await(CalcularTrocoDialog::show(&janela, 37.9)), 50.0);
}

TEST_F(PagamentoDialogosTelaTest, TheCardTypeDialogChoosesByKeyAndTheQuestionsAnswerFalseWhenClosed) {
    ScreenTest::whenShown(QStringLiteral("CreditoOuDebitoDialog"), [](QWidget* d) {
        EXPECT_TRUE(ScreenTest::find(QStringLiteral("Btn cartao C")));
        EXPECT_FALSE(ScreenTest::find(QStringLiteral("Btn cartao A"))) << "only the methods offered";
        // Each entry leads with its icon: one card for both cards, cutlery for the meal voucher.
        const auto icone = [](const char* letra) {
            // Icons cannot be compared directly, so each is drawn at 24 px and the images are
            // compared.
            return ScreenTest::find<QAbstractButton>(QStringLiteral("Btn cartao ") + letra)->icon().pixmap(24).toImage();
        };
        // Two missing icons would compare as equal, so the image is first checked to exist.
        EXPECT_FALSE(icone("C").isNull());
        EXPECT_EQ(icone("C"), icone("D"));
        EXPECT_NE(icone("C"), icone("R"));
        ScreenTest::saveScreenshot(QStringLiteral("pdv_tipo_cartao_dialog"));
        // Chooses by the entry's letter alone, without a click: D answers the debit card.
        ScreenTest::press(d->focusWidget() ? d->focusWidget() : d, Qt::Key_D);
    });
    EXPECT_EQ(ScreenTest::await(CreditoOuDebitoDialog::show(
                  &janela, {EnumFormaPagamento::cartaoCredito, EnumFormaPagamento::cartaoDebito, EnumFormaPagamento::valeRefeicao})),
              EnumFormaPagamento::cartaoDebito);

    ScreenTest::whenShown(QStringLiteral("CancelarPagamentosDialog"), [](QWidget* d) {
        EXPECT_TRUE(ScreenTest::find(QStringLiteral("Nota pix")));
        ScreenTest::saveScreenshot(QStringLiteral("pdv_cancelar_pagamentos_dialog"));
        ScreenTest::press(d, Qt::Key_Escape);
    });
    // The last argument is what brings up the pix note looked for above. Closing with Escape
    // answers false, so leaving the question never counts as agreeing to cancel.
    EXPECT_FALSE(ScreenTest::await(CancelarPagamentosDialog::show(&janela, std::nullopt, true)));

    ScreenTest::whenShown(QStringLiteral("PagamentoEstornadoDialog"), [](QWidget*) {
        ScreenTest::saveScreenshot(QStringLiteral("pdv_pagamento_estornado_dialog"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn fechar")));
    });
    // This dialog has no answer to check: the wait ending shows that its button closes it.
    ScreenTest::await(PagamentoEstornadoDialog::show(&janela));
}

TEST_F(PagamentoDialogosTelaTest, TheApportionDialogShowsEachShareAndAnswersThePeople) {
    ScreenTest::whenShown(QStringLiteral("RatearContaDialog"), [](QWidget*) {
        EXPECT_EQ(texto("Valor por pessoa"), DoubleExtension::money(33.33));
        EXPECT_EQ(texto("Valor ultima pessoa"), "Última pessoa: " + DoubleExtension::money(33.34));
        ScreenTest::saveScreenshot(QStringLiteral("pdv_ratear_conta_dialog"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
    });
    // The answer is the number of people, not a share. The bill of 100 shows 33,33 for each and
    // 33,34 for the last.
    EXPECT_EQ(ScreenTest::await(RatearContaDialog::show(&janela, 3, 100)), 3);
    ScreenTest::whenShown(QStringLiteral("RatearContaDialog"), [](QWidget*) {
        EXPECT_EQ(texto("Valor por pessoa"), DoubleExtension::money(100));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
    });
    // Opened with zero people, the dialog starts at one, shows the whole bill as the share and
    // answers 1.
    EXPECT_EQ(ScreenTest::await(RatearContaDialog::show(&janela, 0, 100)), 1);
}

TEST_F(PagamentoDialogosTelaTest, TheCardDataDialogRequiresWhatTheSettingsAskOnlyWithPosDataOn) {
    auto pagamento = VendaFormaPagamentoStore::novo(EnumFormaPagamento::cartaoCredito, "d1", "v1", 50);
    NfeConfigDto config;
    // Brand and authorisation number are both marked as required, but the POS data switch is off
    // and overrides them, so confirming an untouched form is accepted.
    config.informacoesPosHabilitado = false;
    config.obrigatorioInformarBandeiraCartao = true;
    config.obrigatorioInformarNumeroAutorizacao = true;
    ScreenTest::whenShown(QStringLiteral("InformarDadosPosDialog"), [](QWidget*) {
        EXPECT_FALSE(ScreenTest::find(QStringLiteral("Instituicao financeira"))) << "no institutions, no field";
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
    });
    EXPECT_TRUE(ScreenTest::await(InformarDadosPosDialog::show(&janela, {}, config, pagamento))) << "all optional";

    // Only the switch and the list of institutions change from the case above. The same untouched
    // form is now refused and stays open, and cancelling answers false.
    config.informacoesPosHabilitado = true;
    auto banco = std::make_shared<InstituicaoFinanceiraStore>(BaseStoreFields("b"), "Banco", "111", true);
    ScreenTest::whenShown(QStringLiteral("InformarDadosPosDialog"), [](QWidget*) {
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
        EXPECT_TRUE(ScreenTest::find(QStringLiteral("InformarDadosPosDialog"))) << "the brand and number are missing";
        ScreenTest::saveScreenshot(QStringLiteral("pdv_informar_dados_pos_obrigatorios"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn cancelar")));
    });
    EXPECT_FALSE(ScreenTest::await(InformarDadosPosDialog::show(&janela, {banco}, config, pagamento)));
}

// The bill's POS: one button per terminal and "IGNORAR", which answers the record that stands
// for no terminal.
TEST_F(PagamentoDialogosTelaTest, TheBillsTerminalIsPickedByNameOrIgnored) {
    PdvDialogos dialogos;
    // The dialogs opened through `dialogos` need this parent window set beforehand.
    dialogos.setContexto(&janela);
    // The ids and `idPos` values do not follow the order in the list, so an answer built from the
    // button's position would not match.
    const QList<OrdemPagamentoConfigPosDto> terminais{{.base = {.id = "p1"}, .idPos = 3, .nome = "Caixa 1", .serial = "S1"},
                                                     {.base = {.id = "p3"}, .idPos = 5, .nome = "Varanda", .serial = "S3"}};
    struct Caso {
        const char* botao;
        QString id;
        int idPos;
    };
    // Ignoring still gives a filled answer, with the id "IGNORAR" and `idPos` 0, so callers must
    // test for that id; an empty optional does not stand for it.
    for (const Caso& c : {Caso{"btn pos p3", "p3", 5}, Caso{"btn pos IGNORAR", "IGNORAR", 0}}) {
        SCOPED_TRACE(c.botao);
        ScreenTest::whenShown(QStringLiteral("SelecionarAplicativoPOSDialog"), [&c](QWidget*) {
            // Captions are the terminal names in upper case, while the object name used for the
            // click carries the id.
            EXPECT_TRUE(ScreenTest::findButton(QStringLiteral("CAIXA 1")));
            EXPECT_TRUE(ScreenTest::findButton(QStringLiteral("VARANDA")));
            ScreenTest::saveScreenshot(QStringLiteral("pdv_ordem_pagamento_pos_dialog"));
            ScreenTest::click(ScreenTest::find(QString::fromLatin1(c.botao)));
        });
        const std::optional<OrdemPagamentoConfigPosDto> escolhido =
            ScreenTest::await(dialogos.selecionarPosOrdemPagamento(terminais));
        ASSERT_TRUE(escolhido);
        EXPECT_EQ(escolhido->base.id, c.id);
        EXPECT_EQ(escolhido->idPos, c.idPos);
    }
}

}  // namespace pagamento_dialogos_test

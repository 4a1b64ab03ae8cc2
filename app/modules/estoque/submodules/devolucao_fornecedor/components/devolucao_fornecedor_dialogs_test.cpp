/*
 * Drives the dialogs for the access key, the additional information, the manual reimbursement and
 * the invoice line choice through their visible widgets. A test starts a dialog's show task
 * without awaiting it, waits for a known widget to appear, types or clicks as an operator would,
 * and only then awaits the task to compare the answer. An empty optional stands for a dialog left
 * without confirming. Three of the tests run a table of cases, and the loops name the case with
 * SCOPED_TRACE so that a failure points to it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/modules/estoque/submodules/devolucao_fornecedor/components/editar_chave_acesso_dialog.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/components/editar_info_complementar_dialog.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/components/ressarcimento_manual_dialog.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/components/selecionar_item_nota_entrada_dialog.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/stores/devolucao_fornecedor_item_store.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/components/theme/app_theme.h"
#include "testing/screen_testing.h"

namespace devolucao_fornecedor_dialogs_test {

// The registration's four dialogs, each opened over a plain screen and played as the operator
// plays it: what it takes, what it refuses and what it answers.
class DevolucaoFornecedorDialogsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so tela starts fresh; the theme is applied
    // before the screen is shown.
    void SetUp() override {
        AppTheme().apply(*qApp);
        ScreenTest::showAt(&tela);
    }
    void TearDown() override {
        ScreenTest::stopWatching();
        (void)ScreenTest::settle();
    }

    // Looks the field up by its object name at the time of the call. Callers test the result for
    // null to tell whether the dialog is still open.
    static QLineEdit* campo(const QString& chave) { return ScreenTest::find<QLineEdit>(chave); }
    // Replaces the whole content, because the old text is selected first. ASSERT_TRUE needs a void
    // function and, when it fails, leaves this helper but not the test that called it.
    static void digitar(const QString& chave, const QString& texto) {
        QLineEdit* c = campo(chave);
        ASSERT_TRUE(c) << chave.toStdString();
        c->setFocus();
        c->selectAll();
        // Typing an empty string would send no key and leave the old text in place, so an empty
        // value is entered by deleting the selection.
        if (texto.isEmpty())
            ScreenTest::press(c, Qt::Key_Backspace);
        else
            ScreenTest::type(c, texto);
    }
    // The field messages the open dialog shows.
    static QStringList mensagens() {
        // Labels without text are skipped, so a form with no errors gives an empty list and one
        // failing field gives a list of one.
        QStringList textos;
        for (QWidget* w : ScreenTest::visibleWidgets(QStringLiteral("QLabel")))
            if (w->objectName() == QLatin1String("FieldError") && !static_cast<QLabel*>(w)->text().isEmpty())
                textos << static_cast<QLabel*>(w)->text();
        return textos;
    }

    QWidget tela;
};

// The key takes only digits, 44 of them ("COLAR" keeps the digits of what was copied); the item
// number may stay empty. Enter confirms from the item's field, never from the key's.
TEST_F(DevolucaoFornecedorDialogsTest, TheOriginKeyDialogTakesFortyFourDigitsAndAnOptionalItem) {
    const QString chave = QStringLiteral("31260311222333000181550010000045611000045614");
    // The way of confirming is part of the case, because Enter behaves differently in the two
    // fields: it confirms from the item number and leaves the dialog open from the key.
    enum class Confirma { botao, enterNoItem, enterNaChave };
    struct Caso {
        const char* nome;
        QString chave;
        QString copiado;  // put in by "COLAR" when not empty
        QString item;
        Confirma confirma;
        QString erro;  // empty: confirmed
        std::optional<int> numeroItem;
    };
    // The copied text holds 48 digits: the 44 of the key in groups of four, then 4561 from the
    // note number. The answer must equal chave, so the spaces go and the last four digits are cut.
    // The short case has 43 digits, one below the required length. "aberto" is not a message but a
    // mark that the dialog must simply stay open.
    const Caso casos[] = {
        {"vazia", QString(), QString(), QString(), Confirma::botao, QStringLiteral("Campo obrigatório"), {}},
        {"curta", chave.left(43), QString(), QString(), Confirma::botao, QStringLiteral("Chave de acesso deve conter 44 dígitos."), {}},
        {"letras recusadas", QStringLiteral("NF-e ") + chave, QString(), QString(), Confirma::botao, QString(), {}},
        {"sem item", chave, QString(), QString(), Confirma::botao, QString(), {}},
        {"com item por Enter", chave, QString(), QStringLiteral("7"), Confirma::enterNoItem, QString(), 7},
        {"Enter na chave", chave, QString(), QStringLiteral("7"), Confirma::enterNaChave, QStringLiteral("aberto"), {}},
        {"colada", QString(), QStringLiteral("Chave: 3126 0311 2223 3300 0181 5500 1000 0045 6110 0004 5614 (NF-e 4561)"), QStringLiteral("12"),
         Confirma::botao, QString(), 12},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The task is kept while the test works on the open dialog. It is moved into await later,
        // since a QCoro task cannot be copied.
        QCoro::Task<std::optional<ChaveAcessoItemNFe>> dialogo = EditarChaveAcessoDialog::show(&tela);
        ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("CampoChaveAcesso")));
        // A copied text replaces typing the key, so the paste button alone has to fill the field.
        if (!caso.copiado.isEmpty()) {
            QApplication::clipboard()->setText(caso.copiado);
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnColarChave")));
        } else {
            digitar(QStringLiteral("CampoChaveAcesso"), caso.chave);
        }
        digitar(QStringLiteral("CampoNumeroItemNFe"), caso.item);
        switch (caso.confirma) {
            case Confirma::botao: ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIRMAR"))); break;
            case Confirma::enterNoItem: ScreenTest::press(campo(QStringLiteral("CampoNumeroItemNFe")), Qt::Key_Return); break;
            case Confirma::enterNaChave: ScreenTest::press(campo(QStringLiteral("CampoChaveAcesso")), Qt::Key_Return); break;
        }
        // Pending events are handled first, so that a dialog which wrongly accepted the input has
        // the chance to close before the check below looks for its field.
        QCoreApplication::processEvents();
        if (!caso.erro.isEmpty()) {
            ASSERT_TRUE(campo(QStringLiteral("CampoChaveAcesso"))) << "the dialog closed";
            // For "aberto" only the open dialog matters and no message is compared. Otherwise the
            // list must hold exactly the expected text, so an extra message fails too.
            if (caso.erro != QLatin1String("aberto")) EXPECT_EQ(mensagens(), QStringList{caso.erro});
            // The refused dialog is cancelled to let its task finish before the next case opens
            // another one, and cancelling must answer nothing.
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
            EXPECT_FALSE(ScreenTest::await(std::move(dialogo)));
            continue;
        }
        const std::optional<ChaveAcessoItemNFe> resposta = ScreenTest::await(std::move(dialogo));
        ASSERT_TRUE(resposta);
        EXPECT_EQ(resposta->chaveAcesso, chave);
        // Both sides are optionals: an item field left blank must give an empty one, not 0.
        EXPECT_EQ(resposta->numeroItemNFe, caso.numeroItem);
    }
}

// The additional information is generated unless the switch is off; then the text typed (at
// most 5000 characters) is the answer. A text already given survives a confirmation that
// changed nothing; dismissing answers nothing.
TEST_F(DevolucaoFornecedorDialogsTest, TheAdditionalInformationDialogAnswersTheSwitchAndTheText) {
    // One character over the limit, so the expected answer is the first 5000 and the last one is
    // dropped.
    const QString longo(5001, u'a');
    struct Caso {
        const char* nome;
        bool automatico;
        std::optional<QString> inicial;
        // Empty leaves the switch alone. A value has to be the opposite of automatico, because the
        // test clicks the switch once and a click toggles it.
        std::optional<bool> marcar;  // the switch set to this
        QString texto;               // typed when not empty
        bool confirma;
        bool automaticoDepois;
        std::optional<QString> textoDepois;
    };
    // The third case turns the switch back on and still expects "abc", so the text outlives its
    // hidden field. The last one types "def" and cancels, and neither text may come back.
    const Caso casos[] = {
        {"sem mudar", true, QStringLiteral("Texto dado"), {}, QString(), true, true, QStringLiteral("Texto dado")},
        {"digitado", true, std::nullopt, false, QStringLiteral("Devolvido por avaria"), true, false, QStringLiteral("Devolvido por avaria")},
        {"de volta ao automático", false, QStringLiteral("abc"), true, QString(), true, true, QStringLiteral("abc")},
        {"até 5000", false, std::nullopt, {}, longo, true, false, longo.left(5000)},
        {"cancelado", false, QStringLiteral("abc"), {}, QStringLiteral("def"), false, false, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QCoro::Task<std::optional<ResultInfoComplementar>> dialogo = EditarInfoComplementarDialog::show(&tela, caso.automatico, caso.inicial);
        auto* chave = ScreenTest::shownWhen<QCheckBox>(QStringLiteral("SwitchGerarAutomaticamente"));
        ASSERT_TRUE(chave);
        EXPECT_EQ(chave->isChecked(), caso.automatico);
        // Searched again at each use, because the text field comes and goes with the switch: it
        // must be found exactly when automatic generation is off.
        const auto textoVisivel = [] { return ScreenTest::find<QPlainTextEdit>(QStringLiteral("CampoInfCpl")); };
        EXPECT_EQ(textoVisivel() != nullptr, !caso.automatico);
        if (caso.marcar) {
            chave->click();
            EXPECT_EQ(chave->isChecked(), *caso.marcar);
            EXPECT_EQ(textoVisivel() != nullptr, !*caso.marcar);
        }
        // Comes after the switch is set, since a case that starts in automatic mode has no field
        // to type into until then.
        if (!caso.texto.isEmpty()) {
            QPlainTextEdit* texto = textoVisivel();
            ASSERT_TRUE(texto);
            // Long text is set in one go instead of key by key, which also puts the length limit
            // to the test with a single large change.
            if (caso.texto.size() > 100)
                texto->setPlainText(caso.texto);  // pasted
            else
                ScreenTest::type(texto, caso.texto);
        }
        ScreenTest::click(ScreenTest::findButton(caso.confirma ? QStringLiteral("CONFIRMAR") : QStringLiteral("CANCELAR")));
        const std::optional<ResultInfoComplementar> resposta = ScreenTest::await(std::move(dialogo));
        if (!caso.confirma) {
            EXPECT_FALSE(resposta);
            continue;
        }
        ASSERT_TRUE(resposta);
        EXPECT_EQ(resposta->gerarInfCplAuto, caso.automaticoDepois);
        EXPECT_EQ(resposta->infCpl, caso.textoDepois);
    }
}

// The reimbursement's values start at the sums offered (a zero shows empty), are read as money
// typed, a blank as 0.
TEST_F(DevolucaoFornecedorDialogsTest, TheReimbursementDialogAnswersTheValuesAsTyped) {
    struct Caso {
        const char* nome;
        double icms, fcp;
        // An absent value leaves the field as it opened, while an empty string clears it. The
        // second case depends on the difference: the 10,50 offered is deleted and must be answered
        // as 0.
        std::optional<QString> icmsDigitado, fcpDigitado;
        QString icmsMostrado, fcpMostrado;  // on opening
        double icmsDepois, fcpDepois;
    };
    // In the first case 10.5 shows as "10,50" and 0 as an empty field, and confirming untouched
    // gives back 10.5 and 0. In the second, "1.234,56" is read with the dot as thousands separator
    // and the comma as decimal mark, giving 1234.56.
    const Caso casos[] = {
        {"como oferecido", 10.5, 0, {}, {}, QStringLiteral("10,50"), QString(), 10.5, 0},
        {"digitado", 10.5, 2, QString(), QStringLiteral("1.234,56"), QStringLiteral("10,50"), QStringLiteral("2,00"), 0, 1234.56},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QCoro::Task<std::optional<ValoresRessarcimentoManual>> dialogo = RessarcimentoManualDialog::show(&tela, caso.icms, caso.fcp);
        ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("CampoValorIcmsSt")));
        EXPECT_EQ(campo(QStringLiteral("CampoValorIcmsSt"))->text(), caso.icmsMostrado);
        EXPECT_EQ(campo(QStringLiteral("CampoValorFcpSt"))->text(), caso.fcpMostrado);
        if (caso.icmsDigitado) digitar(QStringLiteral("CampoValorIcmsSt"), *caso.icmsDigitado);
        if (caso.fcpDigitado) digitar(QStringLiteral("CampoValorFcpSt"), *caso.fcpDigitado);
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIRMAR")));
        const std::optional<ValoresRessarcimentoManual> resposta = ScreenTest::await(std::move(dialogo));
        ASSERT_TRUE(resposta);
        EXPECT_DOUBLE_EQ(resposta->vICMSST, caso.icmsDepois);
        EXPECT_DOUBLE_EQ(resposta->vFCPST, caso.fcpDepois);
    }
    // Cancelling must answer nothing even though both fields hold valid values, so the caller can
    // tell it from a confirmed pair.
    QCoro::Task<std::optional<ValoresRessarcimentoManual>> dispensado = RessarcimentoManualDialog::show(&tela, 1, 1);
    ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("CampoValorIcmsSt")));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    EXPECT_FALSE(ScreenTest::await(std::move(dispensado)));
}

// Of several lines of the invoice holding the product, the one tapped is the answer; leaving
// the dialog answers none.
TEST_F(DevolucaoFornecedorDialogsTest, TheInvoiceLineChoiceAnswersTheLineTapped) {
    DevolucaoFornecedorItemDto dto;
    dto.produto.descricao = QStringLiteral("Refrigerante");
    dto.quantidade = 1;
    dto.precoUnitario = 30;
    auto item = std::make_shared<DevolucaoFornecedorItemStore>(dto);
    QList<EntradaItemDto> candidatos;
    // The three lines share the product and differ in id, line number and quantity, so the number
    // in the answer shows which one was picked.
    for (int n = 1; n <= 3; ++n) {
        EntradaItemDto linha;
        linha.base = BaseDtoFields{QStringLiteral("ei%1").arg(n), {}, {}, {}};
        linha.numeroItemNotaFiscal = QString::number(n);
        linha.produto = dto.produto;
        linha.quantidade = n;
        candidatos << linha;
    }
    // The value is a zero-based row, with -1 for leaving by Escape. Row 1 is the second line,
    // built with n = 2, hence the "2" expected at the end.
    for (const int tocada : {1, -1}) {
        SCOPED_TRACE(tocada);
        QCoro::Task<std::optional<EntradaItemDto>> dialogo = SelecionarItemNotaEntradaDialog::show(&tela, item, candidatos);
        auto* lista = ScreenTest::shownWhen<DefaultListView>(QStringLiteral("ListaItensNotaEntrada"));
        ASSERT_TRUE(lista);
        // Checked before tapping, so that a list that dropped or merged lines of the same product
        // fails here and not as a wrong answer later.
        ASSERT_EQ(lista->model()->rowCount(), 3);
        if (tocada >= 0)
            ScreenTest::clickRow(lista, lista->model()->index(tocada, 0));
        else
            ScreenTest::press(lista, Qt::Key_Escape);
        const std::optional<EntradaItemDto> resposta = ScreenTest::await(std::move(dialogo));
        if (tocada < 0) {
            EXPECT_FALSE(resposta);
            continue;
        }
        ASSERT_TRUE(resposta);
        EXPECT_EQ(resposta->numeroItemNotaFiscal, QStringLiteral("2"));
    }
}

}  // namespace devolucao_fornecedor_dialogs_test

/*
 * Drives the automatic registration through the real product form, with a local lookup server
 * behind it and a database whose rows are checked after saving. Most steps work by object name:
 * open the dialog, enter a code, wait for the summary or the error, then compare the form, the
 * controller and the recorded requests. Screens change asynchronously, so the tests poll for a
 * state before reading it. The closing tests call the summary directly, without a lookup.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/modules/produto/cadastro/cadastro_automatico/cadastro_automatico_resumo_produto.h"
#include "app/modules/produto/cadastro/components/produto_cadastro_tour.h"
#include "app/modules/produto/cadastro/components/produto_codigos_barras_expanded.h"
#include "app/modules/produto/cadastro/testdata/produto_cadastro_screen_test.h"
#include "app/modules/produto/cadastro/testdata/produto_cadastro_servicos_locais.h"
#include "app/modules/produto/cadastro/testdata/produto_consulta_stand_in.h"
#include "app/modules/produto/components/foto_produto/foto_produto_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"

namespace cadastro_automatico_produto_dialog_test {

namespace Catalogo = ProdutoConsultaCatalogo;

// The product form of a shop in São Paulo, with the lookup's stand-in behind its
// "Importar produto através do código de barras".
class CadastroAutomaticoProdutoDialogTest : public ProdutoCadastroScreenTest {
protected:
    void SetUp() override {
        ProdutoCadastroScreenTest::SetUp();
        // siglaEstado() refuses a company without a city or its state, so both rows are needed for
        // a lookup, and they make its state "SP". The city goes in first because the company row
        // refers to it.
        db()->execute("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) VALUES "
                      "('sp', 3550308, 'São Paulo', 'SP')");
        db()->execute("INSERT INTO dados_empresa (id_dados_empresa, cpf_cnpj, nome, id_cidade) "
                      "VALUES ('e1', '11222333000181', 'Loja', 'sp')");
    }

    // Waits for the dialog to be shown and returns it; callers check for null before going on.
    static QWidget* abrirCadastroAutomatico() {
        ScreenTest::click(ScreenTest::find(QString::fromLatin1(ProdutoCadastroTour::kChaveBotao)));
        return ScreenTest::shownWhen<QWidget>(QStringLiteral("CadastroAutomaticoProdutoDialog"));
    }
    // The name is the key that show() gives the field, so the two texts have to change together.
    static QLineEdit* campoCodigo() { return ScreenTest::find<QLineEdit>(QStringLiteral("TextForm codigo barras cadastro automatico")); }

    // Types the code on the keypad, as a scanner or the operator does, and ends with its Enter.
    static void digitarNoTeclado(const QString& codigo) {
        // The keys go to the keypad, not to the field, so the closing Enter exercises the dialog's
        // own key handler. Each character travels as text with an unknown key code.
        QWidget* teclado = ScreenTest::find(QStringLiteral("Teclado numérico"));
        for (const QChar c : codigo) QTest::sendKeyEvent(QTest::Click, teclado, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClick(teclado, Qt::Key_Enter, Qt::KeypadModifier);
    }

    // The summary's items, label to value.
    static QMap<QString, QString> itensDoResumo() {
        QMap<QString, QString> itens;
        // With no summary open the map is empty, so a comparison fails on an empty value without
        // dereferencing null.
        QWidget* resumo = ScreenTest::find(QStringLiteral("CadastroAutomaticoResumoProduto"));
        if (!resumo) return itens;
        // Searches at any depth, because the items may sit inside nested containers. They are
        // keyed by label, so a repeated label would keep only the last value.
        for (QWidget* item : resumo->findChildren<QWidget*>())
            if (item->objectName().startsWith(QStringLiteral("Item resumo")))
                itens.insert(item->findChild<QLabel*>(QStringLiteral("Rotulo"))->text(),
                             item->findChild<QLabel*>(QStringLiteral("Valor"))->text());
        return itens;
    }

    // The error the next step shows, answered with OK.
    void esperarErro(QString* mensagem) {
        // Has to be called before the step that fails, because it only registers what to do once
        // the error appears. `mensagem` is written at that later moment and must still exist then.
        // The text is read before OK is clicked, as the click dismisses the dialog.
        ScreenTest::whenShown(QStringLiteral("dialog error"), [mensagem](QWidget*) {
            *mensagem = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        });
    }

    // Built together with the fixture, so it is already there when SetUp() runs. `server` refers
    // into it and therefore has to be declared after it.
    ProdutoConsultaStandIn consulta;
    OskelApiServer& server = consulta.server;
};

// A new product filled from the lookup and saved: the code on the keypad, its Enter, the
// waiting message, the summary, "Utilizar dados", the form filled with the photo as its main
// one, "Salvar".
TEST_F(CadastroAutomaticoProdutoDialogTest, AProductFoundByItsBarcodeFillsTheFormAndIsSaved) {
    // Each window size is paired with a different kind of answer: a late one, one with a photo,
    // and one of CSOSN 500 without a photo.
    struct Caso {
        QSize tamanho;
        const char* codigo;
        QString descricao;
        // Serves two checks: the one case without a photo is also the one whose summary lists the
        // effective ICMS.
        bool comFoto;
    } const casos[] = {
        {QSize(1366, 768), Catalogo::kAtrasada, "Leite condensado 790g", true},
        {QSize(1024, 768), Catalogo::kComFoto, "Leite condensado 395g", true},
        {QSize(768, 1366), Catalogo::kCsosn500SemFoto, "Refrigerante cola 2L", false},
    };
    for (const Caso& c : casos) {
        ScreenTest::showAt(window.get(), c.tamanho);
        const QString sufixo = QStringLiteral("%1x%2").arg(c.tamanho.width()).arg(c.tamanho.height());
        ProdutoCadastroPage* page = abrirNovo();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(abrirCadastroAutomatico(), nullptr);
        // A new product has no barcode yet, so the dialog has nothing to start the field with.
        EXPECT_TRUE(campoCodigo()->text().isEmpty());
        ScreenTest::saveScreenshot(QStringLiteral("cadastro_automatico_") + sufixo);

        digitarNoTeclado(QString::fromLatin1(c.codigo));
        // Only the late answer is sure to keep the waiting view up long enough to be seen; with
        // the others it could be gone before the first poll. QByteArray makes this a comparison of
        // characters, not of two pointers.
        if (QByteArray(c.codigo) == Catalogo::kAtrasada) {
            ASSERT_TRUE(ScreenTest::waitFor([] {
                QWidget* m = ScreenTest::find(QStringLiteral("Mensagem buscando produto"));
                return m && m->isVisible();
            }));
            EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("Mensagem buscando produto"))->text(),
                      "Buscando produto no servidor, aguarde...");
            ScreenTest::saveScreenshot(QStringLiteral("cadastro_automatico_buscando_") + sufixo);
        }
        QWidget* resumo = ScreenTest::shownWhen<QWidget>(QStringLiteral("CadastroAutomaticoResumoProduto"));
        ASSERT_NE(resumo, nullptr) << sufixo.toStdString();
        // The thumbnail shows the photo the answer brought, decoded on a worker.
        auto* miniatura = resumo->findChild<FotoProdutoController*>();
        ASSERT_NE(miniatura, nullptr);
        // Compares two conditions at once: the bytes are empty exactly when the case has no photo.
        EXPECT_EQ(miniatura->bytes().isEmpty(), !c.comFoto);
        if (c.comFoto) ASSERT_TRUE(ScreenTest::waitFor([miniatura] { return !miniatura->foto().isNull(); }));
        const QMap<QString, QString> itens = itensDoResumo();
        EXPECT_EQ(itens.value("Descrição"), c.descricao);
        EXPECT_EQ(itens.value("Atenção"), "* Confirme os dados com seu responsável fiscal");
        EXPECT_TRUE(itens.value("Situação").startsWith("Conferido em 10/05/2024")) << itens.value("Situação").toStdString();
        EXPECT_EQ(itens.contains("Alíquota do ICMS efetiva"), !c.comFoto) << "only CSOSN 500 shows the effective ICMS";
        ScreenTest::saveScreenshot(QStringLiteral("cadastro_automatico_dados_encontrados_") + sufixo);

        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn utilizar dados")));
        // Taking the data closes the summary and then, through buscar(), the dialog. The form's
        // fields may be refreshed later, so they get a wait of their own.
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("CadastroAutomaticoProdutoDialog")); }));
        ASSERT_TRUE(ScreenTest::waitFor([&] { return texto(QStringLiteral("TextForm descricao")) == c.descricao; }));
        // The form counts as changed although nothing was typed into its fields: replacing the
        // product is enough.
        EXPECT_TRUE(page->controller().formChanged());
        if (c.comFoto) {
            // The new photo has to be the selected one; the null check comes first because the
            // next line dereferences it.
            ASSERT_NE(page->controller().produto()->fotoSelecionada(), nullptr);
            EXPECT_EQ(page->controller().produto()->fotoSelecionada()->foto(), Catalogo::foto());
        }
        ASSERT_TRUE(ScreenTest::settle());
        ScreenTest::saveScreenshot(QStringLiteral("cadastro_automatico_formulario_") + sufixo);

        // Kept before saving, since the page closes afterwards and its product can no longer be
        // asked.
        const QString id = page->controller().produto()->base().id;
        clicarSalvar();
        // Saving goes on after the click has returned, so the product's row is awaited before its
        // values are compared.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return count("SELECT COUNT(*) FROM produto WHERE id_produto = ?", {id}) == 1; }))
            << sufixo.toStdString();
        EXPECT_EQ(db()->rawQuery("SELECT descricao FROM produto WHERE id_produto = ?", {id}).first()["descricao"].toString(),
                  c.descricao);
        // The code was typed only in the dialog, so this row shows that the lookup's barcode entry
        // travelled with the new product into the database.
        EXPECT_EQ(count("SELECT COUNT(*) FROM prod_cod_barras WHERE id_produto = ? AND codigo_barra = ?",
                        {id, QString::fromLatin1(c.codigo)}),
                  1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM prod_foto WHERE id_produto = ? AND principal = 1", {id}), c.comFoto ? 1 : 0);
        // The old page has to be gone before the next size opens another, or a search by name
        // could find the wrong one.
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("ProdutoCadastroPage")); }));
    }
}

// What the operator meets when the lookup cannot help: the required field, letters dropped, an
// unknown code shown once with the dialog kept open, and a summary left with the back button
// changes nothing and keeps no verification moment for the next one.
TEST_F(CadastroAutomaticoProdutoDialogTest, AnUnknownCodeOrADeclinedSummaryLeavesTheFormAsItWas) {
    ProdutoCadastroPage* page = abrirNovo();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(abrirCadastroAutomatico(), nullptr);
    // The field is still empty, so `enviar` stops at validate(), before a lookup starts.
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("BUSCAR PRODUTO")));
    // campoCodigo() gives the inner line edit, while the error text belongs to the form field
    // around it, so the loop climbs the parents until it meets that type.
    QWidget* campo = campoCodigo();
    while (campo && !qobject_cast<TextFormFieldWidget*>(campo)) campo = campo->parentWidget();
    ASSERT_NE(campo, nullptr);
    EXPECT_EQ(qobject_cast<TextFormFieldWidget*>(campo)->errorText(), "Campo obrigatório");
    EXPECT_TRUE(server.produtoConsultaRequests().isEmpty());

    // The letter and the blank are both dropped, and the digits keep their order.
    ScreenTest::type(campoCodigo(), QStringLiteral("78a9 1"));
    EXPECT_EQ(campoCodigo()->text(), "7891") << "only digits are taken";
    campoCodigo()->clear();
    ScreenTest::type(campoCodigo(), QString::fromLatin1(Catalogo::kDesconhecido));
    QString erro;
    esperarErro(&erro);
    campoCodigo()->setFocus();
    // Submits with Enter in the field; the test above does it with Enter on the keypad.
    ScreenTest::press(campoCodigo(), Qt::Key_Return);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !erro.isEmpty(); }));
    EXPECT_EQ(erro, QStringLiteral("Nenhum produto encontrado com o código de barras: ") + Catalogo::kDesconhecido);
    // The field is hidden while the waiting view is in front, so its being visible again shows
    // that loading has ended and the dialog is still open.
    ASSERT_TRUE(ScreenTest::waitFor([] { return campoCodigo() && campoCodigo()->isVisible(); }));
    EXPECT_EQ(campoCodigo()->text(), QString::fromLatin1(Catalogo::kDesconhecido));
    EXPECT_EQ(server.produtoConsultaRequests().size(), 1) << "one error, one lookup";
    ScreenTest::saveScreenshot(QStringLiteral("cadastro_automatico_nao_encontrado"));

    // Found, then left with the back button: nothing of it reaches the form.
    campoCodigo()->clear();
    ScreenTest::type(campoCodigo(), QString::fromLatin1(Catalogo::kComFoto));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("BUSCAR PRODUTO")));
    QWidget* resumo = ScreenTest::shownWhen<QWidget>(QStringLiteral("CadastroAutomaticoResumoProduto"));
    ASSERT_NE(resumo, nullptr);
    EXPECT_EQ(itensDoResumo().value("Subgrupo"), "Doces");
    // The back button makes the summary answer false, and buscar() then closes the dialog with
    // that same answer, so both disappear.
    ScreenTest::click(resumo->findChild<AppBarWidget*>()->backButton());
    ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("CadastroAutomaticoProdutoDialog")); }));
    // The found data lived in a separate product, so the form's own one still has its empty
    // description.
    EXPECT_EQ(page->controller().produto()->descricao(), "");
    EXPECT_FALSE(page->controller().produto()->temFotos());
    EXPECT_EQ(page->controller().dataUltimaVerificacao(), std::nullopt);
    // The code the lookup put on the product is listed on the form, as "Salvar" would store it.
    ASSERT_TRUE(ScreenTest::waitFor([page] {
        // Exactly one entry is expected. The unknown code left none, as its answer is refused
        // before the list is touched; the found one stays, because only a failed mapping takes it
        // back.
        const QList<QWidget*> linhas = page->findChild<ProdutoCodigosBarrasExpanded*>()->linhas();
        return linhas.size() == 1 && linhas.first()->objectName() == QStringLiteral("Codigo barras ") + Catalogo::kComFoto;
    }));

    // The looked-up code stays on the product and starts the next dialog; that lookup's summary
    // shows only its own moment: none.
    ASSERT_NE(abrirCadastroAutomatico(), nullptr);
    EXPECT_EQ(campoCodigo()->text(), QString::fromLatin1(Catalogo::kComFoto));
    // The starting code is cleared first, otherwise the new one would be typed after it.
    campoCodigo()->clear();
    ScreenTest::type(campoCodigo(), QString::fromLatin1(Catalogo::kSemIcms));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("BUSCAR PRODUTO")));
    ASSERT_NE(ScreenTest::shownWhen<QWidget>(QStringLiteral("CadastroAutomaticoResumoProduto")), nullptr);
    const QMap<QString, QString> itens = itensDoResumo();
    EXPECT_EQ(itens.value("Situação"), "Não conferido");
    EXPECT_EQ(itens.value("CSOSN ICMS"), "Não foram encontradas informações de ICMS no nosso banco de dados.");
    EXPECT_FALSE(itens.contains("Redução da base de cálculo efetiva"));
    EXPECT_EQ(itens.value("Subgrupo"), "- Sem informação");
    // The answer has no ICMS object, and the state's IBS rate is read from there, so no rate
    // exists and only the sign is shown. The CBS reduction on the next line comes from the top
    // level as a real 0 and shows its decimals.
    EXPECT_EQ(itens.value("Alíquota IBS (UF)"), "% ");
    EXPECT_EQ(itens.value("Redução CBS"), "% 0,00");
    EXPECT_EQ(itens.value("Código de Classificação Tributária"), "- Sem informação ");
    ScreenTest::saveScreenshot(QStringLiteral("cadastro_automatico_sem_icms"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn utilizar dados")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return texto(QStringLiteral("TextForm descricao")) == "Sabonete 90g"; }));
}

// A found product equal to the edited one offers nothing to take: "Entendi" answers false, and
// the summary's end clears the verification moment.
TEST_F(CadastroAutomaticoProdutoDialogTest, AFoundProductEqualToTheEditedOneIsShownAsUpToDate) {
    // Declared before the controller built from its services, so it is destroyed after this test's
    // reference to the controller.
    ProdutoCadastroServicosLocais locais;
    auto controller = std::make_shared<ProdutoCadastroController>(locais.servicos, ProdutoCadastroController::Ambiente{});
    // Set by hand because no lookup runs here; without a value the last check would pass even if
    // nothing were cleared.
    controller->setDataUltimaVerificacao(QStringLiteral("10/05/2024 14:03:00"));
    // Registered before show() is awaited: the wait ends only when the summary is answered, and
    // this handler is what answers it.
    ScreenTest::whenShown(QStringLiteral("CadastroAutomaticoResumoProduto"), [](QWidget*) {
        EXPECT_TRUE(mostra(QStringLiteral("CadastroAutomaticoResumoProduto"),
                           "O produto já está atualizado de acordo com o nosso banco de dados."));
        EXPECT_EQ(ScreenTest::find(QStringLiteral("Btn utilizar dados")), nullptr);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn entendi")));
    });
    // The same product is passed on both sides, so the comparison cannot find a difference.
    EXPECT_FALSE(ScreenTest::await(CadastroAutomaticoResumoProduto::show(controller, controller->produto(), controller->produto())));
    EXPECT_EQ(controller->dataUltimaVerificacao(), std::nullopt);
}

// Needs no screen or server, as the formatter is called on the class itself.
TEST(CadastroAutomaticoResumoProdutoTest, RatesShowWithTwoDecimalsAfterThePercentSign) {
    EXPECT_EQ(CadastroAutomaticoResumoProduto::percentual(18), "% 18,00");
    // Thousands are grouped with a dot and decimals follow a comma, so 1234.5 gains a trailing
    // zero and becomes "1.234,50".
    EXPECT_EQ(CadastroAutomaticoResumoProduto::percentual(1234.5), "% 1.234,50");
    // No rate leaves the sign and its blank, which keeps an absent rate apart from a rate of 0,
    // shown as "% 0,00".
    EXPECT_EQ(CadastroAutomaticoResumoProduto::percentual(std::nullopt), "% ");
}

}  // namespace cadastro_automatico_produto_dialog_test

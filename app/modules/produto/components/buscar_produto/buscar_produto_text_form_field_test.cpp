/*
 * Checks the product search field in three steps: the text of one suggestion and of the empty
 * list, the two action buttons, and the list that opens after typing. The first test calls the
 * free functions that build the widgets and reads their text, with no field around them. The
 * second drives a field that is never shown on screen, while the third needs a shown window and a
 * wait, because it reads suggestions from the live list. All three build on one sample product,
 * which each test changes as it needs.
 */
#include "app/modules/produto/components/buscar_produto/buscar_produto_text_form_field.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include "app/shared/components/type_ahead/type_ahead_field_base.h"
#include "testing/screen_testing.h"

namespace buscar_produto_text_form_field_test {

// Two barcodes are set on purpose: with only one, a suggestion that listed every code could not be
// told from one that lists the first.
ProdutoDto arroz() {
    ProdutoDto produto;
    produto.descricao = QStringLiteral("Arroz tipo 1");
    produto.prodGrupo.descricao = QStringLiteral("Mercearia");
    produto.prodSubgrupo.descricao = QStringLiteral("Grãos");
    produto.codigosBarras = {ProdCodBarrasDto(QStringLiteral("7891000100103"), QString()),
                             ProdCodBarrasDto(QStringLiteral("7891000100110"), QString())};
    return produto;
}

// Takes ownership of the widget and deletes it on return; the text is copied out before that. The
// widget must be a QLabel, since the cast result is used unchecked.
QString texto(QWidget* widget) {
    std::unique_ptr<QWidget> dono(widget);
    return qobject_cast<QLabel*>(widget)->text();
}

// A suggestion shows the description over group and subgroup and the first barcode, either
// form of product record alike; the empty list tells what to type until something is typed.
TEST(BuscarProdutoTextFormFieldTest, ASuggestionShowsTheProductsGroupAndFirstBarcode) {
    namespace f = buscar_produto_text_form_field;
    EXPECT_EQ(texto(f::sugestao(ProdutoSugerido::de(arroz()))),
              QStringLiteral("Arroz tipo 1\nMercearia - Grãos\n7891000100103"));
    EXPECT_EQ(texto(f::sugestao(ProdutoSugerido::de(std::make_shared<const ProdutoDto>(arroz())))),
              QStringLiteral("Arroz tipo 1\nMercearia - Grãos\n7891000100103"));
    // Without barcodes the third line disappears altogether, while the dash after the group stays
    // even though the subgroup is blank.
    ProdutoDto semCodigo = arroz();
    semCodigo.codigosBarras.clear();
    semCodigo.prodSubgrupo.descricao.clear();
    EXPECT_EQ(texto(f::sugestao(ProdutoSugerido::de(semCodigo))), QStringLiteral("Arroz tipo 1\nMercearia - "));

    // This record carries only the subgroup's id, so "Grãos" has to be found in the group's own
    // list, through the entry that has the same "s1".
    ProdGrupoDto grupo;
    grupo.descricao = QStringLiteral("Mercearia");
    ProdSubgrupoDto graos;
    graos.base = BaseDtoFields{QStringLiteral("s1"), {}, {}, {}};
    graos.descricao = QStringLiteral("Grãos");
    grupo.prodSubgrupos = {graos};
    auto pdv = std::make_shared<ProdutoPdvDto>();
    pdv->descricao = QStringLiteral("Arroz tipo 1");
    pdv->grupo = std::make_shared<const ProdGrupoDto>(grupo);
    pdv->idSubgrupo = QStringLiteral("s1");
    pdv->codigosBarras = {QStringLiteral("7891000100103")};
    EXPECT_EQ(texto(f::sugestao(ProdutoSugerido::de(pdv))), QStringLiteral("Arroz tipo 1\nMercearia - Grãos\n7891000100103"));

    EXPECT_EQ(texto(f::nenhum(true)), QStringLiteral("Descrição ou código de barras do produto."));
    EXPECT_EQ(texto(f::nenhum(false)), QStringLiteral("Nenhum produto encontrado."));
}

// "Cadastrar" while no product is chosen, "Remover" once one is, each only when the host gives
// its action.
TEST(BuscarProdutoTextFormFieldTest, RegisteringIsOfferedUntilAProductIsChosenAndRemovingAfter) {
    int cadastros = 0, remocoes = 0;
    BuscarProdutoTextFormField<ProdutoDto>::Options opcoes;
    opcoes.key = QStringLiteral("Busca");
    opcoes.onCadastrar = [&] { ++cadastros; };
    opcoes.onClear = [&] { ++remocoes; };
    BuscarProdutoTextFormField<ProdutoDto> campo(opcoes);
    auto* cadastrar = campo.findChild<QToolButton*>(QStringLiteral("Btn cadastrar produto"));
    auto* remover = campo.findChild<QToolButton*>(QStringLiteral("Btn remover produto"));
    ASSERT_TRUE(cadastrar && remover);
    // The field is never shown, so isVisible() would be false for both buttons; isHidden() tells
    // which one was hidden explicitly.
    EXPECT_FALSE(cadastrar->isHidden());
    EXPECT_TRUE(remover->isHidden());
    // With no focus policy, a click on the button leaves the keyboard focus where it was.
    EXPECT_EQ(cadastrar->focusPolicy(), Qt::NoFocus);
    cadastrar->click();
    // Disabling the field stands for a chosen product here: the two buttons swap without any
    // product being passed in.
    campo.setHabilitado(false);
    EXPECT_TRUE(cadastrar->isHidden());
    EXPECT_FALSE(remover->isHidden());
    remover->click();
    EXPECT_EQ(cadastros, 1);
    EXPECT_EQ(remocoes, 1);

    BuscarProdutoTextFormField<ProdutoDto>::Options semAcoes;
    semAcoes.key = QStringLiteral("Busca");
    BuscarProdutoTextFormField<ProdutoDto> simples(semAcoes);
    // Without an action the button is not created at all, rather than created and hidden.
    EXPECT_FALSE(simples.findChild<QToolButton*>(QStringLiteral("Btn cadastrar produto")));
    EXPECT_FALSE(simples.findChild<QToolButton*>(QStringLiteral("Btn remover produto")));
}

// A word common to a large catalogue shows a few suggestions only, the shortest descriptions:
// a plain "Arroz" registered after many longer ones is still offered for its own name.
TEST(BuscarProdutoTextFormFieldTest, AWordFoundInManyProductsShowsTheFirstSuggestionsOnly) {
    QList<ProdutoDto> catalogo;
    // "Arroz 0" to "Arroz 119" have 7 to 9 characters, and the plain "Arroz", with 5, is appended
    // as the 121st product. Taking just the first matches would therefore miss it.
    for (int i = 0; i < 120; ++i) {
        ProdutoDto p = arroz();
        p.descricao = QStringLiteral("Arroz %1").arg(i);
        catalogo << p;
    }
    ProdutoDto simples = arroz();
    simples.descricao = QStringLiteral("Arroz");
    catalogo << simples;
    int escolhas = 0;
    BuscarProdutoTextFormField<ProdutoDto>::Options opcoes;
    opcoes.key = QStringLiteral("Busca");
    // Whatever is typed, the whole catalogue comes back, so any shortening of the list is the
    // field's own work.
    opcoes.getSuggestions = [&](const QString&) { return catalogo; };
    opcoes.onSelected = [&](const ProdutoDto&) { ++escolhas; };
    QWidget janela;
    auto* campo = new BuscarProdutoTextFormField<ProdutoDto>(opcoes, &janela);
    campo->setGeometry(10, 10, 500, 80);
    ScreenTest::showAt(&janela, QSize(600, 500));
    campo->lineEdit()->setFocus();
    QTest::keyClicks(campo->lineEdit(), QStringLiteral("arroz"));
    auto* busca = campo->findChild<TypeAheadFieldBase*>();
    ASSERT_TRUE(ScreenTest::waitFor([busca] { return busca->suggestionsBox() && !busca->loading(); }));
    // Anchored at both ends, so that only the numbered rows are counted and not a child whose name
    // merely starts the same way.
    const QRegularExpression linha(QStringLiteral("^TypeAheadSuggestion \\d+$"));
    EXPECT_EQ(busca->suggestionsBox()->findChildren<QWidget*>(linha).size(), BuscarProdutoTextFormField<ProdutoDto>::kSugestoesMostradas);
    QStringList mostrados;
    for (const ProdutoDto& p : static_cast<TypeAheadField<ProdutoDto>*>(busca)->suggestions()) mostrados << p.descricao;
    // The shortest descriptions are picked but shown in catalogue order: "Arroz 0" comes first and
    // "Arroz" last, although "Arroz" is the shorter.
    EXPECT_EQ(mostrados.first(), QStringLiteral("Arroz 0"));
    EXPECT_EQ(mostrados.last(), QStringLiteral("Arroz"));
    // Typing a word that equals a description except for its case must not choose that product by
    // itself.
    EXPECT_EQ(escolhas, 0);
}

}  // namespace buscar_produto_text_form_field_test

/*
 * Runs the card through a table of statuses and answers, shows all the resulting cards in one
 * panel, and compares each with its row. The answers come from a local double of the service
 * through the real resource class, so decoding the reply is exercised along with drawing it.
 * Afterwards it clicks buttons to see which callback runs, and then sets new statuses on an
 * existing card.
 */
#include "app/modules/produto/components/classificacao_fiscal_produto_card.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shared/api/dorvak/classificacoes_fiscais_resource.h"
#include "app/shared/api/testdata/dorvak_stand_in.h"
#include "testing/screen_testing.h"
#include "testing/temp_folder.h"

namespace classificacao_fiscal_produto_card_test {

using Cartao = DorvakServer::Cartao;

// The card's faces, fed with the cards the tax-data service's double answers.
class ClassificacaoFiscalProdutoCardTest : public WorkingFolderTest {
protected:
    // Chooses the card the double will answer and then makes the request, in that order; the
    // choice stays in the double until the next call.
    ClassificacaoFiscalProdutoResponseContract resposta(Cartao cartao) {
        dorvak.setCartao(cartao);
        ProdutoDorvakContract produto;
        produto.codigoExterno = QStringLiteral("produto_1");
        return ClassificacoesFiscaisResource(api).produto(produto);
    }

    // The name must belong to an existing label, as the search result is used unchecked.
    static QString texto(ClassificacaoFiscalProdutoCard* card, const char* nome) {
        return card->findChild<QLabel*>(QString::fromUtf8(nome))->text();
    }
    // Identifies the icon by object name instead of by pixels. The loading indicator is looked for
    // only when no label carries an icon name, and an empty result means the card has neither.
    static QString icone(ClassificacaoFiscalProdutoCard* card) {
        for (QLabel* label : card->findChildren<QLabel*>())
            if (label->objectName().startsWith(QStringLiteral("Ícone"))) return label->objectName();
        return card->findChild<QWidget*>(QStringLiteral("Carregando classificação fiscal")) ? QStringLiteral("progresso") : QString();
    }
    // The card keeps a single button and hides it when unused, so a hidden one is reported as
    // none.
    static QPushButton* botao(ClassificacaoFiscalProdutoCard* card) {
        QPushButton* b = card->findChild<QPushButton*>();
        return b && !b->isHidden() ? b : nullptr;
    }
    // The card's face colour, inside its padding, away from the rounded corners and the edge.
    static QRgb fundo(ClassificacaoFiscalProdutoCard* card) { return card->grab().toImage().pixel(40, 6); }

    DorvakStandIn standIn;
    // A reference into the member above, which must therefore stay declared before it.
    DorvakServer& dorvak = standIn.dorvak;
    DorvakApi api{{.tokenArmazenado = [] { return QString::fromLatin1(DorvakStandIn::kToken); }, .nomeDispositivo = {}, .agoraMs = {}}};
};

TEST_F(ClassificacaoFiscalProdutoCardTest, EachStatusShowsItsFaceAndTheServicesCardFallsBackOnWhatItCannotShow) {
    using Status = EnumClassificacaoFiscalProdutoStatus;
    // One expected face per row. A row without a card passes no answer to the widget, which is how
    // "answered nothing" differs from "classified" although both have the success status.
    struct Caso {
        const char* nome;
        Status status;
        std::optional<Cartao> cartao;
        QString titulo;
        QString texto;
        QString icone;
        QString botao;  // empty: none
        QRgb fundo;
    };
    const QString classificado = QString::fromLatin1(DorvakServer::kTituloClassificado);
    const QString revisados = QStringLiteral("NCM, CEST e tributação revisados pela equipe fiscal.");
    // The order matters, because later checks pick cards by position: 2 is "classified", 4
    // "invalid colours" and 6 "failed". A new row belongs at the end, or those numbers must move
    // with it.
    const QList<Caso> casos{
        {"not analysed", Status::defaultValue, {}, QStringLiteral("Fenmar"), QStringLiteral("O produto será analisado após ser cadastrado."),
         QStringLiteral("Ícone Fenmar"), {}, qRgb(255, 255, 255)},
        {"loading", Status::carregando, {}, QStringLiteral("Carregando..."), QStringLiteral("Aguarde a atualização."),
         QStringLiteral("progresso"), {}, qRgb(255, 255, 255)},
        {"classified", Status::sucesso, Cartao::classificado, classificado, revisados, QStringLiteral("Ícone da resposta"),
         QStringLiteral("Ver classificação"), qRgb(0xE8, 0xF5, 0xE9)},
        {"undecodable icon", Status::sucesso, Cartao::iconeInvalido, classificado, revisados, QStringLiteral("Ícone informação"),
         QStringLiteral("Ver classificação"), qRgb(0xE8, 0xF5, 0xE9)},
        {"invalid colours", Status::sucesso, Cartao::corInvalida, classificado, revisados, QStringLiteral("Ícone da resposta"),
         QStringLiteral("Ver classificação"), qRgb(0xE1, 0xE1, 0xE6)},
        {"blank link", Status::sucesso, Cartao::linkEmBranco, classificado, revisados, QStringLiteral("Ícone da resposta"), {},
         qRgb(0xE8, 0xF5, 0xE9)},
        {"failed", Status::erro, {}, QStringLiteral("Houve um erro"), QStringLiteral("Aguarde um instante e verifique novamente."),
         QStringLiteral("Ícone erro"), QStringLiteral("Conferir"), qRgb(255, 255, 255)},
        {"answered nothing", Status::sucesso, {}, QStringLiteral("Houve um erro"),
         QStringLiteral("Aguarde um instante e verifique novamente."), QStringLiteral("Ícone erro"), QStringLiteral("Conferir"),
         qRgb(255, 255, 255)},
    };

    QWidget painel;
    auto* coluna = new QVBoxLayout(&painel);
    int detalhes = 0;
    int fenmar = 0;
    QList<ClassificacaoFiscalProdutoCard*> cards;
    for (const Caso& caso : casos) {
        // Every card shares the same two counters, so the totals after the clicks show which
        // callback ran, whichever card was clicked.
        auto* card = new ClassificacaoFiscalProdutoCard([&] { ++detalhes; }, [&] { ++fenmar; });
        card->setEstado(caso.status, caso.cartao ? std::optional(resposta(*caso.cartao)) : std::nullopt);
        coluna->addWidget(card);
        cards << card;
    }
    coluna->addStretch();
    // The cards must be laid out at a real size before the colour check, which reads a pixel from
    // a grabbed image.
    ScreenTest::showAt(&painel, QSize(560, 1366));
    ASSERT_TRUE(painel.grab().save(ScreenTest::screenshotPath(QStringLiteral("classificacao_fiscal_produto_card"))));

    for (int i = 0; i < casos.size(); ++i) {
        const Caso& caso = casos[i];
        ClassificacaoFiscalProdutoCard* card = cards[i];
        // Adds the row's name to any failure below, since the same checks run for all the rows.
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(texto(card, "Título classificação fiscal"), caso.titulo);
        EXPECT_EQ(texto(card, "Texto classificação fiscal"), caso.texto);
        EXPECT_EQ(icone(card), caso.icone);
        EXPECT_EQ(botao(card) ? botao(card)->text() : QString(), caso.botao);
        EXPECT_EQ(fundo(card), caso.fundo);
    }
    // An invalid title colour is the default blue, an invalid button colour the same.
    EXPECT_TRUE(cards[4]->findChild<QLabel*>(QStringLiteral("Título classificação fiscal"))->styleSheet().contains(QStringLiteral("rgba(0, 131, 179, 1)")));
    // The default blue is 0x00, 0x83, 0xB3, which is 0, 131, 179 in decimal, with alpha 1 for an
    // opaque colour.
    EXPECT_TRUE(botao(cards[4])->styleSheet().contains(QStringLiteral("rgba(0, 131, 179, 1)")));

    // One click on the classified card's link and one on the failed card's "Conferir": each
    // counter must reach 1, which would not hold if the two callbacks were swapped.
    ScreenTest::click(botao(cards[2]));
    ScreenTest::click(botao(cards[6]));
    EXPECT_EQ(fenmar, 1);
    EXPECT_EQ(detalhes, 1);

    // The same card follows its status as the form sets it again.
    cards[0]->setEstado(Status::erro, std::nullopt);
    EXPECT_EQ(texto(cards[0], "Título classificação fiscal"), QStringLiteral("Houve um erro"));
    // Going from error straight to success reuses the same button, so its label and its action
    // must both be replaced. The link counter moves from 1 to 2 only if the error's action is
    // gone.
    cards[0]->setEstado(Status::sucesso, resposta(Cartao::classificado));
    EXPECT_EQ(botao(cards[0])->text(), QStringLiteral("Ver classificação"));
    ScreenTest::click(botao(cards[0]));
    EXPECT_EQ(fenmar, 2) << "the rebuilt button runs the link's action, not the error's";
}

}  // namespace classificacao_fiscal_produto_card_test

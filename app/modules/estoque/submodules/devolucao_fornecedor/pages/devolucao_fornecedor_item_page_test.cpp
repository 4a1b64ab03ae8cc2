#include "app/modules/estoque/submodules/devolucao_fornecedor/pages/devolucao_fornecedor_item_page.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/testdata/devolucao_fornecedor_cadastro_fixture.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/factories/devolucao_fornecedor_store_factory.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "testing/screen_testing.h"

namespace devolucao_fornecedor_item_page_test {

// The item page over a return of two boxes of refreshment linked to line 3 of the purchase
// invoice (3 boxes, ICMS 18%), opened as the list opens it: on a copy of the line.
class DevolucaoFornecedorItemPageTest : public DevolucaoFornecedorCadastroControllerTest {
protected:
    void SetUp() override {
        DevolucaoFornecedorCadastroControllerTest::SetUp();
        AppTheme().apply(*qApp);
        entrada.base = BaseDtoFields{QStringLiteral("e1"), {}, {}, {}};
        NotaFiscalCompraDto compra;
        compra.chaveAcesso = kChaveCompra;
        compra.numero = 4561;
        compra.serie = 1;
        compra.situacao = EnumSituacaoNotaFiscalCompra::entradaRealizada;
        compra.xmlCompactado = XmlCompactadoNotaFiscalCompra::compactar(kChaveCompra, notaDeTresLinhas());
        entrada.notaFiscalCompra = compra;
        EntradaItemDto linha;
        linha.base = BaseDtoFields{QStringLiteral("ei3"), {}, {}, {}};
        linha.numeroItemNotaFiscal = QStringLiteral("3");
        linha.produto = produto();
        linha.quantidade = 3;
        entrada.itens << linha;
        cadastro = controller();
        ScreenTest::await(cadastro->load(nullptr));
        cadastro->adicionarItem(produto(), 30, 2);
        cadastro->setSelecionarTodos(true);
        ScreenTest::await(cadastro->vincularNotaFiscalItensSelecionados(nullptr));
        ASSERT_EQ(cadastro->devolucao()->itensNaoDeletados().size(), 1);
        original = cadastro->devolucao()->itensNaoDeletados().first();
        ASSERT_EQ(original->qTribOriginal(), 3);
        // The bases of the 2 boxes at 30.00, as the line's own amounts give them.
        original->setQuantidade(2);
        cadastro->setFormChanged(false);
    }

    void TearDown() override {
        ScreenTest::stopWatching();
        DevolucaoFornecedorCadastroControllerTest::TearDown();
    }

    std::unique_ptr<DevolucaoFornecedorItemPage> abrir() {
        auto page = std::make_unique<DevolucaoFornecedorItemPage>(cadastro, DevolucaoFornecedorItemStoreFactory::fromDto(original->toDto()));
        ScreenTest::showAt(page.get());
        return page;
    }

    // Replaces the field's text as the operator does: selects it all and types over it.
    static void digitar(QLineEdit* campo, const QString& texto) {
        ASSERT_TRUE(campo);
        campo->setFocus();
        campo->selectAll();
        if (texto.isEmpty())
            ScreenTest::press(campo, Qt::Key_Backspace);
        else
            ScreenTest::type(campo, texto);
        campo->clearFocus();
    }

    // The error dialog's text, once it shows; it is closed then.
    static QString erroMostrado() {
        QString mensagem;
        ScreenTest::whenShown(QStringLiteral("ErrorDialog"), [&mensagem](QWidget* erro) {
            for (QLabel* l : erro->findChildren<QLabel*>()) mensagem += l->text() + u'\n';
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        });
        (void)ScreenTest::waitFor([&mensagem] { return !mensagem.isEmpty() && !ScreenTest::find(QStringLiteral("ErrorDialog")); });
        return mensagem;
    }

    std::shared_ptr<DevolucaoFornecedorCadastroController> cadastro;
    std::shared_ptr<DevolucaoFornecedorItemStore> original;
};

// What the operator types is written back as the line's values recompute: the bases follow
// quantity, price and expenses (less the base reduction, which leaves the FCP ST base alone),
// each value follows its base and rate, and the returned IPI follows the returned share.
TEST_F(DevolucaoFornecedorItemPageTest, RecomputedValuesAreWrittenIntoTheirFields) {
    struct Caso {
        const char* campo;
        const char* texto;
        const char* bcIcms;
        const char* valorIcms;
        const char* bcFcpSt;
    };
    // Each case starts from the line as linked: 2 boxes at 30,00, ICMS 18%.
    const Caso casos[] = {
        {"CampoQuantidade", "3", "90,00", "16,20", "90,00"},
        {"CampoValor", "25,00", "50,00", "9,00", "50,00"},
        {"CampoFrete", "10,00", "70,00", "12,60", "70,00"},
        {"CampoDesconto", "5,00", "55,00", "9,90", "55,00"},
        {"CampoReducaoBc", "10,00", "54,00", "9,72", "60,00"},
        {"CampoAliquotaIcms", "12,00", "60,00", "7,20", "60,00"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.campo);
        auto page = abrir();
        ASSERT_EQ(page->campo(QStringLiteral("CampoBcIcms"))->text(), QStringLiteral("60,00"));
        digitar(page->campo(QString::fromLatin1(caso.campo)), QString::fromLatin1(caso.texto));
        EXPECT_EQ(page->campo(QStringLiteral("CampoBcIcms"))->text(), QString::fromUtf8(caso.bcIcms));
        EXPECT_EQ(page->campo(QStringLiteral("CampoValorIcms"))->text(), QString::fromUtf8(caso.valorIcms));
        EXPECT_EQ(page->campo(QStringLiteral("CampoBcFcpSt"))->text(), QString::fromUtf8(caso.bcFcpSt));
        // Nothing reaches the return before the page saves.
        EXPECT_EQ(original->quantidade(), 2);
        EXPECT_FALSE(cadastro->formChanged());
    }
}

// Saving refuses, with its message and the page left open, a quantity above the invoice's
// (its returned share would pass 100%, which SEFAZ refuses) and a discount above the line's
// total; what it takes replaces the return's line and marks the return changed.
TEST_F(DevolucaoFornecedorItemPageTest, SavingRefusesMoreThanTheInvoiceBroughtOrADiscountAboveTheTotal) {
    struct Caso {
        const char* quantidade;
        const char* desconto;
        const char* erro;  // none: saved
    };
    const Caso casos[] = {
        {"4", "", "A quantidade devolvida não pode ser maior que a da nota fiscal de origem (3)."},
        {"1", "40,00", "O desconto não pode ser maior que o total do item."},
        {"3", "", nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.quantidade);
        auto page = abrir();
        digitar(page->campo(QStringLiteral("CampoQuantidade")), QString::fromLatin1(caso.quantidade));
        digitar(page->campo(QStringLiteral("CampoDesconto")), QString::fromUtf8(caso.desconto));
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnSalvarItem")));
        const auto itens = cadastro->devolucao()->itensNaoDeletados();
        ASSERT_EQ(itens.size(), 1);
        if (caso.erro) {
            EXPECT_TRUE(erroMostrado().contains(QString::fromUtf8(caso.erro)));
            EXPECT_EQ(itens.first(), original);
            EXPECT_EQ(original->quantidade(), 2);
            EXPECT_FALSE(cadastro->formChanged());
            EXPECT_TRUE(page->isVisible());
        } else {
            EXPECT_TRUE(ScreenTest::waitFor([&] { return cadastro->formChanged(); }));
            EXPECT_EQ(cadastro->devolucao()->itensNaoDeletados().first(), page->item());
            EXPECT_EQ(page->item()->quantidade(), 3);
            EXPECT_EQ(page->item()->pDevol(), 100);
        }
    }
}

// Each fiscal field stands in its section, under the section's heading and above the next one.
TEST_F(DevolucaoFornecedorItemPageTest, EachFiscalFieldStandsInItsSection) {
    auto page = abrir();
    const auto alturaDe = [&page](QWidget* w) { return w->mapTo(page.get(), QPoint(0, 0)).y(); };
    QHash<QString, int> secoes;
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->isVisibleTo(page.get())) secoes.insert(l->text(), alturaDe(l));
    const QStringList ordem{"Fiscal", "CFOP", "ICMS PRÓPRIO", "ICMS ST", "FCP ST", "IPI"};
    for (const QString& secao : ordem) ASSERT_TRUE(secoes.contains(secao)) << secao.toStdString();
    const struct {
        const char* campo;
        const char* secao;
    } campos[] = {{"CampoCfop", "CFOP"},           {"CampoCsosn", "ICMS PRÓPRIO"},       {"CampoBcIcms", "ICMS PRÓPRIO"},
                  {"CampoValorIcms", "ICMS PRÓPRIO"}, {"CampoBcIcmsSt", "ICMS ST"},      {"CampoValorIcmsSt", "ICMS ST"},
                  {"CampoBcFcpSt", "FCP ST"},       {"CampoAliquotaFcpSt", "FCP ST"},     {"CampoIpiDevolvido", "IPI"}};
    for (const auto& c : campos) {
        SCOPED_TRACE(c.campo);
        const QString secao = QString::fromUtf8(c.secao);
        const int y = alturaDe(page->campo(QString::fromLatin1(c.campo)));
        EXPECT_GT(y, secoes.value(secao));
        const qsizetype seguinte = ordem.indexOf(secao) + 1;
        if (seguinte < ordem.size()) EXPECT_LT(y, secoes.value(ordem.at(seguinte)));
    }
    EXPECT_LT(alturaDe(page->campo(QStringLiteral("CampoDesconto"))), secoes.value(QStringLiteral("Fiscal")));
}

// Saving a line whose invoice price has more places than the field shows keeps that price:
// the line's total stays the invoice's to the cent.
TEST_F(DevolucaoFornecedorItemPageTest, SavingUnchangedKeepsThePriceOfTheInvoiceToTheCent) {
    original->setQuantidade(3);
    original->setPrecoUnitario(31.0 / 3);
    auto page = abrir();
    EXPECT_EQ(page->campo(QStringLiteral("CampoValor"))->text(), QStringLiteral("10,33"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnSalvarItem")));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return cadastro->formChanged(); }));
    EXPECT_EQ(DoubleExtension::toCents(page->item()->valorTotal()), 3100);
    EXPECT_EQ(DoubleExtension::toCents(cadastro->valorTotal()), 3100);
}

// A field typed back to the text it opened with is taken as typed: saving the quantity first
// recomputes the base from the new quantity, and the base the operator typed must win over it,
// with the ICMS the page showed for it.
TEST_F(DevolucaoFornecedorItemPageTest, AFieldTypedBackToItsOpeningTextIsTakenAsTyped) {
    auto page = abrir();
    digitar(page->campo(QStringLiteral("CampoQuantidade")), QStringLiteral("3"));
    ASSERT_EQ(page->campo(QStringLiteral("CampoBcIcms"))->text(), QStringLiteral("90,00"));
    digitar(page->campo(QStringLiteral("CampoBcIcms")), QStringLiteral("60,00"));
    ASSERT_EQ(page->campo(QStringLiteral("CampoValorIcms"))->text(), QStringLiteral("10,80"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnSalvarItem")));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return cadastro->formChanged(); }));
    EXPECT_EQ(page->item()->quantidade(), 3);
    EXPECT_EQ(page->item()->vBC(), 60);
    ASSERT_TRUE(page->item()->vICMS());
    EXPECT_EQ(DoubleExtension::toCents(*page->item()->vICMS()), 1080);
}

// Saving keeps the line exactly as the fields showed it: a reduction or a quantity above a
// base typed after it does not recompute that base again, a base recomputed from a reduction
// is not overwritten by the one typed before it, and each tax amount is stored to the cent it
// shows (a base of 28,75 at 18% shows an ICMS of 5,18, not the 5.175 computed); a value typed
// over the computed one stays as typed.
TEST_F(DevolucaoFornecedorItemPageTest, SavingStoresTheTaxAmountsAsTheFieldsShowedThem) {
    struct Digitado {
        const char* campo;
        const char* texto;
    };
    struct Caso {
        const char* nome;
        std::vector<Digitado> digitados;
        const char* bcIcms;  // as shown before saving
        const char* valorIcms;
    };
    // Each case starts from the line as linked: 2 boxes at 30,00, ICMS 18%.
    const Caso casos[] = {
        {"base typed, then a reduction recomputing it", {{"CampoBcIcms", "50,00"}, {"CampoReducaoBc", "33,33"}}, "40,00", "7,20"},
        {"reduction, then a base typed over it", {{"CampoReducaoBc", "10,00"}, {"CampoBcIcms", "50,00"}}, "50,00", "9,00"},
        {"reduction and rate, then a base", {{"CampoReducaoBc", "10,00"}, {"CampoAliquotaIcms", "12,00"}, {"CampoBcIcms", "50,00"}},
         "50,00", "6,00"},
        {"quantity, then a base whose ICMS has a half cent", {{"CampoQuantidade", "3"}, {"CampoBcIcms", "28,75"}}, "28,75", "5,18"},
        {"a value typed over the one computed", {{"CampoBcIcms", "28,75"}, {"CampoValorIcms", "5,17"}}, "28,75", "5,17"},
    };
    const struct {
        const char* campo;
        std::optional<double> (DevolucaoFornecedorItemStore::*valor)() const;
    } tributos[] = {{"CampoBcIcms", &DevolucaoFornecedorItemStore::vBC},          {"CampoValorIcms", &DevolucaoFornecedorItemStore::vICMS},
                    {"CampoBcIcmsSt", &DevolucaoFornecedorItemStore::vBCST},      {"CampoValorIcmsSt", &DevolucaoFornecedorItemStore::vICMSST},
                    {"CampoBcFcpSt", &DevolucaoFornecedorItemStore::vBCFCPST},    {"CampoValorFcpSt", &DevolucaoFornecedorItemStore::vFCPST},
                    {"CampoIpiDevolvido", &DevolucaoFornecedorItemStore::vIPIDevol}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        cadastro->setFormChanged(false);
        auto page = abrir();
        for (const Digitado& d : caso.digitados) digitar(page->campo(QString::fromLatin1(d.campo)), QString::fromLatin1(d.texto));
        ASSERT_EQ(page->campo(QStringLiteral("CampoBcIcms"))->text(), QString::fromLatin1(caso.bcIcms));
        ASSERT_EQ(page->campo(QStringLiteral("CampoValorIcms"))->text(), QString::fromLatin1(caso.valorIcms));
        QHash<QString, QString> mostrados;
        for (const auto& t : tributos) mostrados.insert(QString::fromLatin1(t.campo), page->campo(QString::fromLatin1(t.campo))->text());
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnSalvarItem")));
        ASSERT_TRUE(ScreenTest::waitFor([&] { return cadastro->formChanged(); }));
        const std::shared_ptr<DevolucaoFornecedorItemStore> salvo = cadastro->devolucao()->itensNaoDeletados().first();
        ASSERT_EQ(salvo, page->item());
        for (const auto& t : tributos) {
            SCOPED_TRACE(t.campo);
            const QString mostrado = mostrados.value(QString::fromLatin1(t.campo));
            const std::optional<double> guardado = ((*salvo).*t.valor)();
            if (mostrado.isEmpty()) {
                EXPECT_FALSE(guardado);
                continue;
            }
            ASSERT_TRUE(guardado);
            // Exactly the cents shown: the NF-e is written from the stored value.
            EXPECT_EQ(*guardado, StringExtension::convertToDouble(mostrado));
        }
    }
}

// Once the return NF-e is authorised the page only shows the line: no input takes a change,
// there is no save button and the CSOSN picker does not open; cancelled, it edits again.
TEST_F(DevolucaoFornecedorItemPageTest, TheLineIsReadOnlyWhileTheReturnCannotBeEdited) {
    NotaFiscalDto nota;
    nota.base = BaseDtoFields{QStringLiteral("nf-devolucao"), {}, {}, {}};
    nota.numero = 12;
    nota.serie = 1;
    const struct {
        EnumSituacaoNotaFiscal situacao;
        bool editavel;
    } casos[] = {{EnumSituacaoNotaFiscal::autorizada, false}, {EnumSituacaoNotaFiscal::cancelada, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.editavel);
        nota.situacao = caso.situacao;
        cadastro->setNotaFiscalEmitida(nota);
        auto page = abrir();
        EXPECT_EQ(page->isEditable(), caso.editavel);
        EXPECT_EQ(ScreenTest::find(QStringLiteral("BtnSalvarItem")) != nullptr, caso.editavel);
        for (const char* chave : {"CampoQuantidade", "CampoValor", "CampoFrete", "CampoDesconto", "CampoBcIcms", "CampoAliquotaIcms",
                                  "CampoValorIcmsSt", "CampoIpiDevolvido", "CampoCsosn", "CampoCfop"}) {
            QLineEdit* campo = page->campo(QString::fromLatin1(chave));
            ASSERT_TRUE(campo) << chave;
            EXPECT_EQ(campo->isEnabled(), caso.editavel) << chave;
        }
        EXPECT_TRUE(page->campo(QStringLiteral("CampoDescricao")) && !page->campo(QStringLiteral("CampoDescricao"))->isEnabled());
        if (!caso.editavel) {
            const QString antes = page->item()->sitTribIcms() ? page->item()->sitTribIcms()->codigo : QString();
            ScreenTest::await(page->escolherCsosn());
            EXPECT_FALSE(ScreenTest::find(QStringLiteral("PopupMenu")));
            EXPECT_EQ(page->item()->sitTribIcms() ? page->item()->sitTribIcms()->codigo : QString(), antes);
        }
    }
}

}  // namespace devolucao_fornecedor_item_page_test

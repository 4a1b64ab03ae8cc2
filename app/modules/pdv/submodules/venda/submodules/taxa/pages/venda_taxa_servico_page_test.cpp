/*
 * Drives the service-fee page through its real route and checks both the screen and the sale
 * behind it. The fixture replaces the supervisor dialog with a handler that records each request
 * and answers from `autoriza`, so no such window opens; the other dialogs are the real ones and
 * get clicked. The tests cover the rules for clearing a line, the amount told to the supervisor,
 * leaving with and without saving, and a sale with no fees.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/pdv/submodules/venda/submodules/taxa/controllers/venda_taxa_servico_controller.h"
#include "app/modules/pdv/submodules/venda/submodules/taxa/pages/venda_taxa_servico_page.h"
#include "app/modules/pdv/testdata/pdv_tela_fixture.h"
#include "pkg_utils/extensions/double_extension.h"
#include "testing/screen_testing.h"
#include "testing/venda_de_teste.h"

namespace venda_taxa_servico_page_test {

// The page opened over the counter on its real database with a sale of R$ 50,00 of goods and
// three fee lines: a mandatory 10 % service, a fixed R$ 8,00 cover, and a second line of the
// same service fee (a sale merged from two tables) whose share is already paid.
class VendaTaxaServicoPageTest : public PdvTelaTest {
protected:
    void SetUp() override {
        PdvTelaTest::SetUp();
        // Message and permission text are joined with " | " so that one string comparison covers
        // both.
        SolicitarPermissaoAdminDialog::setHandler([this](const SolicitacaoPermissaoAdmin& s) -> QCoro::Task<std::optional<OperadorDto>> {
            pedidos << s.mensagem + " | " + s.textoPermissao;
            tipos << s.tipo;
            co_return autoriza ? std::optional<OperadorDto>(OperadorDto()) : std::nullopt;
        });
        venda->setItens({linhaDeVenda(QStringLiteral("i1"), QStringLiteral("suco"), QStringLiteral("Suco de Uva 1L"), 1, 50)});
        // The paid line is made through the store's own steps, which build on each other: split
        // into one share, select it, then mark the selected ones as paid.
        pago = linha("l3", "serv", "Serviço", EnumTipoTaxaServico::percentual, 10, true);
        pago->dividirEmParcelas(1);
        pago->toggleSelecionadoParcela(*pago->parcelasNaoDeletadas()[0]);
        pago->marcarParcelasSelecionadasComoPagas(QStringLiteral("pagamento"));
        venda->setTaxasServico({linha("l1", "serv", "Serviço", EnumTipoTaxaServico::percentual, 10, true),
                                linha("l2", "couvert", "Couvert", EnumTipoTaxaServico::valor, 8, false), pago});
    }
    void TearDown() override {
        // The handler captures the fixture, so it must be gone before the fixture is.
        SolicitarPermissaoAdminDialog::setHandler({});
        PdvTelaTest::TearDown();
    }

    // Lines start out ticked, because the tests are about clearing them.
    static std::shared_ptr<VendaTaxaServicoStore> linha(const QString& id, const QString& taxa, const QString& nome,
                                                        EnumTipoTaxaServico tipo, double valor, bool obrigatoria) {
        VendaTaxaServicoStore::Campos c;
        c.base = BaseStoreFields(id);
        c.idTaxaServico = taxa;
        c.nome = nome;
        c.tipo = tipo;
        c.valor = valor;
        c.obrigatoria = obrigatoria;
        c.selecionada = true;
        return std::make_shared<VendaTaxaServicoStore>(c);
    }

    // An empty role means nobody is logged in, which the controller lets through without asking a
    // supervisor.
    void operador(std::optional<EnumFuncaoOperador> funcao) {
        if (!funcao) return app->setOperador(std::nullopt);
        OperadorDto o;
        o.nome = QStringLiteral("Bia");
        o.funcao = *funcao;
        app->setOperador(o);
    }

    // Opens the counter and then the page by its route, with the sale and the paid-shares flag as
    // arguments. A null result means the page did not show up.
    VendaTaxaServicoPage* abrirPagina(bool possuiParcelasPagas) {
        abrir(ScreenTest::kLandscape);
        Modular::instance().pushNamed(QStringLiteral("/pdv/pdv_taxa_servico"),
                                      {{QStringLiteral("taxas"), QVariant::fromValue(venda)},
                                       {QStringLiteral("possuiParcelasPagas"), possuiParcelasPagas}});
        return ScreenTest::shownWhen<VendaTaxaServicoPage>(QStringLiteral("VendaTaxaServicoPage"));
    }

    static QCheckBox* caixa(int posicao) { return ScreenTest::find<QCheckBox>(QStringLiteral("Check taxa %1").arg(posicao)); }

    // Waits for a visible label with exactly this text. Dialogs are separate windows, so all
    // widgets of the application are searched.
    static bool textoVisivel(const QString& texto) {
        return ScreenTest::waitFor([&texto] {
            for (QWidget* w : QApplication::allWidgets())
                if (auto* l = qobject_cast<QLabel*>(w); l && l->isVisible() && l->text() == texto) return true;
            return false;
        });
    }

    std::shared_ptr<VendaStore> venda = std::make_shared<VendaStore>();
    std::shared_ptr<VendaTaxaServicoStore> pago;
    QStringList pedidos;
    QList<EnumTipoAutenticacao> tipos;
    bool autoriza = false;
};

TEST_F(VendaTaxaServicoPageTest, ClearingALineFollowsItsRulesAndTheWorkingCopyAlone) {
    // The service's amount is the sale's own: 10 % of its R$ 50,00 of goods.
    const QString semPermissao =
        QStringLiteral("Usuário sem permissão para remover taxa obrigatória. | Permissão concedida para remover a taxa "
                       "Serviço com valor total de ") + DoubleExtension::money(5);
    const QString jaPago =
        QStringLiteral("Já existem pagamentos para esta taxa. Remova os pagamentos para poder cancelar a taxa");
    // One click on a ticked box and what must follow: `posicao` picks the row, `parcelasPagas` is
    // what the page is told, and `marcada` is the state expected afterwards.
    struct Caso {
        const char* nome;
        std::optional<EnumFuncaoOperador> funcao;
        int posicao;
        bool parcelasPagas;
        QString resposta;  // the button that answers "Cancelar Taxa", empty when it must not come
        bool autoriza;
        QString erro;
        QStringList pedidos;
        bool marcada;
    };
    // The paid-shares flag is given apart from the lines' real payments, so the percentage
    // question can be tested on row 0 and seen to stay away from the fixed fee in row 1. The last
    // case has an administrator, to show that a paid line is refused whoever asks.
    const QList<Caso> casos = {
        {"caixa sem autorização", EnumFuncaoOperador::caixa, 0, false, {}, false, {}, {semPermissao}, true},
        {"caixa autorizado", EnumFuncaoOperador::caixa, 0, false, {}, true, {}, {semPermissao}, false},
        {"administrador", EnumFuncaoOperador::admin, 0, false, {}, false, {}, {}, false},
        {"ninguém logado", std::nullopt, 0, false, {}, false, {}, {}, false},
        {"percentual com parcelas pagas, recusado", std::nullopt, 0, true, "CANCELAR", false, {}, {}, true},
        {"percentual com parcelas pagas, aceito", std::nullopt, 0, true, "CONFIRMAR", false, {}, {}, false},
        {"valor fixo com parcelas pagas", std::nullopt, 1, true, {}, false, {}, {}, false},
        // The merged sale's other line of the same fee has the paid share, not this one.
        {"linha paga", EnumFuncaoOperador::admin, 2, false, {}, false, jaPago, {}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        operador(c.funcao);
        autoriza = c.autoriza;
        // Requests pile up in the fixture, so each case starts with both lists empty.
        pedidos.clear();
        tipos.clear();
        VendaTaxaServicoPage* page = abrirPagina(c.parcelasPagas);
        ASSERT_NE(page, nullptr);
        QCheckBox* check = caixa(c.posicao);
        ASSERT_NE(check, nullptr);
        // The answer is arranged before the click, since the question opens as a result of it.
        if (!c.resposta.isEmpty())
            ScreenTest::whenShown(QStringLiteral("btn confirmar"), [&c](QWidget*) {
                EXPECT_TRUE(textoVisivel(QStringLiteral("A taxa não será descontada dos pagamentos já realizados.\n"
                                                        "Deseja continuar mesmo assim ?")));
                ScreenTest::click(ScreenTest::findButton(c.resposta));
            });
        ScreenTest::click(check);
        if (!c.erro.isEmpty()) {
            EXPECT_TRUE(textoVisivel(c.erro));
            ScreenTest::click(ScreenTest::findButton(QStringLiteral("OK")));
        }
        ScreenTest::settle(3000);
        EXPECT_EQ(pedidos, c.pedidos);
        if (!c.pedidos.isEmpty()) EXPECT_EQ(tipos.value(0), EnumTipoAutenticacao::cancelamentoTaxaObrigatoria);
        // Clone and box are checked separately: a box that kept the operator's click after a
        // refusal would pass the first and fail the second.
        EXPECT_EQ(page->controller()->taxas().at(c.posicao)->selecionada(), c.marcada);
        EXPECT_EQ(check->isChecked(), c.marcada);
        // All boxes start ticked, so a change is pending exactly when the clearing went through.
        EXPECT_EQ(page->controller()->formChanged(), !c.marcada);
        // Nothing reaches the sale before "Salvar".
        EXPECT_TRUE(venda->taxasServico().at(c.posicao)->selecionada());
        ScreenTest::saveScreenshot(QStringLiteral("venda_taxa_servico_page"));
        // Page and window are torn down so that the next case opens on fresh clones of the still
        // untouched sale.
        Modular::instance().stop();
        window.reset();
    }
}

// The supervisor reads what the service costs this sale to the cent, cut per item as the sale
// charges it: 10 % of R$ 33,39 and of R$ 12,15 is R$ 3,33 + R$ 1,21.
TEST_F(VendaTaxaServicoPageTest, TheMandatoryFeesAmountIsTheSalesOwnToTheCent) {
    VendaItemStores itens;
    for (const auto& [id, valor] : {std::pair{"i1", 33.39}, std::pair{"i2", 12.15}})
        itens << linhaDeVenda(QString::fromLatin1(id), QStringLiteral("suco"), QString::fromLatin1(id), 1, valor);
    venda->setItens(itens);
    venda->setTaxasServico({linha("l1", "serv", "Serviço", EnumTipoTaxaServico::percentual, 10, true)});
    // Tells per-item cutting from cutting the sum: 10 % of 45,54 taken at once is 4,554, which
    // would end as 4,55 and not 4,54.
    ASSERT_DOUBLE_EQ(venda->preco.valorTotalTaxasServicoPercentual(), 4.54);
    // The supervisor is asked only for an operator who is not an administrator, and that request
    // is where the amount can be read.
    operador(EnumFuncaoOperador::caixa);
    ASSERT_NE(abrirPagina(false), nullptr);
    // `autoriza` is still false, so the clearing is declined; the request has been recorded by
    // then all the same.
    ScreenTest::click(caixa(0));
    ScreenTest::settle(3000);
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("Usuário sem permissão para remover taxa obrigatória. | Permissão "
                                                  "concedida para remover a taxa Serviço com valor total de ") +
                                   DoubleExtension::money(4.54)});
}

TEST_F(VendaTaxaServicoPageTest, SalvarRefillsTheSalesOwnListAndLeavingAfterAChangeAsksFirst) {
    // The list's address is kept to check later that saving refills this very list and does not
    // swap it for another.
    const VendaTaxaServicoStores* lista = &venda->taxasServico();
    const double antes = venda->valorTotal();
    VendaTaxaServicoPage* page = abrirPagina(false);
    ASSERT_NE(page, nullptr);
    // Row 1 is the fixed, optional fee without payments, so neither click meets a question.
    ScreenTest::click(caixa(1));
    ScreenTest::click(caixa(1));
    // Back after a box went and came back: the change still counts.
    bool perguntou = false;
    // Arranged before the pop, which is what brings the sheet up.
    ScreenTest::whenShown(QStringLiteral("Btn descartar"), [&perguntou](QWidget* b) {
        perguntou = textoVisivel(QStringLiteral("Suas alterações não foram salvas."));
        ScreenTest::click(b);
    });
    Navigator::instance().pop();
    EXPECT_TRUE(ScreenTest::waitFor([&perguntou] { return perguntou; }));
    EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("VendaTaxaServicoPage")) == nullptr; }));
    // The discarded clones left the sale's total alone.
    EXPECT_DOUBLE_EQ(venda->valorTotal(), antes);

    // The first page is gone, so its pointer must not be used again.
    page = nullptr;
    // The counter is still open from the first visit, so only the route is pushed this time.
    Modular::instance().pushNamed(QStringLiteral("/pdv/pdv_taxa_servico"), {{QStringLiteral("taxas"), QVariant::fromValue(venda)},
                                                                             {QStringLiteral("possuiParcelasPagas"), false}});
    page = ScreenTest::shownWhen<VendaTaxaServicoPage>(QStringLiteral("VendaTaxaServicoPage"));
    ASSERT_NE(page, nullptr);
    ScreenTest::click(caixa(1));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn salvar")));
    EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("VendaTaxaServicoPage")) == nullptr; }));
    EXPECT_EQ(&venda->taxasServico(), lista);
    ASSERT_EQ(venda->taxasServico().size(), 3);
    // The order survives the save: the cleared line is still second, unticked but not removed.
    EXPECT_EQ(venda->taxasServico().at(1)->base.id, "l2");
    EXPECT_FALSE(venda->taxasServico().at(1)->selecionada());
    // The paid share went through clone and save without being lost.
    EXPECT_TRUE(venda->taxasServico().at(2)->temPagamento());
    // Only the fixed 8,00 leaves the total; the two percentage lines go on counting.
    EXPECT_DOUBLE_EQ(venda->valorTotal(), antes - 8);
}

TEST_F(VendaTaxaServicoPageTest, ASaleWithoutFeesSaysSoAndSavesAnEmptyList) {
    // Replaces the three lines from `SetUp`, so the controller loads nothing and the page shows
    // its empty body.
    venda->setTaxasServico({});
    VendaTaxaServicoPage* page = abrirPagina(false);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(textoVisivel(QStringLiteral("Nenhuma taxa de serviço configurada.")));
    // Saving remains possible with no rows, and it closes the page as usual.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn salvar")));
    EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("VendaTaxaServicoPage")) == nullptr; }));
    EXPECT_TRUE(venda->taxasServico().isEmpty());
}

}  // namespace venda_taxa_servico_page_test

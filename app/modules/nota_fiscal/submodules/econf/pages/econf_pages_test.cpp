#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include "app/app_module_provisorio.h"
#include "app/modules/nota_fiscal/submodules/econf/econf_module.h"
#include "app/modules/nota_fiscal/submodules/econf/pages/econf_pagamento_page.h"
#include "app/modules/nota_fiscal/submodules/econf/repositories/econf_repository_local.h"
#include "app/modules/nota_fiscal/submodules/econf/services/econf_service.h"
#include "app/modules/nota_fiscal/submodules/econf/stores/econf_pagamento_store_factory.h"
#include "app/modules/nota_fiscal/testdata/sefaz_emissao_fixture.h"
#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/router/injector.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "pkg_utils/extensions/double_extension.h"
#include "testing/flow_testing.h"

namespace econf_pages_test {

// The ECONF module mounted where the application has it, over a real database and the SEFAZ
// stand-in that authorised the document the screens reconcile.
class EconfPagesTest : public RoutedScreenTest<SefazEmissaoTest> {
protected:
    class RootModule : public Module {
    public:
        explicit RootModule(EconfPagesTest* t) : t_(t) {}
        std::vector<Binding> binds() const override {
            // A local copy of the pointer lets the factories capture the fixture alone, not this
            // module.
            EconfPagesTest* t = t_;
            // The factories return the fixture's existing objects, so a setting changed in the
            // fixture is the one the screens use.
            return {Bind::lazySingleton<NfeConfigRepositoryLocal>(As<INfeConfigRepositoryLocal>{},
                                                                  [t](Injector&) { return t->nfeConfig; }),
                    Bind::lazySingleton<NFeWebServiceConfigurationService>(As<INFeWebServiceConfigurationService>{},
                                                                           [t](Injector&) { return t->webServices; }),
                    Bind::lazySingleton<DadosEmpresaService>([t](Injector&) { return t->dadosEmpresa; })};
        }
        std::vector<ModuleRoute> routes() const override {
            return {ModuleRoute::mount(QStringLiteral("/"), std::make_shared<AppModuleProvisorio>(QStringLiteral("Início"))),
                    ModuleRoute::mount(EconfModule::kRota, std::make_shared<EconfModule>([] { return true; }))};
        }

    private:
        EconfPagesTest* t_;
    };

    std::shared_ptr<Module> rootModule() override { return std::make_shared<RootModule>(this); }

    void SetUp() override {
        RoutedScreenTest::SetUp();
        chave = novaNota(1).chaveAcesso;
        sefaz.autorizarSemResposta(chave);
    }

    SqfliteSchema schema() const override {
        SqfliteSchema s = SefazEmissaoTest::schema();
        // Extends the base schema instead of replacing it. The event table comes before the
        // payment table, whose foreign key refers to it.
        s.tableCreators.push_back([](Batch& b) {
            EconfRepositoryLocal().create(b);
            EconfPagamentoRepositoryLocal().create(b);
        });
        return s;
    }

    // The list's row of that key ("ECONF 1"), invalid while there is none.
    static QModelIndex linha(const QString& chaveLinha) {
        // Static, so that wait conditions without captures can call it.
        auto* lista = ScreenTest::find<QAbstractItemView>(QStringLiteral("Lista ECONF"));
        // A list that exists but is hidden behind another page counts as having no row. Waiting
        // for a valid index therefore also waits until the list page is back in view.
        if (!lista || !lista->isVisible() || !lista->model()) return {};
        for (int r = 0; r < lista->model()->rowCount(); ++r) {
            const QModelIndex index = lista->model()->index(r, 0);
            if (index.data(default_list_roles::kKey).toString() == chaveLinha) return index;
        }
        return {};
    }
    // For a missing row the index is invalid and the result is a default tile, whose empty fields
    // could satisfy a check by accident. Make sure that the row exists first.
    static DefaultListTile tileDe(const QString& chaveLinha) {
        return linha(chaveLinha).data(default_list_roles::kTile).value<DefaultListTile>();
    }

    // A missing label gives a null string, so a comparison fails instead of crashing.
    static QString textoDe(const QString& chaveWidget) {
        auto* label = ScreenTest::find<QLabel>(chaveWidget);
        return label ? label->text() : QString();
    }

    // Whether a visible text of the newest window holds `texto` (a progress step's failure).
    static bool mostraTexto(const QString& texto) {
        // The cast is unchecked and relies on the search returning labels only.
        for (QWidget* w : ScreenTest::visibleWidgets(QStringLiteral("QLabel")))
            if (static_cast<QLabel*>(w)->text().contains(texto)) return true;
        return false;
    }

    // False both for a button that was never built and for one that is hidden. The tests need both
    // cases: the add button is left out of the read-only view, while the transmit and cancel
    // buttons are merely hidden.
    static bool mostrado(const QString& caption) {
        QAbstractButton* botao = ScreenTest::findButton(caption);
        return botao && botao->isVisible();
    }

    // Adds a line on the payment editor: the amount typed as on a calculator, the acquirer's
    // CNPJ typed with its mask, the brand chosen, then "Salvar".
    void adicionarLinha(const QString& digitos, const QString& cnpj, const QString& bandeira) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on and fails at its next check.
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("Adicionar pagamento")));
        ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("EconfPagamentoPage")));
        ScreenTest::settle(500);
        // The digits shift in from the right, so the amount already shown is cleared first; "4590"
        // then reads as 45,90.
        ScreenTest::find<QLineEdit>(QStringLiteral("Valor"))->clear();
        ScreenTest::type(ScreenTest::find(QStringLiteral("Valor")), digitos);
        ScreenTest::type(ScreenTest::find(QStringLiteral("CNPJ da credenciadora")), cnpj);
        auto* bandeiras = ScreenTest::find<QComboBox>(QStringLiteral("Bandeira"));
        // The name must match an entry exactly as listed: findText gives -1 for an unknown one,
        // which would leave nothing selected.
        bandeiras->setCurrentIndex(bandeiras->findText(bandeira));
        // Qt emits activated only when a user picks an entry, not for setCurrentIndex, so the
        // signal is sent by hand to reach the page's handler.
        emit bandeiras->activated(bandeiras->currentIndex());
        ScreenTest::saveScreenshot(QStringLiteral("econf_pagamento"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
        // The row appears only after the payment page has answered and the event page has rebuilt
        // its lines.
        ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("EconfPagamentoItemWidget")));
    }

    QString chave;
};

// Follows one event through its life: refused without a payment, transmitted, opened read-only,
// kept after a "NÃO" and at last cancelled. Each part needs the state left by the one before, so
// the order matters.
TEST_F(EconfPagesTest, AnEventIsTransmittedFromTheEditorAndCancelledFromItsReadOnlyView) {
    Modular::instance().pushNamed(EconfModule::kRota + u'/', {{QStringLiteral("chaveAcesso"), chave}});
    QWidget* vazio = ScreenTest::shownWhen(QStringLiteral("Nenhum ECONF emitido"));
    ASSERT_TRUE(vazio);
    ScreenTest::saveScreenshot(QStringLiteral("econf_lista_vazia"));

    ScreenTest::click(ScreenTest::find(QStringLiteral("FAB")));
    ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("EconfPage")));
    EXPECT_EQ(ScreenTest::find<QLineEdit>(QStringLiteral("Número sequencial"))->text(), QStringLiteral("1"));
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("Nenhuma registro encontrado")));
    // The button exists on a new event too but is hidden, since there is nothing to cancel yet.
    EXPECT_FALSE(mostrado(QStringLiteral("Cancelar ECONF")));

    // Without a line the service refuses the event and the editor stays.
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("Transmitir")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return mostraTexto(QStringLiteral("Informe o pagamento a ser enviado.")); }, 15000));
    ScreenTest::waitFor([] { return false; }, 600);  // the dialog grows to its message first
    ScreenTest::saveScreenshot(QStringLiteral("econf_sem_pagamento"));
    // The close button may come later than the message, so it is waited for separately.
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("btn fechar step")); }));
    ScreenTest::click(ScreenTest::find(QStringLiteral("btn fechar step")));
    ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("EconfPage")));
    EXPECT_TRUE(sefaz.mensagens(SefazServico::Evento).isEmpty());

    // The same CNPJ, brand and amount are looked up in the stored line further down; change them
    // together.
    adicionarLinha(QStringLiteral("4590"), QStringLiteral("60701190000104"), QStringLiteral("Visa"));
    EXPECT_EQ(textoDe(QStringLiteral("Total")), DoubleExtension::money(45.90));
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("Ícone bandeira")));
    ScreenTest::saveScreenshot(QStringLiteral("econf_editor"));

    ScreenTest::click(ScreenTest::findButton(QStringLiteral("Transmitir")));
    // A visible row proves several things at once: the transmission succeeded, the editor closed
    // and the list took in the new event.
    ASSERT_TRUE(ScreenTest::waitFor([] { return linha(QStringLiteral("ECONF 1")).isValid(); }, 20000));
    ScreenTest::settle();
    // An authorised row shows no badge; its total stands at the end.
    EXPECT_TRUE(tileDe(QStringLiteral("ECONF 1")).badge.isEmpty());
    EXPECT_EQ(tileDe(QStringLiteral("ECONF 1")).trailing, DoubleExtension::money(45.90));
    EXPECT_FALSE(tileDe(QStringLiteral("ECONF 1")).struckOut);
    ScreenTest::saveScreenshot(QStringLiteral("econf_lista"));
    // Reads through a service and a repository of its own, so the check rests on what was stored
    // and not on what a screen holds in memory.
    const QList<EconfDto> armazenados = EconfService(std::make_shared<EconfRepositoryLocal>(), nfeConfig, webServices, dadosEmpresa)
                                            .getAllByChaveAcesso(chave);
    // Fatal checks, because first() on an empty list below would be invalid.
    ASSERT_EQ(armazenados.size(), 1);
    ASSERT_EQ(armazenados.first().pagamentos.size(), 1);
    EXPECT_EQ(armazenados.first().pagamentos.first().cnpjInstituicaoFinanceira, QStringLiteral("60701190000104"));
    EXPECT_EQ(armazenados.first().pagamentos.first().bandeira, EnumBandeiraCartao::visa);
    EXPECT_DOUBLE_EQ(armazenados.first().pagamentos.first().valor, 45.90);
    EXPECT_TRUE(sefaz.econf(chave, 1));

    // The authorised event opens read-only with its cancel button; "NÃO" sends nothing.
    ScreenTest::clickRow(ScreenTest::find<QAbstractItemView>(QStringLiteral("Lista ECONF")), linha(QStringLiteral("ECONF 1")));
    ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("EconfPage")));
    // Opened from the list, the event can no longer be transmitted, extended or renumbered, yet it
    // can still be cancelled.
    EXPECT_FALSE(mostrado(QStringLiteral("Transmitir")));
    EXPECT_FALSE(mostrado(QStringLiteral("Adicionar pagamento")));
    EXPECT_FALSE(ScreenTest::find<QLineEdit>(QStringLiteral("Número sequencial"))->isEnabled());
    ScreenTest::saveScreenshot(QStringLiteral("econf_visualizar"));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("Cancelar ECONF")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::findButton(QStringLiteral("NÃO")); }));
    ScreenTest::saveScreenshot(QStringLiteral("econf_cancelar_pergunta"));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("NÃO")));
    ScreenTest::settle();
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("EconfPage")));
    // The one message is the transmission from before; a cancellation sent in spite of "NÃO" would
    // make it two.
    EXPECT_EQ(sefaz.mensagens(SefazServico::Evento).size(), 1);

    ScreenTest::click(ScreenTest::findButton(QStringLiteral("Cancelar ECONF")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::findButton(QStringLiteral("SIM")); }));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("SIM")));
    // The list page returns only after the cancellation has succeeded, since a failed one leaves
    // the event page open.
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("EconfListaPage")); }, 20000));
    ScreenTest::settle();
    EXPECT_TRUE(sefaz.econf(chave, 1)->cancelada);
    ScreenTest::saveScreenshot(QStringLiteral("econf_lista_cancelado"));
    // The cancelled row: number and total red and struck through, with its state badge.
    const DefaultListTile cancelado = tileDe(QStringLiteral("ECONF 1"));
    EXPECT_TRUE(cancelado.struckOut);
    EXPECT_EQ(cancelado.badge, EnumSituacaoEconfHelper::descricao(EnumSituacaoEconf::cancelado));
    EXPECT_EQ(cancelado.trailing, DoubleExtension::money(45.90));
}

// Covers both answers to the question asked on leaving with changes: discarding on the payment
// page and staying on the event page.
TEST_F(EconfPagesTest, LeavingAChangedLineAsksAndDiscardingKeepsTheEventsLine) {
    Modular::instance().pushNamed(EconfModule::kRota + u'/', {{QStringLiteral("chaveAcesso"), chave}});
    ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("Nenhum ECONF emitido")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("FAB")));
    ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("EconfPage")));
    // "1000" is 10,00. With no brand chosen the row must show no brand icon, which the next check
    // confirms.
    adicionarLinha(QStringLiteral("1000"), QString(), QStringLiteral("Nenhuma"));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Ícone bandeira")));

    ScreenTest::click(ScreenTest::find(QStringLiteral("EconfPagamentoItemWidget")));
    ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("EconfPagamentoPage")));
    ScreenTest::settle(500);
    // One more digit is enough to make the line differ, and without a change there would be
    // nothing to ask about.
    ScreenTest::type(ScreenTest::find(QStringLiteral("Valor")), QStringLiteral("5"));
    Navigator::instance().pop();
    // The question opens as a result of the pop, so the click is tied to the moment its button
    // shows.
    ScreenTest::whenShown(QStringLiteral("Btn descartar"), [](QWidget* descartar) { ScreenTest::click(descartar); });
    // Both conditions are needed, because the event page also exists underneath while the payment
    // page is open.
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("EconfPage")) &&
                                                 !ScreenTest::find(QStringLiteral("EconfPagamentoPage")); }));
    // The total is still 10 because the digit went into the payment page's copy, and discarding
    // gave no answer to put in the event.
    EXPECT_EQ(textoDe(QStringLiteral("Total")), DoubleExtension::money(10));

    // Back on the event editor, leaving asks too; "Continuar editando" stays.
    Navigator::instance().pop();
    ScreenTest::whenShown(QStringLiteral("Btn continuar editando"), [](QWidget* ficar) { ScreenTest::click(ficar); });
    ScreenTest::settle();
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("EconfPage")));
    // Adding a line changes only the event in memory; without a transmission no row is written.
    EXPECT_EQ(count("SELECT COUNT(*) FROM econf"), 0);
}

// Guards against an emptied field leaving the last amount in the line: the value must fall from 10
// to 0, not stay at 10.
TEST_F(EconfPagesTest, AnEmptiedAmountReadsAsNoAmount) {
    auto linhaDe10 = EconfPagamentoStoreFactory::novo();
    linhaDe10->setValor(10);
    EconfPagamentoPage pagina(linhaDe10, true);
    pagina.show();
    auto* valor = ScreenTest::find<QLineEdit>(QStringLiteral("Valor"));
    ASSERT_TRUE(valor);
    EXPECT_EQ(valor->text(), QStringLiteral("10,00"));
    valor->setFocus();
    valor->selectAll();
    // With the whole text selected, a single Backspace empties the field.
    QTest::keyClick(valor, Qt::Key_Backspace);
    EXPECT_EQ(valor->text(), QString());
    EXPECT_DOUBLE_EQ(pagina.pagamento().valor(), 0);
    // Typing must still work from the empty state. A lone 5 fills the last decimal place, which
    // gives 0,05.
    ScreenTest::type(valor, QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(pagina.pagamento().valor(), 0.05);
}

// The amount's keys are not filtered: a minus typed before, after or over the amount is refused,
// so the line never holds a negative payment.
TEST_F(EconfPagesTest, AMinusTypedInTheAmountIsRefused) {
    auto linha = EconfPagamentoStoreFactory::novo();
    EconfPagamentoPage pagina(linha, true);
    pagina.show();
    auto* valor = ScreenTest::find<QLineEdit>(QStringLiteral("Valor"));
    ASSERT_TRUE(valor);
    valor->setFocus();
    valor->selectAll();
    // The minus is typed over the selected text and refused, and the 5 then gives 0,05 rather than
    // a negative amount.
    ScreenTest::type(valor, QStringLiteral("-5"));
    EXPECT_EQ(valor->text(), QStringLiteral("0,05"));
    ScreenTest::type(valor, QStringLiteral("-"));
    EXPECT_EQ(valor->text(), QStringLiteral("0,05"));
    // Moves the cursor to the start to try the sign in front of the digits; the attempt before it
    // was at the end.
    QTest::keyClick(valor, Qt::Key_Home);
    ScreenTest::type(valor, QStringLiteral("-"));
    EXPECT_EQ(valor->text(), QStringLiteral("0,05"));
    // The stored amount is checked as well, as the text alone would not show a sign that reached
    // the line.
    EXPECT_DOUBLE_EQ(pagina.pagamento().valor(), 0.05);
}

}  // namespace econf_pages_test

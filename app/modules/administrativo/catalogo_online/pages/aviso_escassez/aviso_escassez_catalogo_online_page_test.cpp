/*
 * Opens the scarcity-notice settings page through its route, over a product database, and checks
 * what it shows, refuses, saves and answers; the margin's text rules are checked as plain
 * functions. A root module serves the page, plus a plain page at the multi-select's route that
 * records its arguments in a struct shared with the fixture. Tests seed the configuration or
 * products first, then call abrir(), which waits for the load and keeps the route's pending
 * result. Saving is judged by reading the same service again, by the product table, or by awaiting
 * that result once the page closes.
 */
#include "app/modules/administrativo/catalogo_online/pages/aviso_escassez/aviso_escassez_catalogo_online_page.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "app/modules/administrativo/catalogo_online/factories/configuracao_catalogo_factory.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/modules/produto/testdata/produto_service_completo.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/router/injector.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "testing/flow_testing.h"

namespace aviso_escassez_catalogo_online_page_test {

// What the product multi-select was opened with.
struct Selecao {
    // Empty until the multi-select's route is built, so a test can tell whether the page was
    // opened at all.
    std::optional<ProdutoSelecionarDto> dto;
    // Kept so that the test can save the selection itself, as the multi-select would.
    ProdutoSelecionarOnSave onSave;
};

class Raiz : public Module {
public:
    // Both pointers come from the fixture, so the page works on the same service the test reads,
    // and the recorded selection is visible to the test.
    Raiz(std::shared_ptr<ConfiguracaoCatalogoService> servico, std::shared_ptr<Selecao> selecao)
        : servico_(std::move(servico)), selecao_(std::move(selecao)) {}
    std::vector<Binding> binds() const override {
        return {Bind::instance<ConfiguracaoCatalogoService>(servico_),
                Bind::perPage<AvisoEscassezCatalogoOnlineController>([](Injector& i) {
                    // The controller is built around the fixture's service, so whatever it saves
                    // shows up in servico->get().
                    return std::make_shared<AvisoEscassezCatalogoOnlineController>(i.get<ConfiguracaoCatalogoService>());
                })};
    }
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::child(QStringLiteral("/"), [](Injector&, const RouteArgs&) { return new QWidget; }),
                ModuleRoute::child(QStringLiteral("/aviso_escassez_catalogo"),
                                   [](Injector& i, const RouteArgs&) {
                                       return new AvisoEscassezCatalogoOnlinePage(i.get<AvisoEscassezCatalogoOnlineController>());
                                   }),
                // The multi-select stands in as a plain page that keeps what it was given.
                ModuleRoute::child(QStringLiteral("/produto/selecionar"), [s = selecao_](Injector&, const RouteArgs& args) {
                    // QVariant's value() gives a default object for a missing key or another type,
                    // so the optional is filled either way; the tests therefore also compare the
                    // fields inside.
                    s->dto = args.data.value(QStringLiteral("dto")).value<ProdutoSelecionarDto>();
                    s->onSave = args.data.value(QStringLiteral("onSave")).value<ProdutoSelecionarOnSave>();
                    auto* page = new QWidget;
                    page->setObjectName(QStringLiteral("SelecionarDeTeste"));
                    return page;
                })};
    }

private:
    std::shared_ptr<ConfiguracaoCatalogoService> servico_;
    std::shared_ptr<Selecao> selecao_;
};

class AvisoEscassezPageTest : public RoutedScreenTest<ProdutoDatabaseTest> {
protected:
    std::shared_ptr<Module> rootModule() override { return std::make_shared<Raiz>(servico, selecao); }

    // Returns null when the page never appears, which is why the tests assert on it before going
    // on. The load must have ended before the fields are read, or they would still show their
    // initial state.
    AvisoEscassezCatalogoOnlinePage* abrir() {
        // The result stays pending while the page is open; awaiting it later moves it out, so it
        // serves for one await per opening.
        resultado_ = Modular::instance().pushNamed(QStringLiteral("/aviso_escassez_catalogo"));
        auto* page = ScreenTest::shownWhen<AvisoEscassezCatalogoOnlinePage>(QStringLiteral("AvisoEscassezCatalogoOnlinePage"));
        if (page) EXPECT_TRUE(ScreenTest::waitFor([page] { return !page->controller().isLoading(); }));
        ScreenTest::settle();
        return page;
    }
    static QLineEdit* margem() { return ScreenTest::find<QLineEdit>(QStringLiteral("TextFieldQuantidadeEstoqueAvisoEscassez")); }
    // The error belongs to the form field around the line edit, so this climbs the parents until
    // it meets one. With no line edit or no such parent, the marker text makes the comparison fail
    // readably.
    static QString erroDaMargem() {
        for (QWidget* w = margem(); w; w = w->parentWidget())
            if (auto* f = qobject_cast<TextFormFieldWidget*>(w)) return f->shownError();
        return QStringLiteral("<sem campo>");
    }
    // The second text of the "Produtos" entry, under its title.
    static QString subtituloProdutos() {
        QWidget* entrada = ScreenTest::find(QStringLiteral("AvisoEscassezProdutos"));
        if (!entrada) return QStringLiteral("<sem entrada>");
        const QList<QLabel*> textos = entrada->findChildren<QLabel*>();
        // Index 2 is the third label found, so at least three must exist before it is read.
        return textos.size() > 2 ? textos[2]->text() : QStringLiteral("<sem subtítulo>");
    }
    // For saves that are expected to be refused and leave the page open. A save that closes it is
    // clicked directly and followed by an await of the route's result.
    void salvar() {
        ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
        ScreenTest::settle();
    }
    // Writes through the service without the page's checks, so a margin such as 2.5, which the
    // field never shows, can be stored beforehand.
    ConfiguracaoCatalogoDto guardar(bool aviso, double margemGuardada) {
        auto store = ConfiguracaoCatalogoFactory::newStore();
        store->setAvisoEscassezCatalogoOnlineHabilitado(aviso);
        store->setQtdEstoqueAvisoEscassezCatalogoOnline(margemGuardada);
        return servico->saveOrUpdate(store->toDto());
    }
    QString produto(const QString& descricao, bool vendido, bool aviso) {
        ProdutoDto p = novoProduto(descricao);
        p.vendidoNoCatalogo = vendido;
        p.avisoEscassezProdutoCatalogoOnlineHabilitado = aviso;
        return produtos->saveOrUpdate(p).base->id;
    }
    // Asks the table itself, so a flag changed only in memory does not count as written; only a
    // stored 1 reads as on.
    bool avisoDe(const QString& id) {
        return db()->rawQuery("SELECT aviso_escassez_produto_catalogo_online_habilitado AS a FROM produto WHERE id_produto = ?", {id})
                   .first()
                   .value(QStringLiteral("a"))
                   .toInt() == 1;
    }

    // Must stay declared before servico, whose initialiser takes it as a collaborator: members are
    // initialised in declaration order.
    std::shared_ptr<ProdutoService> produtos = produtoServiceCompleto();
    std::shared_ptr<ConfiguracaoCatalogoService> servico = std::make_shared<ConfiguracaoCatalogoService>(
        std::make_shared<ConfiguracaoCatalogoRepositoryLocal>(), nullptr, ConfiguracaoCatalogoService::Colaboradores{.produtos = produtos});
    std::shared_ptr<Selecao> selecao = std::make_shared<Selecao>();
    std::optional<RouteResult> resultado_;
};

TEST(AvisoEscassezMargemTest, TheMarginIsAWholeNumberAboveZeroUpTo999Billion) {
    const struct {
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {"", "Campo obrigatório"},
        {"  ", "Campo obrigatório"},
        {"0", "O valor deve ser maior que 0"},
        {"1", ""},
        {"1.500", ""},
        {"999.999.999.999", ""},
        {"1.000.000.000.000", "O valor máximo é 999.999.999.999"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(AvisoEscassezCatalogoOnlineController::validarMargem(QString::fromUtf8(c.texto)).toStdString(),
                  std::string(c.mensagem))
            << c.texto;
    // Grouping is redone from the digits alone. A 0 typed after "1.500" gives "1.5000", which
    // becomes "15.000"; the comma in "12,5" is dropped, not read as a decimal mark, giving "125".
    const struct {
        const char* digitado;
        const char* mostrado;
    } formas[] = {{"1500", "1.500"}, {"1.5000", "15.000"}, {"12,5", "125"}, {"", ""}, {"0", "0"}, {"1000000", "1.000.000"}};
    for (const auto& f : formas)
        EXPECT_EQ(AvisoEscassezCatalogoOnlinePage::formatarMargem(QString::fromUtf8(f.digitado)), QString::fromUtf8(f.mostrado))
            << f.digitado;
    // Reading undoes the grouping, and an empty text reads as 0, which is what a cleared margin is
    // saved as while the notice is off.
    EXPECT_EQ(AvisoEscassezCatalogoOnlineController::lerMargem(QStringLiteral("1.500")), 1500);
    EXPECT_EQ(AvisoEscassezCatalogoOnlineController::lerMargem(QString()), 0);
}

TEST_F(AvisoEscassezPageTest, ANeverSavedConfigurationOpensOffAndTheMarginIsCheckedOnlyWhileOn) {
    AvisoEscassezCatalogoOnlinePage* page = abrir();
    ASSERT_TRUE(page);
    EXPECT_FALSE(ScreenTest::find<QCheckBox>(QStringLiteral("SwitchAvisoEscassez"))->isChecked());
    EXPECT_EQ(margem()->text(), QStringLiteral("0"));
    EXPECT_FALSE(margem()->isEnabled());
    // The preview exists only while the notice is on; it appears after the click below.
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("CatalogoOnlinePreview")));
    EXPECT_EQ(subtituloProdutos(), QStringLiteral("Nenhum produto selecionado."));

    ScreenTest::click(ScreenTest::find(QStringLiteral("SwitchAvisoEscassez")));
    EXPECT_TRUE(margem()->isEnabled());
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("CatalogoOnlinePreview")));
    // The margin is still 0, which was no problem while the notice was off but is refused now that
    // it is on.
    salvar();
    EXPECT_EQ(erroDaMargem(), QStringLiteral("O valor deve ser maior que 0"));
    EXPECT_FALSE(servico->get()) << "nothing saved";

    digitar(QStringLiteral("TextFieldQuantidadeEstoqueAvisoEscassez"), QStringLiteral("1500"));
    EXPECT_EQ(margem()->text(), QStringLiteral("1.500"));
    ScreenTest::saveScreenshotsAtEachSize(window.get(), QStringLiteral("aviso_escassez_ligado"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
    // A successful save closes the page and answers with the saved store, so the await ends only
    // if the save went through.
    const RouteAnswer resposta = ScreenTest::await(std::move(*resultado_));
    ASSERT_TRUE(resposta);
    const auto salvo = resposta->value<std::shared_ptr<ConfiguracaoCatalogoStore>>();
    ASSERT_TRUE(salvo);
    EXPECT_EQ(salvo->qtdEstoqueAvisoEscassezCatalogoOnline(), 1500);
    EXPECT_TRUE(salvo->avisoEscassezCatalogoOnlineHabilitado());
    // The answer alone could be an unsaved store; this confirms the stored record too.
    EXPECT_EQ(servico->get()->qtdEstoqueAvisoEscassezCatalogoOnline, 1500);
}

TEST_F(AvisoEscassezPageTest, TheHelpButtonStandsOutOnTheBarAndOpensTheHelp) {
    ASSERT_TRUE(abrir());
    QWidget* ajuda = ScreenTest::find(QStringLiteral("Btn ajuda aviso escassez"));
    ASSERT_TRUE(ajuda);
    // The button as it is seen: its picture over the bar, against the bar's own colour at its corner.
    const QImage visto = ajuda->window()->grab(QRect(ajuda->mapTo(ajuda->window(), QPoint(0, 0)), ajuda->size())).toImage();
    // The corner pixel is taken as the bar's grey, and the loop keeps the largest distance from
    // it. A corner of 60 with an icon pixel of 230 gives 170 and passes; an icon in nearly the
    // bar's colour stays under 100.
    const int fundo = qGray(visto.pixel(0, 0));
    int contraste = 0;
    // The bounds are the picture's own, since a grab on a high-density screen has more pixels than
    // the button's logical size.
    for (int y = 0; y < visto.height(); ++y)
        for (int x = 0; x < visto.width(); ++x) contraste = std::max(contraste, std::abs(qGray(visto.pixel(x, y)) - fundo));
    EXPECT_GT(contraste, 100) << "the icon must show on the bar";

    ScreenTest::click(ajuda);
    ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("AjudaDialog")));
    QStringList textos;
    for (const QLabel* l : ScreenTest::find(QStringLiteral("AjudaDialog"))->findChildren<QLabel*>()) textos << l->text();
    EXPECT_TRUE(textos.contains(QStringLiteral("Aviso de escassez"))) << textos.join('|').toStdString();
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("OK")));
    EXPECT_TRUE(ScreenTest::settle());
}

TEST_F(AvisoEscassezPageTest, AClearedMarginIsRequiredWhileOnAndSavedAsZeroOnceOff) {
    guardar(true, 2.5);
    ASSERT_TRUE(abrir());
    EXPECT_EQ(margem()->text(), QStringLiteral("3")) << "a fractional margin shows as the nearest whole number";
    digitar(QStringLiteral("TextFieldQuantidadeEstoqueAvisoEscassez"), QString());
    salvar();
    EXPECT_EQ(erroDaMargem(), QStringLiteral("Campo obrigatório"));
    // The refused save left the stored 2.5 as it was.
    EXPECT_EQ(servico->get()->qtdEstoqueAvisoEscassezCatalogoOnline, 2.5);
    // One above the largest margin accepted.
    digitar(QStringLiteral("TextFieldQuantidadeEstoqueAvisoEscassez"), QStringLiteral("1000000000000"));
    salvar();
    EXPECT_EQ(erroDaMargem(), QStringLiteral("O valor máximo é 999.999.999.999"));
    // Cleared before the switch is turned off, because the field takes no input while the notice
    // is off. The empty text then passes unchecked and is stored as 0.
    digitar(QStringLiteral("TextFieldQuantidadeEstoqueAvisoEscassez"), QString());
    ScreenTest::click(ScreenTest::find(QStringLiteral("SwitchAvisoEscassez")));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
    ASSERT_TRUE(ScreenTest::await(std::move(*resultado_)));
    EXPECT_EQ(servico->get()->qtdEstoqueAvisoEscassezCatalogoOnline, 0);
    EXPECT_FALSE(servico->get()->avisoEscassezCatalogoOnlineHabilitado);
}

// The save takes the text in the field, not the number that was loaded: 2.5 is shown as "3", so 3
// is stored even though nobody typed.
TEST_F(AvisoEscassezPageTest, AStoredFractionalMarginSavedUntouchedBecomesItsWholeNumber) {
    guardar(true, 2.5);
    ASSERT_TRUE(abrir());
    ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
    ASSERT_TRUE(ScreenTest::await(std::move(*resultado_)));
    EXPECT_EQ(servico->get()->qtdEstoqueAvisoEscassezCatalogoOnline, 3);
}

TEST_F(AvisoEscassezPageTest, TheProductChoiceIsWrittenAtOnceAndSurvivesLeavingWithoutSaving) {
    guardar(false, 0);
    // Three cases: offered with the notice, offered without it, and not offered at all. Only the
    // first is counted and preselected, and only the last is ignored.
    const QString comAviso = produto(QStringLiteral("Refrigerante"), true, true);
    produto(QStringLiteral("Suco"), true, false);
    const QString foraDoCatalogo = produto(QStringLiteral("Bolo"), false, false);
    ASSERT_TRUE(abrir());
    EXPECT_EQ(subtituloProdutos(), QStringLiteral("1 produto selecionado."));

    ScreenTest::click(ScreenTest::find(QStringLiteral("AvisoEscassezProdutos")));
    ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("SelecionarDeTeste")));
    ASSERT_TRUE(selecao->dto);
    EXPECT_EQ(selecao->dto->titulo, QStringLiteral("Produtos"));
    EXPECT_EQ(selecao->dto->subtitulo, QStringLiteral("Selecione os produtos para aviso de escassez."));
    EXPECT_FALSE(selecao->dto->incluirProdutosCompostos);
    ASSERT_EQ(selecao->dto->produtosSelecionados.size(), 1);
    EXPECT_EQ(selecao->dto->produtosSelecionados[0]->produto.base->id, comAviso);
    EXPECT_TRUE(selecao->dto->produtosSelecionados[0]->selecionado());
    // The products the catalogue never offers are left out by their ids alone.
    EXPECT_FALSE(selecao->dto->produtosIgnorados);
    EXPECT_EQ(selecao->dto->idsIgnorados, QSet<QString>{foraDoCatalogo});

    // The multi-select saves with the one row unticked.
    selecao->dto->produtosSelecionados[0]->setSelecionado(false);
    // The callback is awaited so that the write has finished before the table is read, while the
    // multi-select is still open.
    ScreenTest::await(selecao->onSave(selecao->dto->produtosSelecionados));
    EXPECT_FALSE(avisoDe(comAviso)) << "written at once";
    // Calling the callback does not close the multi-select, so the test closes it to get back to
    // the settings page.
    Navigator::instance().popRoute();
    ScreenTest::settle();
    EXPECT_EQ(subtituloProdutos(), QStringLiteral("Nenhum produto selecionado."));

    // Nothing else changed: leaving asks nothing and answers nothing; the product stays as chosen.
    Navigator::instance().pop();
    // No value means the page closed without an answer, unlike after a save, when it carries the
    // store.
    EXPECT_EQ(ScreenTest::await(std::move(*resultado_)), std::nullopt);
    EXPECT_FALSE(avisoDe(comAviso));
}

TEST_F(AvisoEscassezPageTest, TheConfigurationIsNeverDeleted) {
    // No page is needed: the refusal comes from the controller itself, as an exception whose text
    // is compared.
    AvisoEscassezCatalogoOnlineController controller(servico);
    try {
        controller.deleteRecord();
        FAIL() << "deleted";
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Não é permitido deletar esta configuração."));
    }
}

}  // namespace aviso_escassez_catalogo_online_page_test

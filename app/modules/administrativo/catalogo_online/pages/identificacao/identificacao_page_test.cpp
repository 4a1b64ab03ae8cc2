/*
 * Opens the page through its route, works it with keys and clicks, and checks what is shown, what
 * is asked of the platform, what is stored and what the route answers. `Raiz` joins the fixture's
 * service to the controller and page, `abrir` pushes the route with a store of its own, and
 * `resultado_` holds the pending answer until a test awaits it. The servers run on loopback and
 * the clock is moved by hand, so the number of sub-domain questions can be checked exactly.
 * Handlers for menus and dialogs have to be registered before the click that opens them.
 */
#include "app/modules/administrativo/catalogo_online/pages/identificacao/identificacao_page.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "app/modules/administrativo/catalogo_online/components/color_picker_dialog.h"
#include "app/modules/administrativo/catalogo_online/factories/configuracao_catalogo_factory.h"
#include "app/modules/administrativo/catalogo_online/pages/identificacao/identificacao_campos.h"
#include "app/shared/api/catalogo_online_api.h"
#include "app/shared/components/crop/crop_image_widget.h"
#include "app/shared/components/crop/crop_view.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"
#include "app/shared/components/popup_menu/popup_menu_entry.h"
#include "app/shared/components/popup_menu/testdata/popup_menu_fixture.h"
#include "app/shared/router/injector.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/shared/utils/endereco_loja_online_utils.h"
#include "app/testdata/app_database_test.h"
#include "pkg_utils/http/http_client.h"
#include "testing/flow_testing.h"
#include "testing/png_bytes.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/catalogo_online/catalogo_online_server.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/temp_folder.h"
#include "testing/test_deployment_settings.h"

namespace identificacao_page_test {

// The files the crop page is given, made here: a 4000 × 3000 photo, a logo of about 20 KB and
// a file that is no picture.
struct Arquivos {
    // The three paths point into this folder, so an `Arquivos` has to live as long as the crop
    // page may read from them.
    TempFolder pasta;
    QString foto;
    QString logo;
    QString quebrado;
    Arquivos() {
        // The cut cover stays well above the size that would pass unchanged.
        const QImage grande = fotoComDetalhe(QSize(4000, 3000));
        foto = QDir(pasta.path()).filePath(QStringLiteral("capa.jpg"));
        grande.save(foto, "JPEG", 90);
        QImage pequena(90, 90, QImage::Format_RGB32);
        // The colours vary from pixel to pixel because quality 0 asks Qt's PNG writer for its
        // strongest compression: a flat picture would shrink to almost nothing, while these 90 ×
        // 90 × 3 = 24,300 raw bytes stay large. The pixel at (1, 2), for instance, gets red 37 +
        // 22 = 59, green 2 and blue 3 * 3 = 9.
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 90; ++x) pequena.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) * 3 % 256));
        logo = QDir(pasta.path()).filePath(QStringLiteral("logo.png"));
        pequena.save(logo, "PNG", 0);
        // The name ends in .png but the content is 4096 letters, so the refusal has to come from
        // decoding and not from the extension.
        quebrado = QDir(pasta.path()).filePath(QStringLiteral("quebrado.png"));
        QFile f(quebrado);
        // The file is closed when the constructor ends, so its bytes are written out before a test
        // can use the path.
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(4096, 'x'));
    }
};

// The service comes in as a function, so the module can be built before the service is needed: the
// fixture's pointer is read when the binding's factory runs.
class Raiz : public Module {
public:
    explicit Raiz(std::function<std::shared_ptr<ConfiguracaoCatalogoService>()> servico, LogoEmpresaWidget::Opcoes base)
        : servico_(std::move(servico)), base_(std::move(base)) {}
    std::vector<Binding> binds() const override {
        // The factory captures its own copy of the function and does not depend on this module
        // staying alive.
        return {Bind::lazySingleton<ConfiguracaoCatalogoService>([s = servico_](Injector&) { return s(); }),
                Bind::perPage<IdentificacaoController>(
                    [](Injector& i) { return std::make_shared<IdentificacaoController>(i.get<ConfiguracaoCatalogoService>()); })};
    }
    std::vector<ModuleRoute> routes() const override {
        // The blank root page gives the route under test something to return to when it is popped.
        return {ModuleRoute::child(QStringLiteral("/"), [](Injector&, const RouteArgs&) { return new QWidget; }),
                ModuleRoute::child(QStringLiteral("/identificacao"), [base = base_](Injector& i, const RouteArgs& args) {
                    // The key "args" must match the one `abrir` pushes. A QVariant without the
                    // expected type gives a default-built value instead of failing, so a mismatch
                    // would show up as a page opened with default arguments.
                    return new IdentificacaoPage(i.get<IdentificacaoController>(),
                                                 args.data.value(QStringLiteral("args")).value<IdentificacaoArgsPage>(), base);
                })};
    }

private:
    std::function<std::shared_ptr<ConfiguracaoCatalogoService>()> servico_;
    LogoEmpresaWidget::Opcoes base_;
};

class IdentificacaoPageTest : public RoutedScreenTest<AppDatabaseTest> {
protected:
    std::shared_ptr<Module> rootModule() override {
        LogoEmpresaWidget::Opcoes base;
        // Replaces the file chooser. It answers with what `escolhido` holds when it is called, so
        // a test sets that before clicking, and an empty path means nothing was picked.
        base.escolherArquivos = [this](QString, QStringList, bool) -> QCoro::Task<QStringList> {
            co_return escolhido.isEmpty() ? QStringList() : QStringList{escolhido};
        };
        return std::make_shared<Raiz>([this] { return servico; }, base);
    }
    void SetUp() override {
        RoutedScreenTest::SetUp();
        TestDeploymentSettings::install();
        // The server presents a certificate from its own authority, which the client has to accept
        // before the first request.
        HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
        endereco.set(catalogo.url().toUtf8());
        chave.set(CatalogoOnlineServer::kChave);
        dominio.set("loja.exemplo.test");
        dominioMenu.set("menu.exemplo.test");
    }
    // The page over a caller's store holding `subdominio`, followed to its close.
    IdentificacaoPage* abrir(const QString& subdominio, bool canal = true) {
        auto store = ConfiguracaoCatalogoFactory::newStore();
        store->setSubdominio(subdominio);
        // Kept so that a test can show later that the page edited a clone and left this store as
        // it was.
        chamador = store;
        // The answer is kept, not awaited: it arrives when the page closes, so waiting here would
        // stop the test before it could use the page.
        resultado_ = Modular::instance().pushNamed(
            QStringLiteral("/identificacao"),
            {{QStringLiteral("args"), QVariant::fromValue(IdentificacaoArgsPage{store, canal})}});
        // The result is null when the page does not appear, which is why the tests assert on what
        // `abrir` returns.
        auto* page = ScreenTest::shownWhen<IdentificacaoPage>(QStringLiteral("IdentificacaoPage"));
        if (page) ScreenTest::settle();
        return page;
    }
    // The platform's availability questions so far, by path.
    QStringList consultadas() const {
        // Only paths under `domains/available/` count, so another request to the platform does not
        // disturb the expected numbers.
        QStringList caminhos;
        for (const LoopbackRequest& r : catalogo.requestsTo())
            if (r.captures.value(0).startsWith(QStringLiteral("domains/available/"))) caminhos << r.captures.value(0);
        return caminhos;
    }
    qsizetype consultas() const { return consultadas().size(); }
    static QString estado() { return ScreenTest::find<QLabel>(QStringLiteral("SubdominioEstado"))->text(); }
    // The key belongs to a widget inside the field, so the search climbs through the parents to
    // the form field that holds the error. The text returned when there is none tells a missing
    // field apart from a field without an error.
    static QString erroDe(const QString& chave) {
        for (QWidget* w = ScreenTest::find(chave); w; w = w->parentWidget())
            if (auto* f = qobject_cast<TextFormFieldWidget*>(w)) return f->shownError();
        return QStringLiteral("<sem campo>");
    }
    // Joins the text of every label in the dialog, so tests look for a part of it and do not
    // compare the whole. It is empty when no dialog is open.
    static QString erroMostrado() {
        QWidget* erro = ScreenTest::find(QStringLiteral("ErrorDialog"));
        if (!erro) return QString();
        QStringList textos;
        for (const QLabel* l : erro->findChildren<QLabel*>()) textos << l->text();
        return textos.join('|');
    }
    // Waits a second of the page's clock and for the answer the last change asked for.
    void esperarChecagem(qsizetype antes, qsizetype depois) {
        // The clock has to move before the wait, since the question is not sent until the delay
        // has passed. `antes` serves only the failure message. A failed ASSERT leaves this helper
        // but not the test that called it.
        relogio.advance(SubdominioTextField::kEsperaMs);
        ASSERT_TRUE(ScreenTest::waitFor([&] { return consultas() == depois; })) << consultas() << " after " << antes;
        ScreenTest::settle();
    }
    // Picks `arquivo` for the area `chave` through the crop page: "Galeria", then, once the
    // picture is in, the page's one frame (`modo`), "Cortar" and save.
    void escolher(const QString& chave, const QString& arquivo, EnumCropImage modo, bool decodifica = true) {
        // Both the file and the menu handler have to be in place before the click, which sets the
        // menu and then the chooser going.
        escolhido = arquivo;
        // "Galeria" is the first entry.
        whenMenuOpens([](QWidget*, QList<PopupMenuEntry*> entradas) {
            ASSERT_FALSE(entradas.isEmpty());
            entradas.first()->pick();
        });
        ScreenTest::click(ScreenTest::find(chave));
        // A file that cannot be decoded never makes the editor ready, so the caller checks the
        // refusal itself. `modo` is not used in that case.
        if (!decodifica) return;
        // The picture is decoded while the test goes on, so the crop page can be found before it
        // is ready to be used.
        ASSERT_TRUE(ScreenTest::waitFor([] {
            auto* crop = ScreenTest::find<CropImageWidget>(QStringLiteral("CropImageWidget"));
            return crop && crop->controller().status() == CropView::Status::ready;
        }));
        auto* crop = ScreenTest::find<CropImageWidget>(QStringLiteral("CropImageWidget"));
        const QString frame = QStringLiteral("Crop ") + EnumCropImageValues::label(modo);
        ASSERT_TRUE(ScreenTest::waitFor([&frame] { return ScreenTest::find(frame) != nullptr; }));
        ScreenTest::click(ScreenTest::find(frame));
        // Choosing a frame may set the editor working again, so readiness is awaited a second time
        // before the cut.
        ASSERT_TRUE(ScreenTest::waitFor([crop] { return crop->controller().status() == CropView::Status::ready; }));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn cortar")));
        // Being ready is not enough here, because the editor was already ready before the click.
        // The altered image shows that the cut itself has finished.
        ASSERT_TRUE(ScreenTest::waitFor([crop] {
            return crop->controller().images()[0]->imagemAlterada() && crop->controller().status() == CropView::Status::ready;
        }));
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn salvar imagem")));
        // Looks the page up by name again, because `crop` must not be used once the page may have
        // been deleted.
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("CropImageWidget")); }));
        ScreenTest::settle();
    }

    // Members are built in this order and destroyed in reverse: `catalogo` is built from `server`,
    // and `servico` from `repositorio`, so neither pair can be swapped.
    ManualClock relogio;
    OskelApiServer server;
    CatalogoOnlineServer catalogo{server, server.baseUrl()};
    ScopedEnvironmentVariable endereco{CatalogoOnlineApi::kBaseUrlSetting};
    ScopedEnvironmentVariable chave{CatalogoOnlineApi::kKeySetting};
    ScopedEnvironmentVariable dominio{EnderecoLojaOnlineUtils::kDominioCatalogoOnlineSetting};
    ScopedEnvironmentVariable dominioMenu{EnderecoLojaOnlineUtils::kDominioMenuDigitalSetting};
    std::shared_ptr<ConfiguracaoCatalogoRepositoryLocal> repositorio = std::make_shared<ConfiguracaoCatalogoRepositoryLocal>();
    std::shared_ptr<ConfiguracaoCatalogoService> servico = std::make_shared<ConfiguracaoCatalogoService>(
        repositorio, nullptr,
        ConfiguracaoCatalogoService::Colaboradores{
            .api = std::make_shared<CatalogoOnlineApi>([this] {
                // Read from the repository on each call, so the API sees the sub-domain saved
                // last, or an empty text while nothing is saved.
                const std::optional<ConfiguracaoCatalogoDto> c = repositorio->get();
                return c ? c->subdominio : QString();
            }),
            .cpfCnpj = [] { return std::optional<QString>(QStringLiteral("12.345.678/0001-95")); },
        });
    std::shared_ptr<ConfiguracaoCatalogoStore> chamador;
    QString escolhido;
    // Awaiting moves the answer out, so each one can be awaited once and a new `abrir` has to come
    // before the next.
    std::optional<RouteResult> resultado_;
};

// Follows the number of questions through a whole editing session: 0 on opening, 1 for a free
// name, 2 for a taken one, and still 2 after the starting value and the empty text.
TEST_F(IdentificacaoPageTest, TheSubDomainIsCheckedOnceASecondAfterTheLastKeyAndInLowerCase) {
    ASSERT_TRUE(abrir(QStringLiteral("minhaloja")));
    EXPECT_TRUE(estado().contains(QStringLiteral("Disponível")));
    EXPECT_TRUE(estado().contains(QStringLiteral("https://<b>minhaloja</b>.loja.exemplo.test")));
    EXPECT_EQ(consultas(), 0) << "the starting value is not asked";

    digitar(QStringLiteral("TextFieldSubdominio"), QStringLiteral("Loja"));
    EXPECT_EQ(texto(QStringLiteral("TextFieldSubdominio")), QStringLiteral("loja"));
    // `type` adds to what is there, while `digitar` above replaced the starting value: "loja" and
    // "NOVA" make "lojanova".
    ScreenTest::type(ScreenTest::find(QStringLiteral("TextFieldSubdominio")), QStringLiteral("NOVA"));
    EXPECT_EQ(texto(QStringLiteral("TextFieldSubdominio")), QStringLiteral("lojanova"));
    // One millisecond short of the delay, so a question sent too early would be counted here.
    relogio.advance(SubdominioTextField::kEsperaMs - 1);
    EXPECT_EQ(consultas(), 0);
    // The clock has now moved nearly two whole delays since the last key. A count of exactly 1
    // shows that the two bursts of typing led to a single question.
    esperarChecagem(0, 1);
    EXPECT_EQ(consultadas(), QStringList{QStringLiteral("domains/available/lojanova")});
    EXPECT_TRUE(estado().contains(QStringLiteral("Disponível"))) << estado().toStdString();

    digitar(QStringLiteral("TextFieldSubdominio"), QStringLiteral("lojaocupada"));
    esperarChecagem(1, 2);
    // The message may be escaped for rich text or not, so either form of the quotes is accepted.
    EXPECT_TRUE(estado().contains(QStringLiteral("O subdomínio &quot;lojaocupada&quot; já está em uso.")) ||
                estado().contains(QStringLiteral("O subdomínio \"lojaocupada\" já está em uso.")))
        << estado().toStdString();
    EXPECT_FALSE(estado().contains(QStringLiteral("Disponível")));
    // The colour is part of the label's rich text, so it can be checked by looking for its name
    // there.
    EXPECT_TRUE(estado().contains(AppTheme::error().name()));
    ScreenTest::saveScreenshot(QStringLiteral("identificacao_subdominio_ocupado"));

    // Typing back the starting value answers at once, without the platform.
    digitar(QStringLiteral("TextFieldSubdominio"), QStringLiteral("minhaloja"));
    // Moving past the delay gives a question the chance to go out, which makes the unchanged count
    // below mean something.
    relogio.advance(SubdominioTextField::kEsperaMs);
    ASSERT_TRUE(ScreenTest::waitFor([] { return estado().contains(QStringLiteral("Disponível")); }));
    EXPECT_EQ(consultas(), 2);

    ScreenTest::find<QLineEdit>(QStringLiteral("TextFieldSubdominio"))->selectAll();
    ScreenTest::press(ScreenTest::find(QStringLiteral("TextFieldSubdominio")), Qt::Key_Backspace);
    EXPECT_TRUE(estado().contains(QStringLiteral("Campo obrigatório"))) << "at once, without waiting";
    // A check still pending from before the field was emptied would fire here. The count stays at
    // 2 and the message remains.
    relogio.advance(SubdominioTextField::kEsperaMs);
    ScreenTest::settle();
    EXPECT_EQ(consultas(), 2);
    EXPECT_TRUE(estado().contains(QStringLiteral("Campo obrigatório")));

    // Saving with it empty refuses, and nothing is stored.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
    // The text in the dialog is the one thrown by the controller's `save`, so the refusal holds
    // even though the page has already shown its own message under the field.
    ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("ErrorDialog")));
    EXPECT_TRUE(erroMostrado().contains(QStringLiteral("Informe um subdomínio."))) << erroMostrado().toStdString();
    EXPECT_FALSE(repositorio->get());
}

// First tries the check alone on a table of texts, then shows on the page that the fields lower
// the case of what is typed and that a refused link stops the save.
TEST_F(IdentificacaoPageTest, TheSocialLinksAreCheckedAsAddresses) {
    // An empty message means the text is accepted, so blank texts pass and the links are optional.
    // A missing scheme and a scheme other than http or https get the same message.
    const struct {
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {"", ""},
        {"   ", ""},
        {"https://www.facebook.com/minhaloja", ""},
        {"http://instagram.com/x", ""},
        {"www.facebook.com/minhaloja", "A URL deve começar com http:// ou https://"},
        {"ftp://facebook.com/minhaloja", "A URL deve começar com http:// ou https://"},
        {"https://localhost/minhaloja", "Informe uma URL válida (https://www.instagram.com/minhaloja)"},
        {"https://exa mple.com", "URL informada não é válida."},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LinkRedesSociaisTextField::validarUrl(QString::fromUtf8(c.texto)), QString::fromUtf8(c.mensagem)) << c.texto;

    ASSERT_TRUE(abrir(QStringLiteral("minhaloja")));
    // The whole address is lowered, including the path after the host.
    digitar(QStringLiteral("TextFieldFacebook"), QStringLiteral("HTTPS://WWW.Facebook.com/MinhaLoja"));
    EXPECT_EQ(texto(QStringLiteral("TextFieldFacebook")), QStringLiteral("https://www.facebook.com/minhaloja"));
    // The sub-domain is left at its valid starting value, so this link is the one thing wrong in
    // the form.
    digitar(QStringLiteral("TextFieldInstagram"), QStringLiteral("instagram.com/x"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
    // Gives a save that should not happen the time to happen, before the repository is found
    // empty.
    ScreenTest::settle();
    EXPECT_EQ(erroDe(QStringLiteral("TextFieldInstagram")), QStringLiteral("A URL deve começar com http:// ou https://"));
    EXPECT_FALSE(repositorio->get()) << "an invalid link stops the save";
}

TEST_F(IdentificacaoPageTest, TheCoverIsStoredInItsWideFrameAndTheLogoAtMost600Pixels) {
    const Arquivos arquivos;
    IdentificacaoPage* page = abrir(QStringLiteral("minhaloja"));
    ASSERT_TRUE(page);
    escolher(QStringLiteral("IdentificacaoCapa"), arquivos.foto, EnumCropImage::crop_capa);
    // Read back from the controller's store: the picture reaches it as soon as the crop page
    // closes, without a save.
    const QByteArray capa = page->controller().configuracaoCatalogo().capa();
    // The reader takes the format and size from the image's header, so the picture does not have
    // to be decoded.
    QBuffer leitura;
    leitura.setData(capa);
    QImageReader leitor(&leitura);
    EXPECT_EQ(leitor.format(), QByteArray("png"));
    // The frame is four to one while the photo is four to three, and the size is well under 4000 ×
    // 3000, so the picture was both cut and scaled down. It also arrives as PNG although the file
    // was a JPEG.
    EXPECT_EQ(leitor.size(), QSize(1600, 400));
    EXPECT_TRUE(page->controller().formChanged());

    escolher(QStringLiteral("IdentificacaoLogo"), arquivos.logo, EnumCropImage::circulo);
    const QImage logoGuardado = QImage::fromData(page->controller().configuracaoCatalogo().logo());
    ASSERT_FALSE(logoGuardado.isNull());
    // An upper limit and not an exact size, because the source is just 90 pixels wide and need not
    // be enlarged.
    EXPECT_LE(std::max(logoGuardado.width(), logoGuardado.height()), 600);

    ScreenTest::saveScreenshotsAtEachSize(window.get(), QStringLiteral("identificacao_capa_logo"));

    // A file that is no picture is refused by the crop page, which closes: the logo and the
    // cover stay as they were, and nothing is stored.
    for (const QString& area : {QStringLiteral("IdentificacaoLogo"), QStringLiteral("IdentificacaoCapa")}) {
        // Both pictures are taken on each turn, so a refused logo that damaged the cover, or the
        // reverse, would be noticed.
        const QByteArray logo = page->controller().configuracaoCatalogo().logo();
        const QByteArray capaAntes = page->controller().configuracaoCatalogo().capa();
        // The mode is a mere filler: with `decodifica` false, `escolher` returns right after the
        // click on the area.
        escolher(area, arquivos.quebrado, EnumCropImage::livre, false);
        ASSERT_TRUE(ScreenTest::shownWhen(QStringLiteral("ErrorDialog"))) << area.toStdString();
        EXPECT_TRUE(erroMostrado().contains(QStringLiteral("Erro ao decodificar a imagem."))) << erroMostrado().toStdString();
        EXPECT_FALSE(ScreenTest::find(QStringLiteral("CropView"))) << "no editor opens on it";
        // The error has to be dismissed first; the crop page is then expected to close by itself.
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("OK")));
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("CropImageWidget")); }))
            << area.toStdString() << ": the crop page is left open";
        ScreenTest::settle();
        // Looked for after settling, so a second dialog raised while the crop page closes would be
        // caught.
        EXPECT_FALSE(ScreenTest::find(QStringLiteral("ErrorDialog"))) << "refused once";
        EXPECT_EQ(page->controller().configuracaoCatalogo().logo(), logo) << area.toStdString();
        EXPECT_EQ(page->controller().configuracaoCatalogo().capa(), capaAntes) << area.toStdString();
    }
    EXPECT_FALSE(repositorio->get()) << "nothing stored";
}

TEST_F(IdentificacaoPageTest, TheImageMenuOffersRemovingOnlyOverAPictureEachEntryWithItsIcon) {
    const Arquivos arquivos;
    IdentificacaoPage* page = abrir(QStringLiteral("minhaloja"));
    ASSERT_TRUE(page);
    // What the cover's menu offers: each entry's text, and whether it has its icon.
    const auto entradasDaCapa = [] {
        QStringList entradas;
        // The handler writes to a local by reference, so it has to run before this function
        // returns; the `settle` after the click gives it that time.
        whenMenuOpens([&entradas](QWidget* menu, QList<PopupMenuEntry*> lista) {
            for (PopupMenuEntry* e : lista) {
                QStringList textos;
                for (const QLabel* l : e->findChildren<QLabel*>())
                    if (!l->text().isEmpty()) textos << l->text();
                // A missing icon adds a suffix to the entry's text, so comparing the lists checks
                // texts and icons together.
                entradas << textos.join(' ') + (e->item().icon.isNull() ? QStringLiteral(" (sem ícone)") : QString());
            }
            // Nothing is picked here, so the handler has to close the menu itself or it would stay
            // open over the next step.
            closePopupMenu(menu);
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("IdentificacaoCapa")));
        EXPECT_TRUE(ScreenTest::settle());
        return entradas;
    };
    EXPECT_EQ(entradasDaCapa(), QStringList{QStringLiteral("Galeria")});
    escolher(QStringLiteral("IdentificacaoCapa"), arquivos.foto, EnumCropImage::crop_capa);
    ASSERT_FALSE(page->controller().configuracaoCatalogo().capa().isEmpty());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(entradasDaCapa(), (QStringList{QStringLiteral("Galeria"), QStringLiteral("Remover Imagem")}));
}

TEST_F(IdentificacaoPageTest, SavingStoresTheFormAndAnswersTheSavedStoreWhileLeavingUnchangedAnswersNothing) {
    // Opened with the channel set to false, so the note names the digital menu first.
    ASSERT_TRUE(abrir(QStringLiteral("minhaloja"), false));
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("IdentificacaoInfo"))->text(),
              QStringLiteral("Estas configurações serão aplicadas tanto para o <b>Menu Digital</b>, quanto para o <b>Catálogo Online</b>."));
    // Leaving untouched asks nothing and answers nothing.
    Navigator::instance().pop();
    // An empty answer tells the caller that nothing was saved, unlike the store given after a
    // save.
    EXPECT_EQ(ScreenTest::await(std::move(*resultado_)), std::nullopt);

    // A second opening, with a new store in `chamador` and a new pending answer.
    ASSERT_TRUE(abrir(QStringLiteral("minhaloja")));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("CorPrincipalTemaEscuro"))) << "hidden while the dark theme is off";
    // The click makes the dark colour's row appear at once, before any save.
    ScreenTest::click(ScreenTest::find(QStringLiteral("SwitchDarkMode")));
    ASSERT_TRUE(ScreenTest::find(QStringLiteral("CorPrincipalTemaEscuro")));
    // Registered before the click on the colour, since it has to be waiting when the dialog opens.
    ScreenTest::whenShown(QStringLiteral("ColorPickerDialog"), [](QWidget*) {
        auto* hex = ScreenTest::find<QLineEdit>(QStringLiteral("ColorPickerHex"));
        // Selecting the text first makes the typed digits replace the current colour instead of
        // joining it.
        hex->selectAll();
        ScreenTest::type(hex, QStringLiteral("112233"));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CONFIRMAR")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("CorPrincipalTemaClaro")));
    ScreenTest::settle();
    // The clock is not moved between this and the save, so saving does not depend on the field's
    // delayed check having run.
    digitar(QStringLiteral("TextFieldSubdominio"), QStringLiteral("LojaNova"));
    ScreenTest::type(ScreenTest::find(QStringLiteral("TextFieldAreasAtendidas")), QStringLiteral("Centro"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
    // Comes back when the page has closed, by which time the record has been stored and the store
    // rebuilt from it.
    const RouteAnswer resposta = ScreenTest::await(std::move(*resultado_));
    ASSERT_TRUE(resposta);
    // The type must be exactly the shared pointer that `afterSave` wraps; another type would give
    // a null pointer.
    const auto salvo = resposta->value<std::shared_ptr<ConfiguracaoCatalogoStore>>();
    ASSERT_TRUE(salvo);
    EXPECT_EQ(salvo->subdominio(), QStringLiteral("lojanova"));
    // The typed "112233" read as three hexadecimal pairs: red 17, green 34 and blue 51.
    EXPECT_EQ(salvo->corPrimariaLightMode(), QColor(0x11, 0x22, 0x33));
    EXPECT_TRUE(salvo->darkModeHabilitado());
    EXPECT_EQ(salvo->areasAtendidas(), QStringLiteral("Centro"));
    // The record is checked as well as the answer, because a store could be handed back without
    // having been saved.
    ASSERT_TRUE(repositorio->get());
    EXPECT_EQ(repositorio->get()->subdominio, QStringLiteral("lojanova"));
    EXPECT_EQ(chamador->subdominio(), QStringLiteral("minhaloja")) << "the caller's store is not the one edited";
}

}  // namespace identificacao_page_test

#include "app/modules/administrativo/config_pix_pdv/pages/pix_pdv_page.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "app/app_controller.h"
#include "app/modules/administrativo/config_conta_digital/services/conta_digital_config_service.h"
#include "app/modules/administrativo/config_conta_digital/testdata/pix_settings_database_test.h"
#include "app/modules/administrativo/config_pix_pdv/pix_pdv_module.h"
#include "app/modules/administrativo/pix_config/components/chave_pix_form_field_widget.h"
#include "app/modules/administrativo/pix_config/services/pix_config_service.h"
#include "app/modules/administrativo/pix_config/stores/pix_config_store.h"
#include "app/modules/integracoes/conta_digital/testdata/conta_digital_stand_in.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/router/injector.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "testing/flow_testing.h"

namespace pix_pdv_page_test {

class Configuracoes : public Module {
public:
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::mount(QStringLiteral("/pix_pdv_config"), std::make_shared<PixPdvModule>())};
    }
};

class Raiz : public Module {
public:
    std::vector<Binding> binds() const override {
        return {Bind::lazySingleton<ContaDigitalConfigService>(As<IContaDigitalConfigService>{}),
                Bind::instance<AppController>(std::make_shared<AppController>())};
    }
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::child(QStringLiteral("/"), [](Injector&, const RouteArgs&) { return new QWidget; }),
                ModuleRoute::mount(QStringLiteral("/configuracoes"), std::make_shared<Configuracoes>())};
    }
};

class PixPdvPageTest : public RoutedScreenTest<PixSettingsDatabaseTest> {
protected:
    std::shared_ptr<Module> rootModule() override { return std::make_shared<Raiz>(); }

    void SetUp() override {
        RoutedScreenTest::SetUp();
        DadosEmpresaDto dados;
        dados.razaoSocial = QStringLiteral("Mercado Boa Vista Ltda");
        dados.nome = QStringLiteral("Mercado Boa Vista");
        dados.cpfCnpj = QStringLiteral("12345678000195");
        dados.fone = QStringLiteral("11987654321");
        AppController& app = *Modular::instance().injector().get<AppController>();
        app.setDadosEmpresa(dados);
        app.setContaPortal({5012, 77, false});
    }
    PixPdvPage* abrir() {
        Modular::instance().pushNamed(QStringLiteral("/configuracoes/pix_pdv_config/"));
        auto* page = ScreenTest::shownWhen<PixPdvPage>(QStringLiteral("PixPdvPage"));
        if (page) ScreenTest::waitFor([page] { return !page->controller().carregandoInformacoes(); });
        return page;
    }
    static void marcar(const QString& chave) {
        QWidget* caixa = ScreenTest::find(chave);
        ASSERT_NE(caixa, nullptr) << chave.toStdString();
        QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(8, caixa->height() / 2));
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    static bool marcada(const QString& chave) {
        auto* caixa = Navigator::instance().mainWindow()->findChild<QCheckBox*>(chave);
        return caixa && caixa->isChecked();
    }
    static void botao(const QString& texto) {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isVisible() && b->text() == texto) return ScreenTest::click(b);
        ADD_FAILURE() << "sem botão " << texto.toStdString();
    }
    static void salvar() { ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar"))); }
    static bool aberta() { return ScreenTest::find(QStringLiteral("PixPdvPage")) != nullptr; }
    static void fotografar(const QString& nome) {
        for (const auto& [tamanho, sufixo] : {std::pair{ScreenTest::kLandscape, "1366x768"}, std::pair{QSize(1024, 768), "1024x768"},
                                              std::pair{QSize(768, 1366), "768x1366"}}) {
            Navigator::instance().mainWindow()->resize(tamanho);
            for (int i = 0; i < 3; ++i) QApplication::processEvents();
            ScreenTest::saveScreenshot(nome + QLatin1Char('_') + QString::fromLatin1(sufixo));
        }
        Navigator::instance().mainWindow()->resize(ScreenTest::kLandscape);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    ContaDigitalStandIn conta;
};

TEST_F(PixPdvPageTest, TheCounterTakesOverFromTheStaticCodeAndTheFirstSaveAsksToConfirmTheHoldersData) {
    PixConfigDto estatico = PixConfigStore().toDto();
    estatico.caixaHabilitado = true;
    estatico.chavePix = QStringLiteral("12345678000195");
    estatico.titularConta = QStringLiteral("Mercado Boa Vista");
    estatico.cidade = QStringLiteral("Sao Paulo");
    PixConfigService().saveOrUpdate(estatico);

    ASSERT_NE(abrir(), nullptr);
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("PixPdvAviso"))->text(), QString::fromUtf8(ContaDigitalServer::kInfoPixPdv));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Caixa"))->isEnabled()) << "off, the channels cannot change";
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Nota titular configurado")), nullptr);
    marcar(QStringLiteral("Habilitar"));
    marcar(QStringLiteral("Rovix"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ConfirmDialog")), nullptr) << "the driver app is off";
    botao(QStringLiteral("OK"));
    ScreenTest::settle();
    EXPECT_FALSE(marcada(QStringLiteral("Rovix")));

    marcar(QStringLiteral("Caixa"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ConfirmDialog")), nullptr) << "the static code is on the counter";
    botao(QStringLiteral("CONFIRMAR"));
    ScreenTest::settle();
    EXPECT_TRUE(marcada(QStringLiteral("Caixa")));
    marcar(QStringLiteral("Usar dados da empresa"));
    EXPECT_EQ(texto(QStringLiteral("Razão social")), QStringLiteral("Mercado Boa Vista Ltda"));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("Razão social"))->isEnabled()) << "the company's own data";
    digitar(ChavePixFormFieldWidget::chave(EnumTipoChave::cpfOuCnpj), QStringLiteral("12345678000195"));
    digitar(QStringLiteral("Nome do responsável"), QStringLiteral("Ana Souza"));
    digitar(QStringLiteral("CPF do responsável"), QStringLiteral("12345678909"));
    fotografar(QStringLiteral("pix_pdv_preenchido"));

    salvar();
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("PixPdvConfirmarDadosDialog")), nullptr);
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("Confirmar Responsável"))->text(), QStringLiteral("Ana Souza - 123.456.789-09"));
    fotografar(QStringLiteral("pix_pdv_confirmar_dados"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn fechar confirmar dados")));
    ScreenTest::settle();
    EXPECT_TRUE(aberta());
    EXPECT_FALSE(ContaDigitalConfigService().get()) << "closed: nothing saved";

    salvar();
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("PixPdvConfirmarDadosDialog")), nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn confirmar dados pix")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return !aberta(); }));
    const ContaDigitalConfigDto salva = *ContaDigitalConfigService().get();
    EXPECT_TRUE(salva.pixHabilitadoCaixa());
    EXPECT_EQ(salva.cnpjTitular, QStringLiteral("12345678000195"));
    EXPECT_EQ(salva.cpfTitular, QStringLiteral("12345678909"));
    EXPECT_EQ(salva.token, QString::fromLatin1(ContaDigitalServer::kToken));
    EXPECT_FALSE(PixConfigService().get()->caixaHabilitado);

    // Opened again: both locking notes, and a save without the summary.
    ASSERT_NE(abrir(), nullptr);
    for (const char* nota : {"Nota chave configurada", "Nota titular configurado"})
        EXPECT_NE(ScreenTest::find(QString::fromLatin1(nota)), nullptr) << nota;
    EXPECT_FALSE(ScreenTest::find(ChavePixFormFieldWidget::chave(EnumTipoChave::cpfOuCnpj))->isEnabled());
    salvar();
    ASSERT_TRUE(ScreenTest::waitFor([] { return !aberta(); }));
    EXPECT_EQ(conta.accountRequests(QStringLiteral("usuarios/inscrever")).size(), 2);
}

}  // namespace pix_pdv_page_test

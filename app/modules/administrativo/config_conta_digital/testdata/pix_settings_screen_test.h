#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <memory>
#include <vector>

#include "app/app_controller.h"
#include "app/modules/administrativo/config_conta_digital/services/conta_digital_config_service.h"
#include "app/modules/administrativo/config_conta_digital/testdata/pix_settings_database_test.h"
#include "app/modules/administrativo/pix_config/services/pix_config_service.h"
#include "app/modules/rovix/services/rovix_service.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/router/injector.h"
#include "app/shared/testdata/routed_screen_test.h"

namespace pix_settings_screen_test {

inline QWidget* paginaDeTeste(const QString& chave) {
    auto* pagina = new QLabel(chave);
    pagina->setObjectName(chave);
    return pagina;
}

class Configuracoes : public Module {
public:
    explicit Configuracoes(std::vector<ModuleRoute> rotas) : rotas_(std::move(rotas)) {}
    std::vector<ModuleRoute> routes() const override { return rotas_; }

private:
    std::vector<ModuleRoute> rotas_;
};

// The application's reach as the PIX settings pages meet it: the settings services and the
// application-wide state at the root, the pages under "/configuracoes", and a stand-in
// company-data page.
class Raiz : public Module {
public:
    explicit Raiz(std::vector<ModuleRoute> configuracoes) : configuracoes_(std::move(configuracoes)) {}
    std::vector<Binding> binds() const override {
        return {Bind::lazySingleton<ContaDigitalConfigService>(As<IContaDigitalConfigService>{}),
                Bind::lazySingleton<PixConfigService>(As<IPixConfigService>{}),
                Bind::lazySingleton<RovixService>(As<IRovixService>{}),
                Bind::instance<AppController>(std::make_shared<AppController>())};
    }
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::child(QStringLiteral("/"), [](Injector&, const RouteArgs&) { return new QWidget; }),
                ModuleRoute::mount(QStringLiteral("/configuracoes"), std::make_shared<Configuracoes>(configuracoes_)),
                ModuleRoute::child(QStringLiteral("/dados_empresa"),
                                   [](Injector&, const RouteArgs&) { return paginaDeTeste(QStringLiteral("DadosEmpresa")); })};
    }

private:
    std::vector<ModuleRoute> configuracoes_;
};

}  // namespace pix_settings_screen_test

// The PIX settings pages on screen, with what their tests do to them.
class PixSettingsScreenTest : public RoutedScreenTest<PixSettingsDatabaseTest> {
protected:
    // The routes of "/configuracoes" the test reaches.
    virtual std::vector<ModuleRoute> configuracoes() const = 0;
    std::shared_ptr<Module> rootModule() override { return std::make_shared<pix_settings_screen_test::Raiz>(configuracoes()); }

    static AppController& app() { return *Modular::instance().injector().get<AppController>(); }
    // Clicks a box and delivers what the click posted (queued signals, fields shown anew); not a
    // settle, since the click may open a dialog that stays, which the caller waits for.
    static void marcar(const QString& chave) {
        QWidget* caixa = ScreenTest::find(chave);
        ASSERT_NE(caixa, nullptr) << chave.toStdString();
        QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(8, caixa->height() / 2));
        QCoreApplication::sendPostedEvents();
    }
    // Whether the box is ticked, shown or under another page.
    static bool marcada(const QString& chave) {
        auto* caixa = Navigator::instance().mainWindow()->findChild<QCheckBox*>(chave);
        return caixa && caixa->isChecked();
    }
    // The visible button with this text, in a dialog or on the page.
    static void botao(const QString& texto) {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isVisible() && b->text() == texto) return ScreenTest::click(b);
        ADD_FAILURE() << "sem botão " << texto.toStdString();
    }
    static void salvar() { ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar"))); }
    // The texts of the error dialog on screen, empty without one.
    static QString erroMostrado() {
        QWidget* dialogo = ScreenTest::shownWhen(QStringLiteral("ErrorDialog"));
        if (!dialogo) return QString();
        QStringList textos;
        for (QLabel* label : dialogo->findChildren<QLabel*>()) textos << label->text();
        return textos.join(u'|');
    }
    static void fecharErro() { ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog"))); }
    static void fotografar(const QString& nome) { ScreenTest::saveScreenshotsAtEachSize(Navigator::instance().mainWindow(), nome); }
};

#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>

#include "app/shared/components/app_bar/search_bar_widget.h"
#include "app/shared/components/default_list/default_list_base.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/scaffold_form/testdata/form_loaded.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"
#include "testing/screen_testing.h"

// Screens reached by their routes in a styled main window at the landscape size, over the
// database fixture `DatabaseTest`: the router starts at the test's root module, on "/", once
// the database is ready, and every dialog still open is closed before the router stops.
template <class DatabaseTest>
class RoutedScreenTest : public DatabaseTest {
protected:
    // The bindings and routes the screens under test are reached through.
    virtual std::shared_ptr<Module> rootModule() = 0;

    void SetUp() override {
        DatabaseTest::SetUp();
        AppTheme().apply(*qApp);
        Modular::instance().start(rootModule());
        window = std::make_unique<MainWindow>();
        Navigator::instance().setMainWindow(window.get());
        ScreenTest::showAt(window.get(), ScreenTest::kLandscape);
        Modular::instance().navigate(QStringLiteral("/"));
    }
    void TearDown() override {
        closeOpenDialogs();
        Modular::instance().stop();
        window.reset();
        DatabaseTest::TearDown();
    }

    // Replaces a field's text as the operator types it.
    static void digitar(const QString& campo, const QString& texto) {
        auto* edit = ScreenTest::find<QLineEdit>(campo);
        ASSERT_NE(edit, nullptr) << campo.toStdString();
        edit->selectAll();
        ScreenTest::press(edit, Qt::Key_Backspace);
        ScreenTest::type(edit, texto);
    }
    static QString texto(const QString& campo) {
        auto* edit = ScreenTest::find<QLineEdit>(campo);
        return edit ? edit->text() : QStringLiteral("<none>");
    }

    // Taps the list row with this key.
    static void tocar(DefaultListBase* page, const QString& chave) {
        const QModelIndex row = page->indexOfKey(chave);
        ASSERT_TRUE(row.isValid()) << chave.toStdString();
        ScreenTest::clickRow(page->view(), row);
    }
    // Opens the list's search when it is closed and types the text key by key, accented
    // letters too.
    static void buscar(DefaultListBase* page, const QString& texto) {
        if (!page->searchBar()->isOpen()) ScreenTest::click(page->searchBar()->findChild<QWidget*>(QStringLiteral("Btn buscar")));
        QLineEdit* field = page->searchBar()->field();
        field->selectAll();
        ScreenTest::press(field, Qt::Key_Backspace);
        for (const QChar c : texto) QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // The list page with this key once the row `chave` is on screen.
    template <typename Page>
    static Page* listaMostrando(const QString& pagina, const QString& chave) {
        Page* page = ScreenTest::shownWhen<Page>(pagina, [&chave](Page* shown) { return shown->indexOfKey(chave).isValid(); });
        EXPECT_NE(page, nullptr) << chave.toStdString();
        return page;
    }
    // Runs `naTela` on the page keyed `chave` that `abrir` pushes (a list row opens it on the
    // next turn of the event loop, a button at once), a form page once it shows its fields, and
    // returns once that page has closed. A page `naTela` leaves open is closed as a failure, so
    // a failed step cannot hold the run.
    static void naPagina(const QString& chave, const std::function<void()>& abrir,
                         std::function<void(QWidget*)> naTela) {
        auto fechou = std::make_shared<bool>(false);
        ScreenTest::whenShown(chave, [chave, naTela, fechou](QWidget* pagina) {
            QPointer<QWidget> aberta(pagina);
            if (formFrameOf(pagina) && !ScreenTest::waitFor([aberta] { return aberta && showsItsFields(aberta); }))
                ADD_FAILURE() << chave.toStdString() << " never showed its fields";
            naTela(pagina);
            if (!ScreenTest::waitFor([aberta] { return !aberta || !aberta->isVisible(); })) {
                ADD_FAILURE() << aberta->objectName().toStdString() << " stayed open";
                while (Navigator::instance().topDialog()) Navigator::instance().popRoute();
                Navigator::instance().popRoute();
            }
            *fechou = true;
        });
        abrir();
        EXPECT_TRUE(ScreenTest::waitFor([fechou] { return *fechou; }, 30000)) << chave.toStdString();
    }
    // A visible label under `key` shows exactly this text.
    static bool mostra(const QString& key, const QString& texto) {
        QWidget* root = ScreenTest::find(key);
        if (!root) return false;
        for (const QLabel* label : root->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == texto) return true;
        return false;
    }
    // Answers the next error dialog with OK and gives its message.
    static void aoErro(QString& mensagem) {
        ScreenTest::whenShown(QStringLiteral("dialog error"), [&mensagem](QWidget* dialog) {
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty()) mensagem += label->text() + QLatin1Char('|');
            ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        });
    }
    static void clicarSalvar() { ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar"))); }

    std::unique_ptr<MainWindow> window;
};

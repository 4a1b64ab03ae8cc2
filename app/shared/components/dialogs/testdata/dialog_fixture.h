/*
 * Gives dialog tests a themed main window, already shown, to open dialogs over. SetUp prepares the
 * working folder, the theme and the window in that order, and TearDown undoes them starting with
 * the dialogs still open. A derived fixture changes the window's size by overriding screenSize(),
 * which SetUp calls as it shows the window; the parameterised fixture answers it from the test's
 * parameter.
 */
#pragma once

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/plugins/beep_plugin.h"
#include "testing/screen_testing.h"
#include "testing/temp_folder.h"

// Counts the error beeps instead of sounding them.
class CountingBeep : public BeepPlugin {
public:
    void beepError() override { ++count; }
    int count = 0;
};

// A themed main window showing a plain counter page, at a counter's screen size, with the
// log going to a folder of the test's own.
class DialogScreenTest : public WorkingFolderTest {
protected:
    void SetUp() override {
        WorkingFolderTest::SetUp();
        // The theme goes first because samplePage() reads the current theme's colours and name
        // while it builds its widgets.
        AppTheme().apply(*qApp);
        window_ = std::make_unique<MainWindow>();
        window_->replaceAll(samplePage(), QStringLiteral("/pdv/"));
        ScreenTest::showAt(window_.get(), screenSize());
    }

    void TearDown() override {
        // Open dialogs are closed, and the flows waiting on them resumed, while the window still
        // exists. The folder goes last, after the window that may use it.
        closeOpenDialogs();
        window_.reset();
        WorkingFolderTest::TearDown();
    }

    virtual QSize screenSize() const { return ScreenTest::kLandscape; }
    // This and window() dereference window_, so they may be called only between SetUp and
    // TearDown; outside them it is null.
    QWidget* page() const { return window_->currentPage(); }
    MainWindow& window() const { return *window_; }

    static QWidget* samplePage() {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("SamplePage"));
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        auto* bar = new QFrame(page);
        bar->setFixedHeight(56);
        bar->setStyleSheet(QStringLiteral("background: %1;")
                               .arg(AppTheme::current().colors().primary.name()));
        auto* barRow = new QHBoxLayout(bar);
        auto* name = new QLabel(AppTheme::current().appName(), bar);
        name->setStyleSheet(QStringLiteral("color: white; font-size: 20px; font-weight: 700;"));
        barRow->addWidget(name);
        column->addWidget(bar);
        auto* body = new QLabel(QStringLiteral("Caixa livre"), page);
        body->setAlignment(Qt::AlignCenter);
        body->setStyleSheet(QStringLiteral("font-size: 32px; color: #9aa0a6;"));
        // The stretch of 1 gives the body all the height left under the 56-pixel bar.
        column->addWidget(body, 1);
        return page;
    }

private:
    std::unique_ptr<MainWindow> window_;
};

// The same at both sizes a counter is used at.
class DialogLooksTest : public DialogScreenTest, public ::testing::WithParamInterface<QSize> {
protected:
    QSize screenSize() const override { return GetParam(); }
    // Only the orientation picks the suffix: a size wider than it is tall gets the first one, and
    // a square would count as portrait.
    QString shotName(const QString& base) const {
        return base + (GetParam().width() > GetParam().height() ? QStringLiteral("_1366x768")
                                                                : QStringLiteral("_portrait"));
    }
};

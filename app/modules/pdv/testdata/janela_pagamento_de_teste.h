#pragma once

#include <QApplication>
#include <memory>

#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "testing/screen_testing.h"

// The application's window showing a stand-in for the payment page, over which the counter's
// charges open their dialogs; the dialogs still open are closed with it.
class JanelaPagamentoDeTeste {
public:
    JanelaPagamentoDeTeste() {
        AppTheme().apply(*qApp);
        janela_ = std::make_unique<MainWindow>();
        auto* pagina = new QWidget;
        pagina->setObjectName(QStringLiteral("PaginaPagamento"));
        janela_->replaceAll(pagina, QStringLiteral("/pdv/"));
        ScreenTest::showAt(janela_.get());
    }
    ~JanelaPagamentoDeTeste() { fecharDialogos(); }
    JanelaPagamentoDeTeste(const JanelaPagamentoDeTeste&) = delete;
    JanelaPagamentoDeTeste& operator=(const JanelaPagamentoDeTeste&) = delete;

    QWidget* pagina() const { return janela_->currentPage(); }
    // Stops the tests' watchers and closes the dialogs still open.
    void fecharDialogos() {
        closeOpenDialogs();
    }

private:
    std::unique_ptr<MainWindow> janela_;
};

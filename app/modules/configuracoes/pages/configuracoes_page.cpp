/*
 * Builds the settings page on top of the searchable menu page, adding a version button at its end.
 * The public constructor creates the button and delegates to the private one, which hands it to
 * the base class and can still connect its click. Controller changes rebuild the menu through a
 * signal.
 */
#include "app/modules/configuracoes/pages/configuracoes_page.h"

#include <QPushButton>

#include "app/app_controller.h"
#include "app/modules/configuracoes/controllers/configuracoes_controller.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/theme/app_theme.h"

namespace configuracoes_page {

QPushButton* botaoVersao(const AppController& app) {
    auto* versao = new QPushButton(QStringLiteral("Versão: ") + app.versaoApp());
    versao->setObjectName(QStringLiteral("Btn versao"));
    versao->setFlat(true);
    versao->setCursor(Qt::PointingHandCursor);
    versao->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 8px 16px; "
                                         "font-size: 12px; color: %1; } QPushButton:hover { color: %2; }")
                              .arg(AppTheme::muted().name(), AppTheme::current().colors().primary.name()));
    return versao;
}

}  // namespace configuracoes_page

// The pointer is copied, not moved: arguments are evaluated in no fixed order, and a move could
// empty it before app() is read.
ConfiguracoesPage::ConfiguracoesPage(std::shared_ptr<ConfiguracoesController> controller, QWidget* parent)
    : ConfiguracoesPage(controller, configuracoes_page::botaoVersao(controller->app()), parent) {}

ConfiguracoesPage::ConfiguracoesPage(std::shared_ptr<ConfiguracoesController> controller, QPushButton* versao,
                                     QWidget* parent)
    : MenuBuscaPage(QStringLiteral("Configuracoes"), QStringLiteral("Configurações"),
                    MenuBuscaPage::menuDe(controller.get()), versao, parent),
      controller_(std::move(controller)) {
    // The parameter has been moved from by now, so the body uses the member.
    connect(versao, &QPushButton::clicked, this, &ConfiguracoesPage::abrirHistoricoVersoes);
    connect(controller_.get(), &ConfiguracoesController::menuChanged, this, &MenuBuscaPage::rebuildMenu);
}

void ConfiguracoesPage::abrirHistoricoVersoes() {
    try {
        controller_->historicoVersoes();
    } catch (...) {
        // Exceptions must not escape a slot into Qt's event loop, so they end in a dialog over the
        // page.
        ErrorDialog::show(this, std::current_exception());
    }
}

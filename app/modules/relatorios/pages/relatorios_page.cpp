/*
 * Ties the generic searchable menu page to the reports controller, so that a changed search
 * redraws the menu.
 */
#include "app/modules/relatorios/pages/relatorios_page.h"

#include "app/modules/relatorios/controllers/relatorios_controller.h"

// The base is initialised before the member, so it reads the pointer before the move empties it.
RelatoriosPage::RelatoriosPage(std::shared_ptr<RelatoriosController> controller, QWidget* parent)
    : MenuBuscaPage(QStringLiteral("Relatorios"), QStringLiteral("Relatórios"), MenuBuscaPage::menuDe(controller.get()),
                    nullptr, parent),
      controller_(std::move(controller)) {
    connect(controller_.get(), &RelatoriosController::menuChanged, this, &MenuBuscaPage::rebuildMenu);
}

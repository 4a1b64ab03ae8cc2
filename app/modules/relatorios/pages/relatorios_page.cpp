#include "app/modules/relatorios/pages/relatorios_page.h"

#include "app/modules/relatorios/controllers/relatorios_controller.h"

namespace relatorios_page {

MenuBuscaPage::Menu menu(RelatoriosController* store) {
    return {.setSearch = [store](const std::optional<QString>& text) { store->setSearch(text); },
            .matches = [store] { return store->matches(); },
            .gruposDisplay = [store] { return store->menuGruposDisplay(); }};
}

}  // namespace relatorios_page

RelatoriosPage::RelatoriosPage(std::shared_ptr<RelatoriosController> controller, QWidget* parent)
    : MenuBuscaPage(QStringLiteral("Relatorios"), QStringLiteral("Relatórios"), relatorios_page::menu(controller.get()),
                    nullptr, parent),
      controller_(std::move(controller)) {
    connect(controller_.get(), &RelatoriosController::menuChanged, this, &MenuBuscaPage::rebuildMenu);
}

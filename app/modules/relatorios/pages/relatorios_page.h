#pragma once

#include <memory>

#include "app/shared/components/menus/menu_busca_page.h"

class RelatoriosController;

// The reports menu "Relatórios" under its search bar; typing anywhere on the page searches.
class RelatoriosPage : public MenuBuscaPage {
    Q_OBJECT
public:
    explicit RelatoriosPage(std::shared_ptr<RelatoriosController> controller, QWidget* parent = nullptr);

    RelatoriosController& controller() const { return *controller_; }

private:
    std::shared_ptr<RelatoriosController> controller_;
};

#pragma once

#include <memory>

#include "app/shared/components/menus/menu_busca_page.h"

class ConfiguracoesController;
class QPushButton;

// The settings menu under a search bar. Typing anywhere on the page searches; the page ends
// with the application version, which opens the release notes.
class ConfiguracoesPage : public MenuBuscaPage {
    Q_OBJECT
public:
    explicit ConfiguracoesPage(std::shared_ptr<ConfiguracoesController> controller, QWidget* parent = nullptr);

private:
    ConfiguracoesPage(std::shared_ptr<ConfiguracoesController> controller, QPushButton* versao, QWidget* parent);
    void abrirHistoricoVersoes();

    std::shared_ptr<ConfiguracoesController> controller_;
};

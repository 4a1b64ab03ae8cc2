#pragma once

#include "app/modules/administrativo/catalogo_online/pages/catalogo_online/canal_catalogo_page.h"
#include "app/modules/administrativo/catalogo_online/pages/menu_digital/menu_digital_controller.h"

// "Menu Digital": the digital menu's switch and the groups of its settings, each on its page.
class MenuDigitalPage : public CanalCatalogoPage {
    Q_OBJECT
public:
    explicit MenuDigitalPage(std::shared_ptr<MenuDigitalController> controller, QWidget* parent = nullptr);

protected:
    QList<MenuItem> entradas() override;

private:
    std::shared_ptr<MenuDigitalController> menu_;
};

#pragma once

#include "app/modules/administrativo/catalogo_online/pages/catalogo_online/canal_catalogo_page.h"
#include "app/modules/administrativo/catalogo_online/pages/catalogo_online/catalogo_online_controller.h"

// "Catálogo Online": the catalogue's switch and the groups of its settings, each on its page.
class CatalogoOnlinePage : public CanalCatalogoPage {
    Q_OBJECT
public:
    explicit CatalogoOnlinePage(std::shared_ptr<CatalogoOnlineController> controller, QWidget* parent = nullptr);

protected:
    QList<MenuItem> entradas() override;

private:
    std::shared_ptr<CatalogoOnlineController> catalogo_;
};

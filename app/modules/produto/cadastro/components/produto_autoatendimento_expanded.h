#pragma once

#include <memory>

#include "app/modules/dashboard/components/expansion_tile_default.h"

class MenuItemHabilitadoWidget;
class ProdutoCadastroController;
class QCheckBox;

// "Autoatendimento": whether the product is offered at the self-service kiosk. The form shows
// it only while the kiosk is switched on.
class ProdutoAutoatendimentoExpanded : public ExpansionTileDefault {
    Q_OBJECT
public:
    explicit ProdutoAutoatendimentoExpanded(std::shared_ptr<ProdutoCadastroController> controller, QWidget* parent = nullptr);

    void atualizar();

private:
    std::shared_ptr<ProdutoCadastroController> controller_;
    MenuItemHabilitadoWidget* habilitado_;
    QCheckBox* switch_;
};

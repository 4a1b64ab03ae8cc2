/*
 * A form widget that shares ownership of its controller and holds a plain pointer to the scaffold
 * it builds.
 */
#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/integracoes/delivery/submodules/taxa_delivery/controllers/taxa_delivery_cadastro_controller.h"

class ScaffoldForm;

// "Taxa de entrega": the fee's name and value.
class TaxaDeliveryCadastroPage : public QWidget {
    Q_OBJECT
public:
    // Without a fee the controller's current store is left as it is, blank for a new controller.
    TaxaDeliveryCadastroPage(std::shared_ptr<TaxaDeliveryCadastroController> controller,
                             const std::optional<TaxaDeliveryDto>& taxa, QWidget* parent = nullptr);

    ScaffoldForm* scaffold() const { return scaffold_; }

private:
    std::shared_ptr<TaxaDeliveryCadastroController> controller_;
    ScaffoldForm* scaffold_;
};

#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_taxa_servico/controllers/config_taxa_servico_cadastro_controller.h"

class QRadioButton;
class ScaffoldForm;
class TextFormFieldWidget;

// "Taxa de serviço": the fee's name, how it is charged with its value, and the options
// "Taxa obrigatória" and, where the company may, "Gorjeta".
class ConfigTaxaServicoCadastroPage : public QWidget {
    Q_OBJECT
public:
    ConfigTaxaServicoCadastroPage(std::shared_ptr<ConfigTaxaServicoCadastroController> controller,
                                  const std::optional<TaxaServicoDto>& taxa, QWidget* parent = nullptr);

    ScaffoldForm* scaffold() const { return scaffold_; }

private:
    std::shared_ptr<ConfigTaxaServicoCadastroController> controller_;
    ScaffoldForm* scaffold_;
    TextFormFieldWidget* valor_;
};

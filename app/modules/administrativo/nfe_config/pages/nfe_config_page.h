#pragma once

#include <QWidget>
#include <memory>

#include "app/modules/administrativo/nfe_config/controllers/nfe_config_controller.h"

class CamposConfiguracaoNfe;
class ScaffoldForm;

// "Nota fiscal": the NF-e and NFC-e settings form, built once the stored settings are read,
// saved from the app bar.
class NfeConfigPage : public QWidget {
    Q_OBJECT
public:
    explicit NfeConfigPage(std::shared_ptr<NfeConfigController> controller, QWidget* parent = nullptr);

    ScaffoldForm* scaffold() const { return scaffold_; }
    // None until the load has ended.
    CamposConfiguracaoNfe* campos() const { return campos_; }

private:
    std::shared_ptr<NfeConfigController> controller_;
    ScaffoldForm* scaffold_;
    CamposConfiguracaoNfe* campos_ = nullptr;
};

#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "app/modules/administrativo/nfe_config/controllers/nfe_config_controller.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"

class CamposConfiguracaoNfe;

// The frame both NF-e settings pages share: the settings form under `titulo`, whose fields
// are made once the stored settings are read (after `aoCarregar` has adjusted them), the
// question about another device's NFC-e series before any save, and whether a save goes on
// to the next set-up step.
class NfeConfigFormPage : public QWidget {
    Q_OBJECT
public:
    ScaffoldForm* scaffold() const { return scaffold_; }
    // None until the load has ended.
    CamposConfiguracaoNfe* campos() const { return campos_; }

protected:
    // `options` brings the page's own actions and captions; the load and the save question
    // are the frame's.
    NfeConfigFormPage(std::shared_ptr<NfeConfigController> controller, const QString& titulo,
                      bool proximaEtapaAoSalvar, ScaffoldFormOptions options, std::function<void()> aoCarregar,
                      QWidget* parent);

    std::shared_ptr<NfeConfigController> controller_;

private:
    ScaffoldForm* scaffold_;
    CamposConfiguracaoNfe* campos_ = nullptr;
};

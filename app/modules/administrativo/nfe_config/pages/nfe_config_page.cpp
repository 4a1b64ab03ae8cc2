/*
 * Gives the shared settings form its title and object name, with no extra actions and no
 * adjustment after the load.
 */
#include "app/modules/administrativo/nfe_config/pages/nfe_config_page.h"

NfeConfigPage::NfeConfigPage(std::shared_ptr<NfeConfigController> controller, QWidget* parent)
    : NfeConfigFormPage(std::move(controller), QStringLiteral("Nota fiscal"), false, ScaffoldFormOptions(), nullptr,
                        parent) {
    setObjectName(QStringLiteral("NfeConfigPage"));
}

#pragma once

#include "app/modules/administrativo/nfe_config/pages/nfe_config_form_page.h"

// "Nota fiscal": the NF-e and NFC-e settings form, built once the stored settings are read,
// saved from the app bar.
class NfeConfigPage : public NfeConfigFormPage {
    Q_OBJECT
public:
    explicit NfeConfigPage(std::shared_ptr<NfeConfigController> controller, QWidget* parent = nullptr);
};

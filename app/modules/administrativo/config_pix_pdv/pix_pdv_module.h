#pragma once

#include "app/shared/router/module.h"

// "Pix PDV": the PIX-at-the-counter settings page at "/".
class PixPdvModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};

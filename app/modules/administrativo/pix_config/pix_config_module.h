#pragma once

#include "app/shared/router/module.h"

// "Pix": the static PIX settings page at "/".
class PixConfigModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};

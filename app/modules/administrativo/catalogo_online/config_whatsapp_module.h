#pragma once

#include "app/shared/router/module.h"

// The WhatsApp settings page at its root, with a controller of its own for every visit. The
// service and its repository are the root module's.
class ConfigWhatsAppModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};

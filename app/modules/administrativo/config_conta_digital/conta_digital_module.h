#pragma once

#include "app/shared/router/module.h"

// "Conta Digital": the digital-account settings page at "/", opened with or without the
// caller's stores ("contaDigital", "pixConfig").
class ContaDigitalModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};

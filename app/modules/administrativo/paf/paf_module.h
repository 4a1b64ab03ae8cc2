#pragma once

#include "app/shared/router/module.h"

// The PAF-NFC-e fiscal menu ("/"): its readings and files, and a fresh controller for every
// opening of one of its dialogs.
class PAFModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};

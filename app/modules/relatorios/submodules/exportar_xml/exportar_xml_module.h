#pragma once

#include "app/shared/router/module.h"

// The export of the accountant's XML archive at "/".
class ExportarXmlModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};

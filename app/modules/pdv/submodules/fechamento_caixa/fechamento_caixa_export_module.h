#pragma once

#include "app/shared/router/module.h"

// The cash session's tables, the withdrawal, deposit and session services and the receipts
// around cash movements, bound once for the counter, the session's screens and the listings:
// they share one session service over the one file.
class FechamentoCaixaExportModule : public Module {
public:
    std::vector<Binding> binds() const override;
};

#pragma once

#include "app/shared/router/module.h"

// The financial institutions' table and service, bound once for the NF-e settings and the
// counter's card data, which both read them.
class InstituicaoFinanceiraExportModule : public Module {
public:
    std::vector<Binding> binds() const override;
};

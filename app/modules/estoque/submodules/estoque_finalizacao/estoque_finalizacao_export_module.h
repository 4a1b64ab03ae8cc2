#pragma once

#include "app/shared/router/module.h"

// The finishing of stock entries for the steps that end an entry (cost management and the
// fiscal classification): the service over the entries', products', stock adjustments',
// invoices', suppliers' and cities' repositories, in the logged-in operator's name. The entries'
// and cities' repositories are their own modules' bindings: a module importing this one imports
// EntradaExportModule and CidadeExportModule beside it.
class EstoqueFinalizacaoExportModule : public Module {
public:
    std::vector<Binding> binds() const override;
};

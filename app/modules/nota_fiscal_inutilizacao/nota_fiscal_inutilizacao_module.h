#pragma once

#include "app/shared/router/module.h"

// The voiding of number ranges: the list of voided ranges ("/"), the registration
// ("/adicionar") and the search for unused numbers ("/nota_fiscal_inutilizacao_numeracao_nao_utilizada").
// The list's controller is shared with an open registration, which tells it of a stored range.
class NotaFiscalInutilizacaoModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};

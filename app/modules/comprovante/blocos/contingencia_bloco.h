#pragma once

#include <optional>

#include "pkg_comprovante_impresso/i_comprovante.h"

// The offline-contingency notice of a DANFE receipt, after the copy line when one is given
// ("Via consumidor" or "Via estabelecimento").
class ContingenciaBloco {
public:
    ContingenciaBloco(IComprovante& comprovante, std::optional<bool> viaConsumidor = std::nullopt);
    IComprovante& build();

private:
    IComprovante& comprovante_;
    std::optional<bool> viaConsumidor_;
};

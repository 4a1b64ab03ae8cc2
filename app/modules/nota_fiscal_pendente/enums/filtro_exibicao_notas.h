#pragma once

#include <optional>

// Which documents the pending list shows by their archived mark.
enum class FiltroExibicaoNotas { Todas, SomenteArquivadas, SomenteNaoArquivadas };

namespace FiltroExibicaoNotasHelper {
// The archived flag the query takes: none for every document.
inline std::optional<bool> arquivada(FiltroExibicaoNotas filtro) {
    switch (filtro) {
        case FiltroExibicaoNotas::Todas: return std::nullopt;
        case FiltroExibicaoNotas::SomenteArquivadas: return true;
        case FiltroExibicaoNotas::SomenteNaoArquivadas: return false;
    }
    return std::nullopt;
}
}  // namespace FiltroExibicaoNotasHelper

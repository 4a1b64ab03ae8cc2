#pragma once

#include <QString>
#include <optional>

// The state of a stored fiscal document; `indefinida` is stored as 9.
enum class EnumSituacaoNotaFiscal {
    naoEnviada = 0,
    autorizada = 1,
    denegada = 2,
    cancelada = 3,
    loteEmProcessamento = 4,
    indefinida = 9,
};

namespace EnumSituacaoNotaFiscalHelper {
QString descricao(EnumSituacaoNotaFiscal situacao);
inline int value(EnumSituacaoNotaFiscal situacao) { return static_cast<int>(situacao); }
std::optional<EnumSituacaoNotaFiscal> getByValue(std::optional<qint64> value);
}  // namespace EnumSituacaoNotaFiscalHelper

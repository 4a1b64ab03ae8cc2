#pragma once

#include <QColor>
#include <QString>
#include <optional>

// The state of an ECONF event; 2 is not used (3 is the cancelled state).
enum class EnumSituacaoEconf { naoEnviado = 0, autorizado = 1, cancelado = 3, indefinida = 9 };

namespace EnumSituacaoEconfHelper {
inline int value(EnumSituacaoEconf situacao) { return static_cast<int>(situacao); }
// The text of the state badge.
QString descricao(EnumSituacaoEconf situacao);
// The badge's colour.
QColor cor(EnumSituacaoEconf situacao);
std::optional<EnumSituacaoEconf> getByValue(std::optional<qint64> value);
}  // namespace EnumSituacaoEconfHelper

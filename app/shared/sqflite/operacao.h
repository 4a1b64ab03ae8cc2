#pragma once

#include <QString>

// The kind of a write.
enum class Operacao { Insert, Update, Delete };

namespace OperacaoExtension {
// The member's name in lower case ("insert", "update", "delete"), as the sync queue stores it.
QString name(Operacao operacao);
// The verb of the log heading of a failed write ("salvar", "atualizar", "excluir").
QString verbo(Operacao operacao);
}  // namespace OperacaoExtension

#pragma once

#include <QString>

// The kind of an operation a sale's payments are apportioned to. Never stored: `value` is
// only carried. A payment pays an operation whose isPositivo differs from its own method's.
enum class TipoPdvOperacao { Devolucao = 0, Recebimento = 1, Venda = 2 };

namespace TipoPdvOperacaoExtension {
QString descricao(TipoPdvOperacao tipo);
int value(TipoPdvOperacao tipo);
bool isPositivo(TipoPdvOperacao tipo);
// "TipoPdvOperacao." and the member's name.
QString toString(TipoPdvOperacao tipo);
}  // namespace TipoPdvOperacaoExtension

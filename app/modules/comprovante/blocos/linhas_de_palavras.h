#pragma once

#include <QString>

namespace comprovante_texto {

// The text in lines of whole words no wider than `colunas`, so a receipt printer's line never
// ends inside a word or a group of the access key. A word wider than the line alone (an
// address) is cut after its last "/" or "." that fits, so the names inside it stay whole;
// without one it is left to the printer's own break. A label ("CEP:") or a lone dash stays on
// the line of the word after it, when the two fit one. Measured as printed, without accents.
// "\n" keeps separating paragraphs.
QString emLinhasDePalavras(const QString& texto, int colunas);

}  // namespace comprovante_texto

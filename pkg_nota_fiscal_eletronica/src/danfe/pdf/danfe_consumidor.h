#pragma once

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_elemento.h"

#include <optional>

class Dest;

// The consumer paragraph of the roll: "Consumidor não identificado" without a recipient;
// otherwise "CONSUMIDOR - " with the kind and number of the recipient's document in bold and,
// on the next line, the name and address.
namespace DanfeConsumidor {

PdfElementoPtr build(const std::optional<Dest>& dest);

}  // namespace DanfeConsumidor

#pragma once

#include <QString>

// The discount and total rules a sale line and a composed line share.
namespace VendaItemValidacao {

// Throws the first rule broken, its message ending with the line's description.
void validar(double descontoPercentual, double descontoReais, double valorTotalLiquido, const QString& descricao);

}  // namespace VendaItemValidacao

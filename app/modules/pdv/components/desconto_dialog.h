#pragma once

#include <QCoroTask>
#include <optional>

#include "app/modules/pdv/dtos/desconto_dto.h"

class QWidget;

// "Aplicar desconto": the discount as a percentage or in money (P and R move between the two
// fields, the other amount follows at once), with the subtotal, the discount and the total.
// "CONFIRMAR DESCONTO" (or Enter) checks the fields' maximums and the record's rules; the
// caller decides whether the operator may give it.
class DescontoDialog {
public:
    // The record as the operator left it, none when cancelled.
    static QCoro::Task<std::optional<DescontoDto>> show(QWidget* context, DescontoDto desconto);

    // The percentage field's text for a money amount typed: two decimals, a comma, no
    // thousands separator; "0,00" when not above 0.
    static QString textoPercentual(double percentual);
    // The money field's text: the amount without the currency sign; "0,00" when not above 0.
    static QString textoReais(double valor);
};

#pragma once

#include <QString>

// The delivery fee a sale charges.
struct VendaDeliveryTaxaEntrega {
    QString nome;
    double valor = 0;
};

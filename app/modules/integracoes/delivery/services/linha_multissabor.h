#pragma once

#include <QList>
#include <memory>

class VendaItemStore;

// How a delivery platform's multi-flavour line becomes its flavour items at the price the
// platform charged for the line, in whole cents.
class LinhaMultissabor {
public:
    // Splits one multi-flavour line over its flavours: the shares of every unit add up to 1 in
    // whole hundredths, and their nets, in whole cents, to the line's total, the last share
    // taking the remainder. `itens` holds the units' flavour items in order.
    static void tratarDiferencasItensMultissabor(const QList<std::shared_ptr<VendaItemStore>>& itens, int sabores,
                                                 double totalDaLinha);
};

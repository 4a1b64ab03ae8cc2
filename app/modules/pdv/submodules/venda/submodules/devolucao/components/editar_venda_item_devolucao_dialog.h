#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>

class QWidget;
class VendaItemDevolvidoStore;

// Edits the unit price ("P") and the quantity ("Q") of a copy of a returned item on the
// keypad: each field keeps its own typed digits, so the first key replaces the value shown;
// price digits count cents, quantity digits the unit's decimals. "CONFIRMAR" (Enter) refuses
// a price or a quantity that is not above zero.
class EditarVendaItemDevolucaoDialog {
public:
    enum class Campo { preco = 1, quantidade = 2 };

    // The edited copy; none when the dialog was closed without confirming.
    static QCoro::Task<std::shared_ptr<VendaItemDevolvidoStore>> show(QWidget* context,
                                                                      const VendaItemDevolvidoStore& item);

    // A key on the copy's selected field: a digit or none for delete. A price past
    // 9 999 999 999,99 is refused (ValorMaximoException) with the copy as it was.
    static void aplicarTecla(VendaItemDevolvidoStore& copia, Campo campo, QString& digitos,
                             const std::optional<QString>& tecla);
    // "Preço de venda deve ser maior que zero." or "Quantidade deve ser maior que zero.".
    static void validar(const VendaItemDevolvidoStore& copia);
};

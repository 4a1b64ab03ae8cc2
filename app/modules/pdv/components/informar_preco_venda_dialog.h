#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>

class QLabel;
class QWidget;
class VendaItemStore;

// Takes the unit price of a line whose product has none, on the counter's keypad: digits
// enter as centavos from the right (1, 2, 5 gives 1,25), backspace drops the last one, and
// each key writes the price into the line at once. "CONFIRMAR" (or Enter) refuses a line
// worth less than one centavo.
class InformarPrecoVendaDialog {
public:
    // The confirmed unit price, none when cancelled (the line keeps the price typed so far).
    static QCoro::Task<std::optional<double>> show(QWidget* context, std::shared_ptr<VendaItemStore> item);

    // The keypad's rule: the digits after a key ("0" to "9", "00", none for backspace).
    // Throws ValorMaximoException past 9 999 999 999,99.
    static QString aplicarTecla(const QString& digitos, const std::optional<QString>& tecla);
    // The same maximum for a price reached some other way: ValorMaximoException past it.
    static void validarMaximo(double preco);
    // "Valor unitário deve ser maior que um centavo." when price × quantity is below 0,01.
    static void validar(double valorUnitario, double quantidade);
};

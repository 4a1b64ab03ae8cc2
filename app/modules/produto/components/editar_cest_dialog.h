#pragma once

#include <QCoroTask>

#include <QString>
#include <optional>

class QWidget;

// "Digite o código do CEST": asks for a product's CEST code of seven digits (an empty one is
// accepted). It starts empty whatever the product's current code.
class EditarCestDialog {
public:
    // The confirmed code; none when the dialog was closed otherwise.
    static QCoro::Task<std::optional<QString>> show(std::optional<QString> cest, QWidget* context);
    // "CEST deve conter 7 dígitos." for a code that is neither empty nor seven digits.
    static QString validar(const QString& cest);
};

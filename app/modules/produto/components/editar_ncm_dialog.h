#pragma once

#include <QCoroTask>

#include <QString>
#include <optional>

class QWidget;

// "Digite o código do NCM": asks for an NCM code of eight digits, typed or on the keypad.
class EditarNcmDialog {
public:
    // The confirmed code; none when the dialog was closed otherwise.
    static QCoro::Task<std::optional<QString>> show(QWidget* context, std::optional<QString> ncm);
    // "Campo obrigatório" for a blank code, "NCM deve conter 8 dígitos." for a shorter one.
    static QString validar(const QString& ncm);
};

#pragma once

#include <QCoroTask>

#include <QString>
#include <optional>

class QWidget;

// "Editar NCM": asks for an NCM code of eight digits.
class EditarNcmDialog {
public:
    // The confirmed code; none when the dialog was closed otherwise.
    static QCoro::Task<std::optional<QString>> show(QWidget* context, std::optional<QString> ncm);
    // "Campo obrigatório" for a blank code, "O NCM deve conter 8 dígitos." for a shorter one.
    static QString validar(const QString& ncm);
};

#pragma once

#include <QCoroTask>

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The frame the product's fiscal-code editors share (NCM, CEST): one digits-only field over a
// numeric keypad in the standard dialog frame, whose "CONFIRMAR" (or Enter in the field)
// answers the typed code once it passes its check.
class EditarCodigoFiscalDialog {
public:
    struct Opcoes {
        QString titulo;
        QString rotulo;
        // The dialog's objectName; its card's is the same with "Card" after it.
        QString chave;
        int digitos = 0;
        // Marked required on its label.
        bool obrigatorio = true;
        // The field's message for a refused code; empty accepts it.
        std::function<QString(const QString&)> validar;
        std::optional<QString> inicial;
    };

    // The confirmed code; none when the dialog was closed otherwise.
    static QCoro::Task<std::optional<QString>> show(QWidget* context, Opcoes opcoes);
};

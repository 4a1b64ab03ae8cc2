#pragma once

#include <QCoroTask>

#include <QString>
#include <optional>

class ProdutoCadastroController;
class QWidget;

// The dialog that adds a barcode to the product of the form, or changes one: the code is typed,
// tapped on the keypad or sent by a reader (digits and Enter reach the keypad, which holds the
// focus). A code already among the product's own is refused in the field, one stored on any
// active product in an error dialog; the dialog stays open on both, and a tap beside it
// leaves it open too (only CANCELAR drops what was typed).
class AdicionarCodigoBarrasDialog {
public:
    // `atual` is the code being changed (blank to add one); the field starts empty either way.
    // Answers the confirmed code, trimmed, or none when the dialog was cancelled.
    static QCoro::Task<std::optional<QString>> show(QWidget* context, ProdutoCadastroController& controller,
                                                    QString atual = QString());

    // The field's message for `texto`: "Campo obrigatório" when blank, "Código de barras já
    // adicionado" when an active code of the product equals it in any letter case (the code
    // being changed aside), else empty.
    static QString validarCampo(const ProdutoCadastroController& controller, const QString& texto, const QString& atual);
    // The field's text after a keypad key (a digit or "00"; none for backspace): keys go at
    // the end; backspace drops the last character.
    static QString aplicarTecla(const QString& texto, const std::optional<QString>& tecla);
};

/*
 * Builds a password field with two layers of checking: an input validator that limits what can be
 * typed, and a form validator that judges the text as a whole.
 */
#include "app/modules/aplicativo_vinculado/components/senha_aplicativo_field.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

SenhaFormFieldWidget* novoSenhaAplicativoField(const QString& invalida, std::function<void(const QString&)> onChanged,
                                               std::function<bool()> alternarMostrar) {
    // The toggle callback needs the field, but the field is built from the options holding that
    // callback. This shared slot starts null and is filled once the field exists.
    auto campo = std::make_shared<SenhaFormFieldWidget*>(nullptr);
    SenhaFormFieldWidget::Options opcoes;
    opcoes.label = QStringLiteral("Senha");
    opcoes.required = true;
    opcoes.maxLength = 4;
    opcoes.key = QStringLiteral("Senha");
    opcoes.onChanged = std::move(onChanged);
    // An empty result means valid: "1234" passes, "12" gets invalida, and empty text gets the
    // required message.
    opcoes.validator = [invalida](const QString& t) {
        if (t.isEmpty()) return QStringLiteral("Campo obrigatório");
        static const QRegularExpression quatroDigitos(QStringLiteral("^[0-9]{4}$"));
        return quatroDigitos.match(t).hasMatch() ? QString() : invalida;
    };
    opcoes.onToggleObscure = [campo, alternarMostrar = std::move(alternarMostrar)] {
        // alternarMostrar answers whether the password is now shown, the opposite of obscured,
        // hence the negation.
        if (*campo) (*campo)->setObscureText(!alternarMostrar());
    };
    *campo = new SenhaFormFieldWidget(std::move(opcoes));
    (*campo)->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), *campo));
    (*campo)->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    return *campo;
}

/*
 * Lets the operator enter one barcode, checks it twice and hands it back to the awaiting caller.
 * Typing and keypad taps meet in a single text field, and the button and both Enter paths run one
 * save step. There the controller's check goes first and refuses by throwing, the form's own rule
 * follows, and only then is the trimmed text copied to a shared string and used to close the
 * route. A refusal leaves the route open, so the coroutine resumes only once the route closes,
 * with a code or without one.
 */
#include "app/modules/produto/cadastro/components/adicionar_codigo_barras_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/teclado/numeric_keyboard_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/pop_scope_widget.h"

namespace adicionar_codigo_barras_dialog {

// The refusal, then the focus back on the keypad, so the reader's next code reaches it.
QCoro::Task<> recusar(QPointer<QWidget> dialogo, QPointer<QWidget> teclado, std::exception_ptr erro) {
    // The coroutine stays suspended here until the error dialog closes; focusing the keypad any
    // earlier would take the focus from that dialog.
    RouteResult fechado = ErrorDialog::show(dialogo, erro);
    co_await fechado;
    // The keypad may have been destroyed while the error was showing, in which case the guarded
    // pointer is null and nothing is focused.
    if (teclado) teclado->setFocus(Qt::OtherFocusReason);
}

}  // namespace adicionar_codigo_barras_dialog

QString AdicionarCodigoBarrasDialog::validarCampo(const ProdutoCadastroController& controller, const QString& texto,
                                                  const QString& atual) {
    // Blanks alone count as empty, so "  " is refused here before any comparison.
    if (texto.trimmed().isEmpty()) return QStringLiteral("Campo obrigatório");
    const QString procurado = texto.toLower();
    // This has to come before the loop: the code being changed is still among the product's codes,
    // so confirming "abc1" over "ABC1" would otherwise be refused as a duplicate of itself.
    if (procurado == atual.toLower()) return QString();
    // Codes with a deletion date are skipped, so one removed from the product can be entered
    // again.
    for (const auto& codigo : controller.produto()->codigosBarras())
        if (codigo->dataHoraDeletado().isNull() && codigo->codigoBarra().toLower() == procurado)
            return QStringLiteral("Código de barras já adicionado");
    return QString();
}

QString AdicionarCodigoBarrasDialog::aplicarTecla(const QString& texto, const std::optional<QString>& tecla) {
    if (tecla) return texto + *tecla;
    // From "78900" a backspace leaves "7890", and from "7" it leaves nothing. The size test also
    // covers an empty field, where chopping one character would break the precondition of
    // chopped().
    return texto.size() < 2 ? QString() : texto.chopped(1);
}

QCoro::Task<std::optional<QString>> AdicionarCodigoBarrasDialog::show(QWidget* context, ProdutoCadastroController& controller,
                                                                      QString atual) {
    const bool alterando = !atual.trimmed().isEmpty();
    auto* form = new FormWidget;
    auto* coluna = new QVBoxLayout(form);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    auto* dica = new QLabel(QStringLiteral("Digite/Escaneie o código de barras."));
    dica->setFont(AppTheme::current().font(12));
    dica->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::onSurface().name()));
    coluna->addWidget(dica);
    coluna->addSpacing(15);

    // Carries the code from the form's save to the closing of the route. It is shared because both
    // lambdas outlive the statements that create them.
    auto digitado = std::make_shared<QString>();
    TextFormFieldOptions opcoes;
    opcoes.label = QStringLiteral("Código de barras");
    opcoes.required = true;
    opcoes.key = QStringLiteral("TextForm codigo barras");
    // The lambdas keep a plain pointer, so the caller's controller must stay alive for as long as
    // the dialog is open.
    ProdutoCadastroController* c = &controller;
    opcoes.validator = [c, atual](const QString& texto) { return validarCampo(*c, texto, atual); };
    opcoes.onSaved = [digitado](const QString& texto) { *digitado = texto.trimmed(); };
    auto* campo = new TextFormFieldWidget(opcoes);
    QLineEdit* edit = campo->lineEdit();
    // A reader or a paste may carry blanks; no code holds one.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& texto) {
        static const QRegularExpression brancos(QStringLiteral("\\s"));
        // setText() does not emit textEdited, so writing the cleaned text back does not start this
        // handler again. A pasted "789 10" becomes "78910".
        if (texto.contains(brancos)) edit->setText(QString(texto).remove(brancos));
    });
    coluna->addWidget(campo);
    coluna->addSpacing(15);

    NumericKeyboardOptions teclado;
    teclado.keySize = 25;
    teclado.showDoubleZero = true;
    // With the focus on the keypad a reader's digits arrive as keypad keys, without a click in the
    // field first.
    teclado.grabFocus = true;
    auto* keypad = new NumericKeyboardWidget(
        [campo](const std::optional<QString>& tecla) { campo->setText(aplicarTecla(campo->text(), tecla)); }, teclado);
    keypad->setObjectName(QStringLiteral("Teclado numérico"));
    coluna->addWidget(keypad);

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("AdicionarCodigoBarrasDialog"));
    QPointer<DialogRoute> self(route);
    // The one save step behind the button, the field's Enter and the keypad's Enter.
    auto salvar = [self, form, campo, keypad, digitado, c] {
        // A second confirmation may arrive after the route has closed or been destroyed; it must
        // not close it again.
        if (!self || self->isClosed()) return;
        try {
            c->validarCodigoBarras(campo->text());
        } catch (...) {
            // Enter on the error dialog must not come back here as a second save.
            if (QWidget* foco = form->focusWidget()) foco->clearFocus();
            keypad->clearFocus();
            adicionar_codigo_barras_dialog::recusar(self.data(), keypad, std::current_exception());
            return;
        }
        if (!form->validate()) {
            // From the first failed attempt on, the message follows the text as it is corrected.
            form->setAutovalidate(true);
            return;
        }
        // Saving is what runs onSaved and fills the shared string; closing first would answer with
        // an empty code.
        form->save();
        self->closeRoute(*digitado);
    };
    QObject::connect(edit, &QLineEdit::returnPressed, campo, salvar);
    DefaultDialogOptions dialogo;
    dialogo.key = QStringLiteral("AdicionarCodigoBarrasDialogCard");
    dialogo.title = (alterando ? QStringLiteral("Alterar") : QStringLiteral("Adicionar")) + QStringLiteral(" código de barras");
    dialogo.textCancelButton = QStringLiteral("CANCELAR");
    dialogo.width = 360;
    // The keypad's Enter (a reader's, mostly) reaches the frame; the field's own is its submit.
    dialogo.onKey = [salvar, edit](QKeyEvent* evento) {
        if (evento->key() != Qt::Key_Return && evento->key() != Qt::Key_Enter) return false;
        // When the field has the focus its returnPressed already saves, so saving here too would
        // run the step twice for one key press. Enter is reported as handled in both cases.
        if (!edit->hasFocus()) salvar();
        return true;
    };
    dialogo.actions = QList<DialogAction>{DialogAction::textButton(alterando ? QStringLiteral("ALTERAR") : QStringLiteral("ADICIONAR"),
                                                                   QStringLiteral("Btn salvar codigo barras"), salvar)};
    // A stray tap beside the card must not throw away a code already typed or scanned.
    route->setCard(new DefaultDialog(new PopScopeWidget(form, false), dialogo));
    const RouteAnswer resposta = co_await DialogRoute::launch(route);
    // A route closed without an answer means cancelled, which the caller can tell apart from a
    // confirmed code.
    if (!resposta) co_return std::nullopt;
    co_return resposta->toString();
}

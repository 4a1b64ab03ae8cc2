/*
 * Builds the small one-field dialogs used to link and name a POS or rename this device. Each
 * coroutine creates a form, lets `campoUnico` add the field and `opcoesDe` describe the dialog,
 * then waits for `FormEntryDialog`. The text comes back through a shared string that the field
 * fills when the form is saved, and a dialog closed without confirming answers no value.
 */
#include "app/modules/pagamento_integrado/components/dialogos_vinculacao_pos.h"

#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <memory>

#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/form_entry_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/maiusculas_validator.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace DialogosVinculacaoPos {

namespace {

// A form of one required field; its saved text lands in `valor`.
TextFormFieldWidget* campoUnico(FormWidget* form, const QString& rotulo, std::shared_ptr<QString> valor) {
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    // `onSaved` holds its own share of `valor`, so the string stays valid for both the field and
    // the waiting coroutine. It is trimmed here, which is why the callers don't trim: " Caixa 1 "
    // is answered as "Caixa 1".
    auto* campo = new TextFormFieldWidget({.label = rotulo,
                                           .required = true,
                                           .onSaved = [valor](const QString& t) { *valor = t.trimmed(); },
                                           .key = rotulo});
    layout->addWidget(campo);
    return campo;
}

// The dialog `dialogo` (its route's key; its card's is that and " card") around the field:
// confirmed by `confirmar` or Enter, the field focused.
FormEntryDialogOptions opcoesDe(const QString& dialogo, QString titulo, int largura, const QString& confirmar,
                                TextFormFieldWidget* campo) {
    FormEntryDialogOptions opcoes;
    opcoes.routeKey = dialogo;
    opcoes.cardKey = dialogo + QStringLiteral(" card");
    opcoes.title = std::move(titulo);
    opcoes.width = largura;
    opcoes.textoConfirmar = confirmar;
    opcoes.chaveConfirmar = confirmar;
    // Enter and the initial focus need the inner line edit, not the form field around it.
    opcoes.confirmarComEnter = campo->lineEdit();
    opcoes.foco = campo->lineEdit();
    return opcoes;
}

}  // namespace

QCoro::Task<std::optional<QString>> codigoVinculacao(QWidget* context, QString titulo) {
    auto* form = new FormWidget;
    auto codigo = std::make_shared<QString>();
    TextFormFieldWidget* campo = campoUnico(form, QStringLiteral("Código de vinculação"), codigo);
    // The pattern `.*` accepts any text, so this validator is here for the capitals and not to
    // restrict the code.
    campo->lineEdit()->setValidator(new MaiusculasValidator(QRegularExpression(QStringLiteral(".*")), campo));
    form->setAutovalidate(true);
    FormEntryDialogOptions opcoes =
        opcoesDe(QStringLiteral("AdicionarNovoDispositivoDialog"), std::move(titulo), 350, QStringLiteral("VINCULAR"), campo);
    // Only a confirmed dialog has a saved value; otherwise the string is still empty and must not
    // be taken for an answer.
    if (!co_await FormEntryDialog::show(context, form, std::move(opcoes))) co_return std::nullopt;
    // Capitals are applied once more to the saved text, so the answer doesn't rest on the
    // validator alone: "abc123" gives "ABC123".
    co_return codigo->toUpper();
}

QCoro::Task<std::optional<QString>> nomeDoPos(QWidget* context, QStringList seriaisVinculados, QString serial,
                                              QString nomeSugerido) {
    // The page can be destroyed while the dialog is awaited; this pointer then turns null instead
    // of dangling. The other arguments are taken by value so that they live in the coroutine
    // across the wait.
    QPointer<QWidget> contexto(context);
    auto* form = new FormWidget;
    auto nome = std::make_shared<QString>();
    TextFormFieldWidget* campo = campoUnico(form, QStringLiteral("Nome"), nome);
    campo->setText(nomeSugerido);
    // Linked at the service already, the POS must get its name: no tap beside or Escape.
    (new PopScopeWidget(nullptr, false, form))->hide();
    FormEntryDialogOptions opcoes = opcoesDe(QStringLiteral("NomearAplicativoConectadoDialog"),
                                             QStringLiteral("Como você deseja chamá-lo?"), 350, QStringLiteral("SALVAR"), campo);
    // Removes the cancel choice; the hidden `PopScopeWidget` deals with the other ways of leaving,
    // so both are needed to hold the dialog open until a name is given.
    opcoes.cancelavel = false;
    if (!co_await FormEntryDialog::show(context, form, std::move(opcoes))) co_return std::nullopt;
    // Checked only after the name is confirmed, so for a serial already in the list the typed name
    // is dropped. The caller gets no value even when the page is gone and the error can't be
    // shown.
    if (seriaisVinculados.contains(serial)) {
        if (contexto)
            ErrorDialog::show(contexto, AppException(QStringLiteral("Este POS já está vinculado com o seu dispositivo.")));
        co_return std::nullopt;
    }
    co_return *nome;
}

QCoro::Task<std::optional<QString>> nomeDesteDispositivo(QWidget* context, QString atual) {
    auto* form = new FormWidget;
    auto nome = std::make_shared<QString>();
    TextFormFieldWidget* campo = campoUnico(form, QStringLiteral("Nome"), nome);
    // Starts from the present name, so confirming without an edit answers that same name, trimmed.
    campo->setText(atual);
    form->setAutovalidate(true);
    FormEntryDialogOptions opcoes = opcoesDe(QStringLiteral("AlterarNomeDispositivoDialog"),
                                             QStringLiteral("Editar nome deste dispositivo"), 400, QStringLiteral("SALVAR"), campo);
    if (!co_await FormEntryDialog::show(context, form, std::move(opcoes))) co_return std::nullopt;
    co_return *nome;
}

}  // namespace DialogosVinculacaoPos

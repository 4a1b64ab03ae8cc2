/*
 * Asks for a customer's document in a validated form and returns it, or lets the operator go on
 * without one. Both buttons close the route with a string, so an empty string means "no customer"
 * while an absent answer means the dialog was dismissed. The field's save callback passes the
 * typed text to the confirm handler through a shared object.
 */
#include "app/modules/pdv/components/confirmacao_fiscal/informar_cpf_cnpj_cliente_nota_dialog.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/validators/cnpj_cpf_validator.h"

QCoro::Task<std::optional<DocumentoClienteResponse>> InformarCpfCnpjClienteNotaDialog::show(QWidget* context) {
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("InformarCpfCnpjClienteNotaDialog"));
    QPointer<DialogRoute> self(route);
    // Shared because the save callback and the confirm handler both outlive this statement: one
    // writes the document, the other reads it.
    auto resposta = std::make_shared<DocumentoClienteResponse>();
    auto* form = new FormWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    auto* campo = new TextFormFieldWidget({
        .label = QStringLiteral("CPF/CNPJ"),
        .required = true,
        .validators = {std::make_shared<CnpjCpfValidator>()},
        .formatter = std::shared_ptr<TextInputFormatter>(InputMasked::cnpjCpf()),
        .onSaved = [resposta](const QString& texto) {
            resposta->documento = texto;
            resposta->cancelado = false;
        },
        .key = QStringLiteral("TextForm CPF/CNPJ"),
    });
    column->addWidget(campo);
    QPointer<FormWidget> formulario(form);
    // Validation comes first, and a refusal leaves the route open. Autovalidate is turned on only
    // after the first failed attempt, so the operator isn't shown errors before trying to confirm.
    // save must run before closeRoute, since it is what fills in resposta.
    const auto confirmar = [self, formulario, resposta] {
        if (!self || !formulario) return;
        if (!formulario->validate()) {
            formulario->setAutovalidate(true);
            return;
        }
        formulario->save();
        self->closeRoute(QVariant::fromValue(resposta->documento));
    };
    // Enter in the field takes the same path as the button. With form as the context object, the
    // connection ends when the form is destroyed.
    QObject::connect(campo->lineEdit(), &QLineEdit::returnPressed, form, confirmar);
    DefaultDialogOptions options;
    options.title = QStringLiteral("Cliente sem CPF/CNPJ");
    options.width = 460;
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("EMITIR SEM CLIENTE"), QStringLiteral("Btn Emitir sem cliente"),
                                 [self] { if (self) self->closeRoute(QVariant::fromValue(QString())); }),
        DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("Btn Confirmar"), confirmar)};
    route->setCard(new DefaultDialog(form, options));
    campo->lineEdit()->setFocus();
    const RouteAnswer fechado = co_await DialogRoute::launch(route);
    // Tests for the absence of an answer and not for empty text: "EMITIR SEM CLIENTE" arrives here
    // as an empty string and must still yield a response.
    if (!fechado) co_return std::nullopt;
    co_return DocumentoClienteResponse{fechado->toString(), false};
}

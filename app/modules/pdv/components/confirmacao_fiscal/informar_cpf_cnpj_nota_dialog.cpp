/*
 * Edits the document already held by the sale and writes it back through the controller before the
 * route closes. Confirming validates the form, saves it into a shared string and hands that to the
 * controller, whose exceptions are shown while the dialog stays open. The caller therefore gets
 * only a bool, because the sale has been updated by then.
 */
#include "app/modules/pdv/components/confirmacao_fiscal/informar_cpf_cnpj_nota_dialog.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "app/modules/pdv/pdv_controller.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/validators/cnpj_cpf_validator.h"

QCoro::Task<bool> InformarCpfCnpjNotaDialog::show(QWidget* context, PdvController* controller, QString textoConfirmar,
                                                  QString textoCancelar) {
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("InformarCpfCnpjNotaDialog"));
    QPointer<DialogRoute> self(route);
    // The controller can be destroyed while the dialog is open, so the handler checks this guarded
    // pointer before each use.
    QPointer<PdvController> pdv(controller);
    auto* form = new FormWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    // The sale's current document fills the field and also sets up the mask, so reopening the
    // dialog shows what was entered before.
    const QString atual = controller ? controller->venda()->cpfCnpjNotaFiscal() : QString();
    auto documento = std::make_shared<QString>(atual);
    auto* campo = new TextFormFieldWidget({
        .label = QStringLiteral("CPF/CNPJ"),
        .validators = {std::make_shared<CnpjCpfValidator>()},
        .formatter = std::shared_ptr<TextInputFormatter>(InputMasked::cnpjCpf(atual)),
        .onSaved = [documento](const QString& texto) { *documento = texto; },
        .key = QStringLiteral("TextForm CPF/CNPJ"),
    });
    campo->setText(atual);
    column->addWidget(campo);
    QPointer<FormWidget> formulario(form);
    const auto confirmar = [self, formulario, pdv, documento] {
        if (!self || !formulario || !pdv) return;
        if (!formulario->validate()) return;
        try {
            formulario->save();
            // An empty document passes through its own limit check before it reaches the sale. If
            // that check throws, adicionarCpfCnpjNota is skipped and the sale keeps its previous
            // document. Text made only of blanks counts as empty here.
            if (documento->trimmed().isEmpty()) pdv->verificarValorLimiteCpf();
            pdv->adicionarCpfCnpjNota(*documento);
        } catch (const std::exception& erro) {
            // Returning here skips closeRoute(true), so true is reported only when the controller
            // accepted the document.
            ErrorDialog::show(self, erro);
            return;
        }
        self->closeRoute(true);
    };
    QObject::connect(campo->lineEdit(), &QLineEdit::returnPressed, form, confirmar);
    DefaultDialogOptions options;
    options.title = QStringLiteral("CPF/CNPJ na nota");
    options.width = 460;
    options.textCancelButton = textoCancelar;
    options.actions = QList<DialogAction>{DialogAction::textButton(
        textoConfirmar.isEmpty() ? QStringLiteral("CONFIRMAR") : textoConfirmar, QStringLiteral("Btn Confirmar"), confirmar)};
    route->setCard(new PopScopeWidget(new DefaultDialog(form, options), false));
    campo->lineEdit()->setFocus();
    const RouteAnswer fechado = co_await DialogRoute::launch(route);
    // Dismissal leaves no answer, which becomes false; the sale is untouched by this dialog unless
    // a confirmation went through.
    co_return fechado && fechado->toBool();
}

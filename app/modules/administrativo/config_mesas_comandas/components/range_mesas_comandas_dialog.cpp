/*
 * Builds the dialog out of two linked steppers and waits for its answer in a coroutine. The
 * steppers' callbacks write into one shared range, the action button checks it and closes the
 * route with both numbers, and show() turns that answer back into a result, or into none.
 */
#include "app/modules/administrativo/config_mesas_comandas/components/range_mesas_comandas_dialog.h"

#include <QPointer>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace range_mesas_comandas_dialog {

// One of the two steppers, both keyed by their label and kept within the dialog's bounds.
NumericUpDownFormFieldWidget* stepper(const QString& label, bool required, int initialValue,
                                      std::function<void(double)> onChanged) {
    NumericUpDownFormFieldWidget::Options options;
    options.label = label;
    options.key = label;
    options.required = required;
    options.initialValue = initialValue;
    options.min = 1;
    // The bound also keeps the steppers' double values exact and within int, so the int casts in
    // show() lose nothing.
    options.max = RangeMesasComandasDialog::kMaximo;
    options.onChanged = std::move(onChanged);
    return new NumericUpDownFormFieldWidget(options);
}

}  // namespace range_mesas_comandas_dialog

QCoro::Task<std::optional<RangeMesasComandasResult>> RangeMesasComandasDialog::show(
    QWidget* context, QString textoBotao, QString titulo, int valorFinal, int valorInicial, QWidget* subtitle,
    bool valorInicialRequired) {
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("RangeMesasComandasDialog"));
    // The button's callback looks at the route through this guarded pointer, which turns null if
    // the route is destroyed first.
    QPointer<DialogRoute> self(route);
    // Shared by the callbacks and this coroutine, and filled with the starting values, so
    // confirming without an edit returns those.
    auto faixa = std::make_shared<RangeMesasComandasResult>(RangeMesasComandasResult{valorInicial, valorFinal});

    auto* conteudo = new QWidget;
    auto* layout = new QVBoxLayout(conteudo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (subtitle) {
        layout->addWidget(subtitle);
        layout->addSpacing(15);
    }
    // Built before the first stepper, whose callback needs it, though it is laid out below it.
    NumericUpDownFormFieldWidget* campoFinal = range_mesas_comandas_dialog::stepper(
        QStringLiteral("Final"), true, valorFinal, [faixa](double valor) { faixa->final_ = int(valor); });
    layout->addWidget(range_mesas_comandas_dialog::stepper(
        QStringLiteral("Inicial"), valorInicialRequired, valorInicial, [faixa, campoFinal](double valor) {
            faixa->inicial = int(valor);
            // With 5 to 10, raising the first to 20 gives 20 to 20; lowering it to 3 leaves the
            // last at 10. The range is set directly, so it doesn't depend on the stepper reporting
            // setValue.
            if (faixa->final_ < faixa->inicial) {
                faixa->final_ = faixa->inicial;
                campoFinal->setValue(faixa->inicial);
            }
        }));
    layout->addSpacing(15);
    layout->addWidget(campoFinal);

    DefaultDialogOptions opcoes;
    opcoes.title = titulo;
    opcoes.width = 300;
    opcoes.textCancelButton = QStringLiteral("CANCELAR");
    opcoes.actions = QList<DialogAction>{DialogAction::textButton(textoBotao, QStringLiteral("btn confirmar faixa"), [self, faixa] {
        // A further click after the route has closed must not answer a second time.
        if (!self || self->isClosed()) return;
        // Still needed, as the last number can be lowered below the first: nothing adjusts the
        // first one then. Equal numbers pass, as a range of one.
        if (faixa->final_ < faixa->inicial) {
            ErrorDialog::show(self, AppException(QStringLiteral(
                                        "A numeração final deve ser maior ou igual a numeração inicial.")));
            return;
        }
        self->closeRoute(QVariant(QVariantList{faixa->inicial, faixa->final_}));
    })};
    route->setCard(new DefaultDialog(conteudo, opcoes));
    const RouteAnswer resposta = co_await DialogRoute::launch(route);
    // A dismissed dialog has no answer; the size check below likewise yields none for an answer
    // that isn't the pair sent by the button.
    if (!resposta) co_return std::nullopt;
    const QVariantList valores = resposta->toList();
    if (valores.size() != 2) co_return std::nullopt;
    co_return RangeMesasComandasResult{valores[0].toInt(), valores[1].toInt()};
}

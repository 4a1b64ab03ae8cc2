/*
 * Asks for a number of people in a numeric field, keeps it in an integer shared with the handlers,
 * and returns it once the button closes the route with it.
 */
#include "app/modules/pdv/components/dividir_produto_dialog.h"

#include <QPointer>
#include <QVBoxLayout>
#include <cmath>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"

QCoro::Task<std::optional<int>> DividirProdutoDialog::show(QWidget* context, int quantidadeAtual) {
    // Shared because the field's handler writes it and the button's handler reads it. A start of 0
    // or -2 becomes 1.
    auto numero = std::make_shared<int>(quantidadeAtual > 0 ? quantidadeAtual : 1);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    NumericUpDownFormFieldWidget::Options o;
    o.label = QStringLiteral("Nº Pessoas");
    o.min = 1;
    o.max = 100;
    o.step = 1;
    o.decimals = 0;
    o.initialValue = *numero;
    // The field reports a double: 3.9 is cut to 3, and 0.5 is cut to 0 and then raised to 1.
    o.onChanged = [numero](double valor) {
        const int inteiro = static_cast<int>(std::trunc(valor));
        *numero = inteiro > 0 ? inteiro : 1;
    };
    column->addWidget(new NumericUpDownFormFieldWidget(o, content));

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("DividirProdutoDialog"));
    QPointer<DialogRoute> self(route);
    DefaultDialogOptions options;
    options.title = QStringLiteral("Dividir produto");
    options.width = 300;
    options.actions = QList<DialogAction>{DialogAction::textButton(QStringLiteral("DIVIDIR"), QStringLiteral("Btn dividir"), [self, numero] {
        if (self) self->closeRoute(*numero);
    })};
    route->setCard(new DefaultDialog(content, options));
    const RouteResult fechado = DialogRoute::launch(route);
    const RouteAnswer answer = co_await fechado;
    // No answer, or one that is not a number, both count as cancelled.
    if (!answer || !answer->canConvert<int>()) co_return std::nullopt;
    co_return answer->toInt();
}

/*
 * Shows the given texts as a list inside a dialog and suspends the caller until the dialog closes.
 * A click closes the route with the row's position, which becomes the coroutine's result.
 */
#include "app/modules/administrativo/fiscal/components/codigo_fiscal_picker_dialog.h"

#include <QListWidget>
#include <QPointer>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"

QCoro::Task<std::optional<int>> CodigoFiscalPickerDialog::show(QWidget* context, QString titulo, QStringList linhas) {
    auto* lista = new QListWidget;
    lista->setObjectName(QStringLiteral("CodigoFiscalPickerLista"));
    lista->addItems(linhas);
    lista->setWordWrap(true);
    // Grows by 44 for each row up to eight: 3 rows give 132, while 20 give 352 and scroll.
    lista->setMinimumHeight(std::min(int(linhas.size()), 8) * 44);
    lista->setStyleSheet(QStringLiteral("QListWidget::item { padding: 10px 4px; }"));
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("CodigoFiscalPickerDialog"));
    QPointer<DialogRoute> self(route);
    QObject::connect(lista, &QListWidget::itemClicked, lista, [self, lista](QListWidgetItem* item) {
        // A click that comes after the route has closed or been destroyed is ignored, so only the
        // first choice counts.
        if (self && !self->isClosed()) self->closeRoute(lista->row(item));
    });
    DefaultDialogOptions options;
    options.key = QStringLiteral("CodigoFiscalPickerDialog");
    options.title = titulo;
    options.textCancelButton = QStringLiteral("CANCELAR");
    options.width = 640;
    options.actions = QList<DialogAction>{};
    route->setCard(new DefaultDialog(lista, options));
    const RouteAnswer answer = co_await DialogRoute::launch(route);
    if (!answer) co_return std::nullopt;
    co_return answer->toInt();
}

/*
 * Shows what is known of a customer who is not registered and asks whether to register or search.
 * The details are read from the store once, while the card is built, and the store is not changed.
 * The button pressed closes the route with a bool, which `show` returns for the caller to act on:
 * true to search, false to register.
 */
#include "app/modules/pdv/components/cliente_delivery/cliente_buscar_cadastrar_dialog.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/widgets/pop_scope_widget.h"

QCoro::Task<bool> ClienteBuscarCadastrarDialog::show(QWidget* context, std::shared_ptr<VendaClienteStore> cliente) {
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("ClienteBuscarCadastrarDialog"));
    QPointer<DialogRoute> self(route);
    auto* content = new QWidget;
    auto* coluna = new QVBoxLayout(content);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(6);
    // Adds one line to the column, or nothing when the value is blank, so the card holds just the
    // details that were filled in.
    const auto linha = [&](const QString& rotulo, const QString& valor, const QString& chave) {
        if (valor.trimmed().isEmpty()) return;
        // The label is rich text, so both parts are escaped: a name such as "A & B <C>" appears as
        // typed instead of being read as markup. Passing both to a single arg call also keeps a
        // "%1" inside the first from being replaced by the second.
        auto* texto = new QLabel(QStringLiteral("<b style='font-weight:600'>%1</b>%2").arg(rotulo.toHtmlEscaped(),
                                                                                         valor.toHtmlEscaped()),
                                 content);
        texto->setObjectName(chave);
        texto->setTextFormat(Qt::RichText);
        texto->setWordWrap(true);
        coluna->addWidget(texto);
    };
    // A null customer is accepted and leaves the card with its title and buttons only.
    if (cliente) {
        linha(QStringLiteral("Nome: "), cliente->nome(), QStringLiteral("Linha nome"));
        linha(QStringLiteral("Telefone: "), cliente->fone(), QStringLiteral("Linha telefone"));
        linha(QStringLiteral("CPF: "), cliente->cpf(), QStringLiteral("Linha CPF"));
        // CPF and CNPJ are both tried; whichever is blank is skipped by `linha`.
        linha(QStringLiteral("CNPJ: "), cliente->cnpj(), QStringLiteral("Linha CNPJ"));
    }
    DefaultDialogOptions options;
    options.title = QStringLiteral("Cliente não cadastrado");
    // A cancel button would offer a third way out beside the two answers.
    options.showCancelButton = false;
    options.width = 420;
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("CADASTRAR"), QStringLiteral("Btn cadastrar"),
                                 [self] {
                                     if (self) self->closeRoute(false);
                                 }),
        DialogAction::textButton(QStringLiteral("BUSCAR"), QStringLiteral("Btn buscar"),
                                 [self] {
                                     if (self) self->closeRoute(true);
                                 }),
    };
    // Not dismissed by a tap outside nor by Escape: one of the two answers is asked for.
    route->setCard(new DefaultDialog(new PopScopeWidget(content, false), options));
    const RouteAnswer answer = co_await DialogRoute::launch(route);
    // A route that ends without an answer also gives false, so the caller cannot tell that from
    // CADASTRAR.
    co_return answer && answer->toBool();
}

/*
 * Shows a controller's failed orders in two stacked dialogs, a list that is redrawn on the store's
 * change signal and a detail opened from a row. Both take their text from resumo, which reads the
 * stored JSON and falls back to the queue's code when it cannot. The detail's buttons start
 * coroutines that run one controller call under a loading dialog, then close the detail on success
 * or keep it open with an error. Control then returns to the row's coroutine, which closes an
 * emptied list. Dialogs are held by QPointer and tested again after waits, since they may be gone
 * by then.
 */
#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/components/integracoes_pedido_error_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/integracoes/delivery/submodules/catalogo_online/dtos/importar_pedido_catalogo_dto.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/components/cancelar_pedido_ifood_dialog.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/dtos/order.h"
#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/controllers/integracoes_pedido_error_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/info_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/dialogs/success_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

namespace integracoes_pedido_error_dialog {

using Resumo = IntegracoesPedidoErrorDialog::Resumo;

// Cuts the first "Exception: " (11 characters) wherever it stands and keeps the text around it: in
// "Erro: Exception: Loja fechada" it is found at 6, which leaves "Erro: Loja fechada". A text
// without it comes back unchanged.
QString semException(QString texto) {
    const qsizetype at = texto.indexOf(QLatin1String("Exception: "));
    if (at >= 0) texto.remove(at, 11);
    return texto;
}

// An order whose date is missing or could not be parsed arrives here as an invalid QDateTime and
// gives an empty text, so no elapsed time is worked out from a null date.
QString realizadoEm(const QDateTime& quando) {
    if (!quando.isValid()) return QString();
    return DateTimeExtension::formatted(quando) + QStringLiteral(", ") + DateTimeExtension::elapsedTimeDisplay(quando) +
           QStringLiteral(" atrás");
}

// The label is created without a parent; the layout it is added to hands it to its widget, which
// then deletes it. Text can be selected with the mouse by default, so a label placed inside
// something clickable has to undo that, as linhaDaLista does.
QLabel* texto(const QString& conteudo, int tamanho = 14, int peso = QFont::Normal) {
    auto* label = new QLabel(conteudo);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFont(AppTheme::current().font(tamanho, peso));
    return label;
}

void par(QVBoxLayout* coluna, const QString& rotulo, const QString& valor) {
    coluna->addWidget(texto(rotulo + QStringLiteral(":"), 14, QFont::DemiBold));
    coluna->addWidget(texto(valor));
}

// The code, and after it the description when there is one (an unreadable order has none).
QString titulo(const Resumo& r) {
    return r.descricao.isEmpty() ? r.codigo : r.codigo + QStringLiteral(" - ") + r.descricao;
}

// The queue names an unreadable catalogue order without a number by a digest of its text, which
// means nothing to the operator.
QString codigoDaFila(const IntegracoesPedidoErrorDto& erro) {
    if (erro.integrador != EnumIntegrador::iFood && erro.idPedido.startsWith(ImportarPedidoCatalogoDto::kPrefixoSemNumero))
        return QStringLiteral("Pedido sem número");
    return erro.idPedido;
}

// A row of the list: the title, under it the smaller grey lines, the arrow at the row's end and
// a divider under it; the whole row is the button.
QPushButton* linhaDaLista(const QString& titulo, const QString& subtitulo) {
    // A button with a layout inside instead of a text of its own, because QPushButton draws its
    // text in a single style and the row needs two sizes and two colours.
    auto* linha = new QPushButton;
    linha->setFlat(true);
    linha->setCursor(Qt::PointingHandCursor);
    linha->setStyleSheet(QStringLiteral("QPushButton { border: none; border-bottom: 1px solid %1; text-align: left; }"
                                        "QPushButton:hover { background: %2; }")
                             .arg(AppTheme::lightGrey().name(), AppTheme::lightGrey().lighter(106).name()));
    auto* fila = new QHBoxLayout(linha);
    fila->setContentsMargins(8, 8, 8, 8);
    auto* textos = new QVBoxLayout;
    textos->setSpacing(2);
    QLabel* principal = texto(titulo, 15);
    QLabel* linhas = texto(subtitulo, 13);
    linhas->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    textos->addWidget(principal);
    textos->addWidget(linhas);
    fila->addLayout(textos, 1);
    QLabel* seta = texto(QStringLiteral("›"), 22);
    fila->addWidget(seta);
    // The labels would otherwise take the mouse themselves: texto makes them selectable, and a
    // press on one would not reach the button. Any label added to the row must join this loop, or
    // the row stops reacting over it.
    for (QLabel* l : {principal, linhas, seta}) {
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // QPushButton works out its size hint from its own text and icon, both empty here, and ignores
    // the layout inside it. Without this minimum the rows would be squeezed and their lines cut.
    linha->setMinimumHeight(fila->sizeHint().height());
    return linha;
}

// The names are UTF-8 bytes, so the caller must convert them with fromUtf8 to keep the accents.
// The default stands for the digital menu; a new channel needs its own case, or its group would
// appear under "Menu Digital".
const char* nomeDoGrupo(EnumIntegrador integrador) {
    switch (integrador) {
        case EnumIntegrador::iFood:
            return "iFood";
        case EnumIntegrador::catalogoOnline:
            return "Catálogo Online";
        default:
            return "Menu Digital";
    }
}

// "1,500x Queijo" in the product unit's decimals, and under it the add-ons chosen, on one line,
// and each flavour with its share of the unit ("0.5x Calabresa").
IntegracoesPedidoErrorDialog::Item itemDoCatalogo(const pedido_catalogo::Itens& item) {
    // No product, no unit or no number of decimals all come down to 0 decimals, so a quantity of 2
    // sold without a unit reads "2x Pizza".
    const std::optional<pedido_catalogo::Unidade> unidade = item.produto ? item.produto->unidade : std::nullopt;
    const int casas = unidade ? int(unidade->numeroCasasDecimais.value_or(0)) : 0;
    IntegracoesPedidoErrorDialog::Item linha{DoubleExtension::numberFormat(item.quantidade, casas) + QStringLiteral("x ") +
                                                 (item.produto ? item.produto->nome.value_or(QString()) : QString()),
                                             {}};
    // The add-ons of all groups are put together before the join: a group with Bacon and Ovo and
    // another with Molho give the one line "Bacon | Ovo | Molho". With none chosen no line is
    // added, so the detail shows no blank one.
    QStringList adicionais;
    for (const pedido_catalogo::SubItens& grupo : item.subItens.value_or(QList<pedido_catalogo::SubItens>()))
        for (const pedido_catalogo::ComplementoItens& opcao : grupo.itens.value_or(QList<pedido_catalogo::ComplementoItens>()))
            adicionais << opcao.nome.value_or(QString());
    if (!adicionais.isEmpty()) linha.detalhes << adicionais.join(QStringLiteral(" | "));
    for (const pedido_catalogo::Composicao& sabor : item.composicoes.value_or(QList<pedido_catalogo::Composicao>()))
        linha.detalhes << DoubleExtension::shortestText(sabor.quantidade) + QStringLiteral("x ") + sabor.nome.value_or(QString());
    return linha;
}

QCoro::Task<> detalhe(QPointer<QWidget> context, std::shared_ptr<IntegracoesPedidoErrorController> controller,
                      IntegracoesPedidoErrorDto erro);

// The confirmation, then the removal under the loading dialog; the detail closes after it.
QCoro::Task<> remover(QPointer<DialogRoute> detalhe, std::shared_ptr<IntegracoesPedidoErrorController> controller,
                      IntegracoesPedidoErrorDto erro) {
    const QString mensagem = erro.integrador == EnumIntegrador::iFood
                                 ? QStringLiteral("O pedido não será cancelado no iFood, apenas será removido desta lista.\nDeseja removê-lo?")
                                 : QStringLiteral("Deseja realmente remover o pedido?");
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("REMOVER");
    opcoes.textCancelButton = QStringLiteral("CANCELAR");
    QCoro::Task<bool> pergunta = ConfirmDialog::confirm(detalhe, QString(), mensagem, opcoes);
    const bool confirmado = co_await std::move(pergunta);
    // The detail may have been destroyed while the question was open, so a yes alone is not enough
    // to go on: the loading dialog needs the detail as its context.
    if (!confirmado || !detalhe) co_return;
    try {
        QCoro::Task<void> remocao = LoadingDialog::inProgress(detalhe, QStringLiteral("Removendo pedido..."),
                                                              [controller, erro](LoadingDialogController&) { controller->removerPedido(erro); });
        // An exception thrown by the controller call comes out of this co_await, so closing the
        // detail right below is reached only after a removal that succeeded.
        co_await std::move(remocao);
        if (detalhe) detalhe->closeRoute();
    } catch (...) {
        // A failed removal keeps the row and the detail, and says why.
        if (detalhe) ErrorDialog::show(detalhe, std::current_exception());
    }
}

// Brings the order in again; the catalogue's and the digital menu's under their own words.
QCoro::Task<> sincronizar(QPointer<DialogRoute> detalhe, std::shared_ptr<IntegracoesPedidoErrorController> controller,
                          IntegracoesPedidoErrorDto erro) {
    // Only iFood has its own path; the catalogue and the digital menu share both the wording and
    // sincronizarPedidoCatalogo. The flag is captured by value, as the lambda runs later than this
    // line.
    const bool iFood = erro.integrador == EnumIntegrador::iFood;
    try {
        QCoro::Task<void> retry = LoadingDialog::inProgress(
            detalhe, iFood ? QStringLiteral("Integrando...") : QStringLiteral("Sincronizando..."),
            [controller, erro, iFood](LoadingDialogController&) {
                if (iFood)
                    controller->sincronizarPedidoIFood(erro);
                else
                    controller->sincronizarPedidoCatalogo(erro);
            });
        co_await std::move(retry);
        if (!detalhe) co_return;
        RouteResult aviso = SuccessDialog::ok(detalhe, QStringLiteral("Pedido sincronizado com sucesso."));
        // Waits for the success message before closing the detail under it, as the message was
        // opened with the detail as its context. The pointer is tested once more afterwards,
        // because the detail can go away during this wait too.
        co_await aviso;
        if (detalhe) detalhe->closeRoute();
    } catch (...) {
        if (detalhe) ErrorDialog::show(detalhe, std::current_exception());
    }
}

// The reason, then the marketplace asked to cancel; the row stays until the marketplace's
// answer comes through its events.
QCoro::Task<> cancelar(QPointer<DialogRoute> detalhe, std::shared_ptr<IntegracoesPedidoErrorController> controller,
                       IntegracoesPedidoErrorDto erro, QString codigo) {
    QCoro::Task<std::optional<DeliveryPedidoMotivoCancelamento>> escolha =
        CancelarPedidoIFoodDialog::show(codigo, detalhe, EnumDeliveryPedidoStatus::aberto);
    const std::optional<DeliveryPedidoMotivoCancelamento> motivo = co_await std::move(escolha);
    // No reason chosen means the operator gave up: nothing is sent and the detail stays open.
    if (!motivo || !detalhe) co_return;
    try {
        // The reason is copied into the lambda as m, already out of its optional, so the call does
        // not depend on this coroutine's local variable.
        QCoro::Task<void> pedido = LoadingDialog::inProgress(detalhe, QStringLiteral("Cancelando pedido..."),
                                                             [controller, erro, m = *motivo](LoadingDialogController&) {
                                                                 controller->cancelarPedidoIFood(m, erro);
                                                             });
        co_await std::move(pedido);
        if (!detalhe) co_return;
        QCoro::Task<bool> aviso = InfoDialog::ok(detalhe,
                                                 QStringLiteral("A solicitação de cancelamento do pedido ") + codigo +
                                                     QStringLiteral(" foi enviada com sucesso. O status do pedido será atualizado em breve."),
                                                 QStringLiteral("Cancelamento aceito"));
        co_await std::move(aviso);
        if (detalhe) detalhe->closeRoute();
    } catch (...) {
        if (detalhe) ErrorDialog::show(detalhe, std::current_exception());
    }
}

// Builds the content first, then the route, then the buttons, and the card last: the buttons'
// slots capture a pointer to the route, and the card needs the content and the buttons ready. The
// task ends after the wait on the route, which is what the list's row relies on to know when to
// check for remaining orders.
QCoro::Task<> detalhe(QPointer<QWidget> context, std::shared_ptr<IntegracoesPedidoErrorController> controller,
                      IntegracoesPedidoErrorDto erro) {
    const Resumo r = IntegracoesPedidoErrorDialog::resumo(erro);
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    par(coluna, QStringLiteral("Erro"), semException(erro.error));
    auto* divisor = new QFrame;
    divisor->setFrameShape(QFrame::HLine);
    divisor->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
    coluna->addWidget(divisor);
    if (r.legivel) {
        par(coluna, QStringLiteral("Realizado em"), realizadoEm(r.dataHoraCriado) + QStringLiteral("."));
        if (!r.cliente.isEmpty()) par(coluna, QStringLiteral("Cliente"), r.cliente);
        coluna->addWidget(texto(QStringLiteral("Itens:"), 14, QFont::DemiBold));
        for (const IntegracoesPedidoErrorDialog::Item& item : r.itens) {
            coluna->addWidget(texto(item.linha));
            for (const QString& detalhe : item.detalhes) {
                QLabel* linha = texto(detalhe, 13);
                linha->setContentsMargins(16, 0, 0, 0);
                linha->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
                coluna->addWidget(linha);
            }
        }
    } else {
        // With no fields to show, the received text itself is displayed, and texto leaves it
        // selectable so the operator can copy it.
        par(coluna, QStringLiteral("Pedido recebido"), erro.json);
    }

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("PedidoErrorDetalheDialog"));
    QPointer<DialogRoute> rota(route);
    QToolButton* lixeira = AppBarWidget::iconButton(AppIcons::deleteOutline(22, AppTheme::error()), QStringLiteral("Remover da lista"),
                                                    QStringLiteral("Btn remover pedido com erro"));
    // The task returned by remover is dropped on purpose of the slot's void signature: a QCoro
    // coroutine starts at the call and runs on without its Task. Using the button as the
    // connection's context ends the connection when the button is deleted.
    QObject::connect(lixeira, &QToolButton::clicked, lixeira, [rota, controller, erro] { remover(rota, controller, erro); });
    DefaultDialogOptions options;
    options.title = titulo(r);
    options.titleActions = {lixeira};
    options.width = 600;
    options.textCancelButton = QStringLiteral("VOLTAR");
    QList<DialogAction> acoes;
    // Cancelling is offered for iFood alone, since cancelar asks that marketplace; the other
    // channels only get the retry. The code is captured apart from erro because the operator knows
    // the order by resumo's code, not by the queue's id.
    if (erro.integrador == EnumIntegrador::iFood) {
        acoes << DialogAction::textButton(QStringLiteral("CANCELAR PEDIDO"), QStringLiteral("Btn cancelar pedido com erro"),
                                          [rota, controller, erro, codigo = r.codigo] { cancelar(rota, controller, erro, codigo); });
        acoes << DialogAction::textButton(QStringLiteral("SINCRONIZAR"), QStringLiteral("Btn sincronizar pedido com erro"),
                                          [rota, controller, erro] { sincronizar(rota, controller, erro); });
    } else {
        acoes << DialogAction::textButton(QStringLiteral("TENTAR NOVAMENTE"), QStringLiteral("Btn sincronizar pedido com erro"),
                                          [rota, controller, erro] { sincronizar(rota, controller, erro); });
    }
    options.actions = acoes;
    route->setCard(new DefaultDialog(conteudo, options));
    co_await DialogRoute::launch(route);
}

}  // namespace integracoes_pedido_error_dialog

QString IntegracoesPedidoErrorDialog::itens(int qtd) {
    return QString::number(qtd) + (qtd < 2 ? QStringLiteral(" item") : QStringLiteral(" itens"));
}

// Never fails on a bad text: every way out returns a Resumo, and legivel tells whether its fields
// can be used. Nothing is cached, so the text is parsed again for each row at each redraw and once
// more when the detail opens.
IntegracoesPedidoErrorDialog::Resumo IntegracoesPedidoErrorDialog::resumo(const IntegracoesPedidoErrorDto& erro) {
    Resumo r;
    r.codigo = integracoes_pedido_error_dialog::codigoDaFila(erro);
    // The false turns off the parser's exceptions: a malformed text gives a discarded value, which
    // is not an object. The check below therefore catches broken JSON and valid JSON of another
    // kind, such as a list or a number, in one go.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(erro.json.toStdString(), nullptr, false);
    if (!json.is_object()) return r;
    try {
        if (erro.integrador == EnumIntegrador::iFood) {
            const Order order = Order::fromJson(json);
            r.codigo = order.displayId.value_or(QString());
            r.descricao = order.descricao();
            // The text carries its own offset, and toLocalTime moves it to this machine's clock:
            // 15:00Z is shown as 12:00 where local time is UTC-3. A missing date parses to an
            // invalid one, which realizadoEm turns into an empty text.
            r.dataHoraCriado = QDateTime::fromString(order.createdAt.value_or(QString()), Qt::ISODateWithMs).toLocalTime();
            r.qtdItens = int(order.qtdItens());
            if (order.customer) {
                r.cliente = order.customer->name.value_or(QString());
                // The localizer goes in brackets after the number, as in "Ana 0800 (12)". It is
                // written only along with a number, as it has no use alone.
                if (order.customer->phone && order.customer->phone->number)
                    r.cliente += QStringLiteral(" ") + *order.customer->phone->number + QStringLiteral(" (") +
                                 order.customer->phone->localizer.value_or(QString()) + QStringLiteral(")");
            }
            for (const OrderItems& item : order.items.value_or(QList<OrderItems>())) {
                IntegracoesPedidoErrorDialog::Item linha{QString::number(item.quantity.value_or(0)) + QStringLiteral("x ") +
                                                             item.name.value_or(QString()),
                                                         {}};
                // Each option gets a line of its own here, unlike the catalogue's add-ons, which
                // itemDoCatalogo joins into one.
                for (const OrderOptions& opcao : item.options.value_or(QList<OrderOptions>()))
                    linha.detalhes << opcao.name.value_or(QString());
                r.itens << linha;
            }
        } else {
            const ImportarPedidoCatalogoDto pedido = ImportarPedidoCatalogoDto::fromJson(json, QDateTime::currentDateTime());
            r.codigo = pedido.codigo.value_or(QString());
            r.descricao = pedido.descricao();
            // No toLocalTime here: Qt already reads a text without an offset as local time.
            r.dataHoraCriado = QDateTime::fromString(pedido.dataHoraCriado, Qt::ISODateWithMs);
            r.qtdItens = pedido.qtdItens();
            // The phone depends on the name: an order with a phone but no name leaves cliente
            // empty, and the detail then skips the customer. With both, the phone goes on a second
            // line.
            if (pedido.cliente && pedido.cliente->nome && !pedido.cliente->nome->isEmpty()) {
                r.cliente = *pedido.cliente->nome;
                if (pedido.cliente->telefone && !pedido.cliente->telefone->isEmpty())
                    r.cliente += u'\n' + *pedido.cliente->telefone;
            }
            for (const pedido_catalogo::Itens& item : pedido.itens.value_or(QList<pedido_catalogo::Itens>()))
                r.itens << integracoes_pedido_error_dialog::itemDoCatalogo(item);
        }
        // Set last, so that it is true only once every field has been read.
        r.legivel = true;
    } catch (const std::exception&) {
        // The exception may come halfway, for instance at the items with the customer already
        // filled in. Starting over drops those leftovers and brings back the queue's code, the
        // same result as for a text that is not JSON.
        r = Resumo{};
        r.codigo = integracoes_pedido_error_dialog::codigoDaFila(erro);
    }
    return r;
}

// The raw context pointer is used only before the first co_await; past that point its widget may
// be gone, so later code must go through rota.
QCoro::Task<> IntegracoesPedidoErrorDialog::show(QWidget* context, std::shared_ptr<IntegracoesPedidoErrorController> controller,
                                                 QList<EnumIntegrador> integradores) {
    using namespace integracoes_pedido_error_dialog;
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("IntegracoesPedidoErrorDialog"));
    QPointer<DialogRoute> rota(route);
    QPointer<QWidget> corpo(conteudo);

    // Drawn anew whenever the list changes.
    const auto desenhar = [corpo, coluna, controller, rota] {
        // Must come before any use of coluna, a plain pointer to a layout that is deleted together
        // with this widget.
        if (!corpo) return;
        // takeAt hands over the item but not its widget, so both are deleted, the widget first
        // while the item can still name it. This covers a column made of widgets only; a nested
        // layout has no widget() and its labels would stay on screen.
        while (QLayoutItem* item = coluna->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        if (controller->loading()) {
            auto* progresso = new QProgressBar;
            // Equal limits of 0 make Qt draw a moving busy bar, as the reading has no known
            // length.
            progresso->setRange(0, 0);
            progresso->setTextVisible(false);
            coluna->addWidget(progresso);
            corpo->updateGeometry();
            return;
        }
        coluna->addWidget(texto(QStringLiteral("Existem ") + QString::number(controller->pedidosComErro().size()) +
                                    QStringLiteral(" pedido(s) com erro:"),
                                13));
        // Sets the order of the groups, and a channel without failures gets no heading. A new
        // channel has to be added here as well as in nomeDoGrupo, or its orders would be counted
        // above but not listed.
        for (EnumIntegrador integrador : {EnumIntegrador::iFood, EnumIntegrador::catalogoOnline, EnumIntegrador::menuDigital}) {
            const QList<IntegracoesPedidoErrorDto> grupo = controller->pedidosComErro(integrador);
            if (grupo.isEmpty()) continue;
            coluna->addWidget(texto(QString::fromUtf8(nomeDoGrupo(integrador)), 15, QFont::DemiBold));
            for (const IntegracoesPedidoErrorDto& erro : grupo) {
                const Resumo r = IntegracoesPedidoErrorDialog::resumo(erro);
                const QString subtitulo = r.legivel ? QStringLiteral("Realizado em: ") + realizadoEm(r.dataHoraCriado) +
                                                          QStringLiteral("\n") + IntegracoesPedidoErrorDialog::itens(r.qtdItens)
                                                    : QStringLiteral("Pedido ilegível");
                QPushButton* linha = linhaDaLista(titulo(r), subtitulo);
                linha->setObjectName(QStringLiteral("Pedido com erro ") + erro.idPedido);
                // The inner lambda is a coroutine and captures nothing: a redraw can delete this
                // row, and the slot's closure with it, while the detail is still open. What it
                // needs is passed by value and lives in its own frame.
                QObject::connect(linha, &QPushButton::clicked, linha, [rota, controller, erro] {
                    [](QPointer<DialogRoute> lista, std::shared_ptr<IntegracoesPedidoErrorController> c,
                       IntegracoesPedidoErrorDto e) -> QCoro::Task<> {
                        QCoro::Task<> aberto = detalhe(QPointer<QWidget>(lista.data()), c, e);
                        co_await std::move(aberto);
                        // Checked after the detail has closed and not in the redraw, so a list
                        // emptied by a retry stays in place while the detail still shows its
                        // success message.
                        if (lista && !c->temPedidosComErro()) lista->closeRoute();
                    }(rota, controller, erro);
                });
                coluna->addWidget(linha);
            }
        }
        // Shown at once (a widget added to a shown one waits for a later turn otherwise), and
        // the card follows the new content's size.
        for (int i = 0; i < coluna->count(); ++i)
            if (QWidget* w = coluna->itemAt(i)->widget()) w->show();
        corpo->updateGeometry();
        // The first drawing happens before setCard, when there is no card to resize yet.
        if (rota && rota->card()) rota->card()->adjustSize();
    };
    // With conteudo as context, Qt runs the redraw in that widget's thread even if the signal
    // comes from another one, and drops the connection when the widget dies. That also releases
    // the slot's share of the controller, which would otherwise keep itself alive through its own
    // signal.
    QObject::connect(controller.get(), &ObservableStore::changed, conteudo, desenhar);
    desenhar();

    DefaultDialogOptions options;
    options.title = QStringLiteral("Pedidos com erro");
    options.width = 600;
    options.textCancelButton = QStringLiteral("VOLTAR");
    route->setCard(new DefaultDialog(conteudo, options));
    // Launched before the reading and awaited only at the end, so the dialog is already up while
    // the orders load. Awaiting it here would hold the reading back until the operator closed the
    // list.
    RouteResult fechado = DialogRoute::launch(route);
    std::function<void()> leitura = [controller, integradores] { controller->load(integradores); };
    // A failed reading comes back as an exception_ptr instead of being thrown, so the wait on the
    // route below still takes place and the dialog stays open behind the error. If the list was
    // closed meanwhile, the error has nowhere to appear and is dropped.
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(leitura));
    if (falha && rota) ErrorDialog::show(rota, falha);
    co_await fechado;
}

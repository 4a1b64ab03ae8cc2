/*
 * Builds the voucher picker over an already created controller, then waits for the user's answer
 * as a coroutine. The controller loads the sale before the rows are built, because the rows wrap
 * the entries it holds at that moment. From then on ticks travel through the entries to the
 * controller, whose change signal keeps the select-all box in step. Confirming fills a shared list
 * and closes the route with true, and only that close turns the list into the result.
 */
#include "app/modules/pdv/submodules/cupom_troca/components/selecionar_itens_cupom_de_troca_dialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/modules/pdv/submodules/cupom_troca/components/item_selecionado_cupom_de_troca_widget.h"
#include "app/modules/pdv/submodules/cupom_troca/controllers/selecionar_itens_cupom_troca_controller.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/widgets/scroll_area.h"

QCoro::Task<std::optional<QList<CupomTrocaDto>>> SelecionarItensCupomDeTrocaDialog::show(
    QWidget* context, VendaDto venda, std::shared_ptr<SelecionarItensCupomTrocaController> controller) {
    // As tall as its list wants, no taller than the window leaves it: a fixed least height
    // would push the buttons past the bottom of a 768-high counter screen.
    auto* content = new QWidget;
    content->setMinimumWidth(560);
    auto* coluna = new QVBoxLayout(content);
    coluna->setContentsMargins(0, 0, 0, 0);
    auto* explicacao = new QLabel(QStringLiteral("Selecione os produtos para gerar cupons de troca."), content);
    explicacao->setStyleSheet(QStringLiteral("color: rgba(31, 35, 40, 128);"));
    coluna->addWidget(explicacao);
    auto* todos = new QCheckBox(QStringLiteral("Selecionar todos"), content);
    todos->setObjectName(QStringLiteral("CheckSelecionarTodos"));
    coluna->addWidget(todos, 0, Qt::AlignLeft);
    auto* lista = new QWidget;
    lista->setObjectName(QStringLiteral("ListaItensCupomTroca"));
    auto* linhas = new QVBoxLayout(lista);
    linhas->setContentsMargins(0, 0, 0, 0);
    linhas->setSpacing(0);
    QScrollArea* scroll = newScrollArea(lista, content);
    scroll->setMinimumHeight(160);
    // The list takes all the spare height, while the explanation and the select-all box stay
    // outside the scroll area and so remain in view.
    coluna->addWidget(scroll, 1);

    // The list is read while the dialog shows; each entry then keeps its own row current.
    controller->load(venda);
    // The rows are created once from this snapshot. A later load() would replace the entries
    // without changing the rows shown here.
    for (int i = 0; i < controller->itens().size(); ++i) {
        if (i > 0) {
            auto* divisor = new QFrame(lista);
            divisor->setFrameShape(QFrame::HLine);
            divisor->setStyleSheet(QStringLiteral("color: #e0e0e0;"));
            linhas->addWidget(divisor);
        }
        linhas->addWidget(new ItemSelecionadoCupomDeTrocaWidget(controller->itens().at(i), lista));
    }
    // Keeps a short list packed at the top instead of spreading its rows over the area.
    linhas->addStretch();
    const auto atualizarTodos = [todos, controller] {
        // The box only mirrors the entries here, so its own signals stay silent while it is set.
        const QSignalBlocker bloqueio(todos);
        todos->setChecked(controller->todosSelecionados());
    };
    QObject::connect(controller.get(), &ObservableStore::changed, todos, atualizarTodos);
    // clicked answers the user alone, not setChecked. Qt has already flipped the box by then, so
    // the state is read back afterwards: with no entries nothing changes, no signal comes, and the
    // box must return to unticked.
    QObject::connect(todos, &QCheckBox::clicked, todos, [controller, atualizarTodos] {
        controller->selecionarTodos();
        atualizarTodos();
    });
    atualizarTodos();

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("SelecionarItensCupomDeTrocaDialog"));
    // The buttons' callbacks may outlive the route, so they check this pointer before using it.
    QPointer<DialogRoute> self(route);
    // Shared between the confirm callback, which fills it before closing, and the coroutine, which
    // reads it after resuming.
    auto resposta = std::make_shared<QList<CupomTrocaDto>>();
    const auto confirmar = [self, controller, resposta] {
        if (!self) return;
        try {
            // Vouchers must be stored before they are collected, since a ticked entry without one
            // is left out of the answer. After a failure, confirming again skips the entries that
            // already got theirs.
            controller->gerarCupons();
            *resposta = controller->getCuponsItensSelecionados();
        } catch (const std::exception& e) {
            ErrorDialog::show(self, e);
            return;
        }
        self->closeRoute(true);
    };
    DefaultDialogOptions options;
    options.title = QStringLiteral("Cupom de troca");
    options.width = 600;
    options.showCancelButton = false;
    options.scrollable = false;
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("VOLTAR"), QStringLiteral("Btn voltar"),
                                 [self] {
                                     if (self) self->closeRoute();
                                 },
                                 DialogTextButton::Tone::Cancel),
        DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("Btn confirmar"), confirmar)};
    route->setCard(new DefaultDialog(content, options));
    const RouteResult fechado = DialogRoute::launch(route);
    const std::optional<QVariant> fim = co_await fechado;
    // A dismissal without a value and a close with anything but true both count as no answer.
    if (!fim || !fim->toBool()) co_return std::nullopt;
    co_return *resposta;
}

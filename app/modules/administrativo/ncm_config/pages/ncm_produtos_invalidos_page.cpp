/*
 * Builds the screen that lists products with an invalid NCM and drives its loading, bulk editing,
 * saving and leaving. The rows and the pending changes live in the controller; the page redraws
 * itself in refresh() whenever the controller or the list model signals a change. Loading runs off
 * the UI thread and hands its result back through a shared list. The dialogs are awaited in
 * coroutines, during which the page may be destroyed, so each coroutine holds a QPointer to the
 * page and tests it before touching the page again.
 */
#include "app/modules/administrativo/ncm_config/pages/ncm_produtos_invalidos_page.h"

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/ncm_config/models/ncm_produtos_invalidos_list_model.h"
#include "app/modules/produto/components/editar_ncm_dialog.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/app_bar/search_bar_widget.h"
#include "app/shared/components/confirmations/form_confirmation_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/dialogs/success_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/components/widgets/pop_scope_widget.h"

NcmProdutosInvalidosPage::NcmProdutosInvalidosPage(std::shared_ptr<NcmProdutosInvalidosController> controller,
                                                   QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("NcmProdutosInvalidosPage"));
    QToolButton* salvarBotao =
        AppBarWidget::iconButton(AppIcons::check(26, Qt::black), QStringLiteral("Salvar"), QStringLiteral("Salvar"));
    connect(salvarBotao, &QToolButton::clicked, this, [this] { salvar(); });
    SearchBarOptions barra;
    barra.actions = {salvarBotao};
    auto* search = new SearchBarWidget(
        QStringLiteral("Verificação de NCM"), QStringLiteral("Digite para buscar"),
        [this](const std::optional<QString>& texto) { controller_->search(texto); }, barra);

    // The order of the addWidget calls on this stack matters: refresh() selects the pages by
    // index, 0 for the spinner, 1 for the empty message and 2 for the list.
    body_ = new QStackedWidget;
    auto* carregando = new QWidget;
    auto* carregandoLayout = new QVBoxLayout(carregando);
    carregandoLayout->addWidget(new CircularProgressIndicator, 0, Qt::AlignCenter);
    body_->addWidget(carregando);
    auto* vazio = new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum produto encontrado"));
    vazio->setObjectName(QStringLiteral("Nenhum produto encontrado"));
    body_->addWidget(vazio);
    auto* listaPainel = new QWidget;
    auto* listaLayout = new QVBoxLayout(listaPainel);
    listaLayout->setContentsMargins(16, 16, 16, 0);
    auto* titulo = new QLabel(QStringLiteral("Lista de produtos com NCM inválido"));
    titulo->setStyleSheet(QStringLiteral("font-weight: 700; font-size: 16px;"));
    listaLayout->addWidget(titulo);
    todos_ = new QCheckBox(QStringLiteral("Selecionar todos"));
    todos_->setObjectName(QStringLiteral("Selecionar todos"));
    // clicked fires for the operator's clicks but not for setChecked(), so refresh() can update
    // the box without selecting or clearing all the rows.
    connect(todos_, &QCheckBox::clicked, this, [this](bool marcado) { controller_->setSelecionadoTodosExibidos(marcado); });
    // Its own width only: a checkbox reacts to clicks on its box and text alone.
    listaLayout->addWidget(todos_, 0, Qt::AlignLeft);
    lista_ = new QListView;
    lista_->setObjectName(QStringLiteral("Produtos NCM inválido"));
    // A view does not take ownership of its model, so the view is given as the parent to delete
    // it.
    lista_->setModel(new NcmProdutosInvalidosListModel(controller_, lista_));
    // Rows are at least three text lines high; scrolling by whole items would jump.
    lista_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Choosing rows is done with the check boxes alone, so the view's own highlight is turned off.
    lista_->setSelectionMode(QAbstractItemView::NoSelection);
    lista_->setSpacing(4);
    lista_->setWordWrap(true);
    listaLayout->addWidget(lista_, 1);
    body_->addWidget(listaPainel);

    // The button floats over the content and belongs to no layout, so placeEditButton() has to
    // position it.
    editar_ = new QToolButton(this);
    editar_->setObjectName(QStringLiteral("Editar NCM"));
    editar_->setToolTip(QStringLiteral("Editar NCM"));
    editar_->setIcon(QIcon(AppIcons::document(28, Qt::white)));
    editar_->setIconSize(QSize(28, 28));
    editar_->setFixedSize(56, 56);
    editar_->setCursor(Qt::PointingHandCursor);
    editar_->setStyleSheet(QStringLiteral("QToolButton { background: #1565c0; border-radius: 28px; }"));
    connect(editar_, &QToolButton::clicked, this, [this] { editarNcmSelecionados(); });

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(search);
    column->addWidget(body_, 1);
    auto* guard = new PopScopeWidget(content, false, this);
    // Attempts to go back end up in leave(), which decides whether the route is really popped.
    guard->setOnPopInvoked([this](bool didPop) { leave(didPop); });
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(guard);

    connect(controller_.get(), &NcmProdutosInvalidosController::produtosDisplayedChanged, this,
            &NcmProdutosInvalidosPage::refresh);
    connect(controller_.get(), &NcmProdutosInvalidosController::loadingChanged, this, &NcmProdutosInvalidosPage::refresh);
    connect(lista_->model(), &QAbstractItemModel::dataChanged, this, &NcmProdutosInvalidosPage::refresh);
    // Must stay last: load() calls refresh(), which uses the stack, the check box and the edit
    // button created above.
    load();
}

// Runs at start and again after a successful save. The worker fills a list shared with the
// callback, and the callback hands it to the controller. On failure the controller's rows are left
// as they were and the error is shown.
void NcmProdutosInvalidosPage::load() {
    controller_->setLoading(true);
    auto produtos = std::make_shared<QList<ProdutoDto>>();
    OffUiThread::run(
        this, [controller = controller_, produtos] { *produtos = controller->buscar(); },
        [this, produtos](std::exception_ptr falha) {
            controller_->setLoading(false);
            if (falha) {
                ErrorDialog::show(this, falha);
                return;
            }
            controller_->aplicarCarregados(*produtos);
            // A text typed while the products were read filters them at once.
            if (controller_->searchValue()) controller_->search(controller_->searchValue());
        });
    refresh();
}

void NcmProdutosInvalidosPage::refresh() {
    const bool vazio = controller_->produtosDisplayed().isEmpty();
    // Loading wins over the other two states, so a reload shows the spinner even when rows are
    // still held.
    body_->setCurrentIndex(controller_->loading() ? 0 : vazio ? 1 : 2);
    todos_->setChecked(controller_->todosExibidosSelecionados());
    bool algumSelecionado = false;
    for (const auto& linha : controller_->produtosDisplayed()) algumSelecionado = algumSelecionado || linha->selecionado();
    editar_->setVisible(!controller_->loading() && algumSelecionado);
    // The guard is created after the button and would otherwise lie on top of it, as later
    // siblings are stacked higher.
    editar_->raise();
    placeEditButton();
}

void NcmProdutosInvalidosPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeEditButton();
}

// Keeps a margin of 24 from the right and bottom edges. With a page of 1366 x 768 the 56-pixel
// button lands at x = 1366 - 56 - 24 = 1286 and y = 768 - 56 - 24 = 688.
void NcmProdutosInvalidosPage::placeEditButton() {
    editar_->move(width() - editar_->width() - 24, height() - editar_->height() - 24);
}

// The click handler drops the returned task; a QCoro task starts at once and carries on by itself.
// That is why exceptions are caught here, where they can still be shown.
QCoro::Task<> NcmProdutosInvalidosPage::editarNcmSelecionados() {
    QPointer<NcmProdutosInvalidosPage> self(this);
    const std::shared_ptr<NcmProdutosInvalidosController> controller = controller_;
    try {
        const std::optional<QString> ncm = co_await EditarNcmDialog::show(this, std::nullopt);
        // No value from the dialog means nothing was confirmed, and the rows stay untouched. A new
        // code is only held by the controller until salvar().
        if (self && ncm) controller->alterarNcmProdutosSelecionados(*ncm);
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

QCoro::Task<> NcmProdutosInvalidosPage::salvar() {
    QPointer<NcmProdutosInvalidosPage> self(this);
    const std::shared_ptr<NcmProdutosInvalidosController> controller = controller_;
    try {
        // The work holds its own reference to the controller, so it does not depend on the page's
        // lifetime.
        auto gravar = [controller](LoadingDialogController&) { controller->salvar(); };
        co_await LoadingDialog::inProgress(this, QStringLiteral("Salvando produtos..."), std::move(gravar));
        if (!self) co_return;
        co_await SuccessDialog::ok(self, QStringLiteral("Salvo com sucesso"));
        if (!self) co_return;
        // Every product still invalid, whatever the search.
        load();
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

// Called for a pop that already happened (nothing left to do) or for one that was held back.
// Without changes the route is popped directly; otherwise the sheet decides between saving,
// discarding and staying.
QCoro::Task<> NcmProdutosInvalidosPage::leave(bool didPop) {
    if (didPop) co_return;
    QPointer<NcmProdutosInvalidosPage> self(this);
    if (!controller_->changed()) {
        Navigator::instance().popRoute();
        co_return;
    }
    // The sheet reports only one bool, so the outcome of a save is passed out through these two
    // shared values, which the callback and this coroutine both own.
    auto salvo = std::make_shared<bool>(false);
    auto falha = std::make_shared<std::exception_ptr>();
    FormConfirmationWidget sheet;
    sheet.showSave = true;
    sheet.onSave = [controller = controller_, salvo, falha] {
        try {
            controller->salvar();
            *salvo = true;
        } catch (...) {
            *falha = std::current_exception();
            // Rethrown so that the sheet also sees the save fail; the copy kept in falha is what
            // gets shown afterwards.
            throw;
        }
    };
    const bool descartado = co_await sheet.show(this);
    if (!self) co_return;
    // The save outcome is examined before descartado, so that a failed save can't fall through to
    // the pop below.
    if (*salvo) {
        co_await SuccessDialog::ok(self, QStringLiteral("Salvo com sucesso"));
        if (self) Navigator::instance().popRoute();
        co_return;
    }
    // A failed save keeps the screen, with the changes, and says why.
    if (*falha) {
        ErrorDialog::show(self, *falha);
        co_return;
    }
    if (descartado) Navigator::instance().popRoute();
}

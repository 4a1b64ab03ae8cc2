/*
 * Shows the multi-selection page and carries its flows of ticking, saving and leaving. The
 * controller holds the rows; the model reads them live, and each `changed` signal makes the page
 * reset the model, the select-all box and the visible view. A single tap takes a shorter way and
 * repaints one row. Saving hands the loaded rows to the caller's callback under a loading dialog
 * and then closes the page; leaving with changes asks first and may go through the same save. The
 * page can be closed during a wait, so the flows check a guarded pointer before they use it again.
 */
#include "app/modules/produto/pages/busca/selecionar/produto_selecionar_page.h"

#include <QAbstractListModel>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/app_bar/search_bar_widget.h"
#include "app/shared/components/confirmations/form_confirmation_widget.h"
#include "app/shared/components/default_list/default_list_base.h"
#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/default_list/default_list_tile.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace produto_selecionar_page {

constexpr int kColunaPreco = 90;

// The shown rows, drawn by the list's own delegate with a tick box each.
class Modelo : public QAbstractListModel {
public:
    // The dto is kept by reference, so the page hands over its own `dto_`, not the constructor
    // argument it has moved from.
    Modelo(std::shared_ptr<ProdutoSelecionarController> controller, const ProdutoSelecionarDto& dto, QObject* parent)
        : QAbstractListModel(parent), controller_(std::move(controller)), dto_(dto) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(controller_->produtosDisplayed().size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) return {};
        const ProdutoSelecionarStore& linha = *controller_->produtosDisplayed().at(index.row());
        const ProdutoDto& produto = linha.produto;
        switch (role) {
            case default_list_roles::kTile:
                return QVariant::fromValue(tile(linha));
            case default_list_roles::kKey:
                return produto.base ? produto.base->id : QString();
            case Qt::DisplayRole:
            case Qt::AccessibleTextRole:
                return produto.descricao;
            case Qt::CheckStateRole:
                return linha.selecionado() ? Qt::Checked : Qt::Unchecked;
            default:
                return {};
        }
    }

    // Called when the controller has already replaced its rows, so begin and end come together:
    // the view drops what it knew and reads the rows again.
    void recarregar() {
        beginResetModel();
        endResetModel();
    }

    void mudou(int linha) { emit dataChanged(index(linha), index(linha)); }
    void mudaramTodas() {
        if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1));
    }

private:
    DefaultListTile tile(const ProdutoSelecionarStore& linha) const {
        const ProdutoDto& produto = linha.produto;
        DefaultListTile tile;
        tile.checked = linha.selecionado();
        tile.title = produto.descricao;
        tile.subtitle = produto.prodGrupo.descricao + QStringLiteral(" - ") + produto.prodSubgrupo.descricao;
        tile.noteLine = true;
        // A multi-flavour product shows its note in place of price and stock, unless the caller
        // asked for its price; then it is drawn as a normal product, with the price the dto works
        // out.
        if (produto.tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor && !dto_.precoDoMultissabor) {
            tile.note = QStringLiteral("Multissabor");
        } else {
            tile.trailing = dto_.preco(linha);
            tile.trailingSubtitle =
                DoubleExtension::numberFormat(produto.qtdEstoque, produto.prodUnidade.numeroCasasDecimais.value_or(0)) +
                QLatin1Char(' ') + produto.prodUnidade.descricao;
            tile.trailingWidth = kColunaPreco;
        }
        return tile;
    }

    std::shared_ptr<ProdutoSelecionarController> controller_;
    const ProdutoSelecionarDto& dto_;
};

// The caller's save, its arguments kept in the flow's own frame.
QCoro::Task<> salvar(ProdutoSelecionarPage::OnSave onSave, ProdutosSelecionar linhas) {
    if (onSave) co_await onSave(std::move(linhas));
}

}  // namespace produto_selecionar_page

ProdutoSelecionarPage::ProdutoSelecionarPage(std::shared_ptr<ProdutoSelecionarController> controller,
                                             ProdutoSelecionarDto dto, OnSave onSave, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), dto_(std::move(dto)), onSave_(std::move(onSave)) {
    setObjectName(QStringLiteral("ProdutoSelecionarPage"));
    QToolButton* salvar =
        AppBarWidget::iconButton(AppIcons::check(26, Qt::black), QStringLiteral("Salvar"), QStringLiteral("Btn salvar"));
    connect(salvar, &QToolButton::clicked, this, [this] { onSavePressed(); });
    SearchBarOptions barra;
    barra.actions = {salvar};
    auto* busca = new SearchBarWidget(
        dto_.titulo, QStringLiteral("Digite para buscar"),
        [this](const std::optional<QString>& texto) { controller_->search(texto.value_or(QString())); }, barra);

    corpo_ = new QStackedWidget;
    // The order of adding is the index `mostrar` selects by: 0 loading, 1 nothing to show, 2 the
    // list.
    corpo_->addWidget(new LoadWidget(true, nullptr, true));
    auto* vazio = new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum produto cadastrado."));
    vazio->setObjectName(QStringLiteral("Nenhum produto cadastrado."));
    corpo_->addWidget(vazio);
    auto* lista = new QWidget;
    auto* listaLayout = new QVBoxLayout(lista);
    listaLayout->setContentsMargins(0, 12, 0, 0);
    listaLayout->setSpacing(8);
    subtitulo_ = new QLabel(dto_.subtitulo);
    subtitulo_->setObjectName(QStringLiteral("Subtitulo"));
    subtitulo_->setWordWrap(true);
    subtitulo_->setContentsMargins(16, 0, 16, 0);
    listaLayout->addWidget(subtitulo_);
    todos_ = new QCheckBox(QStringLiteral("Selecionar todos"));
    todos_->setObjectName(QStringLiteral("Selecionar todos"));
    todos_->setContentsMargins(16, 0, 16, 0);
    todos_->setStyleSheet(QStringLiteral("QCheckBox { margin-left: 16px; font-weight: 600; }"));
    // `clicked` comes from the operator and not from `setChecked`, so the page can bring the box
    // in line with the rows without ticking or unticking them all.
    connect(todos_, &QCheckBox::clicked, this, [this](bool marcado) {
        controller_->selecionarTodos(marcado);
        static_cast<produto_selecionar_page::Modelo*>(model_)->mudaramTodas();
    });
    listaLayout->addWidget(todos_, 0, Qt::AlignLeft);
    view_ = new DefaultListView(0);
    view_->setObjectName(QStringLiteral("ProdutosSelecionar"));
    model_ = new produto_selecionar_page::Modelo(controller_, dto_, view_);
    view_->setModel(model_);
    connect(view_, &DefaultListView::rowTapped, this, &ProdutoSelecionarPage::alternar);
    listaLayout->addWidget(view_, 1);
    corpo_->addWidget(lista);

    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(busca);
    coluna->addWidget(corpo_, 1);
    auto* guarda = new PopScopeWidget(conteudo, false, this);
    guarda->setOnPopInvoked([this](bool didPop) { leave(didPop); });
    auto* fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    fora->addWidget(guarda);

    // Decided once, here: the quick registration has to be set on the controller before the page
    // is built, or there is no button.
    if (dto_.produto && controller_->cadastroRapidoDisponivel()) {
        novoProduto_ = DefaultListBase::standardAddButton([this] { abrirCadastroRapido(); }, QStringLiteral("Novo produto"));
        novoProduto_->setToolTip(QStringLiteral("Novo produto"));
        novoProduto_->setAccessibleName(QStringLiteral("Novo produto"));
        novoProduto_->setParent(this);
        novoProduto_->show();
    }

    // Connected before `init`, so the first signal of `load` already brings up the loading view.
    // The options below must also be in place by then, as `load` copies them before its first
    // wait.
    connect(controller_.get(), &ProdutoSelecionarController::changed, this, &ProdutoSelecionarPage::mostrar);
    controller_->produtosIgnorados = dto_.produtosIgnorados.value_or(QList<ProdutoDto>());
    controller_->idsIgnorados = dto_.idsIgnorados;
    controller_->incluirProdutosCompostos = dto_.incluirProdutosCompostos;
    controller_->marcadoPorProduto = dto_.marcadoPorProduto;
    mostrar();
    init();
}

// Nothing awaits this task, so a failure of the reading is caught and shown here, or it would be
// lost.
QCoro::Task<> ProdutoSelecionarPage::init() {
    QPointer<ProdutoSelecionarPage> self(this);
    try {
        co_await controller_->load(dto_.produtosSelecionados);
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

void ProdutoSelecionarPage::mostrar() {
    static_cast<produto_selecionar_page::Modelo*>(model_)->recarregar();
    // Worked out from the shown rows, so a search can tick or clear the box while no row's own
    // tick changes.
    todos_->setChecked(controller_->todosSelecionados());
    // The rows do not count while loading; after it, having none to show leads to the empty view,
    // be it from an empty offer or from a search without a match.
    if (controller_->isLoading())
        corpo_->setCurrentIndex(0);
    else
        corpo_->setCurrentIndex(controller_->produtosDisplayed().isEmpty() ? 1 : 2);
}

void ProdutoSelecionarPage::alternar(int linha) {
    const ProdutosSelecionar& mostrados = controller_->produtosDisplayed();
    if (linha < 0 || linha >= mostrados.size()) return;
    // The shown row is the loaded row's own object, so this is the tick that will be saved. Only
    // this row is redrawn, with no model reset, and the select-all box follows: with three rows
    // all ticked, unticking one clears it.
    mostrados[linha]->setSelecionado(!mostrados[linha]->selecionado());
    controller_->setOnChanged();
    static_cast<produto_selecionar_page::Modelo*>(model_)->mudou(linha);
    todos_->setChecked(controller_->todosSelecionados());
}

// Runs the caller's save, then its optional follow-up, then closes the page. A cancelled operation
// leaves the page open without a message; another failure leaves it open with an error dialog.
QCoro::Task<> ProdutoSelecionarPage::onSavePressed() {
    QPointer<ProdutoSelecionarPage> self(this);
    std::exception_ptr falha;
    try {
        // Every loaded row: a search narrows what is shown, never what is saved.
        // Named before it is awaited: GCC 12 destroys the captures of a lambda written inside the
        // awaited call twice.
        auto salvamento = [onSave = onSave_, linhas = controller_->produtos()](LoadingDialogController&) {
            return produto_selecionar_page::salvar(onSave, linhas);
        };
        co_await LoadingDialog::whileAwaiting(this, QStringLiteral("Salvando produtos..."), std::move(salvamento));
        // Kept in this frame: the page may close while it runs.
        const auto aposSalvar = dto_.aposSalvar;
        // The follow-up gets a pointer to the page, so it is started only if the page outlived the
        // save.
        if (self && aposSalvar) {
            QCoro::Task<> seguimento = aposSalvar(this);
            co_await std::move(seguimento);
        }
        // Checked again, as the follow-up is a wait too; without the page, this would close some
        // other route.
        if (self) Navigator::instance().popRoute();
    } catch (const OperationCanceledException&) {
    } catch (...) {
        falha = std::current_exception();
    }
    if (self && falha) ErrorDialog::show(self, falha);
}

QCoro::Task<> ProdutoSelecionarPage::leave(bool didPop) {
    if (didPop) co_return;
    QPointer<ProdutoSelecionarPage> self(this);
    if (!controller_->onChanged()) {
        Navigator::instance().popRoute();
        co_return;
    }
    // The sheet has two outcomes to tell: the save callback sets this flag, and the awaited answer
    // says the changes were dropped. With neither, the page stays open.
    auto salvar = std::make_shared<bool>(false);
    FormConfirmationWidget sheet;
    sheet.showSave = true;
    sheet.onSave = [salvar] { *salvar = true; };
    const bool descartado = co_await sheet.show(this);
    if (!self) co_return;
    // `onSavePressed` closes the page itself when it succeeds, so this flow must not close a route
    // after it.
    if (*salvar) {
        co_await onSavePressed();
        co_return;
    }
    if (descartado) Navigator::instance().popRoute();
}

void ProdutoSelecionarPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!novoProduto_) return;
    constexpr int kMargem = 16;
    const QSize tamanho = novoProduto_->sizeHint().expandedTo(novoProduto_->minimumSize());
    // The button lies outside the layout, so its corner is set by hand: on an 800 by 600 page, a
    // 56 by 56 button goes to x 800 - 56 - 16 = 728 and y 600 - 56 - 16 = 528.
    novoProduto_->setGeometry(width() - tamanho.width() - kMargem, height() - tamanho.height() - kMargem, tamanho.width(),
                              tamanho.height());
    novoProduto_->raise();
}

QCoro::Task<> ProdutoSelecionarPage::abrirCadastroRapido() {
    if (!dto_.produto) co_return;
    QPointer<ProdutoSelecionarPage> self(this);
    // A copy of the pointer keeps the controller alive through the wait, even if the page closes
    // and lets go of its own.
    const std::shared_ptr<ProdutoSelecionarController> controller = controller_;
    try {
        const bool adicionado = co_await controller->abrirCadastroRapido(this, *dto_.produto);
        if (!self || !adicionado) co_return;
        // The new row is the last one: the list goes to its end to show it.
        view_->scrollToBottom();
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

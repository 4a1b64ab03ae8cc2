/*
 * Shows the stock counts as a list with filters and a button to add one. The filter choices live
 * in two controllers owned by the page, so the side panel and the drawer are views of the same
 * state. Applying them runs `filtrar`, which passes the period and the statuses to the search
 * controller; that controller's signals lead back to `mostrar`, which refreshes the rows and picks
 * what the body displays. The first search starts once the page has been shown.
 */
#include "app/modules/estoque/submodules/balanco_estoque/pages/balanco_estoque_busca_page.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/default_list/default_list_base.h"
#include "app/shared/components/default_list/default_list_delegate.h"
#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_controller.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "app/shared/components/filtros/filtro_varias_opcoes/filtro_varias_opcoes_chip_widget.h"
#include "app/shared/components/filtros/filtros_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/info/status_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/helpers/layout_manager.h"
#include "pkg_utils/extensions/date_time_extension.h"

namespace balanco_estoque_busca_page {

// Shared by the side panel and the drawer, so the filters have the same width in both.
constexpr int kLarguraFiltros = 340;

using Linha = std::shared_ptr<BalancoEstoqueStore>;

DefaultListItem<Linha> linhaDe(const Linha& balanco) {
    DefaultListItem<Linha> linha;
    linha.record = balanco;
    // Built from the count's id, so two counts with the same groups and date still have different
    // keys.
    linha.key = QStringLiteral("Balanco ") + balanco->base().id;
    linha.tile.title = QStringLiteral("Grupos: ") + balanco->gruposDisplay();
    const bool finalizado = balanco->status() == EnumStatusBalancoEstoque::finalizado;
    linha.tile.badge = EnumStatusBalancoEstoqueExtension::descricao(balanco->status());
    linha.tile.badgeColor = StatusWidget::colorOf(finalizado ? StatusWidgetEnum::sucesso : StatusWidgetEnum::aviso);
    linha.tile.subtitleIcon = AppIcons::calendar(14, AppTheme::muted());
    linha.tile.subtitle = DateTimeExtension::formatted(balanco->dataCriacao());
    // A count with no operator, or with a name of blanks only, gets no note text.
    if (balanco->operador() && !balanco->operador()->nome.trimmed().isEmpty())
        linha.tile.note = QStringLiteral("Usuário: ") + balanco->operador()->nome;
    linha.tile.noteLine = true;
    return linha;
}

}  // namespace balanco_estoque_busca_page

BalancoEstoqueBuscaPage::BalancoEstoqueBuscaPage(std::shared_ptr<BalancoEstoqueBuscaController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    namespace b = balanco_estoque_busca_page;
    setObjectName(QStringLiteral("BalancoEstoqueBuscaPage"));
    // A plain QWidget subclass paints a style sheet background only with this attribute set. The
    // selector below names this object, which keeps the colour from spreading to the child
    // widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#BalancoEstoqueBuscaPage { background: %1; }").arg(AppTheme::surface().name()));
    periodo_ = new FiltroPeriodoController(this);
    QList<FiltroOpcoesItem> opcoes;
    QList<int> todos;
    // The options come from the enum, so a status added to `values()` shows up here; `getByValue`
    // must accept it too, as `filtrar` converts the chosen integers back.
    for (EnumStatusBalancoEstoque s : EnumStatusBalancoEstoqueExtension::values()) {
        opcoes << FiltroOpcoesItem{EnumStatusBalancoEstoqueExtension::descricao(s), EnumStatusBalancoEstoqueExtension::value(s)};
        todos << EnumStatusBalancoEstoqueExtension::value(s);
    }
    status_ = new FiltroVariasOpcoesController(opcoes, todos, this);

    QToolButton* botaoFiltros =
        AppBarWidget::iconButton(AppIcons::filter(24, Qt::black), QStringLiteral("Filtros"), QStringLiteral("BtnFiltros"));
    connect(botaoFiltros, &QToolButton::clicked, this, &BalancoEstoqueBuscaPage::abrirFiltros);
    botaoFiltros_ = botaoFiltros;
    auto* barra = new AppBarWidget(QStringLiteral("Balanços de estoque"), {.actions = {botaoFiltros}});

    // The order in which pages are added fixes the indexes used by `mostrar`: 0 for loading, 1 for
    // no record, 2 for the list.
    corpo_ = new QStackedWidget;
    carregando_ = new LoadWidget(true, nullptr, true);
    corpo_->addWidget(carregando_);
    corpo_->addWidget(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum registro encontrado.")));
    lista_ = new DefaultListView(80);
    lista_->setObjectName(QStringLiteral("ListaBalancosEstoque"));
    model_ = new DefaultListModel<b::Linha>(b::linhaDe, lista_);
    lista_->setModel(model_);
    lista_->setItemDelegate(new DefaultListDelegate(lista_));
    connect(lista_, &DefaultListView::rowTapped, this, [this](int linha) {
        // The row is checked against the model before `record` is read with it.
        if (linha >= 0 && linha < model_->rowCount()) abrir(model_->record(linha));
    });
    corpo_->addWidget(lista_);

    lateral_ = new FiltrosWidget(filtros(), [this] { filtrar(); }, FiltrosWidget::Orientation::landscape, {});
    lateral_->setObjectName(QStringLiteral("FiltrosBalancoEstoqueWidget"));
    lateral_->setFixedWidth(b::kLarguraFiltros);

    auto* linha = new QHBoxLayout;
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    linha->addWidget(corpo_, 1);
    linha->addWidget(lateral_);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(barra);
    coluna->addLayout(linha, 1);

    adicionar_ = DefaultListBase::standardAddButton([this] { abrir(nullptr); }, QStringLiteral("BtnAdicionarBalanco"));
    // The button is a child of the stack but not one of its pages, so it floats over whichever
    // page is current. Changing a widget's parent hides it, hence the `show` that follows.
    adicionar_->setParent(corpo_);
    adicionar_->show();

    // Both signals lead to the same full refresh, so it does not matter which comes first.
    connect(controller_.get(), &BalancoEstoqueBuscaController::changed, this, &BalancoEstoqueBuscaPage::mostrar);
    connect(controller_.get(), &BalancoEstoqueBuscaController::balancosChanged, this, &BalancoEstoqueBuscaPage::mostrar);
    // Puts the body and the filter controls in a valid state before the controller has sent any
    // signal.
    mostrar();
}

void BalancoEstoqueBuscaPage::mostrar() {
    QList<qsizetype> posicoes;
    const auto& balancos = controller_->balancos();
    posicoes.reserve(balancos.size());
    // Every position is listed in order, so no count is left out: three counts give 0, 1, 2.
    for (qsizetype i = 0; i < balancos.size(); ++i) posicoes << i;
    model_->show(balancos, std::move(posicoes));
    for (const auto& balanco : balancos) {
        // A store can be in the list over several refreshes. Cutting the earlier connection keeps
        // it at one, where each refresh would otherwise add another repaint per change.
        disconnect(balanco.get(), nullptr, this, nullptr);
        connect(balanco.get(), &ObservableStore::changed, this, [this] { lista_->viewport()->update(); });
    }
    carregando_->setShown(controller_->loading());
    // Loading wins over the content, so rows from an earlier search are not displayed during a new
    // one. After that, an empty list selects page 1 and any other page 2.
    corpo_->setCurrentIndex(controller_->loading() ? 0 : (balancos.isEmpty() ? 1 : 2));
    arrumar();
}

void BalancoEstoqueBuscaPage::arrumar() {
    // Exactly one way to the filters is offered: the side panel on a large screen, or the button
    // that opens the drawer.
    const bool grande = LayoutManager::telaGrande(this);
    lateral_->setVisible(grande);
    botaoFiltros_->setVisible(!grande);
    const QSize tamanho = adicionar_->sizeHint().expandedTo(adicionar_->minimumSize());
    // Placed 16 pixels from the right and bottom edges: in an 800 by 600 body, a 56 by 56 button
    // goes to 728, 528.
    adicionar_->setGeometry(corpo_->width() - tamanho.width() - 16, corpo_->height() - tamanho.height() - 16, tamanho.width(),
                            tamanho.height());
    // The stack's pages are siblings of the button and could cover it.
    adicionar_->raise();
}

void BalancoEstoqueBuscaPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // No layout manages the add button, so it has to be placed again at each new size.
    arrumar();
}

QList<QWidget*> BalancoEstoqueBuscaPage::filtros() {
    // New widgets are made on each call because a widget has only one parent, and the panel and
    // the drawer each need their own. The choices outlast them in `periodo_` and `status_`.
    return {new FiltroPeriodoWidget(periodo_), new FiltroVariasOpcoesChipWidget(status_, QStringLiteral("Status"))};
}

void BalancoEstoqueBuscaPage::abrirFiltros() {
    FiltrosWidget::Options opcoes;
    opcoes.popOnAplicarFiltrosPressed = true;
    auto* painel = new FiltrosWidget(filtros(), [this] { filtrar(); }, FiltrosWidget::Orientation::portrait, opcoes);
    painel->setObjectName(QStringLiteral("FiltrosBalancoEstoqueDrawer"));
    auto* gaveta = new DialogRoute(this);
    gaveta->setObjectName(QStringLiteral("FiltrosBalancoEstoqueRoute"));
    gaveta->setEndDrawer(painel, balanco_estoque_busca_page::kLarguraFiltros);
    DialogRoute::launch(gaveta);
}

QCoro::Task<> BalancoEstoqueBuscaPage::filtrar() {
    QList<EnumStatusBalancoEstoque> selecionados;
    for (int valor : status_->itensSelecionados()) selecionados << EnumStatusBalancoEstoqueExtension::getByValue(valor);
    // A period without a start or an end is passed on as a null date and time.
    const QDateTime inicio = periodo_->dataHoraInicial().value_or(QDateTime());
    const QDateTime fim = periodo_->fimDaConsulta().value_or(QDateTime());
    // The coroutine's own share keeps the controller alive through the wait, even if the page is
    // destroyed meanwhile.
    auto c = controller_;
    QCoro::Task<> carga = c->load(inicio, fim, std::move(selecionados));
    co_await ErrorDialog::showingFailure(this, std::move(carga));
}

// The add button passes null here, while a tapped row passes its count; both end in the same
// controller call.
QCoro::Task<> BalancoEstoqueBuscaPage::abrir(std::shared_ptr<BalancoEstoqueStore> balanco) {
    auto c = controller_;
    QCoro::Task<> aberto = c->adicionarOuAtualizar(std::move(balanco));
    co_await ErrorDialog::showingFailure(this, std::move(aberto));
}

void BalancoEstoqueBuscaPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A page can be shown many times, and only the first time starts the default search.
    if (iniciado_) return;
    iniciado_ = true;
    // Runs on a later turn of the event loop, once this show event has been handled; with the page
    // as context, it is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // The period has to be set before `filtrar`, which reads it at once.
        periodo_->set3M();
        filtrar();
    });
}

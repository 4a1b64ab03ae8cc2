/*
 * Shows the manual entries as a filterable list and opens the pages that add or edit them. Data
 * takes one path: the first show or an applied filter calls onAplicarFiltros, the controller
 * loads, its changed signal runs mostrar, and that brings the loading flag and the entries into
 * the widgets. The chosen period and supplier live in two filter controllers owned by the page, so
 * the fixed panel and every drawer built later edit the same values. The screen size decides only
 * whether the panel or the button that opens the drawer is visible.
 */
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/pages/entrada_manual_busca_page.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/fornecedor/components/fornecedor_busca/fornecedor_busca_widget.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/default_list/default_list_base.h"
#include "app/shared/components/default_list/default_list_delegate.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_controller.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "app/shared/components/filtros/filtros_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/helpers/layout_manager.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

namespace entrada_manual_busca_page {

constexpr int kLarguraFiltros = 340;

// Builds what the row draws and keeps the entry beside it, which is the record editarEntrada later
// reads the id from.
DefaultListItem<EntradaSimpleDto> linha(const EntradaSimpleDto& entrada) {
    DefaultListTile tile;
    tile.title = entrada.nomeFantasia;
    tile.subtitle = DateTimeExtension::formatted(entrada.dataHora);
    tile.subtitleIcon = AppIcons::calendar(14, AppTheme::muted());
    // A name made of blanks counts as no operator, so the note stays empty instead of showing
    // "Usuário: " with nothing after it.
    if (!entrada.nomeOperador.trimmed().isEmpty()) tile.note = QStringLiteral("Usuário: ") + entrada.nomeOperador;
    tile.noteLine = true;
    tile.trailing = DoubleExtension::money(entrada.valorTotal);
    return {tile, entrada, QStringLiteral("Entrada ") + entrada.idEntrada};
}

}  // namespace entrada_manual_busca_page

EntradaManualBuscaPage::EntradaManualBuscaPage(std::shared_ptr<EntradaManualBuscaController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    using namespace entrada_manual_busca_page;
    setObjectName(QStringLiteral("EntradaManualBuscaPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#EntradaManualBuscaPage { background: %1; }").arg(AppTheme::surface().name()));
    // Both filter controllers must exist before novoFiltros(false) runs further down, since it
    // hands them to the widgets of the panel.
    periodo_ = new FiltroPeriodoController(this);
    fornecedor_ = new FornecedorBuscaWidgetController({}, this);

    botaoFiltros_ =
        AppBarWidget::iconButton(AppIcons::filter(24, Qt::black), QStringLiteral("Filtros"), QStringLiteral("BtnFiltros"));
    connect(botaoFiltros_, &QToolButton::clicked, this, &EntradaManualBuscaPage::abrirFiltros);
    auto* barra = new AppBarWidget(QStringLiteral("Entradas manuais"), {.actions = {botaoFiltros_}});

    lista_ = new DefaultListView(88);
    lista_->setObjectName(QStringLiteral("ListaEntradasManuais"));
    lista_->setItemDelegate(new DefaultListDelegate(lista_));
    model_ = new DefaultListModel<EntradaSimpleDto>(linha, lista_);
    lista_->setModel(model_);
    connect(lista_, &DefaultListView::rowTapped, this, &EntradaManualBuscaPage::editarEntrada);
    auto* listagem = new QWidget;
    auto* pilha = new QVBoxLayout(listagem);
    pilha->setContentsMargins(0, 0, 0, 0);
    pilha->setSpacing(0);
    conteudo_ = new QStackedWidget;
    // mostrar() picks by position: 0 is this empty state and 1 the rows, so the two addWidget
    // calls must keep their order.
    conteudo_->addWidget(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum registro encontrado.")));
    conteudo_->addWidget(lista_);
    pilha->addWidget(conteudo_, 1);
    auto* rodape = new QHBoxLayout;
    rodape->setContentsMargins(16, 8, 16, 16);
    rodape->addStretch();
    QWidget* adicionar = DefaultListBase::standardAddButton([this] { adicionarEntrada(); }, QStringLiteral("BtnAdicionarEntradaManual"));
    adicionar->setToolTip(QStringLiteral("Adicionar"));
    rodape->addWidget(adicionar);
    pilha->addLayout(rodape);

    carregando_ = new LoadWidget(true);
    corpo_ = new QStackedWidget;
    // Here too the position counts: 0 is the loading indicator and 1 the list with its add button.
    corpo_->addWidget(carregando_);
    corpo_->addWidget(listagem);
    filtrosFixos_ = novoFiltros(false);
    filtrosFixos_->setFixedWidth(kLarguraFiltros);
    auto* linhaCorpo = new QHBoxLayout;
    linhaCorpo->setContentsMargins(0, 0, 0, 0);
    linhaCorpo->setSpacing(0);
    linhaCorpo->addWidget(corpo_, 1);
    linhaCorpo->addWidget(filtrosFixos_);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(barra);
    coluna->addLayout(linhaCorpo, 1);

    connect(controller_.get(), &EntradaManualBuscaController::changed, this, &EntradaManualBuscaPage::mostrar);
    // The controller outlives the page and may already hold entries from an earlier visit, so its
    // state is drawn at once rather than at the next signal. This and dispor() stay last because
    // they use widgets created above.
    mostrar();
    dispor();
}

void EntradaManualBuscaPage::mostrar() {
    carregando_->setShown(controller_->loading());
    corpo_->setCurrentIndex(controller_->loading() ? 0 : 1);
    // The model takes the records together with the positions to show. Nothing is hidden on this
    // page, so the positions are simply 0 to size - 1: three entries give 0, 1, 2.
    QList<qsizetype> linhas;
    linhas.reserve(controller_->entradas().size());
    for (qsizetype i = 0; i < controller_->entradas().size(); ++i) linhas.append(i);
    model_->show(controller_->entradas(), std::move(linhas));
    conteudo_->setCurrentIndex(controller_->entradas().isEmpty() ? 0 : 1);
}

// One flag drives both widgets in opposite ways, so the filters are reachable at any size and
// never offered twice.
void EntradaManualBuscaPage::dispor() {
    const bool grande = LayoutManager::telaGrande(this);
    filtrosFixos_->setVisible(grande);
    botaoFiltros_->setVisible(!grande);
}

void EntradaManualBuscaPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    dispor();
}

// Each call makes a new panel over the same two filter controllers, so a period chosen in the
// drawer is still the one in the fixed panel after the window grows.
QWidget* EntradaManualBuscaPage::novoFiltros(bool gaveta) {
    FiltrosWidget::Options opcoes;
    // Set for the drawer alone: the fixed panel sits inside the page and has no route of its own
    // to pop.
    opcoes.popOnAplicarFiltrosPressed = gaveta;
    // The callback reads the filter controllers when it runs, not when the panel is built, so it
    // passes on the values chosen since then.
    auto* painel = new FiltrosWidget(
        {new FiltroPeriodoWidget(periodo_), new FornecedorBuscaWidget(fornecedor_)},
        [this] { onAplicarFiltros(periodo_->dataHoraInicial(), periodo_->dataHoraFinal(), fornecedor_->fornecedor()); },
        gaveta ? FiltrosWidget::Orientation::portrait : FiltrosWidget::Orientation::landscape, opcoes);
    painel->setObjectName(QStringLiteral("EntradaManualFiltrosWidget"));
    return painel;
}

void EntradaManualBuscaPage::abrirFiltros() {
    auto* gaveta = new DialogRoute(this);
    gaveta->setObjectName(QStringLiteral("FiltrosEntradaManualRoute"));
    gaveta->setEndDrawer(novoFiltros(true), entrada_manual_busca_page::kLarguraFiltros);
    DialogRoute::launch(gaveta);
}

QCoro::Task<> EntradaManualBuscaPage::onAplicarFiltros(std::optional<QDateTime> dataHoraInicial,
                                                       std::optional<QDateTime> dataHoraFinal,
                                                       std::optional<FornecedorDto> fornecedor) {
    // The copy lives in the coroutine frame and keeps the controller alive until the load ends,
    // even if the page is destroyed while it runs. The filters come by value for the same reason:
    // they must last beyond the caller.
    auto c = controller_;
    QCoro::Task<> carga = c->load(std::move(dataHoraInicial), std::move(dataHoraFinal), std::move(fornecedor));
    co_await ErrorDialog::showingFailure(this, std::move(carga));
}

void EntradaManualBuscaPage::adicionarEntrada() {
    // The opened page's answer is not awaited, so what is caught here is a failure to open the
    // route.
    try {
        Modular::instance().pushNamed(route().page(QStringLiteral("adicionar")).to());
    } catch (const std::exception& e) {
        ErrorDialog::show(this, e);
    }
}

void EntradaManualBuscaPage::editarEntrada(int linha) {
    // With three rows, 0 to 2 pass; -1 and 3 return before the model is asked for a record it does
    // not have.
    if (linha < 0 || linha >= model_->rowCount()) return;
    try {
        const QVariantMap argumentos{{QStringLiteral("id"), model_->record(linha).idEntrada}};
        Modular::instance().pushNamed(route().page(QStringLiteral("atualizar")).to(), argumentos);
    } catch (const std::exception& e) {
        ErrorDialog::show(this, e);
    }
}

void EntradaManualBuscaPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The constructor's call ran before the page was shown, so the choice between panel and button
    // is made again now.
    dispor();
    if (iniciado_) return;
    // Set before the timer is queued, so a page hidden and shown again does not start a second
    // first load or reset the filters.
    iniciado_ = true;
    // The zero timer lets the show event finish before the load starts, and with the page as its
    // context it is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // The period has to be set first, because the next line reads both dates back from this
        // controller.
        periodo_->set3M();
        onAplicarFiltros(periodo_->dataHoraInicial(), periodo_->dataHoraFinal(), std::nullopt);
    });
}

/*
 * Builds the purchase-invoice screen: an app bar above a stack that shows either the waiting
 * indicator or the list, as the shared controller's loading state dictates. The page owns three
 * filter controllers (period, products, status), and the drawer's widgets only edit those.
 * Applying the drawer and the first show both end in filtrar(), which turns what the filter
 * controllers hold into one load of the invoice controller. The list widget is given the same
 * controller, so no rows are handed over here.
 */
#include "app/modules/estoque/submodules/nota_fiscal_compra/pages/nota_fiscal_compra_page.h"

#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/nota_fiscal_compra/components/nota_fiscal_compra_lista_widget.h"
#include "app/modules/produto/components/filtro_produtos/filtro_produtos_widget.h"
#include "app/modules/produto/dtos/produto_selecionar_dto.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_controller.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "app/shared/components/filtros/filtro_varias_opcoes/filtro_varias_opcoes_chip_widget.h"
#include "app/shared/components/filtros/filtros_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"

namespace nota_fiscal_compra_page {

constexpr int kLarguraFiltros = 340;

// The product multi-selection page, opened on the rows already chosen; its "Salvar" hands the
// rows to the filter.
QCoro::Task<> abrirSelecaoProdutos(FiltroProdutosController::Linhas marcadas,
                                   std::function<void(const FiltroProdutosController::Linhas&)> confirmar) {
    ProdutoSelecionarDto dto;
    dto.titulo = FiltroProdutosController::kTitulo;
    dto.subtitulo = FiltroProdutosController::kSubtitulo;
    dto.produtosSelecionados = std::move(marcadas);
    dto.incluirProdutosCompostos = true;
    // Declared with the named function type rather than left as a lambda, because QVariant stores
    // the exact type it is given. It copies confirmar, so the callback does not depend on this
    // coroutine's own frame, and it finishes without ever suspending.
    const ProdutoSelecionarOnSave onSave = [confirmar](ProdutosSelecionar linhas) -> QCoro::Task<> {
        confirmar(linhas);
        co_return;
    };
    const QString rota = route().module(QStringLiteral("produto")).page(QStringLiteral("selecionar")).to();
    const QVariantMap argumentos{{QStringLiteral("dto"), QVariant::fromValue(dto)},
                                 {QStringLiteral("onSave"), QVariant::fromValue(onSave)}};
    co_await Modular::instance().pushNamed(rota, argumentos);
}

}  // namespace nota_fiscal_compra_page

NotaFiscalCompraPage::NotaFiscalCompraPage(std::shared_ptr<NotaFiscalCompraController> controller,
                                           bool returnSelectedItem, QList<ProdutoDto> produtosFiltrados, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), produtosFiltrados_(std::move(produtosFiltrados)) {
    setObjectName(QStringLiteral("NotaFiscalCompraPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#NotaFiscalCompraPage { background: %1; }").arg(AppTheme::surface().name()));
    periodo_ = new FiltroPeriodoController(this);
    produtos_ = new FiltroProdutosController(this);
    QList<FiltroOpcoesItem> situacoes;
    QList<int> todas;
    // Each state becomes a chip and is also marked from the start, so the first load asks for
    // every one of them. The chips carry the enum's integer value, which filtrar() turns back into
    // the enum.
    for (EnumSituacaoNotaFiscalCompra situacao : EnumSituacaoNotaFiscalCompraExtension::values()) {
        situacoes << FiltroOpcoesItem{EnumSituacaoNotaFiscalCompraExtension::descricao(situacao),
                                      EnumSituacaoNotaFiscalCompraExtension::value(situacao)};
        todas << EnumSituacaoNotaFiscalCompraExtension::value(situacao);
    }
    status_ = new FiltroVariasOpcoesController(situacoes, todas, this);

    QToolButton* botaoFiltros =
        AppBarWidget::iconButton(AppIcons::filter(24, Qt::black), QStringLiteral("Filtros"), QStringLiteral("BtnFiltros"));
    connect(botaoFiltros, &QToolButton::clicked, this, &NotaFiscalCompraPage::abrirFiltros);
    auto* barra = new AppBarWidget(QStringLiteral("Notas fiscais"), {.actions = {botaoFiltros}});
    corpo_ = new QStackedWidget;
    carregando_ = new LoadWidget(true);
    // The order of the two addWidget calls matters: the indicator gets index 0 and the list index
    // 1, the numbers that mostrar switches between.
    corpo_->addWidget(carregando_);
    lista_ = new NotaFiscalCompraListaWidget(controller_, returnSelectedItem);
    corpo_->addWidget(lista_);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(barra);
    coluna->addWidget(corpo_, 1);
    // The waiting indicator holds the page while it shows, and only then.
    const auto mostrar = [this] {
        carregando_->setShown(controller_->loading());
        corpo_->setCurrentIndex(controller_->loading() ? 0 : 1);
    };
    connect(controller_.get(), &ObservableStore::changed, this, mostrar);
    // The signal reports only later changes, so the starting state has to be applied by hand once.
    mostrar();
}

// The controller is shared and may outlive the page, so it is disposed of here explicitly instead
// of relying on its last reference going away.
NotaFiscalCompraPage::~NotaFiscalCompraPage() { controller_->dispose(); }

// Makes new widgets at each call, over controllers that belong to the page. What the user chose
// therefore remains when the drawer closes and is there again at the next opening.
QList<QWidget*> NotaFiscalCompraPage::filtros() {
    return {new FiltroPeriodoWidget(periodo_), new FiltroProdutosWidget(produtos_, nota_fiscal_compra_page::abrirSelecaoProdutos),
            new FiltroVariasOpcoesChipWidget(status_, QStringLiteral("Status"))};
}

void NotaFiscalCompraPage::abrirFiltros() {
    FiltrosWidget::Options opcoes;
    opcoes.popOnAplicarFiltrosPressed = true;
    auto* painel = new FiltrosWidget(filtros(), [this] { filtrar(); }, FiltrosWidget::Orientation::portrait, opcoes);
    painel->setObjectName(QStringLiteral("FiltrosNotaFiscalCompraWidget"));
    auto* gaveta = new DialogRoute(this);
    gaveta->setObjectName(QStringLiteral("FiltrosNotaFiscalCompraRoute"));
    gaveta->setEndDrawer(painel, nota_fiscal_compra_page::kLarguraFiltros);
    DialogRoute::launch(gaveta);
}

// Gathers the marked states, skipping a value that matches no enum member, and awaits the load
// through ErrorDialog so that a failure is told over this page. The period's end goes before its
// start in the call to load().
QCoro::Task<> NotaFiscalCompraPage::filtrar() {
    QList<EnumSituacaoNotaFiscalCompra> situacoes;
    for (int valor : status_->itensSelecionados())
        if (const auto situacao = EnumSituacaoNotaFiscalCompraExtension::getByValue(valor)) situacoes << *situacao;
    // A local of the coroutine, so the frame holds its own reference to the controller while the
    // load is awaited, even if the page is destroyed meanwhile.
    auto c = controller_;
    QCoro::Task<> carga = c->load(periodo_->fimDaConsulta(), periodo_->dataHoraInicial(), produtos_->idsProdutosSelecionados(),
                                  std::move(situacoes));
    co_await ErrorDialog::showingFailure(this, std::move(carga));
}

void NotaFiscalCompraPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt sends a show event each time the page becomes visible again; only the first may set the
    // filters, or the user's choices would be overwritten on every return.
    if (iniciado_) return;
    iniciado_ = true;
    // Runs from the event loop, after the show event is done, and is dropped if the page dies
    // first. The period and the given products must be set before filtrar(), which reads them.
    QTimer::singleShot(0, this, [this] {
        periodo_->set3M();
        if (!produtosFiltrados_.isEmpty()) produtos_->definirProdutosSelecionados(produtosFiltrados_);
        filtrar();
    });
}

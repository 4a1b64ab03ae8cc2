/*
 * Builds the search page for supplier returns and turns its filters into loads of the controller's
 * list. The filter callbacks and the first show lead to filtrar(), which reads the filter
 * controllers, awaits the load and reports a failure in a dialog. The controller's changed signal
 * runs mostrar(), which picks the loading, empty or list view and refills the model. The side
 * panel and the drawer hold separate widgets over the same filter controllers, so a value belongs
 * to the page and not to either panel. Adding and opening a return are handed to the controller as
 * awaited tasks.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/pages/devolucao_fornecedor_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/fornecedor/components/fornecedor_busca/fornecedor_busca_widget.h"
#include "app/modules/fornecedor/components/fornecedor_busca/fornecedor_busca_widget_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/default_list/default_list_base.h"
#include "app/shared/components/default_list/default_list_delegate.h"
#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_numerico/filtro_numerico_controller.h"
#include "app/shared/components/filtros/filtro_numerico/filtro_numerico_widget.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_controller.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "app/shared/components/filtros/filtros_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/helpers/layout_manager.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

namespace devolucao_fornecedor_page {

constexpr int kLarguraFiltros = 340;

// A line under a row's date: a document's number (after a receipt) or the operator (after a person).
struct Linha {
    QString texto;
    bool operador;
};

// A return with both invoice ids and an operator gives three lines, in the order the ids are
// tested here; one with none of them gives an empty list. A name made only of spaces counts as no
// operator. mostrar() also calls this just to count lines, so a condition changed here changes the
// room reserved in the rows too.
QList<Linha> linhasDe(const DevolucaoFornecedorSimpleDto& devolucao) {
    QList<Linha> linhas;
    if (!devolucao.idNotaFiscal.isEmpty()) linhas.append({devolucao.notaFiscalDisplay(), false});
    if (!devolucao.idNotaFiscalRessarcimento.isEmpty()) linhas.append({devolucao.notaFiscalRessarcimentoDisplay(), false});
    if (!devolucao.nomeOperador.trimmed().isEmpty()) linhas.append({QStringLiteral("Usuário: ") + devolucao.nomeOperador, true});
    return linhas;
}

// `linhasReservadas` is the largest line count in the current list, not this row's own count. The
// base is optional: without it the key ends after its prefix and the date is left blank.
DefaultListItem<DevolucaoFornecedorSimpleDto> linhaDe(const DevolucaoFornecedorSimpleDto& devolucao, int linhasReservadas) {
    DefaultListItem<DevolucaoFornecedorSimpleDto> linha;
    linha.record = devolucao;
    linha.key = QStringLiteral("Devolucao ") + (devolucao.base ? devolucao.base->id : QString());
    linha.tile.title = devolucao.nomeFornecedor;
    linha.tile.subtitleIcon = AppIcons::calendar(14, AppTheme::muted());
    linha.tile.subtitle = devolucao.base ? devolucao.base->dataHoraCriado.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString();
    for (const Linha& l : linhasDe(devolucao))
        linha.tile.lines.append({l.operador ? AppIcons::person(14, AppTheme::muted()) : AppIcons::receipt(14, AppTheme::muted()), l.texto});
    linha.tile.linesRoom = linhasReservadas;
    linha.tile.trailing = DoubleExtension::money(devolucao.valorTotal);
    return linha;
}

}  // namespace devolucao_fornecedor_page

DevolucaoFornecedorPage::DevolucaoFornecedorPage(std::shared_ptr<DevolucaoFornecedorBuscaController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    namespace d = devolucao_fornecedor_page;
    setObjectName(QStringLiteral("DevolucaoFornecedorPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#DevolucaoFornecedorPage { background: %1; }").arg(AppTheme::surface().name()));
    periodo_ = new FiltroPeriodoController(this);
    fornecedor_ = new FornecedorBuscaWidgetController({}, this);
    serie_ = new FiltroNumericoController(this);
    numero_ = new FiltroNumericoController(this);

    QToolButton* botaoFiltros =
        AppBarWidget::iconButton(AppIcons::filter(24, Qt::black), QStringLiteral("Filtros"), QStringLiteral("BtnFiltros"));
    connect(botaoFiltros, &QToolButton::clicked, this, &DevolucaoFornecedorPage::abrirFiltros);
    botaoFiltros_ = botaoFiltros;
    auto* barra = new AppBarWidget(QStringLiteral("Devolução fornecedor"), {.actions = {botaoFiltros}});

    // The order of the addWidget calls fixes the indexes mostrar() uses: 0 loading, 1 no records,
    // 2 the list.
    corpo_ = new QStackedWidget;
    carregando_ = new LoadWidget(true, nullptr, true);
    corpo_->addWidget(carregando_);
    corpo_->addWidget(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum registro encontrado.")));
    lista_ = new DefaultListView(80);
    lista_->setObjectName(QStringLiteral("ListaDevolucoesFornecedor"));
    // The row builder reads linhasReservadas_ through `this` when it runs, so it gets the value of
    // the latest mostrar() and not the one from construction.
    model_ = new DefaultListModel<DevolucaoFornecedorSimpleDto>(
        [this](const DevolucaoFornecedorSimpleDto& devolucao) { return d::linhaDe(devolucao, linhasReservadas_); },
        lista_);
    lista_->setModel(model_);
    lista_->setItemDelegate(new DefaultListDelegate(lista_));
    connect(lista_, &DefaultListView::rowTapped, this, [this](int linha) {
        // The row number is checked against the model before its record is read, so a tap outside
        // the current rows does nothing.
        if (linha >= 0 && linha < model_->rowCount()) abrir(model_->record(linha));
    });
    corpo_->addWidget(lista_);

    lateral_ = new FiltrosWidget(filtros(), [this] { filtrar(); }, FiltrosWidget::Orientation::landscape, {});
    lateral_->setObjectName(QStringLiteral("FiltrosDevolucaoFornecedorWidget"));
    lateral_->setFixedWidth(d::kLarguraFiltros);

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

    // The button belongs to no layout: it floats over the stack as its child, and arrumar() gives
    // it its place. Changing a widget's parent hides it in Qt, hence the explicit show().
    adicionar_ = DefaultListBase::standardAddButton([this] { adicionar(); }, QStringLiteral("BtnAdicionarDevolucao"));
    adicionar_->setParent(corpo_);
    adicionar_->show();

    // The page is the context object, so the connection ends with it even if the shared controller
    // lives on.
    connect(controller_.get(), &DevolucaoFornecedorBuscaController::changed, this, &DevolucaoFornecedorPage::mostrar);
    mostrar();
}

// Runs on each change of the controller and once from the constructor. Loading wins over the other
// states, so an empty list is reported as empty only when no load is running.
void DevolucaoFornecedorPage::mostrar() {
    const QList<DevolucaoFornecedorSimpleDto>& devolucoes = controller_->devolucoes();
    QList<qsizetype> posicoes;
    posicoes.reserve(devolucoes.size());
    // The maximum is worked out before the model is filled, because the row builder depends on it.
    // Rows with 0, 2 and 1 lines give 2.
    linhasReservadas_ = 0;
    for (qsizetype i = 0; i < devolucoes.size(); ++i) {
        posicoes << i;
        linhasReservadas_ = std::max(linhasReservadas_, int(devolucao_fornecedor_page::linhasDe(devolucoes[i]).size()));
    }
    model_->show(devolucoes, std::move(posicoes));
    carregando_->setShown(controller_->loading());
    corpo_->setCurrentIndex(controller_->loading() ? 0 : (devolucoes.isEmpty() ? 1 : 2));
    arrumar();
}

// Shows either the side panel or the button that opens the drawer, by screen size, and pins the
// add button 16 pixels from the bottom right corner of the stack. With a stack of 800 by 600 and a
// button of 56 by 56, it goes to 728, 528.
void DevolucaoFornecedorPage::arrumar() {
    const bool grande = LayoutManager::telaGrande(this);
    lateral_->setVisible(grande);
    botaoFiltros_->setVisible(!grande);
    const QSize tamanho = adicionar_->sizeHint().expandedTo(adicionar_->minimumSize());
    adicionar_->setGeometry(corpo_->width() - tamanho.width() - 16, corpo_->height() - tamanho.height() - 16, tamanho.width(),
                            tamanho.height());
    // The button and the pages of the stack are siblings, so it has to be raised again after a
    // page change or the current page could cover it.
    adicionar_->raise();
}

void DevolucaoFornecedorPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrumar();
}

// Creates new widgets on each call, since a widget can sit in only one panel; the controllers they
// are given are the page's own. Both maxima fit in an int, to which filtrar() narrows the values.
QList<QWidget*> DevolucaoFornecedorPage::filtros() {
    auto* notaFiscal = new QLabel(QStringLiteral("Nota fiscal"));
    notaFiscal->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return {new FiltroPeriodoWidget(periodo_), new FornecedorBuscaWidget(fornecedor_), notaFiscal,
            new FiltroNumericoWidget(numero_, {.titulo = QStringLiteral("Número"), .maximo = 99999999, .key = QStringLiteral("FiltroNumero")}),
            new FiltroNumericoWidget(serie_, {.titulo = QStringLiteral("Série"), .maximo = 999, .key = QStringLiteral("FiltroSerie")})};
}

void DevolucaoFornecedorPage::abrirFiltros() {
    // The drawer closes once the filter loaded (filtrar), so a refused one stays open with it.
    auto* painel = new FiltrosWidget(filtros(), [this] { filtrar(); }, FiltrosWidget::Orientation::portrait, {});
    painel->setObjectName(QStringLiteral("FiltrosDevolucaoFornecedorDrawer"));
    // Kept so that filtrar() can find the route to close after a load that succeeded.
    gaveta_ = painel;
    auto* gaveta = new DialogRoute(this);
    gaveta->setObjectName(QStringLiteral("FiltrosDevolucaoFornecedorRoute"));
    gaveta->setEndDrawer(painel, devolucao_fornecedor_page::kLarguraFiltros);
    DialogRoute::launch(gaveta);
}

// An empty filter leaves its field at the default, and a missing period bound becomes a null
// QDateTime.
QCoro::Task<> DevolucaoFornecedorPage::filtrar() {
    FiltroDevolucoesFornecedor filtro;
    filtro.dataInicial = periodo_->dataHoraInicial().value_or(QDateTime());
    filtro.dataFinal = periodo_->fimDaConsulta().value_or(QDateTime());
    if (fornecedor_->fornecedor() && fornecedor_->fornecedor()->base) filtro.idFornecedor = fornecedor_->fornecedor()->base->id;
    if (numero_->valor()) filtro.numero = int(*numero_->valor());
    if (serie_->valor()) filtro.serie = int(*serie_->valor());
    // The local copy keeps the controller alive while the coroutine is suspended, and the QPointer
    // tells afterwards whether the page still exists.
    auto c = controller_;
    QPointer<DevolucaoFornecedorPage> self(this);
    // C++ does not allow co_await inside a catch block, so the exception is stored and shown after
    // it.
    std::exception_ptr falha;
    try {
        QCoro::Task<> carga = c->load(std::move(filtro));
        co_await std::move(carga);
    } catch (...) {
        falha = std::current_exception();
    }
    // Must come before any use of a member or of `this`, as the page may have been destroyed
    // during the load.
    if (!self) co_return;
    if (falha) {
        co_await ErrorDialog::show(this, falha);
        co_return;
    }
    if (gaveta_) DialogRoute::closeRouteOf(gaveta_);
}

QCoro::Task<> DevolucaoFornecedorPage::adicionar() {
    auto c = controller_;
    QCoro::Task<> aberto = c->adicionar();
    co_await ErrorDialog::showingFailure(this, std::move(aberto));
}

// The record is taken by value so that the coroutine owns it, whatever happens to the model's rows
// while the task is pending.
QCoro::Task<> DevolucaoFornecedorPage::abrir(DevolucaoFornecedorSimpleDto linha) {
    auto c = controller_;
    QCoro::Task<> aberto = c->atualizar(std::move(linha));
    co_await ErrorDialog::showingFailure(this, std::move(aberto));
}

void DevolucaoFornecedorPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events come again each time the page is hidden and shown; the flag keeps the filters
    // and the list from being reset then.
    if (iniciado_) return;
    iniciado_ = true;
    // Waits for the event loop, so the first load starts after this event is handled, and is
    // dropped if the page is destroyed before. The period is set first because filtrar() reads it
    // as it starts.
    QTimer::singleShot(0, this, [this] {
        periodo_->set3M();
        filtrar();
    });
}

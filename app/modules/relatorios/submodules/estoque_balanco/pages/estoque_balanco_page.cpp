/*
 * Shows the stock-count report and turns the user's filters into reads by the controller. The
 * constructor assembles the widgets and connects the controller's changed signal to atualizar(),
 * which redraws rows, totals, waiting state and export button from the controller's current state.
 * Data therefore flows one way: filtrar() hands a filter to the controller, and the result comes
 * back through that signal. Failures take another path, through the error dialog that wraps the
 * read.
 */
#include "app/modules/relatorios/submodules/estoque_balanco/pages/estoque_balanco_page.h"

#include <QListView>
#include <QStackedWidget>
#include <QTimer>

#include "app/modules/pdv/components/listagem_filtrada/listagem_filtrada_widget.h"
#include "app/modules/produto/components/produto_select/produto_select_widget.h"
#include "app/modules/relatorios/components/exportar_button_widget.h"
#include "app/modules/relatorios/components/pagina_relatorio.h"
#include "app/modules/relatorios/components/linha_relatorio_delegate.h"
#include "app/modules/relatorios/components/linhas_relatorio_model.h"
#include "app/modules/relatorios/submodules/estoque_balanco/components/balanco_totais_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

EstoqueBalancoPage::EstoqueBalancoPage(std::shared_ptr<EstoqueBalancoController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    PaginaRelatorio::pintarFundo(this, QStringLiteral("EstoqueBalancoPage"));
    exportar_ = new ExportarButtonWidget([this] { exportar(true); }, [this] { exportar(false); });
    vazio_ = PaginaRelatorio::novoVazio();
    totais_ = new BalancoTotaisWidget;
    ListagemFiltradaWidget::Opcoes opcoes;
    opcoes.titulo = QStringLiteral("Balanço de estoque");
    opcoes.vazio = vazio_;
    opcoes.chaveLista = QStringLiteral("Lista BalancoEstoque");
    opcoes.notas = {QStringLiteral("* Somente balanços de estoque finalizados são contabilizados.")};
    opcoes.cabecalho = {QStringLiteral("Produto"), QStringLiteral("Diferença")};
    opcoes.conteudoCartao = totais_;
    opcoes.exportacao = {exportar_};
    // filtros() also creates periodo_ and produto_, which showEvent() and filtrar() use later, so
    // it has to run while the page is being built.
    opcoes.filtros = filtros();
    opcoes.aplicarFiltros = [this] { filtrar(); };
    listagem_ = new ListagemFiltradaWidget(std::move(opcoes));
    model_ = new LinhasRelatorioModel(listagem_->lista());
    listagem_->lista()->setModel(model_);
    listagem_->lista()->setItemDelegate(new LinhaRelatorioDelegate({}, listagem_->lista()));
    PaginaRelatorio::preencher(this, listagem_);
    connect(controller_.get(), &EstoqueBalancoController::changed, this, &EstoqueBalancoPage::atualizar);
    // Draws the controller's present state at once, since it may hold rows before this page
    // exists. It comes last because atualizar() uses the model, list, card, empty view and button
    // set above.
    atualizar();
}

QList<QWidget*> EstoqueBalancoPage::filtros() {
    periodo_ = new FiltroPeriodoController(this);
    produto_ = new ProdutoSelectWidgetController({}, this);
    return {new FiltroPeriodoWidget(periodo_), new ProdutoSelectWidget(produto_)};
}

void EstoqueBalancoPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A page can be shown more than once; the guard keeps a later show from resetting the period
    // the user chose.
    if (iniciado_) return;
    iniciado_ = true;
    // Runs from the event loop, after this show event has been handled; if the page is destroyed
    // first, the timer does not fire.
    QTimer::singleShot(0, this, [this] {
        periodo_->setHoje();
        listagem_->abrirFiltros();
    });
}

void EstoqueBalancoPage::atualizar() {
    const EstoqueBalancoController& c = *controller_;
    const QList<BalancoEstoqueRelLinha> linhas = c.balancosItens();
    // The lambda holds its own copy of the list, so the model can build rows later even after the
    // controller has replaced its list.
    model_->setLinhas(int(linhas.size()), [linhas](int i) {
        const BalancoEstoqueRelLinha& l = linhas.at(i);
        using DoubleExtension::money;
        // Three text lines per row: the date (empty when null), the product with its difference
        // and unit, and the cost with the total. Two units of Arroz lost at 5 give "-2 UND" and
        // "-R$ 10,00".
        return LinhaRelatorio{
            {{l.dataHora.isNull() ? QString() : DateTimeExtension::formatted(l.dataHora)}},
            {{l.produto, DoubleExtension::formatted(l.diferenca) + QLatin1Char(' ') + l.unidade}, true},
            {{QStringLiteral("Preço de custo: ") + money(l.precoCusto), money(l.custoTotal())}}};
    });
    // Page 0 of the empty view stands until a filter has run, page 1 after it, so "not asked yet"
    // and "nothing found" look different.
    vazio_->setCurrentIndex(c.filtrado() ? 1 : 0);
    // Reading and generating a report share one waiting state, and the report's text wins when
    // both are on.
    listagem_->mostrar(c.isLoading() || c.loadingReport(),
                       c.loadingReport() ? QStringLiteral("Gerando relatório.") : QStringLiteral("Carregando balanço"),
                       linhas.isEmpty());
    totais_->setTotais(c.qtdNegativa(), c.valorTotalNegativo(), c.qtdPositiva(), c.valorTotalPositivo());
    exportar_->setVisible(!linhas.isEmpty());
}

QCoro::Task<> EstoqueBalancoPage::filtrar() {
    // The coroutine keeps its own reference, so the controller outlives the wait even if the page
    // is closed meanwhile.
    auto c = controller_;
    EstoqueBalancoController::Filtros f;
    // A bound that is not set becomes a null QDateTime, which the controller takes as an open end.
    f.dataHoraInicial = periodo_->dataHoraInicial().value_or(QDateTime());
    f.dataHoraFinal = periodo_->fimDaConsulta().value_or(QDateTime());
    f.produto = produto_->produto();
    co_await ErrorDialog::showingFailure(this, c->filtrar(std::move(f)));
}

QCoro::Task<> EstoqueBalancoPage::exportar(bool pdf) {
    return PaginaRelatorio::exportar(this, controller_, pdf, exportar_);
}

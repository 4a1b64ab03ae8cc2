/*
 * Assembles a report screen from an options struct and keeps it in step with a shared controller.
 * The constructor puts the filter widgets, the totals card, the export button and the row model
 * into one listing, then follows the controller's change signal. Filtering goes round in a circle:
 * the panel's state is copied into a filter struct, the controller reads with it, and what the
 * controller then holds comes back through atualizar(). That method redraws from the controller's
 * state alone, so it can run at any moment once the constructor has made the widgets.
 */
#include "app/modules/relatorios/pages/produtos_vendidos_rel_page.h"

#include <QListView>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>

#include "app/app_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/components/dispositivo_busca/dispositivo_busca_widget.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/administrativo/operadores/components/operador_busca/operador_busca_widget.h"
#include "app/modules/cliente/components/cliente_busca/cliente_busca_widget.h"
#include "app/modules/pdv/components/listagem_filtrada/listagem_filtrada_widget.h"
#include "app/modules/produto/components/produto_busca/produto_busca_widget.h"
#include "app/modules/produto/components/produto_busca/produto_busca_widget_controller.h"
#include "app/modules/produto/submodules/prod_grupo/stores/prod_grupo_store.h"
#include "app/modules/produto/submodules/prod_subgrupo/stores/prod_subgrupo_store.h"
#include "app/modules/relatorios/components/exportar_button_widget.h"
#include "app/modules/relatorios/components/linha_relatorio_delegate.h"
#include "app/modules/relatorios/components/pagina_relatorio.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_opcoes_chip/filtro_opcoes_chip_widget.h"
#include "app/shared/components/filtros/filtro_ordenacao/filtro_ordenacao_widget.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "pkg_utils/extensions/double_extension.h"

// The options and the app pointer are in their members before the body runs, because filtros()
// reads o_ and app_ rather than the parameters.
ProdutosVendidosRelPage::ProdutosVendidosRelPage(std::shared_ptr<ProdutosVendidosRelController> controller, Opcoes opcoes,
                                                 AppController* app, std::shared_ptr<ProdGrupoService> grupos,
                                                 std::shared_ptr<DispositivoClienteService> dispositivos, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), o_(std::move(opcoes)), app_(app) {
    PaginaRelatorio::pintarFundo(this, o_.chave);
    // The flag tells PDF (true) from the other format. The returned task is dropped here; the
    // coroutine goes on without it.
    exportar_ = new ExportarButtonWidget([this] { exportar(true); }, [this] { exportar(false); });
    vazio_ = PaginaRelatorio::novoVazio();
    totais_ = new CardTotalizadoresWidget(o_.esquerda, o_.direita);
    ListagemFiltradaWidget::Opcoes listagem;
    listagem.titulo = o_.titulo;
    listagem.vazio = vazio_;
    listagem.chaveLista = o_.chaveLista;
    listagem.notas = o_.notas;
    listagem.cabecalho = {QStringLiteral("Produto"), o_.cabecalhoValor};
    listagem.conteudoCartao = totais_;
    listagem.exportacao = {exportar_};
    // Also fills the filter controllers' members, which filtrosNaTela() dereferences unchecked, so
    // it has to run before any filtering.
    listagem.filtros = filtros(std::move(grupos), std::move(dispositivos));
    listagem.aplicarFiltros = [this] { filtrar(); };
    listagem_ = new ListagemFiltradaWidget(std::move(listagem));
    // Made after the listing because the list view is its parent.
    model_ = new LinhasRelatorioModel(listagem_->lista());
    listagem_->lista()->setModel(model_);
    listagem_->lista()->setItemDelegate(new LinhaRelatorioDelegate({}, listagem_->lista()));
    PaginaRelatorio::preencher(this, listagem_);
    // The controller is shared and may outlive the page; having the page as receiver ends the
    // connection with it.
    connect(controller_.get(), &ProdutosVendidosRelController::changed, this, &ProdutosVendidosRelPage::atualizar);
    // The signal tells only of later changes, so the state the controller already has is drawn
    // once here.
    atualizar();
}

// For example, 3 with 0 decimals and "UND" gives "3 UND".
QString ProdutosVendidosRelPage::quantidade(double valor, int casas, const QString& unidade) {
    return DoubleExtension::numberFormat(valor, casas) + QLatin1Char(' ') + unidade;
}

// Creates the controllers as children of the page and returns the widgets in the order the panel
// shows them. The widgets have no parent yet.
QList<QWidget*> ProdutosVendidosRelPage::filtros(std::shared_ptr<ProdGrupoService> grupos,
                                                 std::shared_ptr<DispositivoClienteService> dispositivos) {
    periodo_ = new FiltroPeriodoController(this);
    // Pressing "Filtrar" without touching the panel therefore reads today.
    periodo_->setHoje();
    produto_ = new ProdutoBuscaWidgetController(std::move(grupos), {}, this);
    cliente_ = new ClienteBuscaWidgetController({}, this);
    operador_ = new OperadorBuscaWidgetController({}, this);
    // The callbacks may run long after this call, so the app is held by a QPointer: once it is
    // gone, or was null, the answer is false. A null device service gives an empty list.
    dispositivo_ = new DispositivoBuscaWidgetController(
        [app = QPointer<AppController>(app_)] { return app && app->baseCentralizada().ativada(); },
        [dispositivos = std::move(dispositivos)] { return dispositivos ? dispositivos->getAll() : QList<DispositivoClienteDto>(); },
        {}, this);
    QList<FiltroOrdenacaoItem> ordens;
    // Each choice carries its index in o_.ordenacoes, which filtrosNaTela() uses to find the sort
    // again.
    for (qsizetype i = 0; i < o_.ordenacoes.size(); ++i) ordens << FiltroOrdenacaoItem{o_.ordenacoes.at(i).first, int(i)};
    ordenacao_ = new FiltroOrdenacaoController(ordens, 0, this);
    QList<QWidget*> pecas{new FiltroPeriodoWidget(periodo_), new ProdutoBuscaWidget(produto_), new ClienteBuscaWidget(cliente_),
                          new OperadorBuscaWidget(operador_, QStringLiteral("Usuário")), new DispositivoBuscaWidget(dispositivo_)};
    // Without a choice of cost custo_ stays null, and filtrosNaTela() relies on that.
    if (o_.escolheCusto) {
        custo_ = new FiltroOpcoesChipController({{QStringLiteral("Vendido"), 0}, {QStringLiteral("Atual"), 1}}, 0, this);
        pecas << new FiltroOpcoesChipWidget(custo_, QStringLiteral("Custo"));
    }
    pecas << new FiltroOrdenacaoWidget(ordenacao_);
    return pecas;
}

// A copy of the panel at this moment: what the operator changes afterwards does not reach a read
// already started.
ProdutosVendidosRelController::Filtros ProdutosVendidosRelPage::filtrosNaTela() const {
    ProdutosVendidosRelController::Filtros f;
    // A period without a start or an end becomes a null QDateTime.
    f.dataHoraInicial = periodo_->dataHoraInicial().value_or(QDateTime());
    f.dataHoraFinal = periodo_->fimDaConsulta().value_or(QDateTime());
    // The description goes along with the id; with no group chosen both keep the struct's
    // defaults.
    if (const auto& grupo = produto_->grupo()) {
        f.idGrupo = grupo->base.id;
        f.descricaoGrupo = grupo->descricao();
    }
    if (const auto& subgrupo = produto_->subgrupo()) {
        f.idSubgrupo = subgrupo->base.id;
        f.descricaoSubgrupo = subgrupo->descricao();
    }
    f.cliente = cliente_->cliente();
    f.operador = operador_->operador();
    f.dispositivo = dispositivo_->dispositivo();
    // True without the chips or with "Vendido" (0) selected; only "Atual" (1) makes it false.
    f.custoDaVenda = !custo_ || custo_->itemSelecionado() != 1;
    const int ordem = ordenacao_->itemSelecionado();
    // With four choices only 0 to 3 pass; another value, such as -1 for none, leaves the struct's
    // default sort.
    if (ordem >= 0 && ordem < o_.ordenacoes.size()) f.ordenacao = o_.ordenacoes.at(ordem).second;
    f.ascendente = ordenacao_->ascendente();
    return f;
}

// Qt sends this event at every showing, so the flag keeps the panel from opening again when the
// operator comes back to the page.
void ProdutosVendidosRelPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (iniciado_) return;
    iniciado_ = true;
    // Put off until the event loop runs again, after this show event has been handled; dropped if
    // the page is destroyed first.
    QTimer::singleShot(0, this, [this] { listagem_->abrirFiltros(); });
}

void ProdutosVendidosRelPage::atualizar() {
    const ProdutosVendidosRelController& c = *controller_;
    // The row callback below captures this list, so the model keeps drawing the same rows even if
    // the controller changes its own list before the next update.
    const QList<VendaPorProdutoDto> linhas = c.vendasPorProdutoItems();
    model_->setLinhas(int(linhas.size()), [linhas, linha = o_.linha](int i) { return linha(linhas.at(i)); });
    // Tells "not filtered yet" (0) from "filtered, nothing found" (1).
    vazio_->setCurrentIndex(c.filtrado() ? 1 : 0);
    // Either kind of work shows the waiting state; when both are on, the report's text wins.
    listagem_->mostrar(c.loading() || c.loadingReport(),
                       c.loadingReport() ? QStringLiteral("Gerando relatório") : QStringLiteral("Carregando"),
                       linhas.isEmpty());
    // Asked again at each update, so the card follows the rows just set.
    const auto [esquerda, direita] = o_.totais();
    totais_->setValores(esquerda, direita);
    exportar_->setVisible(!linhas.isEmpty());
}

// The local copy of the pointer lives in the coroutine's frame and keeps the controller alive
// across the wait. The panel is read before the first suspension.
QCoro::Task<> ProdutosVendidosRelPage::filtrar() {
    auto c = controller_;
    co_await ErrorDialog::showingFailure(this, c->filtrar(filtrosNaTela()));
}

// Not a coroutine itself: it hands on the helper's task.
QCoro::Task<> ProdutosVendidosRelPage::exportar(bool pdf) {
    return PaginaRelatorio::exportar(this, controller_, pdf, exportar_);
}

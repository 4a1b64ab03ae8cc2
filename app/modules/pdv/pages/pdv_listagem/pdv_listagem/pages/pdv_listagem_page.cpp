/*
 * Assembles the sales listing screen once, in the constructor, and leaves the results to the
 * shared controller. A search reads the filter controllers as they stand at that moment, passes
 * them on, and the controller's `changed` signal brings rows, wait text, total and export button
 * back through one refresh. The first search starts from the first show rather than from
 * construction, after the period is set to today and the controller has loaded. Where a coroutine
 * touches the page after an await, a QPointer guards it, since the page can be destroyed while it
 * is suspended.
 */
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem/pages/pdv_listagem_page.h"

#include <QListView>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/administrativo/config_mesas_comandas/components/buscar_mesas_comandas/buscar_mesas_comandas_widget.h"
#include "app/modules/administrativo/config_mesas_comandas/components/buscar_mesas_comandas/buscar_mesas_comandas_widget_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/components/dispositivo_busca/dispositivo_busca_widget.h"
#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"
#include "app/modules/administrativo/operadores/components/operador_busca/operador_busca_widget.h"
#include "app/modules/cliente/components/cliente_busca/cliente_busca_widget.h"
#include "app/modules/pdv/components/listagem_filtrada/listagem_filtrada_widget.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem/components/venda_listagem_delegate.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem/components/vendas_listagem_model.h"
#include "app/modules/relatorios/components/exportar_button_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_opcoes_chip/filtro_opcoes_chip_widget.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"

namespace pdv_listagem_page {
const QString kNegociacoes = QStringLiteral("Negociações");
}  // namespace pdv_listagem_page

PdvListagemPage::PdvListagemPage(std::shared_ptr<PdvListagemController> controller, Fontes fontes,
                                 AppController* appController, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), fontes_(std::move(fontes)), app_(appController) {
    using namespace pdv_listagem_page;
    // Filled in here so that abrirResumo can call it without a test; calling an empty
    // std::function would throw.
    if (!fontes_.abrirRota)
        fontes_.abrirRota = [](const QString& rota, const QVariantMap& dados) {
            return Modular::instance().pushNamed(rota, dados);
        };
    // The name is what the `#PdvListagemPage` selector matches, so the background does not spread
    // to the child widgets. Without WA_StyledBackground a QWidget subclass would not paint it at
    // all.
    setObjectName(QStringLiteral("PdvListagemPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#PdvListagemPage { background: %1; }").arg(AppTheme::background().name()));
    // Made before the options that take it, and kept in a member because atualizar shows and hides
    // it. The callbacks drop the returned task: a QCoro task starts when called and runs on
    // without its handle.
    exportar_ = new ExportarButtonWidget([this] { exportar(true); }, [this] { exportar(false); });
    ListagemFiltradaWidget::Opcoes opcoes;
    opcoes.titulo = kNegociacoes;
    opcoes.vazio = new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum registro encontrado."));
    opcoes.chaveLista = QStringLiteral("Lista Negociacoes");
    opcoes.legendaTotal = QStringLiteral("Total das ") + kNegociacoes.toLower() + QStringLiteral(" filtradas");
    opcoes.chaveTotal = QStringLiteral("TotalNegociacoes");
    opcoes.exportacao = {exportar_};
    // Creates the filter controllers that filtrosNaTela dereferences, so it has to come before any
    // search can run.
    opcoes.filtros = filtros();
    opcoes.aplicarFiltros = [this] { filtrar(); };
    opcoes.app = app_;
    // These two callbacks hold the controller itself, not the page, so they stay valid whichever
    // of the two goes first.
    opcoes.totaisOcultos = [c = controller_] { return c->hideTotais(); };
    opcoes.alternarTotais = [c = controller_] { c->toggleValoresTotaisNegociacoes(); };
    opcoes.textoPermissaoTotais =
        QStringLiteral("Permissão concedida ao acessar os valores totalizados na tela de \"Buscar negociações\".");
    listagem_ = new ListagemFiltradaWidget(std::move(opcoes));
    model_ = new VendasListagemModel(listagem_->lista());
    listagem_->lista()->setModel(model_);
    listagem_->lista()->setItemDelegate(new VendaListagemDelegate(listagem_->lista()));
    connect(listagem_->lista(), &QListView::clicked, this, [this](const QModelIndex& index) { abrirResumo(index.row()); });
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(listagem_);
    connect(controller_.get(), &PdvListagemController::changed, this, &PdvListagemPage::atualizar);
    // The signal only reports later changes, so the starting state is drawn by hand. It needs the
    // list, the model and the export button to exist already.
    atualizar();
}

// The controllers are children of the page and stay in members, because a search reads the choices
// from them and not from the widgets returned here.
QList<QWidget*> PdvListagemPage::filtros() {
    periodo_ = new FiltroPeriodoController(this);
    clienteBusca_ = new ClienteBuscaWidgetController({}, this);
    operadorBusca_ = new OperadorBuscaWidgetController({}, this);
    // Who is not an administrator searches his own sales.
    if (app_ && !app_->operadorAdmin() && app_->operador()) {
        operadorBusca_->setOperador(*app_->operador());
        operadorBusca_->setOperadorAdmin(false);
    }
    // Both questions are asked through callbacks, when the component needs the answer. Without an
    // application controller the first says false, and without a repository the second gives an
    // empty list.
    dispositivoBusca_ = new DispositivoBuscaWidgetController(
        [app = QPointer<AppController>(app_)] { return app && app->baseCentralizada().ativada(); },
        [dispositivos = fontes_.dispositivos] {
            return dispositivos ? dispositivos->getAll() : QList<DispositivoClienteDto>();
        },
        {}, this);
    mesasComandas_ = new BuscarMesasComandasWidgetController(fontes_.configMesasComandas, this);
    // The numbers are positions in `porNumero` in filtrosNaTela, not positions in this list:
    // `qualquer` is shown last but carries 0. Change both places together.
    situacao_ = new FiltroOpcoesChipController(
        {{EnumVendaSituacaoHelper::descricao(EnumVendaSituacao::ativa), 1},
         {EnumVendaSituacaoHelper::descricao(EnumVendaSituacao::cancelada), 2},
         {EnumVendaSituacaoHelper::descricao(EnumVendaSituacao::desvinculada), 3},
         {EnumVendaSituacaoHelper::descricao(EnumVendaSituacao::qualquer), 0}},
        0, this);
    return {new FiltroPeriodoWidget(periodo_), new ClienteBuscaWidget(clienteBusca_),
            new OperadorBuscaWidget(operadorBusca_, QStringLiteral("Usuário")), new DispositivoBuscaWidget(dispositivoBusca_),
            new BuscarMesasComandasWidget(mesasComandas_), new FiltroOpcoesChipWidget(situacao_, QStringLiteral("Situação"))};
}

PdvListagemController::Filtros PdvListagemPage::filtrosNaTela() const {
    // The chips number the situations by their place in the listing's order.
    static const EnumVendaSituacao porNumero[] = {EnumVendaSituacao::qualquer, EnumVendaSituacao::ativa,
                                                  EnumVendaSituacao::cancelada, EnumVendaSituacao::desvinculada};
    PdvListagemController::Filtros f;
    // A bound the user left open travels as a null QDateTime.
    f.dataHoraInicial = periodo_->dataHoraInicial().value_or(QDateTime());
    f.dataHoraFinal = periodo_->fimDaConsulta().value_or(QDateTime());
    f.cliente = clienteBusca_->cliente();
    f.operador = operadorBusca_->operador();
    f.dispositivo = dispositivoBusca_->dispositivo();
    f.identificador = mesasComandas_->identificador();
    const int numero = situacao_->itemSelecionado();
    // Number 2 gives `cancelada`; a number outside the table, such as -1 or 4, falls back to
    // `qualquer` instead of reading past the array.
    f.situacao = numero >= 0 && numero < 4 ? porNumero[numero] : EnumVendaSituacao::qualquer;
    return f;
}

// Qt sends a show event each time the page reappears; the flag keeps later ones from putting the
// period back to today over the user's choice. The zero timer lets the show finish first, and with
// the page as its context it does not fire once the page is gone.
void PdvListagemPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (carregado_) return;
    carregado_ = true;
    QTimer::singleShot(0, this, [this] { iniciar(); });
}

QCoro::Task<> PdvListagemPage::iniciar() {
    QPointer<PdvListagemPage> self(this);
    periodo_->setHoje();
    // C++ does not allow co_await inside a catch handler, so the exception is kept here and the
    // dialog is awaited after the block.
    std::exception_ptr falha;
    try {
        controller_->load();
    } catch (...) {
        falha = std::current_exception();
    }
    // A failed permission read does not keep the first search from running.
    if (falha) co_await ErrorDialog::show(this, falha);
    if (self) co_await self->filtrar();
}

void PdvListagemPage::atualizar() {
    using namespace pdv_listagem_page;
    const PdvListagemController& c = *controller_;
    model_->setVendas(c.vendas());
    // Searching and exporting share one wait display. When both are under way, the report's text
    // is the one shown.
    listagem_->mostrar(c.filtrando() || c.loadingReport(),
                       c.loadingReport() ? QStringLiteral("Gerando relatório") : QStringLiteral("Buscando ") + kNegociacoes.toLower(),
                       c.vendas().isEmpty());
    const bool oculto = c.hideTotais();
    listagem_->setTotal(c.valorTotalNegociacoes(), oculto, c.exibirBotaoVisualizarTotais());
    // Export needs rows and a visible total: one sale with the total masked still hides the
    // button, until the eye button unmasks it.
    exportar_->setVisible(!c.vendas().isEmpty() && !oculto);
}

// The filters are read before the first suspension, so changes made during the search wait for the
// next one. The local shared_ptr lives in the coroutine and keeps the controller alive until the
// search ends, even if the page is destroyed.
QCoro::Task<> PdvListagemPage::filtrar() {
    auto c = controller_;
    co_await ErrorDialog::showingFailure(this, c->filtrar(filtrosNaTela()));
}

QCoro::Task<> PdvListagemPage::exportar(bool pdf) {
    auto c = controller_;
    // Named before it is awaited: GCC 12 runs both arms of a conditional written inside the
    // awaited expression, and would export twice.
    QCoro::Task<> exportacao = pdf ? c->exportarParaPdf() : c->exportarParaCsv(exportar_);
    co_await ErrorDialog::showingFailure(this, std::move(exportacao));
}

QCoro::Task<> PdvListagemPage::abrirResumo(int linha) {
    // With two sales listed, rows 0 and 1 pass; 2, or the -1 of an invalid index, ends here
    // without opening anything.
    if (linha < 0 || linha >= controller_->vendas().size()) co_return;
    const VendaSimpleDto& venda = controller_->vendas()[linha];
    QPointer<PdvListagemPage> self(this);
    // The id is copied into the arguments before the await. `venda` is a reference and is not used
    // afterwards, when a search may have replaced the list.
    const QVariantMap argumentos{{QStringLiteral("idVenda"), venda.id}};
    co_await fontes_.abrirRota(QStringLiteral("/pdv/pdv_venda_resumo"), argumentos);
    // Whatever the summary did to the sale shows as it now is.
    if (self) co_await self->filtrar();
}

/*
 * Builds the receivables screen and keeps it in step with its controller. Input goes one way: the
 * filter controls are gathered by filtrosNaTela, handed to filtrar, and run by the controller.
 * Results come back the other way: the controller emits changed and atualizar redraws the list,
 * totals, placeholder and export button from its state. The first showing decides between opening
 * the filter panel and running the dashboard's query. Work that waits runs in coroutines holding
 * their own reference to the controller, so it outlives the page.
 */
#include "app/modules/relatorios/submodules/contas_receber/pages/contas_receber_page.h"

#include <QListView>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/components/dispositivo_busca/dispositivo_busca_widget.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/cliente/components/cliente_busca/cliente_busca_widget.h"
#include "app/modules/pdv/components/listagem_filtrada/listagem_filtrada_widget.h"
#include "app/modules/relatorios/components/card_totalizadores_widget.h"
#include "app/modules/relatorios/components/exportar_button_widget.h"
#include "app/modules/relatorios/submodules/contas_receber/components/conta_receber_delegate.h"
#include "app/modules/relatorios/submodules/contas_receber/components/contas_receber_model.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_opcoes_chip/filtro_opcoes_chip_widget.h"
#include "app/shared/components/filtros/filtro_ordenacao/filtro_ordenacao_widget.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"

ContasReceberPage::ContasReceberPage(std::shared_ptr<ContasReceberController> controller, AppController* app,
                                     std::shared_ptr<DispositivoClienteService> dispositivos, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), app_(app), dispositivos_(std::move(dispositivos)) {
    setObjectName(QStringLiteral("ContasReceberPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#ContasReceberPage { background: %1; }").arg(AppTheme::background().name()));
    exportar_ = new ExportarButtonWidget([this] { exportar(true); }, [this] { exportar(false); });
    // The order of the two pages matters: atualizar selects index 0 before any filter has run and
    // index 1 once one has, even if it found nothing.
    vazio_ = new QStackedWidget;
    vazio_->addWidget(NenhumRegistroWidget::semFiltragem());
    vazio_->addWidget(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum registro encontrado.")));
    ListagemFiltradaWidget::Opcoes opcoes;
    opcoes.titulo = QStringLiteral("Contas a receber");
    opcoes.vazio = vazio_;
    opcoes.chaveLista = QStringLiteral("Lista ContasReceber");
    // totais() and filtros() also create the controls that the rest of the page reads through its
    // members, so both must run before atualizar or filtrosNaTela.
    opcoes.conteudoCartao = totais();
    opcoes.exportacao = {exportar_};
    opcoes.filtros = filtros();
    opcoes.aplicarFiltros = [this] { filtrar(filtrosNaTela()); };
    listagem_ = new ListagemFiltradaWidget(std::move(opcoes));
    model_ = new ContasReceberModel(listagem_->lista());
    listagem_->lista()->setModel(model_);
    listagem_->lista()->setItemDelegate(new ContaReceberDelegate(listagem_->lista()));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(listagem_);
    connect(controller_.get(), &ContasReceberController::changed, this, &ContasReceberPage::atualizar);
    // Draws the controller's present state once, since changed tells only of later changes.
    atualizar();
}

QList<QWidget*> ContasReceberPage::filtros() {
    periodo_ = new FiltroPeriodoController(this);
    // The numbers beside the labels are the positions of the EnumTipoPeriodo enumerators;
    // filtrosNaTela casts them straight back, so a reordering has to be made in both places. The
    // situation and ordering options below follow the same rule.
    tipoPeriodo_ = new FiltroOpcoesChipController(
        {{QStringLiteral("Emissão"), 0}, {QStringLiteral("Vencimento"), 1}, {QStringLiteral("Liquidação"), 2}}, 0, this);
    clienteBusca_ = new ClienteBuscaWidgetController({}, this);
    // The callbacks capture a guarded pointer and a shared pointer rather than the page; with the
    // app gone the first answers false, and without a service the second gives an empty list.
    dispositivoBusca_ = new DispositivoBuscaWidgetController(
        [app = QPointer<AppController>(app_)] { return app && app->baseCentralizada().ativada(); },
        [dispositivos = dispositivos_] { return dispositivos ? dispositivos->getAll() : QList<DispositivoClienteDto>(); },
        {}, this);
    situacao_ = new FiltroOpcoesChipController(
        {{QStringLiteral("Ativo"), 0}, {QStringLiteral("Liquidado"), 1}, {QStringLiteral("Qualquer"), 2}}, 0, this);
    ordenacao_ = new FiltroOrdenacaoController(
        {{QStringLiteral("Cliente"), 0}, {QStringLiteral("Valor R$"), 1}, {QStringLiteral("Vencimento"), 2}}, 0, this);
    return {new FiltroPeriodoWidget(periodo_),
            new FiltroOpcoesChipWidget(tipoPeriodo_, QStringLiteral("Tipo de período")),
            new ClienteBuscaWidget(clienteBusca_),
            new DispositivoBuscaWidget(dispositivoBusca_),
            new FiltroOpcoesChipWidget(situacao_, QStringLiteral("Situação")),
            new FiltroOrdenacaoWidget(ordenacao_)};
}

// "A receber" on the left and "Liquidado" on the right.
QWidget* ContasReceberPage::totais() {
    totais_ = new CardTotalizadoresWidget({QStringLiteral("A receber"), QStringLiteral("ValorTotalAtivo")},
                                          {QStringLiteral("Liquidado"), QStringLiteral("ValorTotalLiquidado")});
    totais_->setObjectName(QStringLiteral("TotaisContasReceber"));
    return totais_;
}

ContasReceberController::Filtros ContasReceberPage::filtrosNaTela() const {
    ContasReceberController::Filtros f;
    // An empty field becomes an invalid QDateTime, which the query takes as no bound on that side.
    f.dataHoraInicial = periodo_->dataHoraInicial().value_or(QDateTime());
    f.dataHoraFinal = periodo_->fimDaConsulta().value_or(QDateTime());
    f.cliente = clienteBusca_->cliente();
    // Clamping keeps the cast within the three enumerators: a selection of -1 becomes 0, emissao.
    f.tipoPeriodo = EnumTipoPeriodo(std::clamp(tipoPeriodo_->itemSelecionado(), 0, 2));
    f.situacao = ContasReceberSituacao(std::clamp(situacao_->itemSelecionado(), 0, 2));
    f.ordenacao = ContasReceberOrdenacao(std::clamp(ordenacao_->itemSelecionado(), 0, 2));
    f.ascendente = ordenacao_->ascendente();
    f.dispositivo = dispositivoBusca_->dispositivo();
    return f;
}

void ContasReceberPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt sends a show event each time the page reappears; without this guard, coming back to it
    // would reset the period and start over.
    if (iniciado_) return;
    iniciado_ = true;
    periodo_->setHoje();
    // Deferred to the event loop, so the panel or the query starts after the show event has been
    // handled; with the page as context, the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] { iniciar(); });
}

QCoro::Task<> ContasReceberPage::iniciar() {
    if (!app_ || !app_->relatorioAbertoPeloDashboard()) {
        listagem_->abrirFiltros();
        co_return;
    }
    // The dashboard's card asks for every open instalment of every customer, whatever its dates.
    periodo_->setDataHoraInicialSemDerivar(std::nullopt);
    periodo_->setDataHoraFinalSemDerivar(std::nullopt);
    periodo_->setPeriodoSelecionado(std::nullopt);
    // The page and the app may be destroyed while the query is awaited, so after it they are
    // reached only through guarded pointers, never through this.
    QPointer<ContasReceberPage> self(this);
    QPointer<AppController> app(app_);
    auto c = controller_;
    // C++ forbids co_await inside a catch handler, so the exception is kept here and shown after
    // the block.
    std::exception_ptr falha;
    try {
        co_await c->filtrar(ContasReceberController::Filtros{});
    } catch (...) {
        falha = std::current_exception();
    }
    // Cleared on success and on failure alike, and before the dialog is awaited, so the next
    // opening from the menu doesn't run the dashboard's query.
    if (app) app->setRelatorioAbertoPeloDashboard(false);
    if (falha && self) co_await ErrorDialog::show(self, falha);
}

void ContasReceberPage::atualizar() {
    const ContasReceberController& c = *controller_;
    model_->setContas(c.contasReceber());
    vazio_->setCurrentIndex(c.contasFiltradas() ? 1 : 0);
    // A running export also counts as busy, and its text wins if both states are on.
    listagem_->mostrar(c.filtrando() || c.loadingReport(),
                       c.loadingReport() ? QStringLiteral("Gerando relatório") : QStringLiteral("Carregando"),
                       c.contasReceber().isEmpty());
    totais_->setValores(DoubleExtension::money(c.valorTotalAtivo()), DoubleExtension::money(c.valorTotalLiquidado()));
    exportar_->setVisible(!c.contasReceber().isEmpty());
}

QCoro::Task<> ContasReceberPage::filtrar(ContasReceberController::Filtros filtros) {
    // The local copy lives in the coroutine's frame and keeps the controller alive until the query
    // ends, even if the page closes meanwhile.
    auto c = controller_;
    co_await ErrorDialog::showingFailure(this, c->filtrar(std::move(filtros)));
}

QCoro::Task<> ContasReceberPage::exportar(bool pdf) {
    auto c = controller_;
    // Named before it is awaited: GCC 12 runs both arms of a conditional written inside the
    // awaited expression, and would export twice.
    QCoro::Task<> exportacao = pdf ? c->exportarParaPdf() : c->exportarParaCsv(exportar_);
    // A QCoro task can't be copied, so it is moved into the wrapper.
    co_await ErrorDialog::showingFailure(this, std::move(exportacao));
}

/*
 * Lays out the filters, the chart tabs and the total, and keeps them in step with the controller,
 * which owns the results. `filtrar` turns the panel's choices into one `Filtros` and starts the
 * read; the controller's `changed` signal leads to `atualizar`, which redraws every tab from the
 * current state. The constructor has to create all the widgets before it calls `atualizar`, since
 * that method uses them without null checks.
 */
#include "app/modules/relatorios/submodules/evolucao_vendas/pages/evolucao_vendas_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/components/dispositivo_busca/dispositivo_busca_widget.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/administrativo/operadores/components/operador_busca/operador_busca_widget.h"
#include "app/modules/pdv/components/listagem_filtrada/listagem_filtrada_widget.h"
#include "app/modules/produto/components/produto_busca/produto_busca_widget.h"
#include "app/modules/produto/components/produto_busca/produto_busca_widget_controller.h"
#include "app/modules/produto/submodules/prod_grupo/stores/prod_grupo_store.h"
#include "app/modules/produto/submodules/prod_subgrupo/stores/prod_subgrupo_store.h"
#include "app/modules/relatorios/components/chart_widget.h"
#include "app/modules/relatorios/components/pagina_relatorio.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_intervalo_data_hora/filtro_intervalo_data_hora_controller.h"
#include "app/shared/components/filtros/filtro_intervalo_data_hora/filtro_intervalo_data_hora_widget.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/components/widgets/paginas_deslizantes.h"
#include "pkg_utils/extensions/double_extension.h"

namespace evolucao_vendas_page {

constexpr int kDeslizeMs = 500;

// Returned without a parent, for the stacked widget that receives it to own. The style selects by
// object name, so background and radius stay off the indicator inside; name and selector must
// match.
QWidget* cartaoCarregando() {
    auto* cartao = new QFrame;
    cartao->setObjectName(QStringLiteral("CarregandoEvolucao"));
    cartao->setStyleSheet(
        QStringLiteral("#CarregandoEvolucao { background: %1; border-radius: 16px; }").arg(AppTheme::surface().name()));
    auto* centro = new QVBoxLayout(cartao);
    centro->addWidget(new CircularProgressIndicator, 0, Qt::AlignCenter);
    return cartao;
}

}  // namespace evolucao_vendas_page

EvolucaoVendasPage::EvolucaoVendasPage(std::shared_ptr<EvolucaoVendasController> controller, AppController* app,
                                       std::shared_ptr<ProdGrupoService> grupos,
                                       std::shared_ptr<DispositivoClienteService> dispositivos, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), app_(app) {
    PaginaRelatorio::pintarFundo(this, QStringLiteral("EvolucaoVendasPage"));
    vazio_ = PaginaRelatorio::novoVazio();
    ListagemFiltradaWidget::Opcoes opcoes;
    opcoes.titulo = QStringLiteral("Evolução de vendas");
    opcoes.vazio = vazio_;
    // `corpo` fills the tab, page and chart lists and creates `total_`, all of which `atualizar`
    // needs.
    opcoes.corpo = corpo();
    opcoes.semCartao = true;
    // Creates the filter controllers that `filtrar` reads later, so it must run before the panel
    // can be used.
    opcoes.filtros = filtros(std::move(grupos), std::move(dispositivos));
    opcoes.aplicarFiltros = [this] { filtrar(); };
    opcoes.filtrosAoLadoNaHorizontal = true;
    listagem_ = new ListagemFiltradaWidget(std::move(opcoes));
    PaginaRelatorio::preencher(this, listagem_);
    QPointer<EvolucaoVendasPage> self(this);
    // The controller is shared and may outlive the page, so the handler holds a QPointer rather
    // than `this`. Setting it replaces any handler set before.
    controller_->setAoFalharDepois([self](std::exception_ptr falha) {
        if (self) ErrorDialog::show(self, falha);
    });
    connect(controller_.get(), &EvolucaoVendasController::changed, this, &EvolucaoVendasPage::atualizar);
    // Draws the starting state, as no change has been signalled yet.
    atualizar();
}

QList<QWidget*> EvolucaoVendasPage::filtros(std::shared_ptr<ProdGrupoService> grupos,
                                            std::shared_ptr<DispositivoClienteService> dispositivos) {
    periodo_ = new FiltroPeriodoController(this);
    periodo_->setHoje();
    intervalo_ = new FiltroIntervaloDataHoraController(this);
    produto_ = new ProdutoBuscaWidgetController(std::move(grupos), {}, this);
    operador_ = new OperadorBuscaWidgetController({}, this);
    // Both callbacks tolerate a missing source: a destroyed AppController reads as not
    // centralised, and a null service gives an empty list. The QPointer is needed because `app_`
    // is not owned here.
    dispositivo_ = new DispositivoBuscaWidgetController(
        [app = QPointer<AppController>(app_)] { return app && app->baseCentralizada().ativada(); },
        [dispositivos = std::move(dispositivos)] { return dispositivos ? dispositivos->getAll() : QList<DispositivoClienteDto>(); },
        {}, this);
    return {new FiltroPeriodoWidget(periodo_), new FiltroIntervaloDataHoraWidget(intervalo_), new ProdutoBuscaWidget(produto_),
            new OperadorBuscaWidget(operador_, QStringLiteral("Usuário")), new DispositivoBuscaWidget(dispositivo_)};
}

QWidget* EvolucaoVendasPage::corpo() {
    auto* corpo = new QWidget;
    auto* coluna = new QVBoxLayout(corpo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    auto* nota = new QLabel(QStringLiteral("* O relatório considera as devoluções."));
    nota->setStyleSheet(QStringLiteral("font-size: 12px;"));
    nota->setContentsMargins(15, 15, 15, 15);
    coluna->addWidget(nota);

    auto* abas = new QWidget;
    auto* linha = new QHBoxLayout(abas);
    linha->setContentsMargins(15, 0, 15, 0);
    paginas_ = new PaginasDeslizantes(evolucao_vendas_page::kDeslizeMs);
    // The loop index is the grouping's number. Tab, sliding page, stack and chart are added in the
    // same pass because `atualizar` and the click handler use that number as the index into each
    // of them.
    for (int g = 0; g < EvolucaoVendasController::kAgrupamentos; ++g) {
        const QString titulo = EvolucaoVendasController::titulo().at(g);
        auto* aba = new QPushButton(titulo);
        aba->setObjectName(QStringLiteral("Page titulo ") + titulo);
        aba->setFlat(true);
        aba->setCursor(Qt::PointingHandCursor);
        connect(aba, &QPushButton::clicked, this, [this, g] {
            // A click on the current tab does nothing. Otherwise the page slides and the
            // controller records the choice, which `atualizar` uses to highlight the tab and to
            // decide whether the empty state may show.
            if (g == controller_->agrupador()) return;
            paginas_->deslizarPara(g);
            controller_->setAgrupador(g);
        });
        linha->addWidget(aba, 1);
        abas_ << aba;

        // Index 0 is the progress card and index 1 the chart; `atualizar` switches by these
        // numbers, so the order of the two `addWidget` calls matters.
        auto* estado = new QStackedWidget;
        estado->addWidget(evolucao_vendas_page::cartaoCarregando());
        // `g` is captured by value, so each chart names keys by its own grouping: key 2 reads
        // "02:00" on the hours and "Terça" on the weekdays.
        auto* grafico = new ChartWidget([g](int chave) { return EvolucaoVendasController::getDescricaoAgrupador(g, chave); });
        estado->addWidget(grafico);
        auto* pagina = new QWidget;
        auto* margens = new QVBoxLayout(pagina);
        margens->setContentsMargins(15, 8, 15, 8);
        margens->addWidget(estado);
        paginas_->addWidget(pagina);
        estados_ << estado;
        graficos_ << grafico;
    }
    auto* rolagemAbas = new QScrollArea;
    rolagemAbas->setFrameShape(QFrame::NoFrame);
    rolagemAbas->setWidgetResizable(true);
    rolagemAbas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rolagemAbas->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rolagemAbas->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    rolagemAbas->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    rolagemAbas->setWidget(abas);
    // Measured after the loop, because before it the size hint would not include the tabs. The
    // vertical scroll bar is off, so the fixed height has to fit the whole row.
    rolagemAbas->setFixedHeight(abas->sizeHint().height() + 6);
    coluna->addWidget(rolagemAbas);
    // The stretch gives the charts the spare height, while the note, tabs and total keep theirs.
    coluna->addWidget(paginas_, 1);

    auto* legenda = new QLabel(QStringLiteral("Total das vendas filtradas"));
    legenda->setStyleSheet(QStringLiteral("font-size: 12px;"));
    legenda->setAlignment(Qt::AlignCenter);
    legenda->setContentsMargins(0, 4, 0, 0);
    coluna->addWidget(legenda);
    total_ = new QLabel;
    total_->setObjectName(QStringLiteral("ValorTotalEvolucao"));
    total_->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: 700;"));
    total_->setAlignment(Qt::AlignCenter);
    total_->setContentsMargins(0, 4, 0, 15);
    coluna->addWidget(total_);
    return corpo;
}

void EvolucaoVendasPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A widget gets a show event each time it is shown again, so the flag makes the filters open
    // by themselves just the first time.
    if (iniciado_) return;
    iniciado_ = true;
    // Deferred to the event loop so that the filters open after this show event has been handled.
    // With `this` as context, the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] { listagem_->abrirFiltros(); });
}

void EvolucaoVendasPage::atualizar() {
    const EvolucaoVendasController& c = *controller_;
    for (int g = 0; g < EvolucaoVendasController::kAgrupamentos; ++g) {
        QPushButton* aba = abas_.at(g);
        const bool atual = g == c.agrupador();
        QColor cor = AppTheme::onSurface();
        // Tabs not on screen are drawn at half opacity. The colour must be written as HexArgb
        // below, since the default name format drops the alpha.
        if (!atual) cor.setAlphaF(0.5);
        aba->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 15px; font-weight: %1; color: %2; }")
                               .arg(atual ? 500 : 400)
                               .arg(cor.name(QColor::HexArgb)));
        estados_.at(g)->setCurrentIndex(c.carregando(g) ? 0 : 1);
        // While a grouping loads, its chart keeps the old points behind the progress card. After a
        // failure the flag falls with the points unchanged, so the earlier chart comes back.
        if (!c.carregando(g)) graficos_.at(g)->setPontos(c.vendas(g));
    }
    // The flag is set when a filtering starts and is not reset, so index 0 lasts until the first
    // one, even if that one fails.
    vazio_->setCurrentIndex(c.evolucaoDasVendasFiltrada() ? 1 : 0);
    // The empty state needs the grouping on screen to have finished and the hours to have no
    // points. During a first filtering the hours are empty too, but `filtrando` is true and holds
    // it back.
    listagem_->mostrar(false, QString(), !c.filtrando() && !c.temItens());
    // Comes from the hours whichever tab is open, so switching tabs does not change it.
    total_->setText(DoubleExtension::money(c.valorTotal()));
}

QCoro::Task<> EvolucaoVendasPage::filtrar() {
    // This copy lives in the coroutine's frame and keeps the controller alive until the filtering
    // ends, even if the page is destroyed meanwhile.
    auto c = controller_;
    EvolucaoVendasController::Filtros f;
    // A period without a start or an end becomes a null QDateTime.
    f.dataHoraInicial = periodo_->dataHoraInicial().value_or(QDateTime());
    f.dataHoraFinal = periodo_->fimDaConsulta().value_or(QDateTime());
    f.tipoIntervalo = intervalo_->tipoIntervalo();
    f.intervaloInicial = intervalo_->intervaloInicial();
    f.intervaloFinal = intervalo_->intervaloFinal();
    // A filter with no choice leaves its id as the default empty string. The operator needs a
    // further test, because one can be chosen whose `base` is not set.
    if (const auto& grupo = produto_->grupo()) f.idGrupo = grupo->base.id;
    if (const auto& subgrupo = produto_->subgrupo()) f.idSubgrupo = subgrupo->base.id;
    if (const auto& operador = operador_->operador(); operador && operador->base) f.idOperador = operador->base->id;
    if (const auto& dispositivo = dispositivo_->dispositivo()) f.idDispositivo = dispositivo->idDispositivo;
    // Just the failure of the hours arrives here. A later grouping fails after this task is done
    // and is shown by the handler set in the constructor.
    co_await ErrorDialog::showingFailure(this, c->filtrar(std::move(f)));
}

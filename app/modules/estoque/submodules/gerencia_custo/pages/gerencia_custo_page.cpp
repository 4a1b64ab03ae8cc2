/*
 * Runs the cost step of a stock entry: it loads the records after the first show, presents them as
 * a table or a list over one model, and answers the finished entry to whoever opened the page.
 * Dialogs and navigation are awaited in coroutines, and the page can be destroyed during a wait,
 * so those that use it afterwards hold a QPointer and check it first. Finishing, leaving and a
 * failed load all close through fechar, which pops the route at most once.
 */
#include "app/modules/estoque/submodules/gerencia_custo/pages/gerencia_custo_page.h"

#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/entrada/stores/entrada_store.h"
#include "app/modules/estoque/submodules/gerencia_custo/components/gerencia_custo_filtro_widget.h"
#include "app/modules/estoque/submodules/gerencia_custo/components/gerencia_custo_informar_preco_venda_dialog.h"
#include "app/modules/estoque/submodules/gerencia_custo/components/gerencia_custo_model.h"
#include "app/modules/estoque/submodules/gerencia_custo/components/produtos_iguais_gerencia_custo_dialog.h"
#include "app/modules/estoque/submodules/gerencia_custo/controllers/gerencia_custo_controller.h"
#include "app/modules/estoque/submodules/gerencia_custo/pages/gerencia_custo_large_page.h"
#include "app/modules/estoque/submodules/gerencia_custo/pages/gerencia_custo_small_page.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/confirmations/discard_confirmation_widget.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtros_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"

namespace gerencia_custo_page {
namespace {

// Wider than this, the table; else the list.
constexpr int kLarguraTabela = 700;
constexpr int kLarguraFiltros = 340;

}  // namespace
}  // namespace gerencia_custo_page

GerenciaCustoPage::GerenciaCustoPage(std::shared_ptr<GerenciaCustoController> controller, std::shared_ptr<EntradaStore> entrada,
                                     QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), entrada_(std::move(entrada)) {
    setObjectName(QStringLiteral("GerenciaCustoPage"));
    // A plain QWidget subclass does not paint a style sheet background without this attribute; the
    // id selector below keeps the colour off the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#GerenciaCustoPage { background: %1; }").arg(AppTheme::surface().name()));
    // Both views read this one model, so changing between them on a resize has nothing to carry
    // over.
    model_ = new GerenciaCustoModel(controller_.get(), this);

    QToolButton* filtros =
        AppBarWidget::iconButton(AppIcons::filter(24, Qt::black), QStringLiteral("Filtros"), QStringLiteral("BtnFiltros"));
    connect(filtros, &QToolButton::clicked, this, &GerenciaCustoPage::abrirFiltros);
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(new AppBarWidget(QStringLiteral("Gerência de custo"), {.actions = {filtros}}));
    corpo_ = new QStackedWidget;
    large_ = new GerenciaCustoLargePage(model_);
    small_ = new GerenciaCustoSmallPage(model_);
    corpo_->addWidget(large_);
    corpo_->addWidget(small_);
    coluna->addWidget(corpo_, 1);
    botao_ = new ButtonWidget([this] { continuar(); }, QStringLiteral("Finalizar"), {.key = QStringLiteral("BtnContinuarGerenciaCusto")});
    auto* rodape = new QWidget;
    auto* linha = new QHBoxLayout(rodape);
    linha->setContentsMargins(16, 8, 16, 16);
    linha->addWidget(botao_);
    coluna->addWidget(rodape);

    connect(large_, &GerenciaCustoLargePage::informacaoPressionada, this, [this](int row) { mostrarProdutosIguais(row); });
    connect(small_, &GerenciaCustoSmallPage::informacaoPressionada, this, [this](int row) { mostrarProdutosIguais(row); });
    connect(small_, &GerenciaCustoSmallPage::linhaPressionada, this, [this](int row) { informarPrecoVenda(row); });
    connect(controller_.get(), &GerenciaCustoController::changed, this, &GerenciaCustoPage::atualizarBotao);

    auto* guarda = new PopScopeWidget(conteudo, false, this);
    guarda->setOnPopInvoked([this](bool didPop) { sair(didPop); });
    auto* externo = new QVBoxLayout(this);
    externo->setContentsMargins(0, 0, 0, 0);
    externo->addWidget(guarda);
    // The button gets its text and state now, without waiting for the controller's first change.
    atualizarBotao();
}

GerenciaCustoPage::~GerenciaCustoPage() = default;

bool GerenciaCustoPage::larga() const { return corpo_->currentWidget() == large_; }

void GerenciaCustoPage::atualizarBotao() {
    botao_->setText(controller_->usarClassificacaoFiscal() ? QStringLiteral("Classificação fiscal") : QStringLiteral("Finalizar"));
    // continuar checks loading again itself, so it does not depend on the button being disabled in
    // time.
    botao_->setEnabled(!controller_->loading());
}

void GerenciaCustoPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // At 700 wide the list shows, at 701 the table. The cast gives both branches of the
    // conditional a common type.
    QWidget* escolhido = width() > gerencia_custo_page::kLarguraTabela ? static_cast<QWidget*>(large_) : small_;
    if (corpo_->currentWidget() != escolhido) corpo_->setCurrentWidget(escolhido);
}

void GerenciaCustoPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A widget gets a show event each time it is shown again; the flag keeps the load to the first
    // one.
    if (iniciado_) return;
    iniciado_ = true;
    // The load starts from the event loop, once the show event is over, and is dropped if the page
    // is destroyed before that.
    QTimer::singleShot(0, this, [this] { carregar(); });
}

QCoro::Task<> GerenciaCustoPage::carregar() {
    QPointer<GerenciaCustoPage> self(this);
    // This copy keeps the controller alive until the load ends, even if the page goes first.
    std::shared_ptr<GerenciaCustoController> c = controller_;
    // C++ does not allow co_await inside a catch handler, so the failure is kept here and shown
    // after it.
    std::exception_ptr falha;
    try {
        co_await c->load(entrada_);
    } catch (...) {
        falha = std::current_exception();
    }
    if (!falha || !self) co_return;
    // Without its records the page has nothing to offer: the operator goes back to the entry.
    const RouteResult fechado = ErrorDialog::show(this, falha);
    // The page can also go while the error is on screen, hence the second check of self.
    co_await fechado;
    if (self) fechar(QVariant());
}

// An invalid QVariant means leaving without an answer, as on going back or after a failed load.
void GerenciaCustoPage::fechar(const QVariant& resultado) {
    if (fechada_) return;
    // The flag is set before the pop, so a call to fechar or sair that arrives during the pop does
    // nothing.
    fechada_ = true;
    if (resultado.isValid()) Navigator::instance().popRoute(resultado);
    else Navigator::instance().popRoute();
}

QCoro::Task<> GerenciaCustoPage::sair(bool didPop) {
    // There is nothing to ask once the route has already been popped or fechar has run.
    if (didPop || fechada_) co_return;
    QPointer<GerenciaCustoPage> self(this);
    if (controller_->houveAlteracao()) {
        const bool descartar = co_await DiscardConfirmationWidget::show(this);
        // self comes first because the page may have gone while the question was open; a refusal
        // leaves everything as it was.
        if (!self || !descartar) co_return;
    }
    fechar(QVariant());
}

QCoro::Task<> GerenciaCustoPage::continuar() {
    // The awaits below return to the event loop, so a second click can arrive while the first is
    // still being handled; it is ignored.
    if (continuando_ || controller_->loading()) co_return;
    continuando_ = true;
    QPointer<GerenciaCustoPage> self(this);
    std::shared_ptr<GerenciaCustoController> c = controller_;
    try {
        GerenciaCustoController::Continuacao continuacao = co_await c->continuar(this);
        // The controller either asks for the classification step or may bring the finished entry
        // itself. The answer of the classification page is put in the same field, so both paths
        // end in the one fechar below.
        if (self && continuacao.classificacaoFiscal) {
            const QVariantMap argumentos{{QStringLiteral("entrada"), QVariant::fromValue(entrada_)},
                                         {QStringLiteral("gerenciaCustos"), QVariant::fromValue(*continuacao.classificacaoFiscal)}};
            // The path is built from this page's own route, so it works under whichever entry
            // module mounts it; the trailing slash leads to the root page of the mounted module.
            const QString rota = route().page(QStringLiteral("classificacao_fiscal/")).to();
            const RouteAnswer resposta = co_await Modular::instance().pushNamed(rota, argumentos);
            // Coming back without finishing gives no such answer: finalizacao stays as the
            // controller left it, and if it is empty the page remains open.
            if (resposta && resposta->canConvert<EstoqueFinalizacaoEntradaDto>())
                continuacao.finalizacao = resposta->value<EstoqueFinalizacaoEntradaDto>();
        }
        if (self && continuacao.finalizacao) fechar(QVariant::fromValue(*continuacao.finalizacao));
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(self, e);
    }
    // Reached after an answer, no answer or a caught error, so that a page still open can try
    // again. The early return above happens before the flag is set and needs no reset.
    if (self) continuando_ = false;
}

QCoro::Task<> GerenciaCustoPage::informarPrecoVenda(int row) {
    if (row < 0 || row >= model_->rowCount()) co_return;
    QPointer<GerenciaCustoPage> self(this);
    // The shared pointer keeps the record alive during the dialog and identifies it afterwards,
    // which the row number could not do if the list changed.
    std::shared_ptr<GerenciaCustoStore> registro = model_->registro(row);
    const std::optional<double> valor = co_await GerenciaCustoInformarPrecoVendaDialog::show(this, *registro);
    if (!self || !valor) co_return;
    // The list may have been refilled meanwhile: the record is found again.
    const GerenciaCustoStores& mostrados = controller_->gerenciaCustosDisplay();
    // A record opened at row 4 that now sits at row 1 is updated at row 1; one no longer shown
    // gives -1 and the typed price is dropped.
    const qsizetype atual = mostrados.indexOf(registro);
    if (atual >= 0) model_->informarPrecoVenda(static_cast<int>(atual), *valor);
}

QCoro::Task<> GerenciaCustoPage::mostrarProdutosIguais(int row) {
    if (row < 0 || row >= model_->rowCount()) co_return;
    // The row is turned into its records before the dialog opens, and nothing touches the page
    // after the wait, so no QPointer is needed here.
    GerenciaCustoStores registros = controller_->produtosIguais(model_->registro(row));
    co_await ProdutosIguaisGerenciaCustoDialog::show(this, std::move(registros));
}

// The choice starts from the controller's current filter and is written back by the panel's apply
// handler, so until then the records shown stay as they are.
void GerenciaCustoPage::abrirFiltros() {
    auto* escolha = new GerenciaCustoFiltroWidget(controller_->apenasComPrecoCustoAlterado());
    // The handler can outlive the choice widget; the guarded pointer turns null then, and the
    // filter is left alone.
    QPointer<GerenciaCustoFiltroWidget> guarda(escolha);
    FiltrosWidget::Options opcoes;
    opcoes.popOnAplicarFiltrosPressed = true;
    auto* painel = new FiltrosWidget(
        {escolha},
        [this, guarda] {
            if (guarda) controller_->setApenasComPrecoCustoAlterado(guarda->valor());
        },
        FiltrosWidget::Orientation::portrait, opcoes);
    painel->setObjectName(QStringLiteral("FiltrosGerenciaCustoWidget"));
    auto* gaveta = new DialogRoute(this);
    gaveta->setObjectName(QStringLiteral("FiltrosGerenciaCustoRoute"));
    gaveta->setEndDrawer(painel, gerencia_custo_page::kLarguraFiltros);
    DialogRoute::launch(gaveta);
}

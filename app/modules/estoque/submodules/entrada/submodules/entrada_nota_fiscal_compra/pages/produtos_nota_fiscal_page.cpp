/*
 * Shows one invoice's entry lines in a stack of three bodies (loading, wide, narrow), all fed by
 * one shared controller. The first show event starts the load. After that, the controller's
 * changed signal and window resizes both run escolherLayout() and then mostrarSelecionado(), in
 * that order, because the card depends on the layout just chosen. The user's actions are
 * coroutines that can outlive the page, so they hold the controller by shared_ptr and check a
 * QPointer to the page after waiting before they touch it again.
 */
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/pages/produtos_nota_fiscal_page.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/components/listagem_produtos_nota_fiscal_widget.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/utils/autorizacao_exclusao_nota_fiscal_compra.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/confirmations/discard_confirmation_widget.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/plugins/share_plugin.h"

namespace produtos_nota_fiscal_page {

constexpr int kLarguraLista = 340;

}  // namespace produtos_nota_fiscal_page

ProdutosNotaFiscalPage::ProdutosNotaFiscalPage(Dependencias dependencias, QString idNotaFiscal, QWidget* parent)
    : QWidget(parent), d_(std::move(dependencias)), idNotaFiscal_(std::move(idNotaFiscal)) {
    setObjectName(QStringLiteral("ProdutosNotaFiscalPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#ProdutosNotaFiscalPage { background: %1; }").arg(AppTheme::surface().name()));
    compartilhar_ = AppBarWidget::iconButton(AppIcons::share(24, Qt::black), QStringLiteral("Compartilhar XML"),
                                             QStringLiteral("BtnCompartilharXml"));
    connect(compartilhar_, &QToolButton::clicked, this, [this] { compartilhar(); });
    excluir_ = AppBarWidget::iconButton(AppIcons::deleteOutline(24, Qt::black), QStringLiteral("Excluir nota fiscal"),
                                        QStringLiteral("BtnExcluirNotaFiscal"));
    connect(excluir_, &QToolButton::clicked, this, [this] { excluir(); });
    auto* barra = new AppBarWidget(QStringLiteral("Nota fiscal"), {.actions = {compartilhar_, excluir_}});

    // Both lists get the same continue action. The task it starts is not awaited: a QCoro task
    // runs at once, and gerenciaCustos() reports its own failures.
    const auto continuar = [this] { gerenciaCustos(); };
    // Only the narrow list gets a handler that opens a card. The wide list is given an empty one,
    // since its card is built by mostrarSelecionado() from the controller's selection.
    listaPequena_ = new ListagemProdutosNotaFiscalWidget(
        d_.controller, true,
        [this](std::shared_ptr<EntradaItemStore> item) {
            return ProdutoNotaFiscalWidget::show(this, std::move(item), opcoesDoCard(true));
        },
        continuar);
    listaLarga_ = new ListagemProdutosNotaFiscalWidget(d_.controller, false, {}, continuar);
    corpo_ = new QStackedWidget;
    carregando_ = new LoadWidget(true);
    // The order of these three calls fixes the indexes escolherLayout() uses: 0 loading, 1 wide, 2
    // narrow. construirLargo() also needs listaLarga_ to exist already.
    corpo_->addWidget(carregando_);
    corpo_->addWidget(construirLargo());
    corpo_->addWidget(listaPequena_);

    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(barra);
    coluna->addWidget(corpo_, 1);
    auto* guarda = new PopScopeWidget(conteudo, false, this);
    // An attempt to go back that did not leave the page arrives with saiu false and goes to
    // voltar(). A pop that went through must be left alone, or voltar() would pop the route below
    // as well.
    guarda->setOnPopInvoked([this](bool saiu) {
        if (!saiu) voltar();
    });
    auto* externo = new QVBoxLayout(this);
    externo->setContentsMargins(0, 0, 0, 0);
    externo->addWidget(guarda);

    // While a product is being edited, sharing and deleting are disabled. The card is brought up
    // to date last because it reads largo_, which escolherLayout() may just have changed.
    connect(d_.controller.get(), &ObservableStore::changed, this, [this] {
        const bool editando = d_.controller->editandoProduto();
        compartilhar_->setEnabled(!editando);
        excluir_->setEnabled(!editando);
        escolherLayout();
        mostrarSelecionado();
    });
    escolherLayout();
}

ListagemProdutosNotaFiscalWidget* ProdutosNotaFiscalPage::lista() const { return largo_ ? listaLarga_ : listaPequena_; }

// Builds the wide body and creates lado_ as well, whose page 0 is the "no product selected"
// message. mostrarSelecionado() goes back to that index when there is no card to show.
QWidget* ProdutosNotaFiscalPage::construirLargo() {
    auto* largo = new QWidget;
    auto* linha = new QHBoxLayout(largo);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    listaLarga_->setFixedWidth(produtos_nota_fiscal_page::kLarguraLista);
    linha->addWidget(listaLarga_);
    lado_ = new QStackedWidget;
    lado_->addWidget(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum produto selecionado.")));
    linha->addWidget(lado_, 1);
    return largo;
}

// Gives each card a product controller of its own. The two callbacks capture the page's controller
// by shared_ptr and not the page, so they stay valid for a card that is still alive when the page
// is gone.
ProdutoNotaFiscalWidget::Opcoes ProdutosNotaFiscalPage::opcoesDoCard(bool dialogo) {
    ProdutoNotaFiscalWidget::Opcoes opcoes;
    opcoes.controller = d_.produtoController();
    opcoes.seletores = d_.seletores;
    opcoes.dialogo = dialogo;
    std::shared_ptr<ProdutosNotaFiscalController> controller = d_.controller;
    opcoes.onUpdate = [controller](const EntradaItemStore& item) { controller->updateEntradaItens(item); };
    opcoes.onEditing = [controller](bool editando) { controller->setEditandoProduto(editando); };
    return opcoes;
}

// The wide layout selects the first line when it opens on none; the narrow one clears the
// selection, its cards being dialogs.
void ProdutosNotaFiscalPage::escolherLayout() {
    ProdutosNotaFiscalController& c = *d_.controller;
    // During a load largo_ is left as it was; the choice between wide and narrow waits for the
    // first call after loading.
    if (c.loading()) {
        carregando_->setShown(true);
        corpo_->setCurrentIndex(0);
        return;
    }
    carregando_->setShown(false);
    const bool largo = width() > kLarguraLarga;
    // Leaving the loading body counts as a change even if the width class is the same, so the
    // first selection is made after each load. With the limit at 700, a width of 701 is wide and
    // 700 is narrow.
    const bool mudou = largo != largo_ || corpo_->currentIndex() == 0;
    largo_ = largo;
    corpo_->setCurrentIndex(largo ? 1 : 2);
    // Without this return, each changed signal would reset the selection, undoing the user's tap
    // in the wide layout or the clearing in the narrow one. largo_ and the index are set before
    // the selection, so a nested call caused by selecting finds nothing changed and stops here.
    if (!mudou) return;
    if (!largo)
        c.setEntradaItemSelected(nullptr);
    else if (!c.entradaItemSelected() && !c.entrada()->itens().isEmpty())
        c.setEntradaItemSelected(c.entrada()->itens().first());
}

void ProdutosNotaFiscalPage::mostrarSelecionado() {
    const std::shared_ptr<EntradaItemStore>& item = d_.controller->entradaItemSelected();
    if (!largo_ || !item) {
        // The card may be the one whose signal led here, so it is deleted once control is back in
        // the event loop. painel_ is cleared at once so that the old card is not taken for the
        // current one meanwhile.
        if (painel_) painel_->deleteLater();
        painel_ = nullptr;
        lado_->setCurrentIndex(0);
        return;
    }
    // Items are compared by identity. Keeping the card for the same item matters because this runs
    // on each change and resize, and a rebuilt card would lose the text being typed.
    if (painel_ && painel_->controller().entradaItem() == item) return;
    if (painel_) painel_->deleteLater();
    painel_ = new ProdutoNotaFiscalWidget(item, opcoesDoCard(false));
    lado_->addWidget(painel_);
    lado_->setCurrentWidget(painel_);
}

void ProdutosNotaFiscalPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    escolherLayout();
    mostrarSelecionado();
}

void ProdutosNotaFiscalPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A widget gets a show event each time it is shown again; the flag keeps that from loading the
    // invoice twice. The zero timer lets the show finish first, so a failure dialog opens over a
    // page already on screen.
    if (iniciado_) return;
    iniciado_ = true;
    QTimer::singleShot(0, this, [this] { carregar(); });
}

QCoro::Task<> ProdutosNotaFiscalPage::carregar() {
    QCoro::Task<> carga = d_.controller->load(idNotaFiscal_);
    co_await ErrorDialog::showingFailure(this, std::move(carga));
}

QCoro::Task<> ProdutosNotaFiscalPage::compartilhar() {
    // The page may be destroyed while the dialog is open. The lambda and the code after the wait
    // therefore use the controller copy c, and self tells whether the page can still parent an
    // error dialog.
    QPointer<ProdutosNotaFiscalPage> self(this);
    auto c = d_.controller;
    QString arquivo;
    try {
        std::function<QString(LoadingDialogController&)> gravar = [c](LoadingDialogController&) { return c->compartilharXML(); };
        arquivo = co_await LoadingDialog::inProgress(this, QStringLiteral("Compartilhando XML..."), std::move(gravar));
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
        co_return;
    }
    if (!self) co_return;
    // Named locals live in the coroutine frame, so they last until the sharing has ended.
    const QStringList arquivos{arquivo};
    const QString titulo = c->tituloCompartilhamento();
    co_await SharePlugin::instance().askAndShare(arquivos, titulo);
}

QCoro::Task<> ProdutosNotaFiscalPage::excluir() {
    QPointer<ProdutosNotaFiscalPage> self(this);
    auto c = d_.controller;
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("EXCLUIR");
    const bool confirmado = co_await ConfirmDialog::confirm(this, QString(), QStringLiteral("Excluir a nota fiscal?"), opcoes);
    // An entry with no invoice attached ends here too, since the next step copies the invoice out
    // of it. The copy stays valid for the whole authorization, whatever happens to the entry
    // meanwhile.
    if (!self || !confirmado || !c->entrada()->notaFiscalCompra) co_return;
    if (d_.app) {
        const NotaFiscalCompraDto notaFiscal = *c->entrada()->notaFiscalCompra;
        const bool autorizado = co_await AutorizacaoExclusaoNotaFiscalCompra::autorizar(this, *d_.app, notaFiscal);
        if (!self || !autorizado) co_return;
    }
    try {
        std::function<void(LoadingDialogController&)> apagar = [c](LoadingDialogController&) { c->excluirNotaFiscal(); };
        co_await LoadingDialog::inProgress(this, QStringLiteral("Excluindo a nota fiscal..."), std::move(apagar));
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
        co_return;
    }
    // Reached only when the deletion raised nothing. The route is popped without a value, unlike
    // voltar(), which answers false.
    if (self) Navigator::instance().popRoute();
}

QCoro::Task<> ProdutosNotaFiscalPage::gerenciaCustos() {
    QPointer<ProdutosNotaFiscalPage> self(this);
    auto c = d_.controller;
    std::optional<EstoqueFinalizacaoEntradaDto> finalizada;
    try {
        // An empty result means cost management was left without finishing the entry, and the page
        // stays open. An exception, such as the one for untied lines, is shown and also keeps the
        // page.
        finalizada = co_await c->gerenciaCustos();
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
        co_return;
    }
    if (self && finalizada) Navigator::instance().popRoute();
}

QCoro::Task<> ProdutosNotaFiscalPage::voltar() {
    QPointer<ProdutosNotaFiscalPage> self(this);
    if (d_.controller->editandoProduto()) {
        const bool descartar = co_await DiscardConfirmationWidget::show(this);
        // Refusing to discard keeps the page and its edits. Without an edit in progress no
        // question is asked and the route is popped directly.
        if (!self || !descartar) co_return;
    }
    Navigator::instance().popRoute(QVariant(false));
}

/*
 * Edits one manual entry: loads it, lays out its lines, and takes it on to cost management or
 * deletes it. The entry, the loading flag and the mark of unsaved changes live in the controller,
 * which the panels share, so the layout can be thrown away and rebuilt without losing data. The
 * page's waiting steps are coroutines that hold a QPointer to it and test that pointer on
 * resuming, since the page can be destroyed meanwhile. Every closing the page decides on goes
 * through fechar, which pops once at most.
 */
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/pages/entrada_manual_cadastro_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/entrada/dtos/estoque_finalizacao_entrada_dto.h"
#include "app/modules/estoque/submodules/entrada/factories/entrada_factory.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/components/adicionar_item_entrada_manual_widget.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/components/listagem_itens_entrada_manual_widget.h"
#include "app/modules/fornecedor/factories/fornecedor_factory.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/confirmations/discard_confirmation_widget.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"

namespace entrada_manual_cadastro_page {

RouteResult pushNaRota(const QString& path, const QVariantMap& data) { return Modular::instance().pushNamed(path, data); }

// The supplier chosen on the supplier search becomes the entry's; none changes nothing.
QCoro::Task<> selecionarFornecedor(QPointer<QWidget> tela, std::shared_ptr<EntradaManualCadastroController> controller) {
    try {
        const std::optional<FornecedorDto> escolhido = co_await controller->selecionarFornecedor();
        if (!escolhido) co_return;
        controller->entrada()->setFornecedor(FornecedorFactory::fromDto(*escolhido));
        // The supplier is set straight on the entry, so the mark is raised by hand; without it
        // sair() would close the page without asking.
        controller->formChanged = true;
    } catch (const std::exception& e) {
        // The pointer is null when the page was destroyed while the search was open; the error
        // then has no window to appear on.
        if (tela) ErrorDialog::show(tela, e);
    }
}

}  // namespace entrada_manual_cadastro_page

EntradaManualCadastroPage::EntradaManualCadastroPage(std::shared_ptr<EntradaManualCadastroController> controller,
                                                     std::optional<QString> id, AbrirRota abrirRota, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), id_(std::move(id)), abrirRota_(std::move(abrirRota)) {
    setObjectName(QStringLiteral("EntradaManualCadastroPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#EntradaManualCadastroPage { background: %1; }").arg(AppTheme::surface().name()));
    // Filled in once here so that gerenciaCustos can call it without a test; calling an empty
    // std::function throws.
    if (!abrirRota_) abrirRota_ = entrada_manual_cadastro_page::pushNaRota;

    excluir_ = AppBarWidget::iconButton(AppIcons::deleteOutline(24, Qt::black), QStringLiteral("Excluir entrada"),
                                        QStringLiteral("BtnExcluirEntrada"));
    connect(excluir_, &QToolButton::clicked, this, [this] { del(); });
    auto* pagina = new QWidget;
    auto* coluna = new QVBoxLayout(pagina);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(new AppBarWidget(QStringLiteral("Entrada manual"), {.actions = {excluir_}}));
    corpo_ = new QStackedWidget;
    auto* espera = new QWidget;
    auto* centro = new QVBoxLayout(espera);
    centro->addWidget(new CircularProgressIndicator, 0, Qt::AlignCenter);
    // Position 0 is the wait and 1 the content added below; mostrar() relies on that order.
    corpo_->addWidget(espera);
    conteudo_ = new QWidget;
    conteudoLayout_ = new QVBoxLayout(conteudo_);
    conteudoLayout_->setContentsMargins(0, 0, 0, 0);
    corpo_->addWidget(conteudo_);
    coluna->addWidget(corpo_, 1);
    // The guard does not let a pop close the page by itself: it reports it to sair(), which may
    // ask first and then closes.
    auto* guarda = new PopScopeWidget(pagina, false, this);
    guarda->setOnPopInvoked([this](bool didPop) { sair(didPop); });
    auto* externo = new QVBoxLayout(this);
    externo->setContentsMargins(0, 0, 0, 0);
    externo->addWidget(guarda);
    connect(controller_.get(), &EntradaManualCadastroController::changed, this, &EntradaManualCadastroPage::mostrar);
    mostrar();
}

void EntradaManualCadastroPage::mostrar() {
    // A valid creation date is what tells a stored entry from a new one, which has nothing to
    // delete. The entry is read without a null test, so the controller must hold one even before
    // its load.
    excluir_->setVisible(controller_->entrada()->base.dataHoraCriado.isValid());
    corpo_->setCurrentIndex(controller_->loading() ? 0 : 1);
}

void EntradaManualCadastroPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Rebuilds only when the width crosses the limit or no layout exists yet. The comparison is
    // strict: 720 is narrow and 721 wide, so going from 900 to 800 keeps the widgets and going
    // from 800 to 700 replaces them.
    if (!larga_ || (width() > kLarguraMinimaLarga) != *larga_) dispor();
}

// Replaces the whole layout for the current width. What the panels show must therefore come from
// the controller, as state kept only in a panel ends with it.
void EntradaManualCadastroPage::dispor() {
    larga_ = width() > kLarguraMinimaLarga;
    // The former layout leaves at once (a flow of its panel may still hold it: it goes later).
    if (disposicao_) {
        conteudoLayout_->removeWidget(disposicao_);
        disposicao_->hide();
        disposicao_->deleteLater();
    }
    EntradaManualCadastroController* c = controller_.get();
    // The returned task is not awaited: a QCoro task starts at once and runs on when its handle is
    // dropped. The called function reports its own errors, since nobody here would receive them.
    const auto fornecedor = [this] { entrada_manual_cadastro_page::selecionarFornecedor(this, controller_); };
    const auto custos = [this] { gerenciaCustos(); };
    disposicao_ = new QWidget(conteudo_);
    if (*larga_) {
        disposicao_->setObjectName(QStringLiteral("EntradaManualCadastroLargePage"));
        auto* linha = new QHBoxLayout(disposicao_);
        linha->setContentsMargins(0, 0, 0, 0);
        linha->setSpacing(0);
        linha->addWidget(new ListagemItensEntradaManualWidget(c, false, fornecedor, custos), 1);
        auto* divisor = new QFrame;
        divisor->setFrameShape(QFrame::VLine);
        divisor->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
        linha->addWidget(divisor);
        linha->addWidget(new AdicionarItemEntradaManualWidget(c, false), 1);
    } else {
        disposicao_->setObjectName(QStringLiteral("EntradaManualCadastroSmallPage"));
        auto* pilha = new QVBoxLayout(disposicao_);
        pilha->setContentsMargins(0, 0, 0, 0);
        pilha->addWidget(new ListagemItensEntradaManualWidget(c, true, fornecedor, custos));
    }
    conteudoLayout_->addWidget(disposicao_);
}

void EntradaManualCadastroPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Covers a page shown before any resize event has reached it, when larga_ is still empty and
    // there is nothing to see.
    if (!larga_) dispor();
    if (iniciado_) return;
    iniciado_ = true;
    QTimer::singleShot(0, this, [this] { carregar(); });
}

QCoro::Task<> EntradaManualCadastroPage::carregar() {
    QPointer<EntradaManualCadastroPage> self(this);
    auto controller = controller_;
    // C++ forbids co_await inside a catch handler, so the failure is carried out of it and the
    // error dialog is awaited below.
    std::exception_ptr falha;
    try {
        co_await controller->load(id_);
    } catch (...) {
        falha = std::current_exception();
    }
    if (!self || !falha) co_return;
    // A page whose entry cannot be read has nothing to show: it goes once the error is read.
    const RouteResult lida = ErrorDialog::show(this, falha);
    co_await lida;
    // The page is tested again because it may have been destroyed while the error was being read.
    if (self) self->fechar();
}

QCoro::Task<> EntradaManualCadastroPage::sair(bool didPop) {
    // didPop means the route has already gone; fechada_ means fechar() is already taking it away.
    // Either way a second pop would close the page underneath.
    if (didPop || fechada_) co_return;
    QPointer<EntradaManualCadastroPage> self(this);
    if (controller_->formChanged) {
        const bool descartar = co_await DiscardConfirmationWidget::show(this);
        // fechada_ is read again because another step may have closed the page while the question
        // was open.
        if (!self || fechada_ || !descartar) co_return;
    }
    fechar();
}

void EntradaManualCadastroPage::fechar() {
    if (fechada_) return;
    // Set before the pop, so a sair() triggered by the pop itself returns at its first test.
    fechada_ = true;
    Navigator::instance().popRoute();
}

QCoro::Task<> EntradaManualCadastroPage::gerenciaCustos() {
    QPointer<EntradaManualCadastroPage> self(this);
    auto controller = controller_;
    try {
        // Throws when lines hold no quantity, so the error is shown before any question about the
        // supplier and before the route opens.
        controller->validarGerenciaCustos();
        if (!controller->entrada()->fornecedor()) {
            ConfirmDialogOptions opcoes;
            opcoes.textConfirmButton = QStringLiteral("SELECIONAR FORNECEDOR");
            opcoes.textCancelButton = QStringLiteral("VOLTAR");
            // The "ã" as the decomposed pair: an a and the combining tilde.
            const QString texto = QStringLiteral("Fornecedor na\u0303o selecionado.");
            const bool selecionar = co_await ConfirmDialog::confirm(this, QStringLiteral("Ops!"), texto, opcoes);
            if (!self || !selecionar) co_return;
            co_await entrada_manual_cadastro_page::selecionarFornecedor(this, controller);
            // The supplier step catches its own errors and returns normally, so the entry is
            // checked again: a cancelled or failed search stops here.
            if (!self || !controller->entrada()->fornecedor()) co_return;
        }
        // The shared pointer itself travels, so cost management works on this page's entry and not
        // on a copy.
        const QVariantMap argumentos{{QStringLiteral("entrada"), QVariant::fromValue(controller->entrada())}};
        const RouteResult custos = abrirRota_(route().page(QStringLiteral("gerencia_custo")).to(), argumentos);
        const RouteAnswer resposta = co_await custos;
        // An empty answer means cost management was left unfinished; the page stays open with its
        // entry.
        if (!self || !resposta || !resposta->canConvert<EstoqueFinalizacaoEntradaDto>()) co_return;
        const EstoqueFinalizacaoEntradaDto finalizada = resposta->value<EstoqueFinalizacaoEntradaDto>();
        controller->notifyOnDataChanged(*EntradaFactory::fromDto(finalizada.entrada), finalizada.idEntradaOld);
        fechar();
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(self, e);
    }
}

QCoro::Task<> EntradaManualCadastroPage::del() {
    QPointer<EntradaManualCadastroPage> self(this);
    auto controller = controller_;
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("EXCLUIR");
    const bool confirmado = co_await ConfirmDialog::confirm(this, QString(), QStringLiteral("Excluir a entrada?"), opcoes);
    if (!self || !confirmado) co_return;
    try {
        const QString mensagem = QStringLiteral("Excluindo a entrada...");
        // The lambda holds its own reference to the controller, so the deletion can run to its end
        // even if the page goes away.
        std::function<QCoro::Task<>(LoadingDialogController&)> excluir = [controller](LoadingDialogController&) {
            return controller->del();
        };
        co_await LoadingDialog::whileAwaiting(this, mensagem, std::move(excluir));
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(self, e);
        // Leaves before the notice below: a deletion that failed must not take the row out of the
        // list.
        co_return;
    }
    // Sent without testing the page, because the entry is deleted whether or not the page still
    // exists and the list has to drop its row.
    controller->notifyOnDataRemoved(controller->entrada()->base.id);
    if (self) self->fechar();
}

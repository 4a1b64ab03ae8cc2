/*
 * Shows one session of a device and follows the controller by rebuilding: each changed signal runs
 * atualizar(), which empties the panel and the footer and creates their rows again from
 * controller_->current(). The buttons don't edit those rows; they call the controller or start a
 * coroutine. Printing and sharing first take their job from the controller and then wait, holding
 * a QPointer because the page may go away meanwhile. Exceptions end in dialogs on this page. The
 * first load starts only after the page has been shown.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/pages/fechamento_caixa_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/pdv/submodules/fechamento_caixa/components/total_por_forma_pagamento_list_tile.h"
#include "app/modules/pdv/submodules/fechamento_caixa/utils/visualizacao_totais_caixa.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/printer_error_dialog.h"
#include "app/shared/components/dialogs/stepper_loading/step_store.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/reports/report.h"
#include "app/shared/utils/pdf_utils.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

namespace fechamento_caixa_page {

QFrame* divisorTotais() {
    auto* linha = new QFrame;
    linha->setFrameShape(QFrame::HLine);
    linha->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
    return linha;
}

QWidget* linhaHorario(const QString& rotulo, const QString& valor, const QString& chave) {
    // Both parts are escaped before they enter the rich text, so a device or date text with
    // special characters is shown as it is instead of being read as markup. One arg() call fills
    // both places, so a place marker inside rotulo wouldn't be replaced again. "Abertura: " and
    // "-" read as "Abertura: -" with the caption in bold.
    auto* texto = new QLabel(QStringLiteral("<b>%1</b>%2").arg(rotulo.toHtmlEscaped(), valor.toHtmlEscaped()));
    texto->setObjectName(chave);
    texto->setStyleSheet(QStringLiteral("font-size: 12px;"));
    return texto;
}

}  // namespace fechamento_caixa_page

// A missing argument keeps the default of Parametros: no device id, no name and readOnly true, so
// a route without "read_only" gives a page with no register button. A name that is present but
// empty is treated later like a missing one.
FechamentoCaixaPage::Parametros FechamentoCaixaPage::parametrosDe(const QVariantMap& argumentos) {
    Parametros p;
    if (argumentos.contains(QStringLiteral("id_dispositivo")))
        p.idDispositivo = argumentos.value(QStringLiteral("id_dispositivo")).toString();
    if (argumentos.contains(QStringLiteral("nome_dispositivo")))
        p.nomeDispositivo = argumentos.value(QStringLiteral("nome_dispositivo")).toString();
    if (argumentos.contains(QStringLiteral("read_only")))
        p.readOnly = argumentos.value(QStringLiteral("read_only")).toBool();
    return p;
}

FechamentoCaixaPage::FechamentoCaixaPage(std::shared_ptr<FechamentoCaixaController> controller, Parametros parametros,
                                         AppController* appController, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), parametros_(std::move(parametros)), app_(appController) {
    setObjectName(QStringLiteral("FechamentoCaixaPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#FechamentoCaixaPage { background: %1; }").arg(AppTheme::background().name()));
    // Runs before changed is connected, so a signal sent from here can't reach atualizar() while
    // the widget pointers are still unset. Missing id and name go in as null strings.
    controller_->setDispositivo(parametros_.idDispositivo.value_or(QString()), parametros_.nomeDispositivo.value_or(QString()));

    olho_ = AppBarWidget::iconButton(AppIcons::visibilityOff(24, Qt::black), QStringLiteral("Visualizar totais"),
                                     QStringLiteral("IconBtnVisualizarTotaisCaixa"));
    connect(olho_, &QToolButton::clicked, this, [this] { alternarTotais(); });
    compartilhar_ = AppBarWidget::iconButton(AppIcons::document(24, Qt::black), QStringLiteral("Compartilhar"),
                                             QStringLiteral("IconBtnCompartilhar"));
    connect(compartilhar_, &QToolButton::clicked, this, [this] { compartilhar(); });
    imprimir_ = AppBarWidget::iconButton(AppIcons::printer(24, Qt::black), QStringLiteral("Imprimir"),
                                         QStringLiteral("IconBtnImprimir"));
    connect(imprimir_, &QToolButton::clicked, this, [this] { imprimir(); });
    auto* barra = new AppBarWidget(QStringLiteral("Totais em caixa"), {.actions = {olho_, compartilhar_, imprimir_}});

    auto* rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    painel_ = new QWidget;
    painel_->setObjectName(QStringLiteral("PainelTotaisCaixa"));
    painelLayout_ = new QVBoxLayout(painel_);
    painelLayout_->setContentsMargins(16, 12, 16, 12);
    painelLayout_->setSpacing(4);
    rolagem->setWidget(painel_);

    anterior_ = new QPushButton(AppIcons::arrowBack(18, AppTheme::onSurface()), QStringLiteral("ANTERIOR"));
    anterior_->setObjectName(QStringLiteral("Btn Anterior"));
    anterior_->setFlat(true);
    // The closure owns a share of the controller, which therefore outlives the action even if the
    // page lets go of it.
    connect(anterior_, &QPushButton::clicked, this, [this] { executar([c = controller_] { c->sendToPrevious(); }); });
    proximo_ = new QPushButton(QStringLiteral("PRÓXIMO  ›"));
    proximo_->setObjectName(QStringLiteral("Btn Proximo"));
    proximo_->setFlat(true);
    connect(proximo_, &QPushButton::clicked, this, [this] { executar([c = controller_] { c->sendToNext(); }); });
    auto* navegacao = new QHBoxLayout;
    navegacao->setContentsMargins(8, 0, 8, 0);
    navegacao->addWidget(anterior_);
    navegacao->addStretch(1);
    navegacao->addWidget(proximo_);

    rodape_ = new QWidget;
    rodapeLayout_ = new QVBoxLayout(rodape_);
    rodapeLayout_->setContentsMargins(16, 0, 16, 16);

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(barra);
    coluna->addWidget(rolagem, 1);
    coluna->addLayout(navegacao);
    coluna->addSpacing(15);
    coluna->addWidget(rodape_);
    // A read-only page hides the footer, and atualizar() returns before it would add a button
    // there.
    rodape_->setVisible(!parametros_.readOnly);

    // Connected only now because atualizar() uses the buttons and layouts created above. The
    // direct call after it draws the page before any signal has come; without a current session
    // that is the loading label.
    connect(controller_.get(), &FechamentoCaixaController::changed, this, &FechamentoCaixaPage::atualizar);
    atualizar();
}

void FechamentoCaixaPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Later shows, such as coming back from the check page, don't load again, so the session being
    // browsed stays on screen.
    if (carregado_) return;
    carregado_ = true;
    QTimer::singleShot(0, this, [this] { executar([c = controller_] { c->load(); }); });
}

// Runs a plain controller action to its end on the calling thread and turns an exception into an
// error dialog. The coroutine waits only when there is a failure to show.
QCoro::Task<> FechamentoCaixaPage::executar(std::function<void()> acao) {
    std::exception_ptr falha;
    try {
        acao();
    } catch (...) {
        falha = std::current_exception();
    }
    if (falha) co_await ErrorDialog::show(this, falha);
}

// Needs a current session: atualizar() calls this only after it has ruled out a null one.
QWidget* FechamentoCaixaPage::linhaFormaPagamento(const FechamentoCaixaFormaPagamentoStore& total) {
    const FechamentoCaixaStore& caixa = *controller_->current();
    const EnumFormaPagamento forma = total.formaPagamento;
    QPointer<FechamentoCaixaPage> self(this);
    // The session is read again at the moment of the tap, as the current one may have changed
    // since the row was built; only the method is copied from total. The tap does nothing if the
    // page is gone, no callback was set or there is no session.
    auto aoTocar = [self, forma] {
        if (!self || !self->abrirConferencia_ || !self->controller_->current()) return;
        self->abrirConferencia_(self, *self->controller_->current(), forma, self->controller_->nomeDispositivo());
    };
    // The amounts go to the tile even when totals are hidden, with the flag as last argument; the
    // grand total is masked by atualizar() itself.
    return TotalPorFormaPagamentoListTile::daForma(forma, total.valor(), caixa.operacoesEmDinheiroSomadas(),
                                                   caixa.operacoesCartaoCreditoSomadas(), aoTocar,
                                                   controller_->hideTotais());
}

// Can run any number of times, since it removes the old rows before adding new ones. The bar and
// navigation buttons survive a rebuild and just get their state set again. It ends early in two
// cases: with the loading label alone while loading or without a session, and before the footer
// button when read-only.
void FechamentoCaixaPage::atualizar() {
    // takeAt() gives up the layout item but not its widget, so both are deleted. Spacings and
    // stretches have a null widget, and deleting null does nothing.
    while (QLayoutItem* item = painelLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    while (QLayoutItem* item = rodapeLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const FechamentoCaixaController& c = *controller_;
    const FechamentoCaixaStore* caixa = c.current();
    // A session counts as closed once it has a closing time; no session at all counts as not
    // closed.
    const bool fechado = caixa && !caixa->dataFechamento().isNull();
    olho_->setVisible(c.exibirBotaoVisualizarTotais());
    olho_->setIcon(c.hideTotais() ? AppIcons::visibilityOff(24, Qt::black) : AppIcons::visibility(24, Qt::black));
    compartilhar_->setVisible(fechado);
    imprimir_->setVisible(fechado);
    // Visibility depends on the session being closed, use also on the totals being shown: with
    // masked totals the two buttons stay on the bar but are disabled, as a receipt would reveal
    // the amounts.
    compartilhar_->setEnabled(fechado && !c.hideTotais() && !c.isLoading());
    imprimir_->setEnabled(fechado && !c.hideTotais() && !c.isLoading());
    anterior_->setEnabled(c.hasPrevious() && !c.isLoading());
    proximo_->setEnabled(c.hasNext() && !c.isLoading());

    // This return comes after the button states are set, so navigation is disabled during a load,
    // and after the footer was emptied, so no register button is offered meanwhile.
    if (c.isLoading() || !caixa) {
        auto* carregando = new QLabel(QStringLiteral("Carregando..."));
        carregando->setObjectName(QStringLiteral("CarregandoTotaisCaixa"));
        carregando->setAlignment(Qt::AlignCenter);
        painelLayout_->addWidget(carregando, 1);
        return;
    }
    if (parametros_.nomeDispositivo && !parametros_.nomeDispositivo->isEmpty()) {
        auto* nome = new QLabel(*parametros_.nomeDispositivo);
        nome->setObjectName(QStringLiteral("NomeDispositivo"));
        nome->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 500;"));
        painelLayout_->addWidget(nome);
        painelLayout_->addSpacing(8);
    }
    painelLayout_->addWidget(fechamento_caixa_page::linhaHorario(
        QStringLiteral("Abertura: "),
        caixa->dataAbertura().isNull() ? QStringLiteral("-") : DateTimeExtension::formatted(caixa->dataAbertura()),
        QStringLiteral("Abertura")));
    if (fechado)
        painelLayout_->addWidget(fechamento_caixa_page::linhaHorario(
            QStringLiteral("Fechamento: "), DateTimeExtension::formatted(caixa->dataFechamento()),
            QStringLiteral("Fechamento")));
    painelLayout_->addSpacing(8);
    for (const FechamentoCaixaFormaPagamentoStore* total : caixa->formasPagamento()) {
        painelLayout_->addWidget(linhaFormaPagamento(*total));
        painelLayout_->addWidget(fechamento_caixa_page::divisorTotais());
    }
    auto* linhaTotal = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Total"));
    rotulo->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    // The mask is a fixed text, so not even the length of the amount can be read from it.
    auto* valor = new QLabel(c.hideTotais() ? QStringLiteral("R$ •••••") : DoubleExtension::money(caixa->valorTotal()));
    valor->setObjectName(QStringLiteral("Valor Total"));
    valor->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    linhaTotal->addWidget(rotulo);
    linhaTotal->addStretch(1);
    linhaTotal->addWidget(valor);
    // The row is wrapped in a widget for the sake of the clearing loop at the top: that loop
    // deletes an item's widget, so with a bare nested layout the two labels would stay behind as
    // children of painel_.
    auto* total = new QWidget;
    total->setLayout(linhaTotal);
    painelLayout_->addWidget(total);
    painelLayout_->addStretch(1);

    if (parametros_.readOnly) return;
    ButtonWidget* botao = nullptr;
    // The button depends on the place in the history. With no later session and the register open
    // it is "Fechar caixa"; with no later session and the register not open it is an enabled
    // "Abrir caixa"; on an older session, where hasNext() is true, it is "Abrir caixa" disabled.
    if (!c.hasNext() && c.caixaAberto()) {
        botao = new ButtonWidget([this] { fecharCaixa(); }, QStringLiteral("Fechar caixa"),
                                 {.style = ButtonDefaultStyle::Primary, .key = QStringLiteral("Btn Fechar caixa")});
    } else {
        const bool pode = !c.hasNext() && !c.caixaAberto();
        // Callback, style and enabled state all follow pode: when it is false, the button also
        // gets an empty function.
        botao = new ButtonWidget(pode ? std::function<void()>([this] { abrirCaixa(); }) : std::function<void()>(),
                                 QStringLiteral("Abrir caixa"),
                                 {.style = pode ? ButtonDefaultStyle::Secondary : ButtonDefaultStyle::Disabled,
                                  .key = QStringLiteral("Btn Abrir caixa")});
        botao->setEnabled(pode);
    }
    rodapeLayout_->addWidget(botao);
}

// The toggle is handed over as a callback, so the totals flip only if the permission check calls
// it. It captures the controller and not the page, and c keeps the controller alive during the
// wait.
QCoro::Task<> FechamentoCaixaPage::alternarTotais() {
    auto c = controller_;
    std::function<void()> alternar = [c] { c->toggleTotaisCaixa(); };
    co_await VisualizacaoTotaisCaixa::validaPermissaoUsuarioVerTotais(
        this, app_, c->hideTotais(), QStringLiteral("Permissão concedida ao acessar a tela de \"Totais em caixa\"."),
        std::move(alternar));
}

QCoro::Task<> FechamentoCaixaPage::fecharCaixa() {
    QPointer<FechamentoCaixaPage> self(this);
    // Named before it is awaited: GCC 12 destroys the members of a braced temporary written
    // inside the awaited call twice.
    ConfirmDialogOptions opcoes{.textConfirmButton = QStringLiteral("CONFIRMAR FECHAMENTO"),
                                .confirmKey = QStringLiteral("Btn Confirmar fechamento")};
    const bool confirmado = co_await ConfirmDialog::confirm(
        this, QStringLiteral("Confirmar fechamento?"), QStringLiteral("Os totais em caixa serão zerados após o fechamento."),
        std::move(opcoes));
    // The page may have gone while the question was open, and controller_ is reached through it,
    // so self is checked before anything else. The closing steps are asked for only after this
    // point: declining builds none.
    if (!confirmado || !self) co_return;
    QList<std::shared_ptr<StepStore>> passos;
    std::exception_ptr falha;
    try {
        passos = controller_->passosFechamento();
    } catch (...) {
        falha = std::current_exception();
    }
    // A failure to build the steps ends the flow here, before the stepper opens, so no step has
    // been run.
    if (falha) {
        co_await ErrorDialog::show(this, falha);
        co_return;
    }
    co_await StepperLoadingDialog::show(this, passos, std::nullopt, false);
}

QCoro::Task<> FechamentoCaixaPage::imprimir() {
    QPointer<FechamentoCaixaPage> self(this);
    std::exception_ptr falha;
    try {
        // Named before it is awaited: GCC 12 frees the captures of a lambda written inside the
        // awaited expression twice.
        auto trabalho = [impressao = controller_->impressaoFechamento()](LoadingDialogController&) { impressao(); };
        co_await LoadingDialog::inProgress(this, QStringLiteral("Imprimindo fechamento"), std::move(trabalho));
    } catch (...) {
        falha = std::current_exception();
    }
    // With the page gone there is no parent for a dialog, and the failure is dropped.
    if (!falha || !self) co_return;
    // Rethrowing gives the stored exception back as the std::exception that the printer dialog
    // takes. The dialog call isn't awaited, so it may stand inside the handler.
    try {
        std::rethrow_exception(falha);
    } catch (const std::exception& e) {
        // The callback starts the whole print again and asks the controller for a new job. It can
        // run after this coroutine has ended, hence its own copy of the QPointer.
        PrinterErrorDialog::show(this, e, [self] {
            if (self) self->imprimir();
        });
    }
}

QCoro::Task<> FechamentoCaixaPage::compartilhar() {
    // The receipt is written off this thread and shared through the operator's answers: the
    // page may be gone by the time either ends.
    QPointer<FechamentoCaixaPage> self(this);
    std::exception_ptr falha;
    try {
        // Named before it is awaited: GCC 12 frees the captures of a lambda written inside the
        // awaited expression twice.
        auto gerar = [recibo = controller_->comprovanteFechamento()] { return recibo.generate(); };
        // The export needs the path that this first wait returns. Neither call uses the page, so
        // sharing goes on if the operator leaves in between; only the error dialog needs self.
        const QString arquivo = co_await ReportSharing::escrever(std::move(gerar));
        co_await PdfUtils::exportar(arquivo, QStringLiteral("Fechamento de caixa"));
    } catch (...) {
        falha = std::current_exception();
    }
    if (falha && self) co_await ErrorDialog::show(self, falha);
}

// The controller's action is itself a coroutine, so it can't go through executar(): that takes a
// plain function and would miss an exception thrown after the first suspension.
QCoro::Task<> FechamentoCaixaPage::abrirCaixa() {
    std::exception_ptr falha;
    try {
        co_await controller_->abrirCaixaAction(this);
    } catch (...) {
        falha = std::current_exception();
    }
    if (falha) co_await ErrorDialog::show(this, falha);
}

/*
 * Builds the check of one payment method as a fixed screen. The constructor hands the session, the
 * method and the device name to the controller, then shows either the controller's lines or a
 * notice that there are none. Nothing refreshes the body afterwards, so it keeps what the
 * controller held at construction. The two app bar buttons start coroutines that take their work
 * from the same controller, and a failure in either is shown only if the page still exists.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/pages/conferencia_fechamento_caixa_page.h"

#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/pdv/submodules/fechamento_caixa/components/operacao_forma_pagamento_delegate.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

ConferenciaFechamentoCaixaPage::ConferenciaFechamentoCaixaPage(
    std::shared_ptr<ConferenciaFechamentoCaixaController> controller, const FechamentoCaixaDto& fechamento,
    EnumFormaPagamento formaPagamento, const QString& nomeDispositivo, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("ConferenciaFechamentoCaixaPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#ConferenciaFechamentoCaixaPage { background: %1; }").arg(AppTheme::background().name()));
    // Has to come before the body is built: the choice between notice and list, and the rows of
    // the model, read controller_->operacoes() further down.
    controller_->setInfo(fechamento, formaPagamento, nomeDispositivo);

    auto* compartilhar = AppBarWidget::iconButton(AppIcons::document(24, Qt::black), QStringLiteral("Compartilhar"),
                                                  QStringLiteral("IconBtnCompartilhar"));
    // The local button hides the method of the same name, so the call has to go through this->.
    connect(compartilhar, &QToolButton::clicked, this, [this] { this->compartilhar(); });
    auto* imprimir = AppBarWidget::iconButton(AppIcons::printer(24, Qt::black), QStringLiteral("Imprimir"),
                                              QStringLiteral("IconBtnImprimir"));
    connect(imprimir, &QToolButton::clicked, this, [this] { this->imprimir(); });
    auto* barra = new AppBarWidget(EnumFormaPagamentoExtension::descricao(formaPagamento),
                                   {.actions = {compartilhar, imprimir}});

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(barra);
    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(15, 0, 15, 15);
    if (controller_->operacoes().isEmpty()) {
        auto* vazio = new QLabel(QStringLiteral("Nenhuma operação realizada com a forma de pagamento selecionada."));
        vazio->setObjectName(QStringLiteral("NenhumRegistroWidget"));
        vazio->setAlignment(Qt::AlignCenter);
        vazio->setWordWrap(true);
        vazio->setStyleSheet(QStringLiteral("color: %1; font-size: 16px;").arg(AppTheme::muted().name()));
        corpo->addWidget(vazio, 1);
    } else {
        auto* lista = new QListView;
        lista->setObjectName(QStringLiteral("Lista Operacoes"));
        lista->setFrameShape(QFrame::NoFrame);
        lista->setSelectionMode(QAbstractItemView::NoSelection);
        lista->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        // Model and delegate are children of the list because a Qt view takes ownership of
        // neither; this way they go when the list does.
        auto* model = new OperacoesFormaPagamentoModel(lista);
        model->setOperacoes(controller_->operacoes());
        lista->setModel(model);
        lista->setItemDelegate(new OperacaoFormaPagamentoDelegate(lista));
        corpo->addWidget(lista, 1);
    }
    coluna->addLayout(corpo, 1);
}

QCoro::Task<> ConferenciaFechamentoCaixaPage::imprimir() {
    // The check prints off this thread: the page may be gone by the time it ends.
    QPointer<ConferenciaFechamentoCaixaPage> self(this);
    std::exception_ptr falha;
    try {
        // The controller gives the print job here, on the page's thread, and the closure holds
        // only that callable, with no pointer to the page. Asking inside the try also sends a
        // failure of impressaoConferencia() to the error dialog.
        auto trabalho = [impressao = controller_->impressaoConferencia()](LoadingDialogController&) { impressao(); };
        co_await LoadingDialog::inProgress(this, QStringLiteral("Imprimindo conferência de caixa..."),
                                           std::move(trabalho));
    } catch (...) {
        // C++ doesn't allow co_await inside a catch handler, so the exception is carried out of it
        // and the dialog is awaited below.
        falha = std::current_exception();
    }
    if (falha && self) co_await ErrorDialog::show(self, falha);
}

QCoro::Task<> ConferenciaFechamentoCaixaPage::compartilhar() {
    // The report is written off this thread and shared through the operator's answers: the
    // page may be gone by the time either ends.
    QPointer<ConferenciaFechamentoCaixaPage> self(this);
    std::exception_ptr falha;
    try {
        // The report is a local of the coroutine, so it lives until the export has ended, whether
        // or not the page does.
        auto relatorio = controller_->gerarReport();
        co_await relatorio.exportarParaPdf();
    } catch (...) {
        falha = std::current_exception();
    }
    if (falha && self) co_await ErrorDialog::show(self, falha);
}

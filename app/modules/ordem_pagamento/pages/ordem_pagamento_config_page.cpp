#include "app/modules/ordem_pagamento/pages/ordem_pagamento_config_page.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "app/modules/aplicativo_vinculado/components/dispositivos_vinculados_widget.h"
#include "app/modules/ordem_pagamento/controllers/ordem_pagamento_config_controller.h"
#include "app/modules/pagamento_integrado/components/dialogos_vinculacao_pos.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/default_list/default_list_base.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"

OrdemPagamentoConfigPage::OrdemPagamentoConfigPage(std::shared_ptr<OrdemPagamentoConfigController> controller,
                                                   QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("OrdemPagamentoConfigPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarWidget(QStringLiteral("Ordem de Pagamento")));

    auto* carregando = new QWidget;
    auto* centro = new QVBoxLayout(carregando);
    centro->addWidget(new CircularProgressIndicator, 0, Qt::AlignCenter);

    lista_ = new DispositivosVinculadosWidget(
        DispositivosVinculadosWidget::Textos{QStringLiteral("POS's vinculados:"), QStringLiteral("Nenhum POS vinculado."),
                                             QStringLiteral("Remover POS"), false},
        24);
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(24, 20, 24, 20);
    coluna->addWidget(lista_, 0, Qt::AlignTop);
    coluna->addStretch(1);
    auto* rolagem = new QScrollArea;
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(conteudo);

    corpo_ = new QStackedLayout;
    corpo_->addWidget(carregando);
    corpo_->addWidget(rolagem);
    layout->addLayout(corpo_, 1);

    auto* rodape = new QHBoxLayout;
    rodape->setContentsMargins(16, 8, 16, 16);
    rodape->addStretch();
    QWidget* adicionar = DefaultListBase::standardAddButton([this] { vincular(); }, QStringLiteral("Vincular POS"));
    adicionar->setToolTip(QStringLiteral("Vincular POS"));
    rodape->addWidget(adicionar);
    layout->addLayout(rodape);

    connect(controller_.get(), &OrdemPagamentoConfigController::changed, this, &OrdemPagamentoConfigPage::atualizar);
    connect(lista_, &DispositivosVinculadosWidget::removerClicked, this, &OrdemPagamentoConfigPage::remover);
    atualizar();
    // Loaded once the page shows, so a failure has a screen to show its dialog over.
    QTimer::singleShot(0, this, [this] {
        try {
            controller_->load();
        } catch (...) {
            ErrorDialog::show(this, std::current_exception());
        }
    });
}

void OrdemPagamentoConfigPage::atualizar() {
    corpo_->setCurrentIndex(controller_->isLoading() ? 0 : 1);
    QStringList nomes;
    for (const OrdemPagamentoConfigPosDto& pos : controller_->possVinculados()) nomes << pos.nome;
    lista_->mostrar(nomes);
}

void OrdemPagamentoConfigPage::vincular() {
    [](QPointer<OrdemPagamentoConfigPage> self) -> QCoro::Task<> {
        try {
            const std::optional<QString> codigo =
                co_await DialogosVinculacaoPos::codigoVinculacao(self, QStringLiteral("Ordem de Pagamento"));
            if (!self || !codigo || codigo->trimmed().isEmpty()) co_return;
            co_await self->controller_->vincularPOS(self, *codigo);
        } catch (...) {
            if (self) ErrorDialog::show(self, std::current_exception());
        }
    }(this);
}

void OrdemPagamentoConfigPage::remover(int indice) {
    if (indice < 0 || indice >= controller_->possVinculados().size()) return;
    [](QPointer<OrdemPagamentoConfigPage> self, OrdemPagamentoConfigPosDto pos) -> QCoro::Task<> {
        ConfirmDialogOptions opcoes;
        opcoes.textConfirmButton = QStringLiteral("REMOVER");
        opcoes.confirmKey = QStringLiteral("REMOVER");
        const bool confirmado = co_await ConfirmDialog::confirm(
            self, QStringLiteral("Remover POS"), QStringLiteral("Você deseja remover o POS \"%1\"?").arg(pos.nome), opcoes);
        if (!confirmado || !self) co_return;
        try {
            co_await self->controller_->desvincularPOS(self, pos);
        } catch (...) {
            if (self) ErrorDialog::show(self, std::current_exception());
        }
    }(this, controller_->possVinculados().at(indice));
}

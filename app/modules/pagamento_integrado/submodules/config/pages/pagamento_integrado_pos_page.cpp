#include "app/modules/pagamento_integrado/submodules/config/pages/pagamento_integrado_pos_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "app/modules/aplicativo_vinculado/components/dispositivos_vinculados_widget.h"
#include "app/modules/pagamento_integrado/components/dialogos_vinculacao_pos.h"
#include "app/modules/pagamento_integrado/submodules/config/controllers/pagamento_integrado_pos_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/default_list/default_list_base.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"

PagamentoIntegradoPOSPage::PagamentoIntegradoPOSPage(std::shared_ptr<PagamentoIntegradoPOSController> controller,
                                                     QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("PagamentoIntegradoPOSPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarWidget(QStringLiteral("Pagamento Integrado")));

    auto* carregando = new QWidget;
    (new QVBoxLayout(carregando))->addWidget(new CircularProgressIndicator, 0, Qt::AlignCenter);

    nomeDispositivo_ = new TextFormFieldWidget({.label = QStringLiteral("Nome deste dispositivo"),
                                                .enabled = false,
                                                .readOnly = true,
                                                .key = QStringLiteral("Nome deste dispositivo")});
    auto* editar = new QPushButton(QStringLiteral("EDITAR"));
    editar->setObjectName(QStringLiteral("EDITAR"));
    editar->setCursor(Qt::PointingHandCursor);
    editar->setFlat(true);
    editar->setFont(AppTheme::current().font(14, QFont::DemiBold));
    editar->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; padding: 8px 12px; }")
                              .arg(AppTheme::current().colors().primary.name()));
    connect(editar, &QPushButton::clicked, this, &PagamentoIntegradoPOSPage::editarNome);
    auto* linhaNome = new QWidget;
    auto* nomeLayout = new QHBoxLayout(linhaNome);
    nomeLayout->setContentsMargins(0, 0, 0, 0);
    nomeLayout->addWidget(nomeDispositivo_, 1);
    nomeLayout->addWidget(editar, 0, Qt::AlignBottom);
    auto* dica = new QLabel(QStringLiteral("Nome que será exibido no aplicativo \"Pagamento Integrado\"."));
    dica->setWordWrap(true);
    dica->setFont(AppTheme::current().font(12));

    lista_ = new DispositivosVinculadosWidget(
        DispositivosVinculadosWidget::Textos{QStringLiteral("POS's vinculados"), QStringLiteral("Nenhum POS vinculado."),
                                             QStringLiteral("Remover POS"), false},
        12);
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(16, 16, 16, 16);
    coluna->addWidget(CenterBox::cartao(QString(), {linhaNome, dica}), 0, Qt::AlignTop);
    coluna->addWidget(CenterBox::cartao(QString(), {lista_}), 0, Qt::AlignTop);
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

    connect(controller_.get(), &PagamentoIntegradoPOSController::changed, this, &PagamentoIntegradoPOSPage::atualizar);
    connect(lista_, &DispositivosVinculadosWidget::removerClicked, this, &PagamentoIntegradoPOSPage::remover);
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

void PagamentoIntegradoPOSPage::atualizar() {
    corpo_->setCurrentIndex(controller_->isLoading() ? 0 : 1);
    nomeDispositivo_->setText(controller_->nomeDispositivo());
    QStringList nomes;
    for (const PagamentoIntegradoPOSDto& pos : controller_->aplicativos()) nomes << pos.nome;
    lista_->mostrar(nomes);
}

void PagamentoIntegradoPOSPage::vincular() {
    [](QPointer<PagamentoIntegradoPOSPage> self) -> QCoro::Task<> {
        try {
            const std::optional<QString> codigo =
                co_await DialogosVinculacaoPos::codigoVinculacao(self, QStringLiteral("Pagamento Integrado"));
            if (!self || !codigo || codigo->trimmed().isEmpty()) co_return;
            co_await self->controller_->adicionaNovoPOS(self, *codigo);
        } catch (...) {
            if (self) ErrorDialog::show(self, std::current_exception());
        }
    }(this);
}

void PagamentoIntegradoPOSPage::remover(int indice) {
    if (indice < 0 || indice >= controller_->aplicativos().size()) return;
    [](QPointer<PagamentoIntegradoPOSPage> self, PagamentoIntegradoPOSDto pos) -> QCoro::Task<> {
        ConfirmDialogOptions opcoes;
        opcoes.textConfirmButton = QStringLiteral("REMOVER");
        opcoes.confirmKey = QStringLiteral("REMOVER");
        const bool confirmado = co_await ConfirmDialog::confirm(
            self, QStringLiteral("Remover POS"), QStringLiteral("Você deseja remover o POS \"%1\"?").arg(pos.nome), opcoes);
        if (!confirmado || !self) co_return;
        try {
            co_await self->controller_->deletarPos(self, pos);
        } catch (...) {
            if (self) ErrorDialog::show(self, std::current_exception());
        }
    }(this, controller_->aplicativos().at(indice));
}

void PagamentoIntegradoPOSPage::editarNome() {
    [](QPointer<PagamentoIntegradoPOSPage> self) -> QCoro::Task<> {
        const std::optional<QString> nome =
            co_await DialogosVinculacaoPos::nomeDesteDispositivo(self, self->controller_->nomeDispositivo());
        if (!self || !nome) co_return;
        try {
            self->controller_->alterarNomeDispositivo(*nome);
        } catch (...) {
            ErrorDialog::show(self, std::current_exception());
        }
    }(this);
}

/*
 * Shows the documents issued for a return and refills itself from the controller on each of its
 * changed signals. The title is built once, while atualizar empties and refills just the inner
 * layout that holds the cards. The manual button runs the controller's reimbursement flow, whose
 * results come back through the same signal, so nothing here edits the cards directly. The static
 * show puts the panel in a full-window route and finishes when that route does.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/components/notas_fiscais_emitidas_widget.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/devolucao_fornecedor/components/nota_fiscal_emitida_card.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/devolucao_fornecedor_cadastro_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"

NotasFiscaisEmitidasWidget::NotasFiscaisEmitidasWidget(DevolucaoFornecedorCadastroController* controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("NotasFiscaisEmitidasWidget"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(16, 16, 16, 16);
    auto* titulo = new QLabel(QStringLiteral("Notas fiscais"));
    titulo->setFont(AppTheme::current().font(15, QFont::DemiBold));
    coluna->addWidget(titulo);
    cartoes_ = new QVBoxLayout;
    cartoes_->setSpacing(15);
    coluna->addLayout(cartoes_);
    coluna->addStretch(1);
    // The controller also emits this signal for loading and form flags, so atualizar has to cope
    // with being run several times within one action.
    connect(controller_, &DevolucaoFornecedorCadastroController::changed, this, &NotasFiscaisEmitidasWidget::atualizar);
    atualizar();
}

void NotasFiscaisEmitidasWidget::atualizar() {
    // takeAt passes ownership of the layout item, hence the delete. The widget itself goes through
    // deleteLater because the rebuild may start while a button inside one of these cards is still
    // handling its click.
    while (QLayoutItem* item = cartoes_->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    // The old cards are already gone here, so a panel that outlives its controller ends up empty.
    if (!controller_) return;
    const auto& nota = controller_->notaFiscalEmitida();
    const auto& ressarcimento = controller_->notaFiscalEmitidaRessarcimento();
    if (!nota && !ressarcimento) {
        cartoes_->addWidget(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhuma nota fiscal encontrada.")));
        return;
    }
    if (nota) cartoes_->addWidget(new NotaFiscalEmitidaCard(controller_, *nota));
    // The card and the manual offer exclude each other, since podeEmitirRessarcimentoManual
    // requires that no reimbursement document exists. With an authorised return document and none
    // for a company in BA, the red box appears below the first card.
    if (ressarcimento) {
        cartoes_->addWidget(new NotaFiscalEmitidaCard(controller_, *ressarcimento));
    } else if (controller_->podeEmitirRessarcimentoManual()) {
        auto* manual = new QFrame;
        manual->setObjectName(QStringLiteral("EmitirRessarcimentoManualWidget"));
        manual->setStyleSheet(QStringLiteral("#EmitirRessarcimentoManualWidget { background: rgba(211, 47, 47, 26); border-radius: 12px; }"));
        auto* colunaManual = new QVBoxLayout(manual);
        auto* aviso = new QLabel(QStringLiteral("⚠ Não foi possível emitir a nota de ressarcimento automaticamente."));
        aviso->setWordWrap(true);
        aviso->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::error().name()));
        colunaManual->addWidget(aviso);
        auto* emitir = new ButtonWidget([this] { emitirManualmente(); }, QStringLiteral("Emitir manualmente"));
        emitir->setObjectName(QStringLiteral("BtnEmitirManualmente"));
        colunaManual->addWidget(emitir);
        cartoes_->addWidget(manual);
    }
}

QCoro::Task<> NotasFiscaisEmitidasWidget::emitirManualmente() {
    // Both pointers live in the coroutine frame, because the panel or the controller may be
    // destroyed while the dialogs are open.
    QPointer<NotasFiscaisEmitidasWidget> self(this);
    QPointer<DevolucaoFornecedorCadastroController> c = controller_;
    if (!c) co_return;
    QWidget* tela = window();
    try {
        co_await c->gerarRessarcimentoManual(tela);
    } catch (const std::exception& e) {
        // tela is a raw pointer taken before the wait, so it is used again only if the panel still
        // exists.
        if (self) ErrorDialog::show(tela, e);
    }
}

QCoro::Task<> NotasFiscaisEmitidasWidget::show(QWidget* context, DevolucaoFornecedorCadastroController* controller) {
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("NotasFiscaisEmitidasDialog"));
    pagina->setAttribute(Qt::WA_StyledBackground);
    pagina->setStyleSheet(QStringLiteral("#NotasFiscaisEmitidasDialog { background: %1; }").arg(AppTheme::surface().name()));
    auto* coluna = new QVBoxLayout(pagina);
    coluna->setContentsMargins(0, 0, 0, 0);
    QToolButton* fechar = AppBarWidget::iconButton(AppIcons::close(24, Qt::black), QStringLiteral("Fechar"), QStringLiteral("BtnFechar"));
    QObject::connect(fechar, &QToolButton::clicked, pagina, [pagina] { DialogRoute::closeRouteOf(pagina); });
    coluna->addWidget(new AppBarWidget(QStringLiteral("Notas fiscais"), {.actions = {fechar}, .automaticallyImplyLeading = false}));
    coluna->addWidget(new NotasFiscaisEmitidasWidget(controller), 1);
    auto* rota = new DialogRoute(context);
    rota->setFullWindow(true);
    rota->setCard(pagina);
    co_await DialogRoute::launch(rota);
}

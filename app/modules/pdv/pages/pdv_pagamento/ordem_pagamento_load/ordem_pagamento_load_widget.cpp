/*
 * Draws the card of a sale's payment order and passes its two actions, retry and delete, to the
 * shared controller. The constructor builds the widgets once and starts a check if an order is
 * pending; after that, each change the controller announces runs refresh, which derives the whole
 * look from its status, loading flag and error. Deleting asks for confirmation first, and the card
 * disappears when the controller reports the order as removed.
 */
#include "app/modules/pdv/pages/pdv_pagamento/ordem_pagamento_load/ordem_pagamento_load_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/pdv/pages/pdv_pagamento/ordem_pagamento_load/ordem_pagamento_load_controller.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "pkg_utils/extensions/string_extension.h"

namespace {

// The key becomes the object name, by which the tests find the button, so changing it breaks those
// lookups.
QToolButton* botaoOrdemPagamento(const QPixmap& icone, const QString& dica, const QString& chave, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(chave);
    b->setToolTip(dica);
    b->setIcon(QIcon(icone));
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace

OrdemPagamentoLoadWidget::OrdemPagamentoLoadWidget(std::shared_ptr<VendaStore> venda,
                                                   std::shared_ptr<OrdemPagamentoLoadController> controller,
                                                   QWidget* parent)
    : QFrame(parent), venda_(std::move(venda)), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("OrdemPagamentoLoadWidget"));
    auto* margem = new QVBoxLayout(this);
    margem->setContentsMargins(16, 16, 16, 0);
    auto* caixa = new QFrame(this);
    // The name is used twice in refresh, to find this frame and as the style selector, so the
    // three must stay equal. The selector also keeps the background and rounded corners off the
    // labels inside.
    caixa->setObjectName(QStringLiteral("OrdemPagamentoLoadCaixa"));
    margem->addWidget(caixa);
    auto* linha = new QHBoxLayout(caixa);
    linha->setContentsMargins(12, 8, 12, 8);

    // Has no layout, so the two labels can overlap at fixed positions. The 16-pixel badge at x 24
    // ends at the area's 40-pixel edge and covers the top right corner of the 32-pixel icon, which
    // ends at x 32.
    auto* iconeArea = new QWidget(caixa);
    iconeArea->setFixedSize(40, 40);
    icone_ = new QLabel(iconeArea);
    icone_->setPixmap(AppIcons::cardMachine(32, AppTheme::onSurface()));
    icone_->move(0, 4);
    badge_ = new QLabel(iconeArea);
    badge_->setPixmap(AppIcons::errorOutline(16, AppTheme::error()));
    badge_->move(24, 0);
    linha->addWidget(iconeArea);

    auto* textos = new QVBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("Ordem de Pagamento"), caixa);
    titulo->setFont(AppTheme::current().font(15, QFont::Normal));
    subtitulo_ = new QLabel(caixa);
    subtitulo_->setObjectName(QStringLiteral("OrdemPagamentoLoadStatus"));
    subtitulo_->setWordWrap(true);
    // Room for two lines of the label's font and 2 pixels more: with a line spacing of 18 that is
    // 38. A longer message is cut off instead of making the card taller.
    subtitulo_->setMaximumHeight(subtitulo_->fontMetrics().lineSpacing() * 2 + 2);
    textos->addWidget(titulo);
    textos->addWidget(subtitulo_);
    linha->addLayout(textos, 1);

    progresso_ = new CircularProgressIndicator(22, 2.5, caixa);
    progresso_->setObjectName(QStringLiteral("OrdemPagamentoLoadProgresso"));
    concluida_ = new QLabel(caixa);
    concluida_->setObjectName(QStringLiteral("OrdemPagamentoLoadConcluida"));
    concluida_->setPixmap(AppIcons::checkCircle(24, AppTheme::success()));
    tentarNovamente_ = botaoOrdemPagamento(AppIcons::sync(24, AppTheme::onSurface()), QStringLiteral("Tentar novamente"),
                                           QStringLiteral("OrdemPagamentoTentarNovamente"), caixa);
    excluir_ = botaoOrdemPagamento(AppIcons::deleteOutline(24, AppTheme::error()), QStringLiteral("Excluir"),
                                   QStringLiteral("OrdemPagamentoExcluir"), caixa);
    // The casts give the braced list a single element type, without which the loop could not
    // deduce one.
    for (QWidget* w : {progresso_, static_cast<QWidget*>(concluida_), static_cast<QWidget*>(tentarNovamente_),
                       static_cast<QWidget*>(excluir_)})
        linha->addWidget(w);

    // The returned task is not awaited; the check runs on by itself and reports through changed.
    // load takes the sale's pointer by value, so the sale stays alive until the check ends, even
    // if the card is gone.
    connect(tentarNovamente_, &QToolButton::clicked, this, [this] { controller_->load(venda_); });
    connect(excluir_, &QToolButton::clicked, this, [this] { excluir(); });
    connect(controller_.get(), &ObservableStore::changed, this, &OrdemPagamentoLoadWidget::refresh);
    // Shows what the shared controller already holds before a new check changes it.
    refresh();
    // One pending order is enough to start, and the loop stops there because load picks the first
    // pending order itself. A sale without one causes no request.
    for (const auto& ordem : venda_->ordensPagamento()) {
        if (ordem->pendente()) {
            controller_->load(venda_);
            break;
        }
    }
}

void OrdemPagamentoLoadWidget::excluir() {
    QPointer<OrdemPagamentoLoadWidget> self(this);
    // The pointer is a parameter, not a capture: parameters are copied into the coroutine's frame,
    // while captures would die with this temporary lambda at the end of the statement, before the
    // dialog is answered.
    [](QPointer<OrdemPagamentoLoadWidget> self) -> QCoro::Task<> {
        ConfirmDialogOptions opcoes;
        opcoes.textConfirmButton = QStringLiteral("Excluir");
        QCoro::Task<bool> pergunta = ConfirmDialog::confirm(
            self, QStringLiteral("Excluir Ordem de Pagamento"),
            QStringLiteral("Deseja excluir a ordem de pagamento?\nEssa ação não poderá ser desfeita."), opcoes);
        const bool confirmado = co_await std::move(pergunta);
        // The card can be destroyed while the dialog is open, so the pointer is tested again after
        // the wait; it turns null when the widget is deleted.
        if (!confirmado || !self) co_return;
        co_await self->controller_->removerOrdem(self->venda_);
    }(self);
}

// Sets every changing part on each call, so no state depends on the one shown before it.
void OrdemPagamentoLoadWidget::refresh() {
    const OrdemPagamentoLoadController& c = *controller_;
    setVisible(c.status().toLower() != QStringLiteral("excluida"));
    const bool erro = c.hasError();
    QColor fundo = erro ? AppTheme::error() : AppTheme::current().colors().primary;
    // An alpha of 0.13 is 33 of 255, so the HexArgb name below starts with 21, as in #21RRGGBB,
    // and the colour stays a light tint.
    fundo.setAlphaF(0.13);
    findChild<QFrame*>(QStringLiteral("OrdemPagamentoLoadCaixa"))
        ->setStyleSheet(QStringLiteral("#OrdemPagamentoLoadCaixa { background: %1; border-radius: 5px; }")
                            .arg(fundo.name(QColor::HexArgb)));
    badge_->setVisible(erro);
    // During a retry the status takes the place of the error text, although badge and background
    // still follow hasError.
    if (erro && !c.loading()) {
        subtitulo_->setText(StringExtension::useCorrectEllipsis(c.erro()));
        subtitulo_->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::error().name()));
    } else {
        subtitulo_->setText(c.status());
        // Clears the red left by an earlier error; otherwise the next status would keep it.
        subtitulo_->setStyleSheet(QString());
    }
    // Loading shows just the ring, an imported order just the tick, and anything else both
    // buttons. That includes a failed check whose status still reads "Carregando...", since the
    // loading flag decides and not the text.
    progresso_->setVisible(c.loading());
    concluida_->setVisible(!c.loading() && c.importada());
    tentarNovamente_->setVisible(!c.loading() && !c.importada());
    excluir_->setVisible(!c.loading() && !c.importada());
}

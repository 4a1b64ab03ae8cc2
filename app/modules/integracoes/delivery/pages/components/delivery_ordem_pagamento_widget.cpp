/*
 * Shows one payment order as a row of icon, texts, status label and optional buttons, kept in step
 * with its store. The constructor builds the row once and creates a button only when its callback
 * is given. From then on the store's changed signal runs atualizar(), which rewrites the label and
 * shows or hides the buttons. The widget shares ownership of the store, so the store outlives the
 * row.
 */
#include "app/modules/integracoes/delivery/pages/components/delivery_ordem_pagamento_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/pdv/submodules/venda/stores/venda_ordem_pagamento_store.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/ordem_pagamento_icon_widget.h"
#include "pkg_utils/extensions/date_time_extension.h"

namespace {
// Returns a button without a parent; the caller must add it to a layout that takes it over.
QToolButton* botaoIcone(const QPixmap& icone, const QString& dica, const QString& chave, std::function<void()> acao) {
    auto* b = new QToolButton;
    b->setObjectName(chave);
    b->setIcon(icone);
    b->setIconSize(QSize(20, 20));
    b->setToolTip(dica);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QToolButton { padding: 0; border: none; }"));
    // The button is also the connection's context, so the stored action is released along with it.
    QObject::connect(b, &QToolButton::clicked, b, std::move(acao));
    return b;
}
}  // namespace

DeliveryOrdemPagamentoWidget::DeliveryOrdemPagamentoWidget(std::shared_ptr<VendaOrdemPagamentoStore> ordem,
                                                           std::function<void()> reenviar, std::function<void()> remover,
                                                           QWidget* parent)
    : QWidget(parent), ordem_(std::move(ordem)), status_(new QLabel), remover_(nullptr), reenviar_(nullptr) {
    setObjectName(QStringLiteral("DeliveryOrdemPagamentoWidget"));
    const AppTheme& tema = AppTheme::current();
    // The layout is installed on this widget, so the labels and buttons added to it without a
    // parent become its children and are deleted with it.
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 4, 0, 4);
    linha->addWidget(new OrdemPagamentoIconWidget(22, false));
    auto* textos = new QVBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("Ordem de pagamento"));
    titulo->setFont(tema.font(15));
    const QDateTime criado = ordem_->base.dataHoraCriado;
    auto* quando = new QLabel(criado.isValid() ? DateTimeExtension::formatted(criado) : QStringLiteral("Data não disponível"));
    quando->setObjectName(QStringLiteral("data ordem pagamento"));
    quando->setFont(tema.font(13));
    textos->addWidget(titulo);
    textos->addWidget(quando);
    linha->addLayout(textos, 1);
    status_->setObjectName(QStringLiteral("DeliveryStatusOrdemPagamentoWidget"));
    status_->setFont(tema.font(12));
    linha->addWidget(status_, 0, Qt::AlignBottom);
    // The pointer stays null without a callback, which atualizar() tests. The callback is checked
    // before it is moved from.
    if (remover) {
        remover_ = botaoIcone(AppIcons::remove(20, QColor::fromRgba(0xFFE53935)), QStringLiteral("Excluir ordem"),
                              QStringLiteral("btn excluir ordem"), std::move(remover));
        linha->addSpacing(6);
        linha->addWidget(remover_, 0, Qt::AlignBottom);
    }
    if (reenviar) {
        reenviar_ = botaoIcone(AppIcons::sync(20, tema.colors().primary), QStringLiteral("Reenviar ordem"),
                               QStringLiteral("ReenviarOrdemPagamentoButton"), std::move(reenviar));
        linha->addSpacing(6);
        linha->addWidget(reenviar_, 0, Qt::AlignBottom);
    }
    connect(ordem_.get(), &ObservableStore::changed, this, &DeliveryOrdemPagamentoWidget::atualizar);
    // Sets the first look, since changed only reports later changes. It must come after the
    // buttons are in the layout: setVisible(true) on a widget without a parent would open it as a
    // window.
    atualizar();
}

// Chooses the text and background colours as 0xAARRGGBB. Both share one hue, the background at
// alpha 0x1A (26 of 255, about 10%): a pending order gives an opaque FB8C00 text on a faint FB8C00
// fill.
DeliveryOrdemPagamentoWidget::CoresStatus DeliveryOrdemPagamentoWidget::cores(const VendaOrdemPagamentoStore& ordem) {
    switch (ordem.status()) {
        case EnumStatusOrdemPagamento::pendente: return {0xFFFB8C00, 0x1AFB8C00};
        case EnumStatusOrdemPagamento::cancelada: return {0xFFE53935, 0x1AE53935};
        case EnumStatusOrdemPagamento::finalizada:
        case EnumStatusOrdemPagamento::importada: break;
    }
    return {0xFF43A047, 0x1A43A047};
}

void DeliveryOrdemPagamentoWidget::atualizar() {
    const CoresStatus c = cores(*ordem_);
    status_->setText(EnumStatusOrdemPagamentoExtension::descricao(ordem_->status()));
    // fromRgba keeps the alpha byte, which the plain QRgb constructor of QColor would drop, and
    // HexArgb writes it into the style sheet, as in #1afb8c00.
    status_->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 6px; padding: 2px 16px; }")
                               .arg(QColor::fromRgba(c.texto).name(QColor::HexArgb), QColor::fromRgba(c.fundo).name(QColor::HexArgb)));
    // The buttons are hidden rather than deleted, so they can return if the status changes again.
    // A cancelled order offers only the resend button, and only if it was created.
    if (remover_) remover_->setVisible(ordem_->pendente());
    if (reenviar_) reenviar_->setVisible(ordem_->status() == EnumStatusOrdemPagamento::cancelada);
}

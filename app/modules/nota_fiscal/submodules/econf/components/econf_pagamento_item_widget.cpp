/*
 * Reads the payment once, in the constructor, and turns it into fixed labels; the store isn't
 * kept, so an edited line shows only after the widget is built again. `aoTocar_` is the one thing
 * the row remembers, and both the mouse and the keyboard handlers run it. Removal goes by its own
 * button, wired straight to the caller's callback, and this class changes no payment itself.
 */
#include "app/modules/nota_fiscal/submodules/econf/components/econf_pagamento_item_widget.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {
// Halves the opacity of the label and hands it back so that calls can be nested inside
// `addWidget`; the effect belongs to the label and goes with it.
QLabel* econfPagamentoEsmaecido(QLabel* label) {
    auto* efeito = new QGraphicsOpacityEffect(label);
    efeito->setOpacity(0.5);
    label->setGraphicsEffect(efeito);
    return label;
}

QLabel* econfPagamentoIcone(const QPixmap& icone) {
    auto* label = new QLabel;
    label->setPixmap(icone);
    return econfPagamentoEsmaecido(label);
}
}  // namespace

EconfPagamentoItemWidget::EconfPagamentoItemWidget(std::shared_ptr<EconfPagamentoStore> pagamento,
                                                   std::function<void()> aoTocar, std::function<void()> aoRemover,
                                                   QWidget* parent)
    : QFrame(parent), aoTocar_(std::move(aoTocar)) {
    setObjectName(QStringLiteral("EconfPagamentoItemWidget"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("EconfPagamentoItemWidget:hover, EconfPagamentoItemWidget:focus { background: #f0f2f5; }"));
    auto* titulo = new QLabel(EnumFormaPagamentoExtension::descricao(pagamento->formaPagamento()) + QStringLiteral(" (") +
                              EnumIndicadorPagamentoHelper::descricao(pagamento->indicadorPagamento()) + u')');
    titulo->setStyleSheet(QStringLiteral("font-size: 15px;"));
    auto* subtitulo = new QHBoxLayout;
    subtitulo->setSpacing(4);
    subtitulo->addWidget(econfPagamentoIcone(AppIcons::calendar(14, Qt::black)));
    subtitulo->addWidget(econfPagamentoEsmaecido(new QLabel(DateTimeExtension::formattedOnlyDate(pagamento->dataPagamento()))));
    // The brand is optional and is dereferenced only inside this branch; without one the line ends
    // at the date.
    if (pagamento->bandeira()) {
        subtitulo->addSpacing(8);
        auto* cartao = econfPagamentoIcone(AppIcons::cardMachine(14, Qt::black));
        cartao->setObjectName(QStringLiteral("Ícone bandeira"));
        subtitulo->addWidget(cartao);
        subtitulo->addWidget(econfPagamentoEsmaecido(new QLabel(EnumBandeiraCartaoHelper::descricao(*pagamento->bandeira()))));
    }
    subtitulo->addStretch();
    auto* textos = new QVBoxLayout;
    textos->setSpacing(2);
    textos->addWidget(titulo);
    textos->addLayout(subtitulo);
    auto* valor = new QLabel(DoubleExtension::money(pagamento->valor()));
    valor->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 500;"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addLayout(textos, 1);
    layout->addWidget(valor);
    // An empty `aoRemover`, the default, leaves the row without a button, so the amount is the
    // last item on the line.
    if (aoRemover) {
        QToolButton* remover = AppBarWidget::iconButton(AppIcons::remove(22, Qt::black), QStringLiteral("Remover"),
                                                        QStringLiteral("Remover pagamento"));
        // The callback is captured by value because the constructor's parameter is gone by the
        // time a click arrives.
        connect(remover, &QToolButton::clicked, this, [aoRemover] { aoRemover(); });
        layout->addWidget(remover);
    }
}

void EconfPagamentoItemWidget::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && aoTocar_) aoTocar_();
}

void EconfPagamentoItemWidget::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && aoTocar_) {
        aoTocar_();
        // A handled key stops here; the rest, Space among them, go to the base class, which lets
        // the parent have them.
        return;
    }
    QFrame::keyPressEvent(event);
}

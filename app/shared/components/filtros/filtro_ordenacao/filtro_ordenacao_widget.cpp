/*
 * Shows a listing's sort as key chips under a header that carries a direction button. Both choices
 * are written to the controller, and its change signal brings them back through atualizar(). The
 * direction is picked in a popup menu awaited by a coroutine, so the widget or the controller may
 * be gone when the answer comes.
 */
#include "app/shared/components/filtros/filtro_ordenacao/filtro_ordenacao_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "app/shared/components/filtros/filtro_chip.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"

FiltroOrdenacaoWidget::FiltroOrdenacaoWidget(FiltroOrdenacaoController* controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("FiltroOrdenacaoWidget"));
    // This header replaces the plain title label grupo() would make, which leaves room for the
    // direction button beside the title.
    auto* cabecalho = new QWidget(this);
    auto* linha = new QHBoxLayout(cabecalho);
    linha->setContentsMargins(0, 0, 0, 0);
    auto* titulo = new QLabel(QStringLiteral("Ordenação"), cabecalho);
    titulo->setStyleSheet(QStringLiteral("font-weight: 600;"));
    linha->addWidget(titulo, 1);
    direcao_ = new QToolButton(cabecalho);
    direcao_->setObjectName(QStringLiteral("BtnDirecaoOrdenacao"));
    direcao_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    direcao_->setAutoRaise(true);
    // The returned task is dropped; the QCoro coroutine goes on by itself until the menu answers.
    connect(direcao_, &QToolButton::clicked, this, [this] { escolherDirecao(); });
    linha->addWidget(direcao_);

    QList<FiltroOpcoesItem> itens;
    // The chip group takes its own option type, so each sort key is copied over with its label and
    // code. The order is kept, as atualizar() matches chips to keys by index.
    if (controller_)
        for (const FiltroOrdenacaoItem& item : controller_->itens()) itens << FiltroOpcoesItem{item.descricao, item.valor};
    chips_ = FiltroChip::grupo(this, QStringLiteral("Ordenação"), itens,
                               [this](const FiltroOpcoesItem& item, bool) {
                                   if (controller_) controller_->setItemSelecionado(item.valor);
                                   atualizar();
                               },
                               cabecalho);
    if (controller_) connect(controller_, &ObservableStore::changed, this, &FiltroOrdenacaoWidget::atualizar);
    atualizar();
}

void FiltroOrdenacaoWidget::atualizar() {
    if (!controller_) return;
    // The drop-down arrow follows the direction's text.
    direcao_->setText((controller_->ascendente() ? QStringLiteral("A-Z") : QStringLiteral("Z-A")) +
                      QStringLiteral("  \u25BE"));
    for (int i = 0; i < chips_.size(); ++i)
        chips_[i]->setEscolhido(controller_->itens()[i].valor == controller_->itemSelecionado());
}

QCoro::Task<> FiltroOrdenacaoWidget::escolherDirecao() {
    // The guard lives in the coroutine's frame, so it can still be read after the widget is
    // destroyed.
    QPointer<FiltroOrdenacaoWidget> self(this);
    const QList<DefaultPopupMenuItem> entradas{DefaultPopupMenuItem::text(QStringLiteral("A-Z"), [] { return QVariant(true); }),
                                               DefaultPopupMenuItem::text(QStringLiteral("Z-A"), [] { return QVariant(false); })};
    // The menu is asked to open at the button's bottom-left corner, in screen coordinates. Each
    // entry yields the value for `ascendente`.
    const std::optional<QVariant> escolha =
        co_await showPopupMenu(direcao_, entradas, direcao_->mapToGlobal(QPoint(0, direcao_->height())));
    // `self` is tested first because reading controller_ needs a living widget. With no choice
    // made, the direction stays as it was.
    if (!self || !escolha || !controller_) co_return;
    controller_->setAscendente(escolha->toBool());
}

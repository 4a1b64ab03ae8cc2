/*
 * Builds the part of the order's bar that manages the order: delete, edit and send the fiscal
 * note, as buttons when there is room and behind a popup menu when there is not, plus the two
 * answers to a cancellation dispute. montarGestao rebuilds the group for the current order and
 * width, and resizeEvent asks for that when the width crosses the limit. Buttons and menu entries
 * alike go through gerir, which runs the chosen step on a helper under the controller's guard,
 * then refreshes the bar or shows the error.
 */
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_button_widget.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_acoes_widget.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_helper.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_helper_dialogos.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"

namespace delivery_pedido_acoes_gestao {
namespace {

// Written as alpha, red, green, blue; QColor ignores the alpha of such a number and makes the
// colour opaque.
const QColor kVermelho(0xFFF44336);
const QColor kAzul(0xFF2196F3);
constexpr int kEspaco = 4;

// A marketplace order may be deleted until it is finished; any other at any time.
bool podeExcluir(const VendaStore& pedido) {
    if (!pedido.isIFood()) return true;
    // A marketplace order without delivery data cannot be deleted, as there is no status to tell
    // that it is unfinished.
    return pedido.delivery() && !pedido.delivery()->statusEmFinalizado();
}

// Still being taken or prepared (an order without delivery data counts as such), not from the
// marketplace, and nothing paid yet: the counter may change it without touching a payment.
bool podeEditar(const VendaStore& pedido) {
    const auto& delivery = pedido.delivery();
    // Delivery data without a status leaves this empty, and an empty optional equals none of the
    // statuses below: such an order is not editable, unlike one with no delivery data at all.
    const std::optional<EnumDeliveryPedidoStatus> status = delivery ? delivery->status() : std::nullopt;
    const bool emPreparacao = !delivery || status == EnumDeliveryPedidoStatus::aguardandoConfirmacao ||
                              status == EnumDeliveryPedidoStatus::aberto || status == EnumDeliveryPedidoStatus::emPreparo;
    // A payment description made only of spaces counts as nothing paid.
    return emPreparacao && !pedido.isIFood() && pedido.pagoDescricaoDisplay().trimmed().isEmpty();
}

// "MAIS OPÇÕES": a text that opens the menu where it was pressed.
class MaisOpcoes : public QLabel {
public:
    explicit MaisOpcoes(std::function<void(QPoint)> abrir) : QLabel(QStringLiteral("MAIS OPÇÕES")), abrir_(std::move(abrir)) {
        setObjectName(QStringLiteral("Btn mais opcoes"));
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("QLabel { color: #2196F3; background: rgba(100, 181, 246, 51); border-radius: 3px;"
                                     " padding: 8px 12px; font-size: 16px; }"));
    }

protected:
    // Keeps the screen position of the press, where the menu will open even if the pointer moves
    // before release. The base class is not called, so the event stays accepted and the release
    // comes to this label.
    void mousePressEvent(QMouseEvent* event) override { pressionado_ = event->globalPosition().toPoint(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Releasing outside the label cancels, as with a button.
        if (rect().contains(event->position().toPoint()) && abrir_) abrir_(pressionado_);
    }

private:
    std::function<void(QPoint)> abrir_;
    QPoint pressionado_;
};

}  // namespace
}  // namespace delivery_pedido_acoes_gestao

void DeliveryPedidoAcoesWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Compares with the state montarGestao last built for, so the buttons are rebuilt when the
    // limit is crossed and not at each pixel of a resize. A width equal to the limit is narrow;
    // both places must use the same comparison.
    if ((event->size().width() <= kLarguraMenu) != estreito_) atualizar();
}

// Replaces the whole group, deleting the old buttons at once. It must therefore not run inside a
// click of one of them, which is why gerir queues its refresh.
void DeliveryPedidoAcoesWidget::montarGestao(const std::shared_ptr<VendaStore>& pedido) {
    delete esquerda_;
    // Cleared before the early return below, or the next call would delete the same widget again.
    esquerda_ = nullptr;
    // Also noted when there is no order to show, so that resizeEvent keeps comparing with the
    // current state.
    estreito_ = width() <= kLarguraMenu;
    // Without an order, or with a cancelled one, the bar has no management group.
    if (!pedido || pedido->cancelada()) return;
    esquerda_ = new QWidget;
    esquerda_->setObjectName(QStringLiteral("gestao pedido"));
    auto* linha = new QHBoxLayout(esquerda_);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(delivery_pedido_acoes_gestao::kEspaco);
    if (estreito_) {
        linha->addWidget(new delivery_pedido_acoes_gestao::MaisOpcoes([this](QPoint posicao) { maisOpcoes(posicao); }));
    } else {
        // Shown and enabled are separate questions: the button appears when the settings and the
        // order allow a fiscal note, but answers only once the sale is finished. An open order can
        // thus show it disabled.
        const bool fiscalMostrado = controller_->mostrarBotaoEmitirNotaFiscal() && pedido->showButtonNFCe();
        const bool fiscalHabilitado = controller_->podeEmitirNotaFiscal() && pedido->showButtonNFCe() && pedido->vendaFinalizada();
        // Holds the order's controller and asks it for the order when the action runs, not when
        // the button is built.
        linha->addWidget(new DeliveryButtonWidget(
            QStringLiteral("EXCLUIR"),
            {.fundo = QColor(0xFFFFEBEE), .texto = delivery_pedido_acoes_gestao::kVermelho, .splash = QColor(0xFFFFCDD2), .enabled = delivery_pedido_acoes_gestao::podeExcluir(*pedido),
             .key = QStringLiteral("Btn excluir pedido")},
            [this] { gerir([p = pedido_](auto helper) { return helper->onExcluirPedidoTap(p->pedido()); }); }));
        linha->addWidget(new DeliveryButtonWidget(
            QStringLiteral("EDITAR"),
            {.fundo = QColor(0xFFE3F2FD), .texto = delivery_pedido_acoes_gestao::kAzul, .splash = QColor(0xFFBBDEFB), .enabled = delivery_pedido_acoes_gestao::podeEditar(*pedido),
             .key = QStringLiteral("Btn editar pedido")},
            [this] { gerir([](auto helper) { return helper->onEditarTap(); }); }));
        if (fiscalMostrado)
            linha->addWidget(new DeliveryButtonWidget(
                QStringLiteral("TRANSMITIR NOTA FISCAL"),
                {.fundo = QColor(0xFFE3F2FD), .texto = delivery_pedido_acoes_gestao::kAzul, .splash = QColor(0xFFBBDEFB), .enabled = fiscalHabilitado,
                 .key = QStringLiteral("Btn transmitir nota fiscal")},
                [this] { gerir([](auto helper) { return helper->onTransmitirNotaFiscalTap(); }); }));
    }
    // Index 0 keeps the group at the left of whatever the bar already holds, and inserting it
    // gives it a parent. The cast is unchecked: the bar's layout must be a QHBoxLayout.
    static_cast<QHBoxLayout*>(layout())->insertWidget(0, esquerda_);
}

// Returns the two answers in a widget without a parent; the caller has to place it in a layout or
// delete it.
QWidget* DeliveryPedidoAcoesWidget::respostasDisputa() {
    auto* respostas = new QWidget;
    auto* linha = new QHBoxLayout(respostas);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(delivery_pedido_acoes_gestao::kEspaco);
    linha->addWidget(new DeliveryButtonWidget(QStringLiteral("ACEITAR"),
                                              {.fundo = delivery_pedido_acoes_gestao::kAzul, .texto = Qt::white,
                                               .key = QStringLiteral("Btn aceitar cancelamento")},
                                              [this] { gerir([](auto helper) { return helper->acceptDisputeIFood(); }); }));
    linha->addWidget(new DeliveryButtonWidget(QStringLiteral("REJEITAR"),
                                              {.fundo = delivery_pedido_acoes_gestao::kVermelho, .texto = Qt::white,
                                               .key = QStringLiteral("Btn rejeitar cancelamento")},
                                              [this] { gerir([](auto helper) { return helper->rejectDisputeIFood(); }); }));
    return respostas;
}

// Takes the action by value, so it lives in the coroutine while the flow is suspended, long after
// the button's handler has returned.
QCoro::Task<> DeliveryPedidoAcoesWidget::gerir(std::function<QCoro::Task<>(std::shared_ptr<DeliveryPedidoHelper>)> acao) {
    // The bar may be destroyed during the flow. This pointer then turns null, and it is checked
    // before the bar is used again.
    QPointer<DeliveryPedidoAcoesWidget> self(this);
    const std::shared_ptr<DeliveryController> controller = controller_;
    const std::shared_ptr<VendaStore> pedido = pedido_->pedido();
    try {
        // Thrown inside the try, so a missing order reaches the operator through the same error
        // dialog as a failed action.
        if (!pedido) throw AppException(QStringLiteral("Não foi possível carregar o pedido."));
        // The guarded closure shares ownership of the helper, which keeps it alive until the flow
        // ends.
        auto helper = std::make_shared<DeliveryPedidoHelper>(
            controller, std::make_shared<DeliveryPedidoHelperDialogos>(this, controller->servicos().verificaOperadorPodeCancelar),
            pedido);
        // The guard starts the flow at once, while this bar is surely there.
        QCoro::Task<> guardada = controller->executingAction([helper, acao] { return acao(helper); });
        co_await std::move(guardada);
        // Rebuilt from the event loop: the button that started the flow may still be in its click.
        if (self) QMetaObject::invokeMethod(this, &DeliveryPedidoAcoesWidget::atualizar, Qt::QueuedConnection);
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
    }
}

QCoro::Task<> DeliveryPedidoAcoesWidget::maisOpcoes(QPoint posicao) {
    QPointer<DeliveryPedidoAcoesWidget> self(this);
    try {
        const std::shared_ptr<VendaStore> pedido = pedido_->pedido();
        // No menu without an order, nor while another action is running.
        if (!pedido || controller_->isExecutingAction()) co_return;
        QList<DefaultPopupMenuItem> entradas;
        // The bar can go away while the menu is open, so the entry checks before acting. It starts
        // the flow without awaiting it, and the empty value it returns is not used.
        DefaultPopupMenuItem excluir = DefaultPopupMenuItem::text(QStringLiteral("EXCLUIR"), [self] {
            if (self) self->gerir([p = self->pedido_](auto helper) { return helper->onExcluirPedidoTap(p->pedido()); });
            return QVariant();
        });
        // Judged once, when the menu opens, by the same rules as the wide bar's buttons.
        excluir.enabled = delivery_pedido_acoes_gestao::podeExcluir(*pedido);
        // The red label replaces the entry's content only when it can be chosen; a disabled entry
        // keeps its default look.
        if (excluir.enabled)
            excluir.content = [] {
                auto* rotulo = new QLabel(QStringLiteral("EXCLUIR"));
                rotulo->setStyleSheet(QStringLiteral("color: #F44336;"));
                return rotulo;
            };
        entradas << excluir;
        DefaultPopupMenuItem editar = DefaultPopupMenuItem::text(QStringLiteral("EDITAR"), [self] {
            if (self) self->gerir([](auto helper) { return helper->onEditarTap(); });
            return QVariant();
        });
        editar.enabled = delivery_pedido_acoes_gestao::podeEditar(*pedido);
        entradas << editar;
        // As in the wide bar, the entry is left out when a fiscal note does not apply and disabled
        // until the sale is finished. showButtonNFCe is already known to be true inside, so it is
        // not asked again.
        if (controller_->mostrarBotaoEmitirNotaFiscal() && pedido->showButtonNFCe()) {
            DefaultPopupMenuItem fiscal = DefaultPopupMenuItem::text(QStringLiteral("TRANSMITIR NOTA FISCAL"), [self] {
                if (self) self->gerir([](auto helper) { return helper->onTransmitirNotaFiscalTap(); });
                return QVariant();
            });
            fiscal.enabled = controller_->podeEmitirNotaFiscal() && pedido->vendaFinalizada();
            entradas << fiscal;
        }
        // The chosen value is dropped, because the entries' own callbacks have already started the
        // work. Awaiting the menu brings its failures to the catch below.
        QCoro::Task<std::optional<QVariant>> menu = showPopupMenu(this, std::move(entradas), posicao);
        co_await std::move(menu);
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
    }
}

#include "app/modules/pdv/components/pdv_app_bar.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "app/modules/mesas_comandas/components/status_mesa_comanda_badge.h"
#include "app/modules/pdv/components/acao_pdv.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/stores/venda_atendimento_store.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/icons/app_icons.h"

PdvAppBar::PdvAppBar(Partes partes, QWidget* parent)
    : QWidget(parent), p_(std::move(partes)), controller_(p_.controller) {
    setObjectName(QStringLiteral("PdvAppBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    const bool kiosk = controller_ && controller_->isAutoatendimento();

    // The bar's back arrow, shown while the counter was opened over another screen, is a back
    // request like Esc: the page asks what it must before the sale goes (a touch-only till has
    // no Esc).
    AppBarOptions o;
    o.key = p_.chave;
    editar_ = AppBarWidget::iconButton(AppIcons::edit(20, Qt::black), QStringLiteral("Editar identificador"),
                                       QStringLiteral("Btn editar identificador comanda"));
    editar_->setFocusPolicy(Qt::NoFocus);
    connect(editar_, &QToolButton::clicked, this, &PdvAppBar::editarIdentificador);
    o.actionsTitle = editar_;
    if (controller_ && controller_->statusMesaComanda()) {
        badge_ = new StatusMesaComandaBadge(*controller_->statusMesaComanda());
        o.titleBadge = badge_;
    }
    if (!kiosk && p_.abrirMenu) {
        QToolButton* menu = AppBarWidget::iconButton(AppIcons::moreVert(24, Qt::black), QStringLiteral("Menu"), p_.chaveMenu);
        menu->setFocusPolicy(Qt::NoFocus);
        connect(menu, &QToolButton::clicked, this, [abrir = p_.abrirMenu] { abrir(); });
        o.actions << menu;
    }
    if (kiosk && p_.buscar) {
        buscar_ = AppBarWidget::iconButton(AppIcons::search(24, Qt::black), QStringLiteral("Buscar produto"),
                                           QStringLiteral("Btn buscar produto barra"));
        buscar_->setFocusPolicy(Qt::NoFocus);
        connect(buscar_, &QToolButton::clicked, this, [buscar = p_.buscar] { buscar(); });
        o.actions << buscar_;
    }
    barra_ = new AppBarWidget(controller_ ? controller_->venda()->tituloVendaDisplay() : QString(), o, this);
    row->addWidget(barra_);
    if (controller_) connect(controller_, &ObservableStore::changed, this, &PdvAppBar::refresh);
    refresh();
}

void PdvAppBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The bar hides its back arrow when it shows; the kiosk's own rule comes after.
    refresh();
}

void PdvAppBar::refresh() {
    if (!controller_) return;
    PdvController& c = *controller_;
    const std::shared_ptr<VendaStore>& venda = c.venda();
    // The title follows the sale (a replaced sale, a walk-in tab renamed) by itself.
    disconnect(venda_);
    disconnect(atendimento_);
    if (venda) {
        venda_ = connect(venda.get(), &ObservableStore::changed, this, &PdvAppBar::refresh);
        if (venda->atendimento())
            atendimento_ = connect(venda->atendimento().get(), &ObservableStore::changed, this, &PdvAppBar::refresh);
    }
    barra_->setTitle(venda ? venda->tituloVendaDisplay() : QString());
    editar_->setVisible(venda && venda->atendimento() && venda->atendimento()->avulso());
    if (badge_ && c.statusMesaComanda()) badge_->setStatus(*c.statusMesaComanda());
    if (buscar_)
        buscar_->setVisible(!c.showTextFieldBuscaProduto() && (!p_.retrato || c.pageViewItemActive() == 0));
    // On the kiosk's summary page the same arrow moves the pager back to the products.
    if (p_.retrato) barra_->backButton()->setVisible(barra_->voltaImplicita() || c.voltaDoResumoAosProdutos());
}

void PdvAppBar::editarIdentificador() {
    QPointer<PdvController> controller = controller_;
    QPointer<AppBarWidget> barra = barra_;
    AcaoPdv::executar(this, [controller, barra]() -> QCoro::Task<> {
        if (!controller || !barra) co_return;
        QCoro::Task<> edicao = controller->editarIdentificadorComanda(barra->title());
        co_await std::move(edicao);
    });
}

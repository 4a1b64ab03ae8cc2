/*
 * Shows a sale's lines with selectable shares and, below them, payment buttons that are rebuilt
 * whenever the sale's store changes. The actions lent by the caller do the paying; the page wraps
 * them in `pagar`, which notes the selected shares, awaits the action and then checks whether each
 * of them got a payment. `fechado_` is shared by the back button and `pagar`, so the page pops its
 * route at most once.
 */
#include "app/modules/pdv/components/divisao_de_contas/dividir_conta_page.h"

#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/pdv/components/acao_pdv.h"
#include "app/modules/pdv/components/botoes_forma_pagamento_widget.h"
#include "app/modules/pdv/components/divisao_de_contas/venda_item_widget.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/navigation/navigator.h"

// A missing argument gives a null controller or sale, or empty actions, while `mostrarPagos` falls
// back to true. Without a sale the card stays empty, and without both sale and controller there
// are no payment buttons.
DividirContaPage::DividirContaPage(const QVariantMap& argumentos, QWidget* parent)
    : QWidget(parent),
      controller_(argumentos.value(QStringLiteral("controller")).value<PdvController*>()),
      venda_(argumentos.value(QStringLiteral("venda")).value<std::shared_ptr<VendaStore>>()),
      acoes_(argumentos.value(QStringLiteral("acoes")).value<DividirContaAcoes>()),
      mostrarPagos_(argumentos.value(QStringLiteral("mostrarPagos"), true).toBool()) {
    setObjectName(QStringLiteral("DividirContaPage"));
    setFocusPolicy(Qt::StrongFocus);
    setProperty("shortcutScope", true);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    auto* appBar = new AppBarWidget(QStringLiteral("Dividir conta"), {}, this);
    if (appBar->backButton())
        connect(appBar->backButton(), &QToolButton::clicked, this, [this] {
            // A second click, or one after `pagar` has already closed the page, would otherwise
            // pop the route underneath.
            if (fechado_) return;
            fechado_ = true;
            Navigator::instance().popRoute();
        });
    coluna->addWidget(appBar);
    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(15, 0, 15, 15);
    auto* cartao = new QFrame(this);
    cartao->setObjectName(QStringLiteral("CartaoDividirConta"));
    cartao->setStyleSheet(QStringLiteral("#CartaoDividirConta { background: white; border-radius: 8px; }"));
    auto* colunaCartao = new QVBoxLayout(cartao);
    if (venda_) {
        VendaItemWidget::Opcoes o;
        o.mostrarPagos = mostrarPagos_;
        o.mostrarParcelas = true;
        o.parcelasSelecionaveis = true;
        o.mostrarBarra = true;
        o.mostrarDica = true;
        o.onMostrarPagosChanged = [this](bool mostrar) {
            mostrarPagos_ = mostrar;
            // `itens_` is assigned only after the widget has been constructed, hence the test. The
            // choice is kept here and also passed on to the caller.
            if (itens_) itens_->setMostrarPagos(mostrar);
            if (acoes_.onMostrarPagosChanged) acoes_.onMostrarPagosChanged(mostrar);
        };
        o.onSelecionarParcela = acoes_.onSelecionarParcela;
        o.onTrailingTap = acoes_.onTrailingTap;
        itens_ = new VendaItemWidget(venda_, o, cartao);
        colunaCartao->addWidget(itens_);
    }
    corpo->addWidget(cartao, 1);
    coluna->addLayout(corpo, 1);
    if (venda_ && controller_) {
        montarBotoes();
        // The rebuild waits for the event loop, so the buttons are not replaced in the middle of
        // the store's notification. With `this` as context, a pending rebuild is dropped when the
        // page is destroyed.
        connect(venda_.get(), &ObservableStore::changed, this, [this] {
            QTimer::singleShot(0, this, [this] { montarBotoes(); });
        });
    }
}

void DividirContaPage::montarBotoes() {
    if (botoes_) {
        // Deletion is deferred because the old buttons may still be handling a click; hiding them
        // keeps two sets from showing meanwhile.
        botoes_->hide();
        botoes_->deleteLater();
        botoes_ = nullptr;
    }
    // With nothing left to receive, the old buttons are gone and no new ones appear.
    if (!venda_->temValorAReceber()) return;
    BotoesFormaPagamentoWidget::Acoes acoes;
    // Without a selected share the buttons are still created, but with empty actions.
    if (venda_->temParcelaSelecionada()) {
        QPointer<DividirContaPage> self(this);
        const auto ligar = [self](const std::function<QCoro::Task<>()>& acao) -> std::function<void()> {
            // An action the caller left out stays an empty function instead of becoming a wrapper
            // that does nothing.
            if (!acao) return {};
            return [self, acao] {
                if (!self) return;
                // The page is tested again inside the task, as it may be gone by the time the task
                // runs.
                AcaoPdv::executar(self, [self, acao]() -> QCoro::Task<> {
                    if (!self) co_return;
                    QCoro::Task<> pagamento = self->pagar(acao);
                    co_await std::move(pagamento);
                });
            };
        };
        acoes.dinheiro = ligar(acoes_.dinheiro);
        acoes.cartao = ligar(acoes_.cartao);
        acoes.crediario = ligar(acoes_.crediario);
        acoes.pix = ligar(acoes_.pix);
    }
    botoes_ = new BotoesFormaPagamentoWidget(*controller_, acoes, this);
    botoes_->setContentsMargins(15, 0, 15, 15);
    layout()->addWidget(botoes_);
}

QCoro::Task<> DividirContaPage::pagar(std::function<QCoro::Task<>()> acao) {
    if (!acao || !venda_->temParcelaSelecionada()) co_return;
    QPointer<DividirContaPage> self(this);
    // Taken before paying, because the selection may change during the payment; the shared
    // pointers keep these shares alive until they are checked.
    QList<std::shared_ptr<VendaItemPagamentoParcelaStore>> selecionadas;
    for (const auto& item : venda_->itens()) {
        // A line that belongs to a composition uses the composition's shares. Several lines can
        // lead to the same composition, so `contains` keeps a share from being listed twice.
        const auto& parcelas = item->composicao ? item->composicao->parcelas() : item->parcelas();
        for (const auto& p : parcelas)
            if (p->selecionado() && !p->base.isDeleted() && !selecionadas.contains(p)) selecionadas << p;
    }
    for (const auto& taxa : venda_->taxasServico())
        for (const auto& p : taxa->parcelasNaoDeletadas())
            if (p->selecionado()) selecionadas << p;
    QCoro::Task<> pagamento = acao();
    co_await std::move(pagamento);
    // `self` comes first: after the await the page may have been destroyed, and `fechado_` is one
    // of its members.
    if (!self || fechado_ || selecionadas.isEmpty()) co_return;
    // A share counts as paid once it has a payment id. With three selected and two paid, the page
    // stays open for the third.
    for (const auto& p : selecionadas)
        if (p->idVendaFormaPagamento().isEmpty()) co_return;
    fechado_ = true;
    Navigator::instance().popRoute();
}

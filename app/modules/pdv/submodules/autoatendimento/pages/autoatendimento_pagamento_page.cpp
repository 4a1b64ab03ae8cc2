/*
 * Shows the payment choices and takes one payment at a time from the tap to its outcome. The first
 * show loads the settings and swaps the progress indicator for the buttons. cartao() asks for the
 * kind of card and pix() goes straight on; both meet in finalizarVenda(), which prepares the
 * payment, finishes the sale and decides where to go. ocioso_ is lowered by the tap and raised
 * again only where the customer may choose once more.
 */
#include "app/modules/pdv/submodules/autoatendimento/pages/autoatendimento_pagamento_page.h"

#include <QVBoxLayout>

#include "app/modules/pdv/components/acao_pdv.h"
#include "app/modules/pdv/components/credito_ou_debito_dialog.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/autoatendimento/components/autoatendimento_pagina_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "pkg_utils/extensions/double_extension.h"

AutoatendimentoPagamentoPage::AutoatendimentoPagamentoPage(PdvController& pdv, QWidget* parent)
    : QWidget(parent), pdv_(&pdv), controller_(pdv), pagina_(new AutoatendimentoPaginaWidget(QStringLiteral("Pagamento"))) {
    setObjectName(QStringLiteral("AutoatendimentoPagamentoPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PopScopeWidget(pagina_, false, nullptr, [this](bool saiu) {
        if (!saiu) voltar();
    }));
    conteudo_ = new CircularProgressIndicator;
    pagina_->conteudo()->addWidget(conteudo_, 0, Qt::AlignHCenter);
}

void AutoatendimentoPagamentoPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt sends a show event each time the page becomes visible, for instance after being hidden,
    // so the flag limits loading to the first one.
    if (carregado_) return;
    carregado_ = true;
    AcaoPdv::executarAgora(this, [this] {
        // load() has to end before montar(), which reads the settings to decide on the buttons.
        controller_.load();
        montar();
    });
}

// The buttons follow the settings read when the page opened; a choice reads them again.
void AutoatendimentoPagamentoPage::montar() {
    // Deleting a widget also takes it out of its layout and parent, so the progress indicator
    // leaves no gap. The pointer is set again at once and owns the new content through Qt's parent
    // tree.
    delete conteudo_;
    conteudo_ = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo_);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(AutoatendimentoPaginaWidget::kEspaco);
    // With neither method allowed a message stands in for the buttons; the total below is shown in
    // both cases.
    if (!controller_.cartaoHabilitado() && !controller_.pixHabilitado()) {
        coluna->addWidget(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhuma forma de pagamento cadastrada.")));
    } else {
        if (controller_.cartaoHabilitado())
            coluna->addWidget(AutoatendimentoPaginaWidget::botao(QStringLiteral("CARTÃO"), QStringLiteral("Btn cartao"),
                                                                 [this] { cartao(); }),
                              0, Qt::AlignHCenter);
        if (controller_.pixHabilitado())
            coluna->addWidget(
                AutoatendimentoPaginaWidget::botao(QStringLiteral("PIX"), QStringLiteral("Btn pix"), [this] { pix(); }), 0,
                Qt::AlignHCenter);
    }
    const double total = pdv_ ? pdv_->venda()->valorTotal() : 0;
    coluna->addWidget(AutoatendimentoPaginaWidget::texto(DoubleExtension::money(total), 32, 600,
                                                         QStringLiteral("AutoatendimentoTotal")));
    pagina_->conteudo()->addWidget(conteudo_);
}

void AutoatendimentoPagamentoPage::cartao() {
    if (!ocioso_) return;
    // Lowered before the dialog opens, so neither PIX nor back can act while the customer picks a
    // kind of card.
    ocioso_ = false;
    QPointer<AutoatendimentoPagamentoPage> self(this);
    AcaoPdv::executar(this, [self]() -> QCoro::Task<> {
        if (!self) co_return;
        const QList<EnumFormaPagamento> formas{EnumFormaPagamento::cartaoCredito, EnumFormaPagamento::cartaoDebito,
                                               EnumFormaPagamento::valeAlimentacao, EnumFormaPagamento::valeRefeicao};
        QCoro::Task<std::optional<EnumFormaPagamento>> dialogo = CreditoOuDebitoDialog::show(self, formas);
        const std::optional<EnumFormaPagamento> forma = co_await std::move(dialogo);
        if (!self) co_return;
        // The dialog closed without a choice: nothing was charged, so the page is free again.
        if (!forma) {
            self->ocioso_ = true;
            co_return;
        }
        // From here on finalizarVenda() decides when the page is free.
        QCoro::Task<> finalizacao = self->finalizarVenda(*forma);
        co_await std::move(finalizacao);
    });
}

void AutoatendimentoPagamentoPage::pix() {
    if (!ocioso_) return;
    ocioso_ = false;
    QPointer<AutoatendimentoPagamentoPage> self(this);
    AcaoPdv::executar(this, [self]() -> QCoro::Task<> {
        if (!self) co_return;
        QCoro::Task<> finalizacao = self->finalizarVenda(EnumFormaPagamento::pix);
        co_await std::move(finalizacao);
    });
}

// Returns normally for a cancelled or failed payment too, since the outcome is handled here and
// not by the caller.
QCoro::Task<> AutoatendimentoPagamentoPage::finalizarVenda(EnumFormaPagamento forma) {
    QPointer<AutoatendimentoPagamentoPage> self(this);
    QPointer<PdvController> pdv = pdv_;
    // Stays false when either step throws, so cancellation and failure follow the same path below
    // as a sale that was not finished.
    bool finalizada = false;
    std::exception_ptr falha;
    // A cancelled operation is swallowed without a message; other exceptions are kept for the
    // dialog.
    try {
        QCoro::Task<> preparo = controller_.prepararPagamento(forma);
        co_await std::move(preparo);
        QCoro::Task<bool> finalizacao = pdv->finalizarVenda(true, this);
        finalizada = co_await std::move(finalizacao);
    } catch (const OperationCanceledException&) {
    } catch (...) {
        // C++ allows no co_await inside a catch handler, so the exception is kept and shown after
        // the block.
        falha = std::current_exception();
    }
    if (!self || !pdv) co_return;
    if (falha) {
        const RouteResult aviso = ErrorDialog::show(self, falha);
        co_await aviso;
        // Checked again because the page or the controller may have gone while the dialog was
        // open.
        if (!self || !pdv) co_return;
    }
    // Three outcomes in order: finished goes to the counter, an active transaction goes to the
    // error page, the rest frees this page. A refused card with no transaction left shows the
    // error, passes both tests and reaches ocioso_ = true.
    if (finalizada) {
        QCoro::Task<> pedidoRealizado = pdv->voltarAoCaixa();
        co_await std::move(pedidoRealizado);
        co_return;
    }
    // The page stays busy: nothing else starts before the error page takes its place.
    if (pdv->temTransacaoAtiva()) {
        pdv->abrirPaginaAutoatendimento(PdvController::kRotaErroAposPagamento, true);
        co_return;
    }
    ocioso_ = true;
}

void AutoatendimentoPagamentoPage::voltar() {
    // Back is ignored while a payment runs, so the page cannot be left between the charge and its
    // outcome.
    if (!ocioso_) return;
    // Only the document is cleared here; the sale's customer is left as it is.
    if (pdv_) pdv_->adicionarCpfCnpjNota(QString());
    MainWindow* janela = Navigator::instance().mainWindow();
    if (janela && janela->currentPage() == this) janela->popPage();
}

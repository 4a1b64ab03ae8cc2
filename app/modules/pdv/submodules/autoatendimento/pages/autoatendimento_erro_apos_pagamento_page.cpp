/*
 * Gives a charged but unfinished sale its two ways on, each run as a coroutine through AcaoPdv.
 * Both share ocioso_: the first tap lowers it, and a tap on either button then returns at once
 * until it is raised again. The page and the controller are held by QPointer, because either may
 * be gone when a coroutine resumes.
 */
#include "app/modules/pdv/submodules/autoatendimento/pages/autoatendimento_erro_apos_pagamento_page.h"

#include <QVBoxLayout>
#include <optional>

#include "app/modules/pdv/components/acao_pdv.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/autoatendimento/components/autoatendimento_pagina_widget.h"
#include "app/shared/components/dialogs/printer_error_dialog.h"
#include "app/shared/components/widgets/pop_scope_widget.h"

AutoatendimentoErroAposPagamentoPage::AutoatendimentoErroAposPagamentoPage(PdvController& pdv, QWidget* parent)
    : QWidget(parent), pdv_(&pdv) {
    setObjectName(QStringLiteral("AutoatendimentoErroAposPagamentoPage"));
    auto* pagina = new AutoatendimentoPaginaWidget(QStringLiteral("Erro ao finalizar pedido"), true, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PopScopeWidget(pagina, false));
    pagina->adicionarBotao(QStringLiteral("TENTAR NOVAMENTE"), QStringLiteral("Btn tentar novamente"),
                           [this] { tentarNovamente(); });
    pagina->adicionarBotao(QStringLiteral("ESTORNAR PAGAMENTO"), QStringLiteral("Btn estornar pagamento"),
                           [this] { estornarPagamento(); });
}

void AutoatendimentoErroAposPagamentoPage::tentarNovamente() {
    if (!ocioso_ || !pdv_) return;
    ocioso_ = false;
    QPointer<AutoatendimentoErroAposPagamentoPage> self(this);
    QPointer<PdvController> pdv = pdv_;
    AcaoPdv::executar(this, [self, pdv]() -> QCoro::Task<> {
        bool finalizada = false;
        try {
            QCoro::Task<bool> finalizacao = pdv->finalizarVenda(true, self);
            finalizada = co_await std::move(finalizacao);
        } catch (...) {
            // Raised before the rethrow, so the buttons answer again after a failure while the
            // exception still travels on to the runner of the action.
            if (self) self->ocioso_ = true;
            throw;
        }
        if (!self || !pdv) co_return;
        // Not finished, though nothing was thrown: the customer may try again or ask for the
        // refund.
        if (!finalizada) {
            self->ocioso_ = true;
            co_return;
        }
        // ocioso_ stays false on this path, so no second finish or refund can start while the page
        // is being left.
        QCoro::Task<> pedidoRealizado = pdv->voltarAoCaixa();
        co_await std::move(pedidoRealizado);
    });
}

void AutoatendimentoErroAposPagamentoPage::estornarPagamento() {
    if (!ocioso_ || !pdv_) return;
    ocioso_ = false;
    QPointer<AutoatendimentoErroAposPagamentoPage> self(this);
    QPointer<PdvController> pdv = pdv_;
    AcaoPdv::executar(this, [self, pdv]() -> QCoro::Task<> {
        // Handed to the refund to ask about a failed print. Once the page is gone there is no
        // parent for the dialog, so the answer is false, meaning no reprint.
        std::function<QCoro::Task<bool>(std::exception_ptr)> aoFalharImpressao = [self](std::exception_ptr erro) -> QCoro::Task<bool> {
            if (!self) co_return false;
            QCoro::Task<bool> resposta = self->erroImpressao(erro);
            co_return co_await std::move(resposta);
        };
        try {
            QCoro::Task<bool> estorno = pdv->estornarPagamentoAutoatendimento(self, aoFalharImpressao);
            co_await std::move(estorno);
        } catch (...) {
            if (self) self->ocioso_ = true;
            throw;
        }
        // Reached whether the refund returned true or false; if the page is still there, its
        // buttons work again.
        if (self) self->ocioso_ = true;
    });
}

// The exception pointer is taken by value, so the coroutine frame keeps the exception alive while
// the question is open.
QCoro::Task<bool> AutoatendimentoErroAposPagamentoPage::erroImpressao(std::exception_ptr erro) {
    QCoro::Task<bool> pergunta = PrinterErrorDialog::askToRetry(this, std::move(erro));
    co_return co_await std::move(pergunta);
}

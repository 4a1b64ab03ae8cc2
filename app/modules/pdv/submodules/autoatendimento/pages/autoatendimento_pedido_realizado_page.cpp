/*
 * Tells the customer the sale is done and closes by itself if nobody does so first. A timer calls
 * tique() each second, which counts down and at the end calls fechar(false); NOVO and a touch call
 * fechar(true). fechado_ lets only the first of these calls through. The controller is read while
 * the page is built and is not kept.
 */
#include "app/modules/pdv/submodules/autoatendimento/pages/autoatendimento_pedido_realizado_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/autoatendimento/components/autoatendimento_pagina_widget.h"
#include "app/modules/pdv/submodules/autoatendimento/components/check_animation_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/widgets/pop_scope_widget.h"

AutoatendimentoPedidoRealizadoPage::AutoatendimentoPedidoRealizadoPage(PdvController& controller, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("AutoatendimentoPedidoRealizadoPage"));
    auto* pagina = new AutoatendimentoPaginaWidget(QString(), false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The customer leaves only by the countdown, "NOVO" or a tap.
    layout->addWidget(new PopScopeWidget(pagina, false));

    pagina->conteudo()->addWidget(new CheckAnimationWidget, 0, Qt::AlignHCenter);
    pagina->adicionarTexto(QStringLiteral("Atendimento finalizado!"), 32, 600);
    if (controller.configComprovantes().habilitadoNumeroAtendimento) {
        const std::shared_ptr<VendaStore>& venda = controller.ultimaVendaStore().venda();
        // The attendance number comes first and the sale's code stands in when there is none: no
        // number and code 57 shows 57. Without a last sale the value is empty and so is the text.
        const std::optional<int> numero = venda ? (venda->numeroAtendimento() ? venda->numeroAtendimento() : venda->codigoVenda())
                                                : std::nullopt;
        pagina->adicionarTexto(QStringLiteral("N.º de atendimento"), 16, 400);
        pagina->adicionarTexto(numero ? QString::number(*numero) : QString(), 64, 900,
                               QStringLiteral("AutoatendimentoNumeroAtendimento"));
    }
    pagina->adicionarBotao(QStringLiteral("NOVO"), QStringLiteral("Btn novo pedido"), [this] { fechar(true); });
    contador_ = pagina->adicionarTexto(textoContagem(contagem_), 16, 400, QStringLiteral("AutoatendimentoContagem"));
    contador_->setStyleSheet(QStringLiteral("color: #757575;"));
    pagina->setAoTocar([this] { fechar(true); });

    // The label starts at 10, the first tick shows 9, the tenth reaches 0 and the eleventh closes
    // the page, about 11 seconds in all.
    timer_.setInterval(1000);
    connect(&timer_, &AppTimer::timeout, this, &AutoatendimentoPedidoRealizadoPage::tique);
    timer_.start();
}

QString AutoatendimentoPedidoRealizadoPage::textoContagem(int segundos) {
    return segundos >= 1 ? QStringLiteral("Fechando em %1...").arg(segundos) : QStringLiteral("Fechando...");
}

void AutoatendimentoPedidoRealizadoPage::tique() {
    // Tested before the decrement, so "Fechando..." stays visible for one interval and the count
    // never goes below 0.
    if (contagem_ <= 0) {
        fechar(false);
        return;
    }
    --contagem_;
    contador_->setText(textoContagem(contagem_));
}

void AutoatendimentoPedidoRealizadoPage::fechar(bool novoPedido) {
    if (fechado_) return;
    // Set before the signal is emitted, so a slot that leads back here finds the page already
    // closed.
    fechado_ = true;
    timer_.stop();
    emit fechado(novoPedido);
    MainWindow* janela = Navigator::instance().mainWindow();
    // The value goes to whoever opened the page, but only if this page is on top; otherwise
    // another page would be closed with it.
    if (janela && janela->currentPage() == this) janela->popPage(QVariant(novoPedido));
}

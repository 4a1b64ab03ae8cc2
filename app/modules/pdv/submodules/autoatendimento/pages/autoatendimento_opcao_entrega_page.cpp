/*
 * Turns a tap on one of two buttons into the sale's delivery option and opens the page the
 * controller names next. Both buttons lead to escolher() with a different enum value, which sets
 * the option and navigates in one coroutine.
 */
#include "app/modules/pdv/submodules/autoatendimento/pages/autoatendimento_opcao_entrega_page.h"

#include <QVBoxLayout>

#include "app/modules/pdv/components/acao_pdv.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/autoatendimento/components/autoatendimento_pagina_widget.h"

AutoatendimentoOpcaoEntregaPage::AutoatendimentoOpcaoEntregaPage(PdvController& controller, QWidget* parent)
    : QWidget(parent), controller_(&controller) {
    setObjectName(QStringLiteral("AutoatendimentoOpcaoEntregaPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* pagina = new AutoatendimentoPaginaWidget(QStringLiteral("Opção de entrega"));
    layout->addWidget(pagina);
    pagina->adicionarBotao(QStringLiteral("CONSUMIR AQUI"), QStringLiteral("Btn consumir aqui"),
                           [this] { escolher(EnumDeliveryTipoEntrega::consumirNoLocal); });
    pagina->adicionarBotao(QStringLiteral("RETIRAR"), QStringLiteral("Btn retirar"),
                           [this] { escolher(EnumDeliveryTipoEntrega::retiradaNoLocal); });
}

void AutoatendimentoOpcaoEntregaPage::escolher(EnumDeliveryTipoEntrega tipo) {
    // The coroutine captures this guarded copy instead of the page, so it reads no member of a
    // page that may be gone.
    QPointer<PdvController> controller = controller_;
    if (!controller) return;
    AcaoPdv::executar(this, [controller, tipo]() -> QCoro::Task<> {
        if (!controller) co_return;
        // Stored before proximaPaginaAutoatendimento() is asked, so the controller already holds
        // the choice when it picks the page.
        controller->setOpcaoEntregaAutoatendimento(tipo);
        QCoro::Task<> pagina = controller->abrirPaginaAutoatendimento(controller->proximaPaginaAutoatendimento(false));
        co_await std::move(pagina);
    });
}

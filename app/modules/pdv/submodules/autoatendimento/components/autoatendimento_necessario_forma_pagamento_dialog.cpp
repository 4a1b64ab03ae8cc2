/*
 * Warns that a payment method is needed and, on the button, opens the kiosk settings route. It
 * fills in an Aviso, awaits the shared dialog and returns once that closes.
 */
#include "app/modules/pdv/submodules/autoatendimento/components/autoatendimento_necessario_forma_pagamento_dialog.h"

#include "app/modules/pdv/submodules/autoatendimento/components/autoatendimento_aviso_dialog.h"
#include "app/shared/router/modular.h"

QCoro::Task<> AutoatendimentoNecessarioFormaPagamentoDialog::show(QWidget* context) {
    AutoatendimentoAvisoDialog::Aviso aviso;
    aviso.key = QStringLiteral("AutoatendimentoNecessarioFormaPagamentoDialog");
    aviso.texto = QStringLiteral("Para utilizar o Autoatendimento é necessário ter uma forma de pagamento configurada.");
    aviso.acao = QStringLiteral("CONFIGURAR");
    aviso.aoConfirmar = []() -> QCoro::Task<QVariant> {
        const RouteResult configuracao = Modular::instance().pushNamed(QStringLiteral("/configuracoes/autoatendimento_config"));
        co_await configuracao;
        // show discards this value, so its caller cannot tell a visit to the settings from a
        // cancel.
        co_return QVariant(true);
    };
    QCoro::Task<std::optional<QVariant>> dialogo = AutoatendimentoAvisoDialog::show(context, std::move(aviso));
    co_await std::move(dialogo);
}

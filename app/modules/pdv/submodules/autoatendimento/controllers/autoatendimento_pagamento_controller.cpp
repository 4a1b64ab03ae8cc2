/*
 * Answers which payment methods the kiosk may use and puts the chosen one on the sale. It keeps no
 * copy of the settings: both checks ask PdvController at each call, so they reflect the latest
 * load().
 */
#include "app/modules/pdv/submodules/autoatendimento/controllers/autoatendimento_pagamento_controller.h"

#include "app/modules/pdv/pdv_controller.h"
#include "app/shared/stores/loading_scope.h"
#include "pkg_utils/exceptions/app_exception.h"

AutoatendimentoPagamentoController::AutoatendimentoPagamentoController(PdvController& pdv, QObject* parent)
    : ObservableStore(parent), pdv_(pdv) {}

bool AutoatendimentoPagamentoController::cartaoHabilitado() const {
    return !pdv_.configAutoatendimento().idConfigPagamentoIntegradoPos.isEmpty();
}

bool AutoatendimentoPagamentoController::pixHabilitado() const {
    // Without a digital account configuration the first operand is false and nothing is
    // dereferenced.
    return pdv_.contaDigitalConfig() && pdv_.contaDigitalConfig()->pixHabilitadoAutoatendimento();
}

void AutoatendimentoPagamentoController::load() {
    const LoadingScope carregando(*this);
    pdv_.carregarConfigAutoatendimento();
    pdv_.carregarContaDigitalConfig();
}

QCoro::Task<> AutoatendimentoPagamentoController::prepararPagamento(EnumFormaPagamento forma) {
    load();
    // A method that is neither a card nor PIX is refused whatever the settings say.
    const bool permitida = EnumFormaPagamentoExtension::isCartao(forma) ? cartaoHabilitado()
                           : forma == EnumFormaPagamento::pix          ? pixHabilitado()
                                                                       : false;
    // Thrown before adicionarFormaPagamento, so a refusal adds no payment; the awaiting caller
    // receives the exception.
    if (!permitida) throw AppException(QStringLiteral("Forma de pagamento não cadastrada."));
    QCoro::Task<> pagamento = pdv_.adicionarFormaPagamento(forma, false, pdv_.venda()->valorTotal());
    co_await std::move(pagamento);
}

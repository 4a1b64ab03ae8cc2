#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {
constexpr double kTrocoMaximoFinalizacao = 300000;
}

// The least finishing there is until the finishing stepper exists: the register and change
// checks, then the sale saved in one transaction. No card or PIX charge, fiscal document or
// receipt runs here yet.
QCoro::Task<bool> PdvController::finalizarVenda(bool finalizar) {
    if (isNegociacao() || isAutoatendimento()) validarCaixaAberto();
    if (venda_->valorTroco() > kTrocoMaximoFinalizacao)
        throw AppException(QStringLiteral("Não é possível finalizar a venda com troco maior que R$ 300.000,00."));
    if (!a_.vendaService) throw AppException(QStringLiteral("Não foi possível salvar a venda."));
    std::shared_ptr<VendaStore> venda = venda_;
    if (finalizar && venda->valorPago() >= venda->valorTotal()) venda->setDataHoraFinalizada(Clock::current().now());
    venda->calcularValorFormasPagamentoOperacao();
    VendaDto dto = venda->toDto();
    QList<VendaDto> finalizadas;
    for (const auto& outra : venda->vendasFinalizadas) finalizadas << outra->toDto();
    try {
        const VendaDto salva = a_.vendaService->saveOrUpdate(dto, finalizadas);
        if (finalizar) ultimaVendaStore_.setVenda(VendaStoreFactory::fromDto(salva));
    } catch (...) {
        venda->setDataHoraFinalizada(QDateTime());
        throw;
    }
    co_return true;
}

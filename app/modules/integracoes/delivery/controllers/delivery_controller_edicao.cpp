/*
 * Runs the two flows that leave the board for the counter and come back: starting an order for a
 * chosen customer and editing a stored one. Each waits for the counter to close and then reads
 * storage again, because the counter may have saved, changed or deleted the order meanwhile. After
 * each such wait the controller is checked before its members are used.
 */
#include <QPointer>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller_trabalho.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace delivery_controller_edicao {
namespace {

// Holds the repository by shared pointer, so the read does not need the controller to stay alive.
QCoro::Task<std::optional<VendaDto>> lerVenda(std::shared_ptr<VendaRepositoryLocal> vendas, QString idVenda) {
    std::function<std::optional<VendaDto>()> leitura = [vendas, idVenda] { return vendas->getById(idVenda); };
    return delivery_controller::noTrabalhador(std::move(leitura));
}

}  // namespace
}  // namespace delivery_controller_edicao

QCoro::Task<> DeliveryController::novoDelivery() {
    QPointer<DeliveryController> self(this);
    const std::shared_ptr<IDeliveryDialogos> dialogos = s_.dialogos;
    QCoro::Task<std::shared_ptr<VendaClienteStore>> painel = dialogos->clienteNovoDelivery();
    const std::shared_ptr<VendaClienteStore> cliente = co_await std::move(painel);
    if (!self) co_return;
    // No customer means the counter is not opened from here, but the board is still reloaded
    // below, since an order may have been saved in the meantime.
    if (cliente) {
        QCoro::Task<> pdv = dialogos->abrirPdv({{QStringLiteral("tipoVenda"), static_cast<int>(EnumTipoVenda::delivery)},
                                                {QStringLiteral("vendaCliente"), QVariant::fromValue(cliente)}});
        co_await std::move(pdv);
        if (!self) co_return;
    }
    QCoro::Task<> carga = load();
    co_await std::move(carga);
}

QCoro::Task<> DeliveryController::editarPedido(QString idVenda) {
    using delivery_controller_edicao::lerVenda;
    QPointer<DeliveryController> self(this);
    // Local copies of both services, so the steps up to the counter's return use nothing of the
    // controller.
    const std::shared_ptr<VendaRepositoryLocal> vendas = s_.vendaRepository;
    const std::shared_ptr<IDeliveryDialogos> dialogos = s_.dialogos;
    QCoro::Task<std::optional<VendaDto>> antes = lerVenda(vendas, idVenda);
    const std::optional<VendaDto> guardada = co_await std::move(antes);
    // Thrown before the counter opens, for an unknown id and for a deleted order alike.
    if (!guardada) throw AppException(QStringLiteral("Pedido não encontrado"));
    QCoro::Task<> pdv = dialogos->abrirPdv({{QStringLiteral("venda"), QVariant::fromValue(VendaStoreFactory::fromDto(guardada))}});
    co_await std::move(pdv);
    if (!self) co_return;
    // The record read before is out of date once the counter closes, so the page must be filled
    // from a second read.
    QCoro::Task<std::optional<VendaDto>> depois = lerVenda(vendas, idVenda);
    const std::optional<VendaDto> editada = co_await std::move(depois);
    if (!self) co_return;
    // A deleted order reads as empty, and the null then clears the page so it does not go on
    // showing it.
    if (s_.pedido) s_.pedido->setPedido(editada ? VendaStoreFactory::fromDto(editada) : nullptr);
    if (!editada) removerPedido(idVenda);
}

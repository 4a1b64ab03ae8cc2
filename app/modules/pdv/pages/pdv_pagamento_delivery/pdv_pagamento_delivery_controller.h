#pragma once

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/integracoes/delivery/enums/enum_delivery_pedido_status.h"
#include "app/modules/integracoes/delivery/enums/enum_delivery_tipo_entrega.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/dtos/taxa_delivery_dto.h"

class DeliveryController;
class IPdvDialogos;
class IVendaService;
class PdvController;
class VendaDeliveryPagamentoStore;
class VendaDeliveryStore;
class VendaStore;

// The rules of the delivery payment page over the counter's current sale: the kind of
// delivery with what it takes away, the checks before confirming, and confirming itself,
// which charges in advance on the counter's payment page or saves the order for the driver to
// charge at the door and puts it on the delivery board. It keeps only the status the order had
// when the page opened; everything else lives in the sale.
class PdvPagamentoDeliveryController {
public:
    struct Partes {
        QPointer<PdvController> pdv;
        // The delivery board's controller; none while the board is not open under the counter.
        std::shared_ptr<DeliveryController> delivery;
        // The page's own questions: the kind change and the missing driver.
        std::shared_ptr<IPdvDialogos> dialogos;
        std::shared_ptr<IVendaService> vendaService;
        // The configured fees, read by the page itself only while the board is not open under
        // the counter (a delivery sale edited away from it), and whether a driver is registered.
        std::function<QList<TaxaDeliveryDto>()> taxasDelivery;
        std::function<bool()> possuiEntregadorCadastrado;
    };

    // Remembers the order's status; without the board, reads the configured fees.
    explicit PdvPagamentoDeliveryController(Partes partes);

    // With the board open, asks it for the configured fees (it keeps them for the page); once,
    // and again after a read that failed. The choices that depend on the fees wait for it.
    QCoro::Task<> carregarTaxas();

    std::shared_ptr<VendaStore> venda() const;
    std::optional<EnumDeliveryPedidoStatus> statusAbertura() const { return statusAbertura_; }
    // How many delivery fees are configured, as last read.
    int quantidadeTaxas() const;
    // The order's coupon makes delivery free.
    bool cupomEntregaGratis() const;
    // The delivery block and its payment-on-delivery part, made when the sale has none.
    VendaDeliveryStore& delivery();
    VendaDeliveryPagamentoStore& pagamentoEntrega();

    // The change and brand texts the page opens with.
    QString trocoInicial() const;
    QString bandeiraInicial() const;

    // A tap on a kind of delivery. Leaving the address asks first when a fee or a driver
    // would go; the status moves to "ready for pick-up" only together with the kind.
    QCoro::Task<> selecionarTipoEntrega(EnumDeliveryTipoEntrega tipo);

    // Refuses, with the first message that applies, an order that cannot be confirmed.
    void podeFinalizar() const;

    // Confirms: the checks, then `validarFormulario` (which also saves the form), the change or
    // the card brand for a payment at the door, the question about a missing driver, then the
    // payment page for an order charged in advance, or the order saved, put on the board, sent
    // to the driver app and the operator taken back to the delivery list. A failure to reach
    // the driver app reaches the caller after the rest was done.
    QCoro::Task<> confirmar(std::function<bool()> validarFormulario, QString troco, QString bandeira);

    // Hands `venda` (the last sale without one) to the driver app and stores what the hand-over
    // set; a refusal of the driver app is quiet, any other failure reaches the caller.
    QCoro::Task<> enviarParaORovix(std::shared_ptr<VendaStore> venda = nullptr);

private:
    void aplicarTipo(EnumDeliveryTipoEntrega tipo, bool removerTaxaEEntregador);

    Partes p_;
    std::optional<EnumDeliveryPedidoStatus> statusAbertura_;
    QList<TaxaDeliveryDto> taxas_;
    bool taxasLidas_ = false;
};

/*
 * Builds the delivery block from a saved record, keeps it listening to its parts, and writes it
 * back. Data goes from the record through Campos into the constructor, which takes the first
 * elapsed-time label and then subscribes to payment, fee and iFood parts. toDto walks the same
 * fields in the other direction. The elapsed time can be asked for again at any moment, but asking
 * does not update the stored label.
 */
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_store.h"

#include "app/shared/time/clock.h"
#include "pkg_utils/extensions/date_time_extension.h"

// Members are initialised in the order the class declares them, public fields first, so a new
// field belongs at the matching place in this list.
VendaDeliveryStore::VendaDeliveryStore(Campos campos)
    : idCatalogoOnline(std::move(campos.idCatalogoOnline)),
      codigoCatalogoOnline(std::move(campos.codigoCatalogoOnline)),
      idConfigCupomDesconto(std::move(campos.idConfigCupomDesconto)),
      codigoCupom(std::move(campos.codigoCupom)),
      descricaoCupom(std::move(campos.descricaoCupom)),
      isDescontoPercentualCupom(campos.isDescontoPercentualCupom),
      tipoAplicacaoCupom(campos.tipoAplicacaoCupom),
      valorDescontoAplicadoCupom(campos.valorDescontoAplicadoCupom),
      tipoEntrega_(campos.tipoEntrega),
      pagamento_(std::move(campos.pagamento)),
      status_(campos.status),
      statusDataHora_(std::move(campos.statusDataHora)),
      taxaEntrega_(std::move(campos.taxaEntrega)),
      iFood_(std::move(campos.iFood)),
      idPedidoAppEntregador_(std::move(campos.idPedidoAppEntregador)),
      statusRovix_(campos.statusRovix) {
    // Reads the member, because campos.statusDataHora has already been moved from. A status set
    // 600 seconds ago gives "10 minutos"; without a valid time the label stays absent.
    if (statusDataHora_.isValid())
        timeDisplay_ = DateTimeExtension::elapsedTimeDisplay(statusDataHora_, Clock::current().now());
    // Parts passed in at construction do not go through trocarFilho, which subscribes to later
    // replacements, so they are subscribed here.
    seguir(pagamento_.get());
    seguir(taxaEntrega_.get());
    seguir(iFood_.get());
}

// Accepts null, since each part is optional. With this store as the receiver, Qt drops the
// connection when either side is destroyed, and trocarFilho can cut it when a part is replaced.
void VendaDeliveryStore::seguir(ObservableStore* parte) {
    if (parte) connect(parte, &ObservableStore::changed, this, &VendaDeliveryStore::notify);
}

VendaDeliveryStore::VendaDeliveryStore() : VendaDeliveryStore(Campos{}) {}

QString VendaDeliveryStore::formatElapsed() const { return formatElapsed(Clock::current().now()); }

// Works only from its argument and the status time, so rows drawn with the same `now` agree with
// each other.
QString VendaDeliveryStore::formatElapsed(const QDateTime& now) const {
    if (!statusDataHora_.isValid()) return QString();
    const auto elapsed = DateTimeExtension::elapsedTime(statusDataHora_, now);
    // The range includes 0 and excludes 60 seconds: 59 gives "Agora", 60 gives "1 minuto". The
    // lower bound keeps a status time ahead of the clock, whose elapsed time is negative, from
    // reading as "Agora".
    if (elapsed >= std::chrono::milliseconds::zero() && elapsed < std::chrono::seconds(60)) return QStringLiteral("Agora");
    return DateTimeExtension::elapsedTimeDisplay(statusDataHora_, now);
}

// A part that is null leaves its optional in the record unset, so fromDto rebuilds it as null
// again.
VendaDelivery VendaDeliveryStore::toDto() const {
    VendaDelivery record;
    record.tipoEntrega = tipoEntrega_;
    if (pagamento_) record.pagamento = pagamento_->toDto();
    record.status = status_;
    record.statusDataHora = statusDataHora_;
    if (taxaEntrega_) record.taxaEntrega = taxaEntrega_->toDto();
    if (iFood_) record.iFood = iFood_->toDto();
    record.idPedidoAppEntregador = idPedidoAppEntregador_;
    record.statusRovix = statusRovix_;
    record.idCatalogoOnline = idCatalogoOnline;
    record.codigoCatalogoOnline = codigoCatalogoOnline;
    record.idConfigCupomDesconto = idConfigCupomDesconto;
    record.codigoCupom = codigoCupom;
    record.descricaoCupom = descricaoCupom;
    record.isDescontoPercentualCupom = isDescontoPercentualCupom;
    record.tipoAplicacaoCupom = tipoAplicacaoCupom;
    record.valorDescontoAplicadoCupom = valorDescontoAplicadoCupom;
    return record;
}

namespace VendaDeliveryStoreFactory {

// Designated initialisers must follow the declaration order of Campos. The label is not among
// them: the constructor works it out again from statusDataHora, so a reloaded order shows its age
// at loading time.
std::shared_ptr<VendaDeliveryStore> fromDto(const std::optional<VendaDelivery>& record) {
    if (!record) return nullptr;
    return std::make_shared<VendaDeliveryStore>(VendaDeliveryStore::Campos{
        .tipoEntrega = record->tipoEntrega,
        .pagamento = VendaDeliveryPagamentoStoreFactory::fromDto(record->pagamento),
        .status = record->status,
        .statusDataHora = record->statusDataHora,
        .taxaEntrega = VendaDeliveryTaxaEntregaStoreFactory::fromDto(record->taxaEntrega),
        .iFood = VendaDeliveryIFoodStoreFactory::fromDto(record->iFood),
        .idPedidoAppEntregador = record->idPedidoAppEntregador,
        .statusRovix = record->statusRovix,
        .idCatalogoOnline = record->idCatalogoOnline,
        .codigoCatalogoOnline = record->codigoCatalogoOnline,
        .idConfigCupomDesconto = record->idConfigCupomDesconto,
        .codigoCupom = record->codigoCupom,
        .descricaoCupom = record->descricaoCupom,
        .isDescontoPercentualCupom = record->isDescontoPercentualCupom,
        .tipoAplicacaoCupom = record->tipoAplicacaoCupom,
        .valorDescontoAplicadoCupom = record->valorDescontoAplicadoCupom,
    });
}

}  // namespace VendaDeliveryStoreFactory

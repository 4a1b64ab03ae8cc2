/*
 * Converts the link between a sale line and its origin from record to live store and back. Every
 * way of building one ends in the constructor that takes Campos, which splits the base fields from
 * the rest. From then on the public base member holds the id and times, and c_ holds the other
 * values.
 */
#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/stores/venda_item_transferencia_store.h"

#include "app/shared/dtos/uuid.h"

VendaItemTransferenciaStore::VendaItemTransferenciaStore() : VendaItemTransferenciaStore(Campos{}) {}

// The header declares base before c_, so base is read from campos before the move empties it.
// Swapping those declarations would break this.
VendaItemTransferenciaStore::VendaItemTransferenciaStore(Campos campos)
    : base(campos.base ? *campos.base : BaseStoreFields(Uuid::v1())), c_(std::move(campos)) {
    // Leaves one copy of the base fields, so c_ can't carry an outdated id beside the public
    // member.
    c_.base.reset();
}

std::shared_ptr<VendaItemTransferenciaStore> VendaItemTransferenciaStore::fromDto(const VendaItemTransferenciaDto& dto) {
    BaseStoreFields base;
    base.fromBaseDtoFields(dto.base);
    return std::make_shared<VendaItemTransferenciaStore>(Campos{.base = base,
                                                                .idVendaOriginal = dto.idVendaOriginal,
                                                                .idVendaItem = dto.idVendaItem,
                                                                .item = nullptr,
                                                                .dataHoraAberturaVendaOriginal = dto.dataHoraAberturaVendaOriginal,
                                                                .qtd = dto.qtd,
                                                                .operacao = dto.operacao});
}

// The item pointer has no place in the record, so a trip through toDto and fromDto loses it.
VendaItemTransferenciaDto VendaItemTransferenciaStore::toDto() const {
    VendaItemTransferenciaDto dto;
    dto.base = base.toBaseDtoFields();
    dto.idVendaOriginal = c_.idVendaOriginal;
    dto.idVendaItem = c_.idVendaItem;
    dto.dataHoraAberturaVendaOriginal = c_.dataHoraAberturaVendaOriginal;
    dto.qtd = c_.qtd;
    dto.operacao = c_.operacao;
    return dto;
}

std::shared_ptr<VendaItemTransferenciaStore> VendaItemTransferenciaStore::clone() const {
    Campos campos = c_;
    // c_.base has been empty since construction; without this line the constructor would give the
    // copy a new id.
    campos.base = base.clone();
    return std::make_shared<VendaItemTransferenciaStore>(std::move(campos));
}

QString VendaItemTransferenciaStore::toString() const {
    // The first arg call fills %1 to %4 in one pass; each later call takes the lowest number left.
    return QStringLiteral("VendaItemTransferenciaStore{base: %1, idVendaOriginal: %2, idVendaItem: %3, "
                          "dataHoraAberturaVendaOriginal: %4, qtd: %5, operacao: %6}")
        .arg(base.id, c_.idVendaOriginal, c_.idVendaItem, c_.dataHoraAberturaVendaOriginal.toString(Qt::ISODateWithMs))
        .arg(c_.qtd)
        .arg(static_cast<int>(c_.operacao));
}

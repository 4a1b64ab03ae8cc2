/*
 * Builds the texts shown for one exchange-voucher item from the sold line, quantity and voucher
 * that the constructor moves into the store.
 */
#include "app/modules/pdv/submodules/cupom_troca/stores/item_cupom_troca_store.h"

#include "pkg_utils/extensions/double_extension.h"

ItemCupomTrocaStore::ItemCupomTrocaStore(VendaItemDto vendaItem, std::optional<CupomTrocaDto> cupom, double quantidade,
                                         QObject* parent)
    : ObservableStore(parent), vendaItem_(std::move(vendaItem)), cupom_(std::move(cupom)), quantidade_(quantidade) {}

// Decimals come from the sold line's unit, so 1.5 with three decimals and "KG" gives "1,500 KG".
QString ItemCupomTrocaStore::unidadeDisplay() const {
    return DoubleExtension::numberFormat(quantidade_, vendaItem_.casasDecimaisUnidade) + QStringLiteral(" ") +
           vendaItem_.unidade;
}

QString ItemCupomTrocaStore::cupomGeradoDisplay() const {
    return temCupom() ? QStringLiteral("Cupom gerado") : QStringLiteral("Cupom pendente");
}

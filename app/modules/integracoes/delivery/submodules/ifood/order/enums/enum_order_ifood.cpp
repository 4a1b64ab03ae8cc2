/*
 * Turns the marketplace's text codes into enum values and its payment methods into the shop's own.
 * The two getById functions search a hash built on their first call and return none for an unknown
 * code, leaving the decision to the caller. A payment code thus takes two steps: getById, then
 * converteFormaPagamentoIFood on the value found.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/order/enums/enum_order_ifood.h"

#include <QHash>

std::optional<EnumOrderTypeIFood> EnumOrderTypeIFoodUtils::getById(const QString& code) {
    static const QHash<QString, EnumOrderTypeIFood> codigos{{QStringLiteral("DELIVERY"), EnumOrderTypeIFood::DELIVERY},
                                                            {QStringLiteral("INDOOR"), EnumOrderTypeIFood::INDOOR},
                                                            {QStringLiteral("TAKEOUT"), EnumOrderTypeIFood::TAKEOUT},
                                                            {QStringLiteral("DINE_IN"), EnumOrderTypeIFood::DINE_IN}};
    // Searching by iterator keeps an unknown code apart from a real one: QHash::value would answer
    // it with the enum's zero value, which is DELIVERY.
    const auto found = codigos.constFind(code);
    if (found == codigos.constEnd()) return std::nullopt;
    return *found;
}

std::optional<EnumPaymentMethodIFood> EnumPaymentMethodIFoodUtils::getById(const QString& code) {
    using M = EnumPaymentMethodIFood;
    // The ten methods of the enum have one row each. A method added to the enum needs a row here
    // to be found, and a case in converteFormaPagamentoIFood unless outros suits it.
    static const QHash<QString, M> codigos{
        {QStringLiteral("CREDIT"), M::CREDIT},           {QStringLiteral("DEBIT"), M::DEBIT},
        {QStringLiteral("MEAL_VOUCHER"), M::MEAL_VOUCHER}, {QStringLiteral("FOOD_VOUCHER"), M::FOOD_VOUCHER},
        {QStringLiteral("GIFT_CARD"), M::GIFT_CARD},     {QStringLiteral("DIGITAL_WALLET"), M::DIGITAL_WALLET},
        {QStringLiteral("PIX"), M::PIX},                 {QStringLiteral("CASH"), M::CASH},
        {QStringLiteral("OTHER_VOUCHER"), M::OTHER_VOUCHER}, {QStringLiteral("OTHER"), M::OTHER}};
    const auto found = codigos.constFind(code);
    if (found == codigos.constEnd()) return std::nullopt;
    return *found;
}

EnumFormaPagamento IFoodUtils::converteFormaPagamentoIFood(EnumPaymentMethodIFood method) {
    // There is no default label, so a compiler that warns about switches can point out an
    // enumerator without a case.
    switch (method) {
        case EnumPaymentMethodIFood::CREDIT: return EnumFormaPagamento::cartaoCredito;
        case EnumPaymentMethodIFood::DEBIT: return EnumFormaPagamento::cartaoDebito;
        case EnumPaymentMethodIFood::MEAL_VOUCHER: return EnumFormaPagamento::valeRefeicao;
        case EnumPaymentMethodIFood::FOOD_VOUCHER: return EnumFormaPagamento::valeAlimentacao;
        case EnumPaymentMethodIFood::PIX: return EnumFormaPagamento::pix;
        case EnumPaymentMethodIFood::CASH: return EnumFormaPagamento::dinheiro;
        case EnumPaymentMethodIFood::GIFT_CARD:
        case EnumPaymentMethodIFood::DIGITAL_WALLET:
        case EnumPaymentMethodIFood::OTHER_VOUCHER:
        case EnumPaymentMethodIFood::OTHER: return EnumFormaPagamento::outros;
    }
    // Reached only by a number that is none of the enumerators.
    return EnumFormaPagamento::outros;
}

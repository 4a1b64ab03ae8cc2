#pragma once

#include <QString>
#include <optional>

#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"

// The marketplace's order kinds and payment methods, each named by its code (case counts).
enum class EnumOrderTypeIFood { DELIVERY, INDOOR, TAKEOUT, DINE_IN };
enum class EnumPaymentMethodIFood {
    CREDIT, DEBIT, MEAL_VOUCHER, FOOD_VOUCHER, GIFT_CARD, DIGITAL_WALLET, PIX, CASH, OTHER_VOUCHER, OTHER
};

namespace EnumOrderTypeIFoodUtils {
std::optional<EnumOrderTypeIFood> getById(const QString& code);
}

namespace EnumPaymentMethodIFoodUtils {
std::optional<EnumPaymentMethodIFood> getById(const QString& code);
}

namespace IFoodUtils {
// The shop's payment method for the marketplace's.
EnumFormaPagamento converteFormaPagamentoIFood(EnumPaymentMethodIFood method);
}

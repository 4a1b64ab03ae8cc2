#pragma once

#include <QCoroTask>
#include <QList>
#include <optional>

#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"
#include "app/shared/components/icons/app_icons.h"

class QWidget;

// "Selecione o tipo do cartão": one entry per card method offered, its icon and description,
// chosen by a click or its key (C credit, D debit, A food voucher, R meal voucher); only the
// first choice counts.
class CreditoOuDebitoDialog {
public:
    // The chosen method, none when closed otherwise.
    static QCoro::Task<std::optional<EnumFormaPagamento>> show(QWidget* context, QList<EnumFormaPagamento> formas);
    // The key of a card method.
    static Qt::Key tecla(EnumFormaPagamento forma);
    // The icon of a card method's entry: a card for both cards, a meal and a fork and knife
    // for the vouchers.
    static AppIcons::Icon icone(EnumFormaPagamento forma);
};

#pragma once

#include <QStringList>

#include "app/modules/mesas_comandas/controllers/mesas_comandas_controller.h"

// The screen's cards as the operator reads them, in order: "identifier:status".
inline QStringList rotulosDosCards(const MesasComandasController& controller) {
    QStringList rotulos;
    for (const auto& card : controller.mesasComandas())
        rotulos << card->identificador() + QLatin1Char(':') + EnumStatusMesaComandaHelper::descricao(card->status());
    return rotulos;
}

#pragma once

#include <QRgb>
#include <QString>

// The status of a table or tab card, derived and never stored; the counter shows the one it
// was opened from as a coloured badge beside its title.
enum class EnumStatusMesaComanda {
    livre = 1,
    ocupada = 2,
    aberta = 3,
    emFechamento = 4,
    bloqueada = 5,
    atendimentoAvulso = 6,
};

namespace EnumStatusMesaComandaHelper {
QString descricao(EnumStatusMesaComanda status);
// The badge's background, as ARGB.
QRgb cor(EnumStatusMesaComanda status);
}  // namespace EnumStatusMesaComandaHelper

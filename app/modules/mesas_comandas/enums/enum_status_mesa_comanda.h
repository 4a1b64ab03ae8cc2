#pragma once

#include <QRgb>
#include <QString>

struct MesaComandaDto;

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
// What a card's status is derived from: its table, its service and, for a table without a
// service of its own, the tabs placed at it.
struct Partes {
    bool temMesa = false;
    bool bloqueada = false;
    bool temAtendimento = false;
    bool emFechamento = false;
    // A service of no table and no tab.
    bool avulso = false;
    int atendimentosNaMesa = 0;
};
// The one rule of every card, on the tables screen and among the move's destinations.
EnumStatusMesaComanda derivar(const Partes& partes);
// The status of a card as read, before any store holds it.
EnumStatusMesaComanda doCard(const MesaComandaDto& card);
QString descricao(EnumStatusMesaComanda status);
// The badge's background, as ARGB.
QRgb cor(EnumStatusMesaComanda status);
}  // namespace EnumStatusMesaComandaHelper

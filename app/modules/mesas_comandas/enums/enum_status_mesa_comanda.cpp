/*
 * Derives the single status a card shows from a few facts about its table and service, and gives
 * each status its label and colour. doCard() reduces a card record to those facts and derivar()
 * tests them in a fixed order, where the first match wins.
 */
#include "app/modules/mesas_comandas/enums/enum_status_mesa_comanda.h"

#include "app/modules/mesas_comandas/dtos/mesa_comanda_dto.h"

namespace EnumStatusMesaComandaHelper {

EnumStatusMesaComanda derivar(const Partes& p) {
    // A block hides everything else, even an open service at the table.
    if (p.temMesa && p.bloqueada) return EnumStatusMesaComanda::bloqueada;
    if (!p.temAtendimento) return p.atendimentosNaMesa > 0 ? EnumStatusMesaComanda::ocupada : EnumStatusMesaComanda::livre;
    if (p.emFechamento) return EnumStatusMesaComanda::emFechamento;
    // Must come before the test for a missing table: a loose service has no table either and would
    // otherwise be reported as aberta.
    if (p.avulso) return EnumStatusMesaComanda::atendimentoAvulso;
    if (!p.temMesa) return EnumStatusMesaComanda::aberta;
    return EnumStatusMesaComanda::ocupada;
}

EnumStatusMesaComanda doCard(const MesaComandaDto& card) {
    const VendaAtendimentoDto* a = card.venda ? &card.venda->atendimento : nullptr;
    return derivar({.temMesa = card.mesa.has_value(),
                    .bloqueada = card.mesa && card.mesa->bloqueada,
                    .temAtendimento = a != nullptr,
                    .emFechamento = a && a->emFechamento,
                    .avulso = a && a->idMesa.isNull() && a->idComanda.isNull(),
                    .atendimentosNaMesa = card.quantidadeAtendimentos});
}

QString descricao(EnumStatusMesaComanda status) {
    switch (status) {
    case EnumStatusMesaComanda::livre: return QStringLiteral("Livre");
    case EnumStatusMesaComanda::ocupada: return QStringLiteral("Ocupada");
    case EnumStatusMesaComanda::aberta: return QStringLiteral("Aberta");
    case EnumStatusMesaComanda::emFechamento: return QStringLiteral("Em Fechamento");
    case EnumStatusMesaComanda::bloqueada: return QStringLiteral("Bloqueada");
    case EnumStatusMesaComanda::atendimentoAvulso: return QStringLiteral("Avulso");
    }
    return QString();
}

QRgb cor(EnumStatusMesaComanda status) {
    switch (status) {
    case EnumStatusMesaComanda::livre: return 0xFF1BA42B;
    case EnumStatusMesaComanda::ocupada: return 0xFFE82A04;
    case EnumStatusMesaComanda::aberta: return 0xFF0085FF;
    case EnumStatusMesaComanda::emFechamento: return 0xFF8F23D6;
    case EnumStatusMesaComanda::bloqueada: return 0xFF565656;
    case EnumStatusMesaComanda::atendimentoAvulso: return 0xFFFF7A00;
    }
    // An unlisted value gets the same opaque grey as a blocked table.
    return 0xFF565656;
}

}  // namespace EnumStatusMesaComandaHelper

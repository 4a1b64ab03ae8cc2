/*
 * Keeps the fixed table of cancellation reasons and cuts three lists out of it by ranges of the
 * code. values() owns the table; the other three methods pass their limits to faixa, which filters
 * and sorts a copy. The four lists are function statics, built on the first call and handed out by
 * reference, so later calls cost nothing and callers share the same list.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/order/enums/delivery_pedido_motivo_cancelamento.h"

#include <algorithm>
#include <limits>

#include "pkg_utils/extensions/string_extension.h"

namespace delivery_pedido_motivo_cancelamento {

// The reasons whose code lies in [de, ate), sorted as the operator reads them: by the text
// without accents, compared code unit by code unit, so "ÁREA DE RISCO" comes first.
QList<DeliveryPedidoMotivoCancelamento> faixa(int de, int ate) {
    QList<DeliveryPedidoMotivoCancelamento> lista;
    for (const DeliveryPedidoMotivoCancelamento& motivo : DeliveryPedidoMotivoCancelamento::values())
        if (motivo.codigo >= de && motivo.codigo < ate) lista << motivo;
    // The table repeats no text inside a range, but a stable sort would keep such rows in table
    // order. For 900 and above the result is 901, 906, 903, 907, 905, 902, 904. Without
    // removerAcentos, "Á" (U+00C1) would sort after "Z" (U+005A).
    std::stable_sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) {
        return removerAcentos(a.descricao) < removerAcentos(b.descricao);
    });
    return lista;
}

}  // namespace delivery_pedido_motivo_cancelamento

const QList<DeliveryPedidoMotivoCancelamento>& DeliveryPedidoMotivoCancelamento::values() {
    // A new row joins one of the three lists by its code alone, so the code must be unique and in
    // the right range. The position of a row matters only to callers of values(), as faixa sorts.
    // Look a reason up by code, not text: "PROBLEMAS DE SISTEMA" is both 501 and 801.
    static const QList<DeliveryPedidoMotivoCancelamento> todos = {
        {501, QStringLiteral("PROBLEMAS DE SISTEMA")},
        {502, QStringLiteral("PEDIDO EM DUPLICIDADE")},
        {503, QStringLiteral("ITEM INDISPONÍVEL")},
        {504, QStringLiteral("RESTAURANTE SEM MOTOBOY")},
        {505, QStringLiteral("CARDÁPIO DESATUALIZADO")},
        {506, QStringLiteral("PEDIDO FORA DA ÁREA DE ENTREGA")},
        {507, QStringLiteral("CLIENTE GOLPISTA / TROTE")},
        {508, QStringLiteral("FORA DO HORÁRIO DO DELIVERY")},
        {509, QStringLiteral("DIFICULDADES INTERNAS DO RESTAURANTE")},
        {511, QStringLiteral("ÁREA DE RISCO")},
        {512, QStringLiteral("RESTAURANTE ABRIRÁ MAIS TARDE")},
        {513, QStringLiteral("RESTAURANTE FECHOU MAIS CEDO")},
        {803, QStringLiteral("ITEM INDISPONÍVEL")},
        {805, QStringLiteral("RESTAURANTE SEM MOTOBOY")},
        {801, QStringLiteral("PROBLEMAS DE SISTEMA")},
        {804, QStringLiteral("CADASTRO DO CLIENTE INCOMPLETO - CLIENTE NÃO ATENDE")},
        {807, QStringLiteral("PEDIDO FORA DA ÁREA DE ENTREGA")},
        {808, QStringLiteral("CLIENTE GOLPISTA / TROTE")},
        {809, QStringLiteral("FORA DO HORÁRIO DO DELIVERY")},
        {815, QStringLiteral("DIFICULDADES INTERNAS DO RESTAURANTE")},
        {818, QStringLiteral("TAXA DE ENTREGA INCONSISTENTE")},
        {820, QStringLiteral("ÁREA DE RISCO")},
        {901, QStringLiteral("ALTA DEMANDA NA LOJA")},
        {902, QStringLiteral("PROBLEMAS DE SISTEMA NA LOJA")},
        {903, QStringLiteral("FALTA DE ENTREGADORES")},
        {904, QStringLiteral("PROBLEMAS OPERACIONAIS")},
        {905, QStringLiteral("PEDIDO SAIU PARA ENTREGA")},
        {906, QStringLiteral("ENTREGADOR JÁ ESTÁ NO ENDEREÇO")},
        {907, QStringLiteral("OUTROS MOTIVOS")},
    };
    return todos;
}

const QList<DeliveryPedidoMotivoCancelamento>& DeliveryPedidoMotivoCancelamento::valuesDeliveryPlaced() {
    // The upper limit is left out, so 800 would belong to the next list; the rows taken here run
    // from 501 to 513.
    static const QList<DeliveryPedidoMotivoCancelamento> lista = delivery_pedido_motivo_cancelamento::faixa(0, 800);
    return lista;
}

const QList<DeliveryPedidoMotivoCancelamento>& DeliveryPedidoMotivoCancelamento::valuesDeliveryConfirmed() {
    static const QList<DeliveryPedidoMotivoCancelamento> lista = delivery_pedido_motivo_cancelamento::faixa(800, 900);
    return lista;
}

const QList<DeliveryPedidoMotivoCancelamento>& DeliveryPedidoMotivoCancelamento::valuesHandshakeDisputeAccept() {
    // With no upper group, the largest int closes the range; 907 is the highest code in the table.
    static const QList<DeliveryPedidoMotivoCancelamento> lista =
        delivery_pedido_motivo_cancelamento::faixa(900, std::numeric_limits<int>::max());
    return lista;
}

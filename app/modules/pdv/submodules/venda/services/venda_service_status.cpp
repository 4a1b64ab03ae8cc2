/*
 * Changes a few fields of an already stored sale without sending the whole sale. With the
 * centralised base active, the raised version and the changed fields go out as a list of patch
 * operations, and the local write comes last, so a failed or empty answer throws before anything
 * is stored here. The delivery and Rovix updates replace the caller's sale with the answer and
 * store that. With the base inactive, the version is still raised and the local write follows
 * directly.
 */
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_forma_pagamento_contract.h"
#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "pkg_utils/connectivity/connectivity_utils.h"
#include "pkg_utils/exceptions/connection_exception.h"

namespace {

using Campos = QList<std::pair<QString, nlohmann::ordered_json>>;

// A null QString becomes JSON null while an empty one stays an empty string, so an absent text and
// a blank one remain distinct in the patch.
nlohmann::ordered_json patchTexto(const QString& valor) {
    return valor.isNull() ? nlohmann::ordered_json() : nlohmann::ordered_json(valor.toStdString());
}

template <typename E, typename F>
nlohmann::ordered_json patchValorDe(const std::optional<E>& valor, F value) {
    return valor ? nlohmann::ordered_json(value(*valor)) : nlohmann::ordered_json();
}

nlohmann::ordered_json patchDeliveryStatus(const VendaDto& v) {
    return v.delivery ? patchValorDe(v.delivery->status, EnumDeliveryPedidoStatusHelper::value) : nlohmann::ordered_json();
}

// Null both without delivery data and when the delivery has no status time; the check keeps toIso
// from being handed a null date.
nlohmann::ordered_json patchDeliveryStatusDataHora(const VendaDto& v) {
    return v.delivery && !v.delivery->statusDataHora.isNull() ? patchTexto(BaseDtoTime::toIso(v.delivery->statusDataHora))
                                                              : nlohmann::ordered_json();
}

nlohmann::ordered_json patchIdPedidoAppEntregador(const VendaDto& v) {
    return v.delivery ? patchTexto(v.delivery->idPedidoAppEntregador) : nlohmann::ordered_json();
}

}  // namespace

// Builds one operation per field, all against the same sale. The position in campos is passed on
// as the operation's number, and ids gets one entry per operation, so 13 fields give 13 copies of
// the id. As the operations all name one sale, the first sale answered is the one returned.
VendaDto VendaService::enviarPatch(const VendaDto& venda, const Campos& campos) {
    const QString id = venda.base ? venda.base->id : QString();
    QList<Operations> operacoes;
    QStringList ids;
    for (qsizetype i = 0; i < campos.size(); ++i) {
        ids << (id.isNull() ? QStringLiteral("") : id);
        operacoes << Operations(campos[i].first, campos[i].second, ids.last(), int(i));
    }
    const QList<VendaDto> respondidas = sincServiceExigido(d_.sinc).updatePatch(JsonPatchDocument(ids, operacoes));
    if (respondidas.isEmpty())
        throw AppException(QStringLiteral("A base centralizada não devolveu a venda alterada."));
    return respondidas.first();
}

void VendaService::updateStatusPedidoDelivery(VendaDto& venda) {
    // Has to come before the fields are built, because Versao is read from venda.
    VendaRepositoryLocal::incrementarVersao(&venda);
    if (BaseCentralizadaState::ativada()) {
        // Refers into venda, which the assignment below replaces. The fields are all built before
        // that happens; read afterwards, it would show the answer's courier.
        const std::optional<EntregadorConfigDto>& e = venda.entregador;
        auto doEntregador = [&](const QString& valor) { return e ? patchTexto(valor) : nlohmann::ordered_json(); };
        venda = enviarPatch(
            venda,
            {{QStringLiteral("Versao"), venda.versao},
             {QStringLiteral("DeliveryStatus"), patchDeliveryStatus(venda)},
             {QStringLiteral("DeliveryStatusDataHora"), patchDeliveryStatusDataHora(venda)},
             {QStringLiteral("IdPedidoAppEntregador"), patchIdPedidoAppEntregador(venda)},
             {QStringLiteral("LinkLocalizacaoEntregador"), patchTexto(venda.linkLocalizacaoEntregador)},
             {QStringLiteral("IdEntregador"), e && e->base ? patchTexto(e->base->id) : nlohmann::ordered_json()},
             {QStringLiteral("NomeEntregador"), doEntregador(e ? e->nome : QString())},
             {QStringLiteral("CpfCnpjEntregador"), doEntregador(e ? e->cpfCnpj : QString())},
             {QStringLiteral("FoneEntregador"), doEntregador(e ? e->fone : QString())},
             {QStringLiteral("IdVinculacaoEntregador"), doEntregador(e ? e->appEntregadorIdVinculacao : QString())},
             {QStringLiteral("RovixHabilitado"), e ? e->rovixHabilitado : false},
             {QStringLiteral("DeliveryIFoodConsumidorSolicitouCancelamento"),
              venda.delivery && venda.delivery->iFood
                  ? nlohmann::ordered_json(venda.delivery->iFood->consumidorSolicitouCancelamento)
                  : nlohmann::ordered_json()},
             {QStringLiteral("Observacao"), patchTexto(venda.observacao)}});
    }
    repository().updateStatusPedidoDelivery(venda);
}

void VendaService::updatePedidoRovix(VendaDto& venda) {
    VendaRepositoryLocal::incrementarVersao(&venda);
    if (BaseCentralizadaState::ativada()) {
        // d_.online, when set, takes the place of the real connectivity check. Being offline
        // throws before the patch is built, so nothing is sent or stored.
        const bool online = d_.online ? d_.online() : ConnectivityUtils::isOnline();
        if (!online) throw ConnectionException();
        Campos campos{
            {QStringLiteral("Versao"), venda.versao},
            {QStringLiteral("DeliveryStatus"), patchDeliveryStatus(venda)},
            {QStringLiteral("DeliveryStatusDataHora"), patchDeliveryStatusDataHora(venda)},
            {QStringLiteral("DeliveryFormaPagamentoEntrega"),
             venda.delivery && venda.delivery->pagamento
                 ? patchValorDe(venda.delivery->pagamento->formaPagamentoEntrega, EnumDeliveryFormaPagamentoEntregaHelper::value)
                 : nlohmann::ordered_json()},
            {QStringLiteral("LinkLocalizacaoEntregador"), patchTexto(venda.linkLocalizacaoEntregador)}};
        // Without payments the field is left out instead of sent as an empty list.
        // DeliveryStatusRovix is appended after it, so that operation is number 5 without payments
        // and 6 with them.
        const QList<VendaFormaPagamentoDto> formas = venda.pagamento.formasPagamento();
        if (!formas.isEmpty()) {
            nlohmann::ordered_json lista = nlohmann::ordered_json::array();
            for (const VendaFormaPagamentoDto& f : formas)
                lista.push_back(VendaFormaPagamentoContract(f, venda.idDispositivo.isNull() ? QStringLiteral("")
                                                                                             : venda.idDispositivo)
                                    .toJson());
            campos.append({QStringLiteral("VendaFormasPagamentos"), lista});
        }
        campos.append({QStringLiteral("DeliveryStatusRovix"),
                       venda.delivery ? patchValorDe(venda.delivery->statusRovix, EnumStatusEntregaRovixHelper::value)
                                      : nlohmann::ordered_json()});
        venda = enviarPatch(venda, campos);
    }
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) { return repository().updateInTransaction(venda, txn, false); });
}

// The patch addresses the order by its position in the sale's list, not by its id: with orders 10
// and 11, a change to 11 goes to OrdensPagamento/1/Status. The new status is taken from ordem.
void VendaService::atualizarVendaOrdemPagamento(VendaDto& venda, const VendaOrdemPagamentoDto& ordem) {
    int indice = -1;
    for (qsizetype i = 0; i < venda.ordensPagamento.size(); ++i)
        if (venda.ordensPagamento[i].idOrdemPagamento == ordem.idOrdemPagamento) {
            indice = int(i);
            break;
        }
    // Only the sale's version is sent and stored with the order's row: raising the table
    // session's too would leave memory ahead of what is stored.
    ++venda.versao;
    // The answer is dropped here, so venda keeps the caller's content, but an empty answer still
    // throws ahead of the local write.
    if (BaseCentralizadaState::ativada())
        enviarPatch(venda, {{QStringLiteral("Versao"), venda.versao},
                            {QStringLiteral("OrdensPagamento/") + QString::number(indice) + QStringLiteral("/Status"),
                             EnumStatusOrdemPagamentoExtension::value(ordem.status)}});
    repository().atualizarVendaOrdemPagamento(venda, ordem);
}

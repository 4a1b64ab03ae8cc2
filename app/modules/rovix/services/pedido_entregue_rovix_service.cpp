#include "app/modules/rovix/services/pedido_entregue_rovix_service.h"

#include <QSet>
#include <QUuid>

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/rovix/api/entregador_api.h"
#include "app/modules/rovix/dtos/pedido_entregador_dto.h"
#include "app/modules/rovix/services/i_rovix_service.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/time/clock.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace pedido_entregue_rovix {

namespace {

using Forma = EnumEntregadorFormasPagamentoEntrega;

// What the driver collected, as the method collected on delivery. Store credit and "other"
// name nothing the counter can collect.
std::optional<EnumDeliveryFormaPagamentoEntrega> formaNaEntrega(std::optional<Forma> forma) {
    if (!forma) return std::nullopt;
    switch (*forma) {
        case Forma::pix: return EnumDeliveryFormaPagamentoEntrega::pix;
        case Forma::cartao: return EnumDeliveryFormaPagamentoEntrega::cartao;
        case Forma::dinheiro: return EnumDeliveryFormaPagamentoEntrega::dinheiro;
        case Forma::crediario:
        case Forma::outros: break;
    }
    return std::nullopt;
}

template <typename T>
bool mudar(T& atual, const T& novo) {
    if (atual == novo) return false;
    atual = novo;
    return true;
}

bool removido(const VendaFormaPagamentoDto& forma) { return forma.base && forma.base->isDeleted(); }

// Ours alone: only the rows of a PIX the driver app reports get ids made under it.
constexpr QUuid kPixDoEntregador{0x204a531a, 0xd55e, 0x4ba9, 0xb4, 0xa7, 0xc4, 0xd3, 0x69, 0x0e, 0xd2, 0x76};

// Two devices may import one order in the same moment (the claim of the polling device races),
// neither seeing the other's rows: an id each makes alike from what both know of the PIX lets
// the cloud merge their rows instead of showing the PIX twice.
QString idDoPix(const QString& tabela, const QString& origem) {
    return QUuid::createUuidV5(kPixDoEntregador, tabela + u'\n' + origem).toString(QUuid::WithoutBraces);
}

// The sale's payment the app reports: the same id (the app's, else the one made from the sale
// and the end-to-end id), else a PIX whose transaction carries the same end-to-end id. Only
// such a PIX is recorded; true when the sale changed. An operation entry of that id, or a
// stored payment the sale no longer shows (removed, or another sale's), leaves the sale as it
// is: its id is taken, and a removed PIX was recorded once already.
bool registrarPix(VendaDto& venda, const FormaPagamentoEntregadorDto& reportado, const QDateTime& agora,
                  const VendaFormaPagamentoRepositoryLocal& armazenados) {
    const QString endToEnd = reportado.contaDigitalPixEndToEndId.value_or(QString());
    if (endToEnd.isEmpty()) return false;
    const QString idVenda = venda.base ? venda.base->id : QString();
    const QString id = !reportado.externalId.isEmpty()
                           ? reportado.externalId
                           : idDoPix(QStringLiteral("venda_forma_pagamento"), idVenda + u'\n' + endToEnd);
    QList<VendaFormaPagamentoDto>& todas = venda.pagamento.todas();
    VendaFormaPagamentoDto* encontrado = nullptr;
    for (VendaFormaPagamentoDto& forma : todas) {
        const bool mesmoId = forma.base && forma.base->id == id;
        const bool mesmaTransacao = forma.transacao && forma.transacao->nsuTransacao == endToEnd;
        if (mesmoId || mesmaTransacao) {
            encontrado = &forma;
            break;
        }
    }
    if (encontrado && (encontrado->transacao || removido(*encontrado) ||
                       (encontrado->formaPagamento && EnumFormaPagamentoExtension::isOperacao(*encontrado->formaPagamento))))
        return false;
    if (!encontrado && armazenados.registrado(id, endToEnd)) return false;
    if (!encontrado) {
        VendaFormaPagamentoDto novo;
        novo.base = BaseDtoFields{};
        novo.base->id = id;
        novo.idVenda = idVenda;
        novo.idDispositivo = venda.idDispositivo.isNull() ? QStringLiteral("") : venda.idDispositivo;
        novo.formaPagamento = EnumFormaPagamento::pix;
        novo.valor = DoubleExtension::toRound(reportado.valor, 2);
        novo.valorVenda = novo.valor;
        novo.cnpjInstituicaoFinanceira = reportado.cnpjInstituicaoFinanceira.value_or(QString());
        todas.append(novo);
        encontrado = &todas.last();
    }
    VendaFormaPagamentoTransacaoDto transacao;
    transacao.base = BaseDtoFields{};
    transacao.base->id = idDoPix(QStringLiteral("venda_forma_pagamento_transacao"), encontrado->base->id);
    transacao.idTransacao = QStringLiteral("");
    transacao.codigoAutorizacao = QStringLiteral("");
    transacao.nsuTransacao = endToEnd;
    transacao.dataHoraTransacao = agora;
    transacao.idVendaFormaPagamento = encontrado->base->id;
    encontrado->transacao = transacao;
    return true;
}

// Applies one reported order to its sale; true when a stored value changed.
bool aplicar(VendaDto& venda, const PedidoEntregadorDto& pedido, const QDateTime& agora,
             const VendaFormaPagamentoRepositoryLocal& armazenados) {
    if (!venda.delivery) venda.delivery = VendaDelivery{};
    VendaDelivery& delivery = *venda.delivery;
    bool mudou = false;
    if (pedido.status == EnumStatusEntregaRovix::finalizado &&
        mudar(delivery.status, std::optional(EnumDeliveryPedidoStatus::entregue))) {
        delivery.statusDataHora = agora;
        mudou = true;
    }
    mudou |= mudar(delivery.statusRovix, std::optional(pedido.status));
    for (const FormaPagamentoEntregadorDto& pagamento : pedido.formasPagamento) {
        const std::optional<EnumDeliveryFormaPagamentoEntrega> forma = formaNaEntrega(pagamento.pagamentoForma);
        if (!forma) continue;
        if (!delivery.pagamento) delivery.pagamento = VendaDeliveryPagamento{};
        mudou |= mudar(delivery.pagamento->formaPagamentoEntrega, forma);
        if (*forma == EnumDeliveryFormaPagamentoEntrega::pix) mudou |= registrarPix(venda, pagamento, agora, armazenados);
    }
    return mudou;
}

bool pixRegistravel(const FormaPagamentoEntregadorDto& pagamento) {
    return formaNaEntrega(pagamento.pagamentoForma) == EnumDeliveryFormaPagamentoEntrega::pix &&
           !pagamento.contaDigitalPixEndToEndId.value_or(QString()).isEmpty();
}

// A CPF/CNPJ without its mask, letters kept: an alphanumeric CNPJ differs from another in its
// letters too.
QString semMascara(const QString& cpfCnpj) { return StringExtension::removerMaskCpfCnpj(cpfCnpj).toUpper(); }

// Why a readable order cannot be taken for the sale of its app id: it names another company
// (`cpfCnpjEmpresa`, against the company's stored CPF/CNPJ, both without masks; an order
// naming none is this company's, as one sent before the company data existed) or another
// sale, or it reports a PIX the sale could not have been paid (nothing, or more than its total).
std::optional<QString> recusa(const VendaDto& venda, const PedidoEntregadorDto& pedido, const QString& cpfCnpjEmpresa) {
    const QString doPedido = semMascara(pedido.cpfCnpjEmpresa.value_or(QString()));
    if (!doPedido.isEmpty() && doPedido != cpfCnpjEmpresa)
        return QStringLiteral("O pedido %1 do aplicativo do entregador é de outra empresa.").arg(pedido.id);
    if (!venda.base || pedido.externalId != venda.base->id)
        return QStringLiteral("O pedido %1 do aplicativo do entregador não é desta venda.").arg(pedido.id);
    for (const FormaPagamentoEntregadorDto& pagamento : pedido.formasPagamento) {
        if (!pixRegistravel(pagamento)) continue;
        const qint64 centavos = DoubleExtension::toCents(pagamento.valor);
        if (centavos <= 0 || centavos > DoubleExtension::toCents(venda.valorTotal))
            return QStringLiteral("O aplicativo do entregador informou um PIX de valor fora do total da venda.");
    }
    return std::nullopt;
}

// An order this import cannot take goes to the order-error queue with the text the app sent
// and the reason, once (a later tick finds it queued), and the other orders go on.
void enfileirarErro(const nlohmann::ordered_json& texto, const QString& motivo) {
    IntegracoesPedidoErrorDto erro;
    const auto id = texto.is_object() ? texto.find("id") : texto.end();
    erro.idPedido = texto.is_object() && id != texto.end()
                        ? (id->is_string() ? QString::fromStdString(id->get<std::string>()) : QString::fromStdString(id->dump()))
                        : QStringLiteral("");
    erro.integrador = EnumIntegrador::rovix;
    // The digital account's token, when the app sends it back, is a secret: never kept.
    nlohmann::ordered_json guardado = texto;
    if (guardado.is_object()) guardado.erase("tokenContaDigital");
    erro.json = QString::fromStdString(guardado.dump());
    erro.error = motivo;
    if (IntegracoesPedidoErrorRepositoryLocal::enfileirar(erro))
        Logger::saveLogFile(QStringLiteral("Rovix\nPedido %1 não importado: ").arg(erro.idPedido) + motivo);
}

struct PedidoLido {
    nlohmann::ordered_json texto;
    PedidoEntregadorDto pedido;
};

// The orders of the answer that could be read; one that cannot is queued as an error.
QList<PedidoLido> pedidosDoApp(const QStringList& ids) {
    const nlohmann::ordered_json resposta = EntregadorApi::getAll({{QStringLiteral("ids"), ids.join(u',')}});
    if (!resposta.is_array()) throw FormatException(QStringLiteral("O aplicativo do entregador não enviou a lista de pedidos."));
    QList<PedidoLido> pedidos;
    for (const nlohmann::ordered_json& texto : resposta) {
        try {
            pedidos.append({texto, PedidoEntregadorDto::fromJson(texto)});
        } catch (const AppException& falha) {
            enfileirarErro(texto, falha.text());
        }
    }
    return pedidos;
}

}  // namespace

}  // namespace pedido_entregue_rovix

QList<VendaDto> PedidoEntregueRovixService::importar() const {
    namespace p = pedido_entregue_rovix;
    QList<VendaDto> vendas = s_.venda->pedidoFinalizadoRovix();
    QStringList ids;
    for (const VendaDto& venda : vendas)
        if (venda.delivery && !venda.delivery->idPedidoAppEntregador.isEmpty()) ids << venda.delivery->idPedidoAppEntregador;
    if (ids.isEmpty()) return {};
    try {
        const QList<p::PedidoLido> pedidos = p::pedidosDoApp(ids);
        const std::optional<DadosEmpresaDto> empresa = s_.empresa->get();
        const QString cpfCnpjEmpresa = p::semMascara(empresa ? empresa->cpfCnpj : QString());
        const QDateTime agora = Clock::current().now();
        QSet<qsizetype> mudadas;
        for (const p::PedidoLido& lido : pedidos) {
            for (qsizetype i = 0; i < vendas.size(); ++i) {
                if (!vendas[i].delivery || vendas[i].delivery->idPedidoAppEntregador != lido.pedido.id) continue;
                if (const std::optional<QString> motivo = p::recusa(vendas[i], lido.pedido, cpfCnpjEmpresa))
                    p::enfileirarErro(lido.texto, *motivo);
                else if (p::aplicar(vendas[i], lido.pedido, agora, *s_.pagamentos))
                    mudadas.insert(i);
                break;
            }
        }
        for (qsizetype i = 0; i < vendas.size(); ++i) {
            if (!mudadas.contains(i)) continue;
            VendaDto& venda = vendas[i];
            s_.venda->updatePedidoRovix(venda);
            const std::optional<EnumStatusEntregaRovix> status = venda.delivery->statusRovix;
            if (status == EnumStatusEntregaRovix::aceito && venda.linkLocalizacaoEntregador.isEmpty()) enviarLink(venda);
            if (status == EnumStatusEntregaRovix::finalizado) s_.venda->atualizarStatusPedidoCatalogoOnline(venda);
        }
    } catch (const NoContentException&) {
        throw;
    } catch (const std::exception& falha) {
        throw AppException(QStringLiteral("Rovix\nErro ao verificar pedidos entregues: ") + AppException::logTextOf(falha));
    }
    return vendas;
}

void PedidoEntregueRovixService::enviarLink(VendaDto& venda) const {
    try {
        const std::optional<RovixDto> config = s_.rovix->get();
        if (!config || !config->rovixHabilitado || !config->enviarLinkHabilitado) return;
        const std::optional<QString> link = s_.venda->enviarLinkLocalizacaoEntregador(venda);
        if (!link || link->isEmpty()) return;
        venda.linkLocalizacaoEntregador = *link;
        s_.venda->updatePedidoRovix(venda);
    } catch (const std::exception& falha) {
        Logger::saveLogFile(QStringLiteral("Erro ao enviar link de localização do entregador.\n") + AppException::logTextOf(falha));
    }
}

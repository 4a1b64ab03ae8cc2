#include "app/modules/rovix/services/pedido_entregue_rovix_service.h"

#include <QSet>

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/rovix/api/entregador_api.h"
#include "app/modules/rovix/dtos/pedido_entregador_dto.h"
#include "app/modules/rovix/services/i_rovix_service.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/dtos/uuid.h"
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

// The sale's payment the app reports: the same id, else a PIX whose transaction carries the
// same end-to-end id. Only such a PIX is recorded; true when the sale changed. An operation
// entry of that id, or a stored payment the sale no longer shows (removed, or another sale's),
// leaves the sale as it is: its id is taken, and a removed PIX was recorded once already.
bool registrarPix(VendaDto& venda, const FormaPagamentoEntregadorDto& reportado, const QDateTime& agora,
                  const VendaFormaPagamentoRepositoryLocal& armazenados) {
    const QString endToEnd = reportado.contaDigitalPixEndToEndId.value_or(QString());
    if (endToEnd.isEmpty()) return false;
    QList<VendaFormaPagamentoDto>& todas = venda.pagamento.todas();
    VendaFormaPagamentoDto* encontrado = nullptr;
    for (VendaFormaPagamentoDto& forma : todas) {
        const bool mesmoId = !reportado.externalId.isEmpty() && forma.base && forma.base->id == reportado.externalId;
        const bool mesmaTransacao = forma.transacao && forma.transacao->nsuTransacao == endToEnd;
        if (mesmoId || mesmaTransacao) {
            encontrado = &forma;
            break;
        }
    }
    if (encontrado && (encontrado->transacao || removido(*encontrado) ||
                       (encontrado->formaPagamento && EnumFormaPagamentoExtension::isOperacao(*encontrado->formaPagamento))))
        return false;
    if (!encontrado && armazenados.registrado(reportado.externalId, endToEnd)) return false;
    if (!encontrado) {
        VendaFormaPagamentoDto novo;
        novo.base = BaseDtoFields{};
        novo.base->id = reportado.externalId.isEmpty() ? Uuid::v1() : reportado.externalId;
        novo.idVenda = venda.base ? venda.base->id : QString();
        novo.idDispositivo = venda.idDispositivo.isNull() ? QStringLiteral("") : venda.idDispositivo;
        novo.formaPagamento = EnumFormaPagamento::pix;
        novo.valor = DoubleExtension::toRound(reportado.valor, 2);
        novo.valorVenda = novo.valor;
        novo.cnpjInstituicaoFinanceira = reportado.cnpjInstituicaoFinanceira.value_or(QString());
        todas.append(novo);
        encontrado = &todas.last();
    }
    VendaFormaPagamentoTransacaoDto transacao = VendaFormaPagamentoTransacaoDto::novo();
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

#include "app/modules/rovix/services/entregador_api_service.h"

#include <QUrl>

#include "app/modules/rovix/api/entregador_api.h"
#include "app/modules/rovix/services/i_rovix_service.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace entregador_api_service {

// An id is data: encoded, it can never add to the path or the query.
QString codificado(const QString& id) { return QString::fromLatin1(QUrl::toPercentEncoding(id)); }

// The answer's flag; an answer without it (or not a boolean there) has no open order.
bool existePedidoAberto(const QString& chave, const QString& valor) {
    const nlohmann::ordered_json resposta =
        EntregadorApi::get(QStringLiteral("Pedido/VerificaPedidosEmAberto"), {{chave, valor}});
    const auto flag = resposta.is_object() ? resposta.find("existePedidoAberto") : resposta.end();
    return flag != resposta.end() && flag->is_boolean() && flag->get<bool>();
}

}  // namespace entregador_api_service

PedidoEntregadorDto EntregadorApiService::enviarPedido(const PedidoEntregadorDto& pedido) {
    const std::optional<RovixDto> config = rovix_ ? rovix_->get() : std::nullopt;
    if (config && !config->rovixHabilitado) throw AppException(QString::fromUtf8(kRovixDesabilitado));
    return PedidoEntregadorDto::fromJson(EntregadorApi::post(QStringLiteral("Pedido"), pedido.toJson()));
}

PedidoEntregadorDto EntregadorApiService::finalizarPedido(const FinalizarPedidoEntregador& finalizar) {
    return PedidoEntregadorDto::fromJson(EntregadorApi::put(finalizar.toJson()));
}

void EntregadorApiService::excluirPedido(const QString& idPedido) {
    EntregadorApi::del(QStringLiteral("Pedido?id=") + entregador_api_service::codificado(idPedido));
}

bool EntregadorApiService::verificaPedidoEntregadorAbertoByCpfCnpj(const QString& cpfCnpj) {
    return entregador_api_service::existePedidoAberto(QStringLiteral("cpfCnpj"), cpfCnpj);
}

bool EntregadorApiService::verificaPedidoEntregadorAbertoByIdVinculacao(const QString& idVinculacao) {
    return entregador_api_service::existePedidoAberto(QStringLiteral("idVinculacao"), idVinculacao);
}

void EntregadorApiService::desvincularEntregador(const QString& idVinculacao) {
    EntregadorApi::post(QStringLiteral("Auth/desvincular?id=") + entregador_api_service::codificado(idVinculacao),
                        std::nullopt);
}

#include "app/modules/rovix/services/entregador_api_service.h"

#include <QUrl>

#include "app/modules/rovix/api/entregador_api.h"

namespace entregador_api_service {

// The answer's flag; an answer without it (or not a boolean there) has no open order.
bool existePedidoAberto(const QString& chave, const QString& valor) {
    const nlohmann::ordered_json resposta =
        EntregadorApi::get(QStringLiteral("Pedido/VerificaPedidosEmAberto"), {{chave, valor}});
    const auto flag = resposta.is_object() ? resposta.find("existePedidoAberto") : resposta.end();
    return flag != resposta.end() && flag->is_boolean() && flag->get<bool>();
}

}  // namespace entregador_api_service

bool EntregadorApiService::verificaPedidoEntregadorAbertoByCpfCnpj(const QString& cpfCnpj) {
    return entregador_api_service::existePedidoAberto(QStringLiteral("cpfCnpj"), cpfCnpj);
}

bool EntregadorApiService::verificaPedidoEntregadorAbertoByIdVinculacao(const QString& idVinculacao) {
    return entregador_api_service::existePedidoAberto(QStringLiteral("idVinculacao"), idVinculacao);
}

void EntregadorApiService::desvincularEntregador(const QString& idVinculacao) {
    // The id is data: encoded, it can never add to the query.
    EntregadorApi::post(QStringLiteral("Auth/desvincular?id=") + QString::fromLatin1(QUrl::toPercentEncoding(idVinculacao)),
                        std::nullopt);
}

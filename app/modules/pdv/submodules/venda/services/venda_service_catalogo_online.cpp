/*
 * Reports a sale's delivery to the online catalogue's platform: its status, its cancellation and
 * the driver's location link. Each public method first asks pedidoDoCatalogoOnline whether the
 * sale is an order of the catalogue and does nothing otherwise. The status update and the link
 * both send a PUT through d_.catalogoOnlineApi and hand a refusal to tratarRecusaCatalogoOnline,
 * which either swallows it or throws. The small JSON builders in the detail namespace shape the
 * body of the link request.
 */
#include <QUrl>

#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/utils/logger.h"

namespace venda_catalogo_online_detalhe {

// A true result also guarantees that venda.delivery is set, which the callers rely on when they
// dereference it without another check.
bool pedidoDoCatalogoOnline(const VendaDto& venda) {
    return venda.delivery && !venda.delivery->idCatalogoOnline.isEmpty();
}

}  // namespace venda_catalogo_online_detalhe

void VendaService::atualizarStatusPedidoCatalogoOnline(const VendaDto& venda) {
    // Without the platform's client the order's status stays on this device only.
    if (!venda_catalogo_online_detalhe::pedidoDoCatalogoOnline(venda) || !d_.catalogoOnlineApi) return;
    // A reference into venda, valid for the whole call and shared by the path and the refusal
    // handling.
    const QString& idPedido = venda.delivery->idCatalogoOnline;
    nlohmann::ordered_json corpo;
    // The key is sent even when the delivery has no status; its value is then JSON null.
    corpo["status"] = venda.delivery->status
                          ? nlohmann::ordered_json(EnumDeliveryPedidoStatusHelper::statusCatalogoOnline(*venda.delivery->status))
                          : nlohmann::ordered_json(nullptr);
    try {
        // Percent-encoding keeps the id one path segment: "7?x=1#y" goes as "7%3Fx%3D1%23y". The
        // encoded bytes are plain ASCII, so fromLatin1 loses nothing.
        d_.catalogoOnlineApi->put(
            QStringLiteral("Pedidos/atualizarStatus/") + QString::fromLatin1(QUrl::toPercentEncoding(idPedido)), corpo);
    } catch (const ApiException& e) {
        tratarRecusaCatalogoOnline(e, idPedido);
    }
}

// Must be called from inside a catch block, because the bare throw rethrows the exception being
// handled; with none active it would end the program. Returning normally means the refusal is
// tolerated.
void VendaService::tratarRecusaCatalogoOnline(const ApiException& e, const QString& idPedido) const {
    // Any code but 422 leaves as the original ApiException, with its type and code intact.
    if (e.code() != 422) throw;
    // An order older than the store's move to the current platform is not known there.
    const std::optional<ConfiguracaoCatalogoDto> config =
        d_.configuracaoCatalogo ? d_.configuracaoCatalogo->get() : std::nullopt;
    bool pedidoOk = false;
    bool migracaoOk = false;
    const qlonglong pedido = idPedido.toLongLong(&pedidoOk);
    // Without a configuration migracaoOk stays false, so the 0 is never compared and the refusal
    // is reported.
    const qlonglong migracao = config ? config->ultimoIdPedidoMigracao.toLongLong(&migracaoOk) : 0;
    // Both ids must parse as numbers, and the bound is inclusive. With a migration id of 1500,
    // order 1200 ends quietly; with 1100, or an empty text, it goes on to the throw.
    if (pedidoOk && migracaoOk && pedido <= migracao) return;
    Logger::saveLogFile(e.message().isNull() ? QString(QLatin1String("")) : e.message());
    // A reported 422 leaves as a plain AppException, so a caller that catches ApiException does
    // not see it.
    throw AppException(e.message());
}

namespace venda_catalogo_online_detalhe {

// A null QString becomes "", so text fields reach the platform as strings and not as JSON null.
nlohmann::ordered_json texto(const QString& valor) { return valor.isNull() ? std::string() : valor.toStdString(); }

nlohmann::ordered_json posicao(const GeolocalizacaoDto& local) {
    return {{"latitude", local.latitude}, {"longitude", local.longitude}};
}

// Without a city, uf and cidade are sent as "" while codigoCidade is sent as null; no key is
// dropped.
nlohmann::ordered_json endereco(const EnderecoDto& e) {
    const std::optional<CidadeDto>& cidade = e.cidade;
    return {{"logradouro", texto(e.logradouro)},
            {"bairro", texto(e.bairro)},
            {"uf", texto(cidade ? cidade->siglaEstado : QString())},
            {"cidade", texto(cidade ? cidade->descricao : QString())},
            {"codigoCidade", cidade && cidade->codigoCidade ? nlohmann::ordered_json(*cidade->codigoCidade)
                                                            : nlohmann::ordered_json(nullptr)},
            {"numero", texto(e.numero)},
            {"cep", texto(e.cep)},
            {"pontoReferencia", texto(e.pontoReferencia)}};
}

}  // namespace venda_catalogo_online_detalhe

// Returns the link already held, asks the platform for a new one, or gives nullopt while something
// the link needs is missing. The checks on the sale itself come first, then the settings and the
// key, so an order that is not ready costs no request.
std::optional<QString> VendaService::enviarLinkLocalizacaoEntregador(const VendaDto& venda) {
    namespace detalhe = venda_catalogo_online_detalhe;
    if (!detalhe::pedidoDoCatalogoOnline(venda)) return std::nullopt;
    if (!venda.linkLocalizacaoEntregador.isEmpty()) return venda.linkLocalizacaoEntregador;

    // An empty statusRovix compares unequal to aceito, so a delivery without that status stops
    // here too.
    const bool aceito = venda.delivery->statusRovix == EnumStatusEntregaRovix::aceito;
    const bool entregadorNoApp = venda.entregador && !venda.entregador->appEntregadorIdVinculacao.isEmpty();
    const bool clienteComEndereco = venda.cliente && venda.cliente->endereco && venda.cliente->endereco->notIsEmpty();
    // The code below dereferences the driver, the customer and the address without further checks;
    // this line is what makes that valid.
    if (!aceito || !entregadorNoApp || !clienteComEndereco) return std::nullopt;
    // Without the platform's client or the geocoder the order's link cannot be made here.
    if (!d_.catalogoOnlineApi || !d_.geolocalizacao || !d_.rovix || !d_.dadosEmpresa) return std::nullopt;
    const std::optional<DadosEmpresaDto> empresa = d_.dadosEmpresa();
    if (!empresa || empresa->endereco.isEmpty()) return std::nullopt;
    const std::optional<RovixDto> rovix = d_.rovix->get();
    if (!rovix || rovix->apiKeyGoogleMaps.trimmed().isEmpty()) return std::nullopt;
    // The trimmed key is used for the validation and both geocoding calls, so spaces around the
    // stored value do no harm.
    const QString chave = rovix->apiKeyGoogleMaps.trimmed();
    if (!d_.rovix->validarChave(chave)) return std::nullopt;

    const GeolocalizacaoDto localEmpresa = d_.geolocalizacao->getGeolocalizacaoPorEndereco(empresa->endereco, chave);
    const GeolocalizacaoDto localCliente = d_.geolocalizacao->getGeolocalizacaoPorEndereco(*venda.cliente->endereco, chave);
    const VendaDelivery& delivery = *venda.delivery;
    const nlohmann::ordered_json corpo = {
        {"localizacaoEmpresa", detalhe::posicao(localEmpresa)},
        {"localizacaoCliente", detalhe::posicao(localCliente)},
        {"idExternoEntregador", detalhe::texto(venda.entregador->appEntregadorIdVinculacao)},
        {"idSequencialPedido", detalhe::texto(delivery.idCatalogoOnline)},
        {"codigoPedido", detalhe::texto(delivery.codigoCatalogoOnline)},
        {"idPedidoAppEntregador", detalhe::texto(delivery.idPedidoAppEntregador)},
        {"nomeEntregador", detalhe::texto(venda.entregador->nome)},
        {"endereco", detalhe::endereco(*venda.cliente->endereco)},
    };
    try {
        const nlohmann::ordered_json resposta =
            d_.catalogoOnlineApi->put(QStringLiteral("Pedidos/atualizarLinkLocalizacaoEntregador"), corpo);
        // find gives end() when the answer is not an object, and is_string guards get, which would
        // throw on another type.
        const auto link = resposta.find("linkLocalizacaoEntregador");
        if (link == resposta.end() || !link->is_string()) return std::nullopt;
        return QString::fromStdString(link->get<std::string>());
    } catch (const ApiException& e) {
        // Comes back only for an order covered by the migration rule; the sale then simply has no
        // link.
        tratarRecusaCatalogoOnline(e, delivery.idCatalogoOnline);
        return std::nullopt;
    }
}

// Hands the whole sale to the catalogue's order service; anything that service throws passes
// through to the caller.
void VendaService::cancelarPedidoCatalogoOnline(const VendaDto& venda) {
    if (venda_catalogo_online_detalhe::pedidoDoCatalogoOnline(venda) && d_.pedidosCatalogoOnline)
        d_.pedidosCatalogoOnline->cancelarPedido(venda);
}

/*
 * Fetches new orders from the online catalogue and turns each into a stored sale.
 * obterNovosPedidos asks for the orders after the last number kept in the configuration, reads
 * each one and sends it either to the delivery conversion or to the table and tab conversion. Both
 * conversions run under one process-wide lock and store the sale through guardarNovaVenda, and
 * orders that can't be read or converted normally go to an error queue. The kept number moves
 * forward order by order, after the sale or the queue row is written. Notifying the operator and
 * cancelling an order are separate calls.
 */
#include "app/modules/integracoes/delivery/submodules/catalogo_online/services/pedido_catalogo_online_menu_digital_service.h"

#include <QCryptographicHash>
#include <QUrl>
#include <mutex>

#include "app/modules/administrativo/catalogo_online/services/catalogo_cupom_service.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/administrativo/config_mesas_comandas/repositories/config_mesas_comandas_repository_local.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/repositories/comanda_config_repository_local.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/repositories/mesa_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/services/i_venda_sinc_service.h"
#include "app/modules/comprovante/services/i_comprovante_service.h"
#include "app/modules/integracoes/delivery/enums/enum_delivery_momento_cobranca.h"
#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"
#include "app/modules/integracoes/delivery/services/delivery_notification_service.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/services/venda_atendimento_service.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/stores/venda_atendimento_store.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/api/i_catalogo_online_api.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/time/clock.h"
#include "app/shared/utils/coleta_dados_util.h"
#include "app/shared/utils/coleta_erros_util.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/date_time_utils.h"

namespace pedido_catalogo_intake {

using json = nlohmann::ordered_json;

// An AppException carries its own message; for other exceptions what() is taken as UTF-8. The
// result ends up in the error rows and logs.
QString texto(const std::exception& e) {
    if (const auto* app = dynamic_cast<const AppException*>(&e)) return app->message();
    return QString::fromUtf8(e.what());
}

// One for the process, whichever service instance converts: the poller's pass and an operator's
// retry of the same order each check that the order made no sale yet and then store one, so
// the check and the save must not interleave, or one order would make two sales.
std::mutex& conversao() {
    // The mutex is not recursive, so nothing called while it is held may start another conversion
    // on the same thread, or that thread would block on itself.
    static std::mutex instance;
    return instance;
}

// A date that can't be parsed yields an invalid QDateTime instead of an exception, so that a bad
// date can't keep a failed order out of the error queue.
QDateTime criadoEm(const QString& dataHora) {
    try {
        return DateTimeUtils::parseIfNotNull(dataHora);
    } catch (const std::exception&) {
        return {};
    }
}

// An order that could not be read, as far as it can be told: its number when its text is JSON
// with an integral "Id", and whether it names a table or tab.
struct Ilegivel {
    QString idPedido;
    // Empty when no number could be read; the poll then can't tell directly how far to move its
    // last number.
    std::optional<qint64> id;
    bool mesaComanda = false;
};

// Never refuses the text for being malformed: the last argument of parse turns exceptions off, and
// the discarded value it then returns is not an object, which leaves id empty and mesaComanda
// false. A number gives a row name such as "1234"; otherwise the name is the prefix plus the first
// 16 hex digits of the text's SHA-1.
Ilegivel ilegivel(const QString& bruto) {
    Ilegivel i;
    const json j = json::parse(bruto.toStdString(), nullptr, false);
    if (j.is_object()) {
        i.mesaComanda = j.contains("MesaComanda") && j.at("MesaComanda").is_object();
        const auto id = j.find("Id");
        if (id != j.end() && id->is_number_integer()) i.id = id->get<qint64>();
        bool numero = false;
        if (id != j.end() && id->is_string()) {
            // toLongLong clears the flag when the text is not a whole number, so "1234" gives
            // 1234, while "null" leaves id empty instead of becoming 0.
            const qint64 lido = QString::fromStdString(id->get<std::string>()).toLongLong(&numero);
            if (numero) i.id = lido;
        }
    }
    // Without a number the text itself names the row, so the same text is queued once.
    i.idPedido = i.id ? QString::number(*i.id)
                      : ImportarPedidoCatalogoDto::kPrefixoSemNumero + QString::fromLatin1(QCryptographicHash::hash(bruto.toUtf8(),
                                                                                                 QCryptographicHash::Sha1)
                                                                             .toHex()
                                                                             .left(16));
    return i;
}

}  // namespace pedido_catalogo_intake

// Several dependencies may be left empty, because they are tested before use: the callbacks, the
// two receipt services and the notification service. The others, such as configuracao, api, vendas
// and cupons, are used without a test and must be set.
PedidoCatalogoOnlineMenuDigitalService::PedidoCatalogoOnlineMenuDigitalService(Dependencias d) : d_(std::move(d)) {}

// Returns only the sales made in this pass; duplicates and queued orders are not in the list. An
// exception that leaves the loop, such as LockedException from a table order, leaves the kept
// number before the current order, so the next poll asks for that order again.
QList<VendaDto> PedidoCatalogoOnlineMenuDigitalService::obterNovosPedidos() {
    namespace in = pedido_catalogo_intake;
    const std::optional<ConfiguracaoCatalogoDto> config = d_.configuracao->get();
    if (!config) throw AppException(QStringLiteral("Catálogo Online não configurado."));
    const QString caminho = QStringLiteral("integracoes/novosPedidos/%1/ultimoPedidoImportado/%2")
                                .arg(QString::fromLatin1(QUrl::toPercentEncoding(config->subdominio)))
                                .arg(config->ultimoIdPedidoImportado);
    const in::json lista = d_.api->getAll(caminho);

    QList<VendaDto> vendas;
    // Only decides the sound at the end. It counts delivery orders that arrived, including those
    // that turned out to be duplicates or went to the error queue.
    bool algumDelivery = false;
    // The number the next poll starts after, and whether an unreadable order without a number
    // came after it: that order would otherwise come back at every poll until a later order
    // moved the number past it.
    qint64 ultimo = config->ultimoIdPedidoImportado;
    bool semNumeroNoFim = false;
    // Read once, so orders without a creation time and the unreadable ones in this pass share the
    // same moment.
    const QDateTime agora = Clock::current().now();
    for (const in::json& elemento : lista) {
        // Elements without a usable "Pedido" are passed over without a queue row and without
        // moving the kept number.
        if (!elemento.is_object()) continue;
        const auto campo = elemento.find("Pedido");
        if (campo == elemento.end() || campo->is_null()) continue;
        // A value that is not text is refused just below, but its dump is taken first so that the
        // error row still shows what arrived.
        const QString bruto = campo->is_string() ? QString::fromStdString(campo->get<std::string>())
                                                 : QString::fromStdString(campo->dump());
        std::optional<ImportarPedidoCatalogoDto> lido;
        QString motivo;
        try {
            // Thrown inside the try so that this case takes the same path as broken JSON and a
            // refused key.
            if (!campo->is_string()) throw FormatException(QStringLiteral("O pedido não veio como texto JSON."));
            lido = ImportarPedidoCatalogoDto::fromJson(in::json::parse(bruto.toStdString()), agora);
        } catch (const std::exception& e) {
            motivo = in::texto(e);
        }
        if (!lido) {
            const in::Ilegivel i = in::ilegivel(bruto);
            // With no readable table or tab record the order is taken for a delivery, so text that
            // is not even JSON can still sound the alert.
            algumDelivery = algumDelivery || !i.mesaComanda;
            IntegracoesPedidoErrorDto erro;
            erro.base.dataHoraCriado = agora;
            erro.idPedido = i.idPedido;
            erro.integrador = i.mesaComanda ? EnumIntegrador::menuDigital : EnumIntegrador::catalogoOnline;
            erro.json = bruto;
            erro.error = motivo;
            Logger::saveLogFile(QStringLiteral("Pedido do Catálogo Online ilegível: ") + motivo);
            // The row is written before the number moves. If queueing throws, the number stays
            // where it was and the order is fetched again instead of being lost.
            IntegracoesPedidoErrorRepositoryLocal::enfileirar(erro);
            semNumeroNoFim = !i.id;
            // The assignment inside the argument keeps the local number and the stored one in
            // step.
            if (i.id) atualizarUltimoIdPedidoImportado(ultimo = *i.id);
            continue;
        }
        const ImportarPedidoCatalogoDto& pedido = *lido;
        std::optional<VendaDto> venda;
        if (!pedido.mesaComanda) {
            algumDelivery = true;
            bool duplicado = false;
            venda = converterDelivery(pedido, false, &duplicado);
            // A duplicate was counted when it first came in. An order whose conversion failed is
            // counted here too, because its later retry through convertePedidoParaDelivery does
            // not touch the coupon.
            if (!duplicado && pedido.cupomDesconto && pedido.cupomDesconto->habilitadoLimiteGeralCupom)
                d_.cupons->incrementarOuDecrementarQtdVezesUtilizado(pedido.cupomDesconto->id, true);
        } else {
            venda = convertePedidoParaMesasComandas(pedido);
        }
        if (venda) vendas << *venda;
        // A later numbered order has already moved the kept number past the unreadable one, so the
        // extra step after the loop is no longer needed.
        semNumeroNoFim = false;
        // Saved after every order, not once at the end: if the pass stops midway, orders already
        // handled are not fetched again. At worst the current one returns, and the conversions
        // check whether it was already imported.
        atualizarUltimoIdPedidoImportado(ultimo = pedido.id);
    }
    // The platform lists the orders after the number asked for, in their order, so nothing lies
    // between the last number seen and that unreadable order's: one past it skips no order, and
    // each poll that still gets it moves one further, until past it (at once for orders
    // numbered one after another).
    if (semNumeroNoFim) atualizarUltimoIdPedidoImportado(ultimo + 1);

    if (!vendas.isEmpty() && d_.notificarAlteracaoEstoque) d_.notificarAlteracaoEstoque();
    QStringList ids;
    for (const VendaDto& venda : vendas) {
        const QString id = venda.delivery ? venda.delivery->idCatalogoOnline : QString();
        // Keeps each id once, in the order of the sales.
        if (!ids.contains(id)) ids << id;
    }
    // Runs after the sales are stored and handles its own failures, so a refusal by the platform
    // does not undo or hide them.
    consumirReservaEstoque(ids);
    if (d_.atualizarQuantidadeDeliveriesAguardando) d_.atualizarQuantidadeDeliveriesAguardando();
    const bool autoatendimento = d_.emAutoatendimento && d_.emAutoatendimento();
    if (config->avisoSonoro && algumDelivery && !autoatendimento && d_.tocarAvisoSonoro)
        d_.tocarAvisoSonoro(config->avisoSonoroContinuo);
    return vendas;
}

// With tentarNovamente the failure reaches the caller as an exception. An empty result then means
// that the order had already been imported.
std::optional<VendaDto> PedidoCatalogoOnlineMenuDigitalService::convertePedidoParaDelivery(
    const ImportarPedidoCatalogoDto& pedido, bool tentarNovamente) {
    return converterDelivery(pedido, tentarNovamente, nullptr);
}

// Has three outcomes: the stored sale, nothing with duplicado set, or a failure, which is rethrown
// on a retry and otherwise queued with an empty result.
std::optional<VendaDto> PedidoCatalogoOnlineMenuDigitalService::converterDelivery(const ImportarPedidoCatalogoDto& pedido,
                                                                                  bool tentarNovamente, bool* duplicado) {
    std::optional<VendaDto> venda;
    try {
        // Covers the transformation, the check and the save. Being local to the try block, it is
        // released before the handler runs, so queueing happens without the lock.
        const std::lock_guard convertendo(pedido_catalogo_intake::conversao());
        venda = transform(pedido, EnumTipoVenda::delivery);
        const QString id = venda->delivery ? venda->delivery->idCatalogoOnline : QString();
        // The id comes from the transformed sale, so transform has to run first. A sale without an
        // id skips the check.
        if (!id.isEmpty() && d_.vendas->existsPedidoCatalogoOnlineImportado(id)) {
            ColetaDadosUtil::catalogoOnlineDuplicado(id);
            // The pointer is null when the call comes through convertePedidoParaDelivery.
            if (duplicado) *duplicado = true;
            return std::nullopt;
        }
        // May replace the sale with the centralised base's answer, so what is returned is the
        // version that was stored.
        guardarNovaVenda(*venda, false);
        return venda;
    } catch (const std::exception& e) {
        // A retry gets the error back and adds no new row to the queue.
        if (tentarNovamente) throw;
        Logger::saveLogFile(e);
        enfileirar(pedido, EnumIntegrador::catalogoOnline, pedido_catalogo_intake::texto(e));
        return std::nullopt;
    }
}

// Failures are queued under menuDigital, where the delivery path uses catalogoOnline.
std::optional<VendaDto> PedidoCatalogoOnlineMenuDigitalService::convertePedidoParaMesasComandas(
    const ImportarPedidoCatalogoDto& pedido, bool tentarNovamente) {
    try {
        const std::lock_guard convertendo(pedido_catalogo_intake::conversao());
        return converterMesaComanda(pedido);
    } catch (const LockedException&) {
        // Passed on even during a poll and never queued, so the order is not recorded as failed
        // and comes back at the next poll.
        throw;
    } catch (const std::exception& e) {
        if (tentarNovamente) throw;
        Logger::saveLogFile(e);
        enfileirar(pedido, EnumIntegrador::menuDigital, pedido_catalogo_intake::texto(e));
        return std::nullopt;
    }
}

// Expects the caller to hold the conversion lock. Everything that can refuse the order is checked
// before guardarNovaVenda, so a refused order leaves the open service in the repository as it was.
VendaDto PedidoCatalogoOnlineMenuDigitalService::converterMesaComanda(const ImportarPedidoCatalogoDto& pedido) {
    const std::optional<ConfigMesasComandasDto> config = d_.configMesasComandas->get();
    if (!pedido.mesaComanda || !pedido.mesaComanda->numero)
        throw AppException(QStringLiteral("Número da mesa ou comanda não informado no pedido."));
    if (!config || !config->habilitado) throw AppException(QStringLiteral("Módulo de mesas e comandas desabilitado."));
    const std::optional<bool> isMesa = pedido.mesaComanda->isMesa;
    const std::optional<EnumTipoAtendimentoConfig> tipo =
        isMesa ? std::optional(*isMesa ? EnumTipoAtendimentoConfig::mesas : EnumTipoAtendimentoConfig::comandas)
               : std::nullopt;
    // An order that doesn't say whether it is for a table has an empty tipo, which differs from
    // any configured type and is refused. For example, a tab order on a device set to tables fails
    // with "Módulo de comandas desabilitado."
    if (tipo != config->tipoAtendimento)
        throw AppException(QStringLiteral("Módulo de %1 desabilitado.")
                               .arg(!isMesa ? QStringLiteral("mesas e comandas")
                                            : (*isMesa ? QStringLiteral("mesas") : QStringLiteral("comandas"))));
    const int numero = int(*pedido.mesaComanda->numero);
    QString idMesa;
    QString idComanda;
    // Only one of idMesa and idComanda gets filled, and that tells the new service which kind it
    // is. The blocked state is checked for tables only.
    if (*isMesa) {
        const std::optional<MesaConfigDto> mesa = d_.mesas->getByNumero(numero);
        if (!mesa) throw AppException(QStringLiteral("Mesa não encontrada."));
        if (mesa->bloqueada) throw AppException(QStringLiteral("Mesa bloqueada."));
        idMesa = mesa->base ? mesa->base->id : QString();
    } else {
        const std::optional<ComandaConfigDto> comanda = d_.comandas->getByNumero(numero);
        if (!comanda) throw AppException(QStringLiteral("Comanda não encontrada."));
        idComanda = comanda->base ? comanda->base->id : QString();
    }
    // Looks for the order's own number as text, 1234 as "1234". It must stay under the same lock
    // as the save, or a poll and a retry could both pass it.
    if (d_.vendas->existsPedidoMenuDigitalImportado(QString::number(pedido.id)))
        throw AppException(QStringLiteral("Este pedido já foi importado para um atendimento."));
    // The search uses the number alone; whether it means a table or a tab was settled by the
    // comparison with the configured type.
    const std::optional<VendaDto> aberta = d_.vendas->getAtendimentoEmAbertoByIdentificador(QString::number(numero));
    // Done before any store is built, so an order that can't be transformed fails early.
    const VendaDto doPedido = transform(pedido, EnumTipoVenda::atendimento);

    std::shared_ptr<VendaStore> servico;
    if (!aberta) {
        servico = d_.atendimentos->montarVendaComAtendimento(idMesa, idComanda, QString::number(numero));
    } else {
        servico = VendaStoreFactory::fromDto(aberta);
        // Only an existing service can be closing, so a newly built one skips this check.
        if (servico->atendimento() && servico->atendimento()->emFechamento())
            throw AppException(QStringLiteral("Não é possível adicionar itens em um atendimento em fechamento.\n%1 %2")
                                   .arg(*isMesa ? QStringLiteral("Mesa") : QStringLiteral("Comanda"))
                                   .arg(numero));
    }
    const std::shared_ptr<VendaStore> itensDoPedido = VendaStoreFactory::fromDto(doPedido);
    // Done before the items are joined, so the stored sale and the printed order work from the
    // same rebuilt items.
    itensDoPedido->recriarIds(servico->base());
    // The items already in the service come first and those of the order follow.
    servico->setItens(servico->itens() + itensDoPedido->itens());
    VendaDto registro = servico->toDto();
    guardarNovaVenda(registro, aberta.has_value());
    // Comes after the save, so nothing is printed for an order that failed to store. It receives
    // the order's own items, not the whole service's.
    imprimirPedido(registro, *itensDoPedido);
    return registro;
}

// Works on the caller's object: it fills in device, code and version, and with the centralised
// base active replaces it with the returned sale. existente must tell whether the sale is already
// stored, as it selects put and update instead of post and save.
void PedidoCatalogoOnlineMenuDigitalService::guardarNovaVenda(VendaDto& venda, bool existente) const {
    venda.idDispositivo = BaseCentralizadaState::idDispositivo();
    // Device code and sale code are set only when absent, so adding items to an open service keeps
    // the codes it already has.
    if (!venda.codigoDispositivo) venda.codigoDispositivo = int(BaseCentralizadaState::codigoDispositivo());
    if (!venda.codigoVenda) venda.codigoVenda = d_.vendas->getProximoCodigoVenda();
    // Raised before the sale is sent, so the centralised base receives the new version too.
    VendaRepositoryLocal::incrementarVersao(&venda);
    // Without the centralised base the sale is this device's alone, as every sale then.
    if (BaseCentralizadaState::ativada()) {
        const std::optional<VendaDto> resposta = existente ? d_.vendaSinc->put(venda) : d_.vendaSinc->post(venda);
        // Thrown before the local write, so without an answer nothing is stored on this device.
        if (!resposta) throw AppException(QStringLiteral("A base centralizada não devolveu a venda do pedido."));
        venda = *resposta;
    }
    if (existente)
        d_.vendas->update(venda, true);
    else
        d_.vendas->save(venda);
}

// The sale is already stored at this point, so a printing failure is logged and goes no further;
// otherwise the order would be queued as failed.
void PedidoCatalogoOnlineMenuDigitalService::imprimirPedido(const VendaDto& salva, VendaStore& doPedido) const {
    if (!d_.comprovantes || !d_.configComprovantes) return;
    try {
        const std::optional<ConfigComprovantesDto> recibos = d_.configComprovantes->get();
        if (!recibos || !recibos->habilitadoPedidoAtendimento) return;
        // The order's store has only its items, so attendance, sale code and note are taken from
        // the stored sale. This changes doPedido, which its caller does not use afterwards.
        doPedido.setAtendimento(VendaStoreFactory::fromDto(salva)->atendimento());
        doPedido.setCodigoVenda(salva.codigoVenda);
        doPedido.setObservacao(salva.observacao);
        d_.comprovantes->imprimirPedidoAtendimento(doPedido.toDto(), recibos->habilitadoLogoEmpresa, true);
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
}

// Stores the order as rewritten by toJson, so keys that the reader does not keep are missing from
// the row. Unreadable orders are queued by the poll instead, with their text as it came.
void PedidoCatalogoOnlineMenuDigitalService::enfileirar(const ImportarPedidoCatalogoDto& pedido,
                                                        EnumIntegrador integrador, const QString& erro) const {
    IntegracoesPedidoErrorDto linha;
    linha.base.dataHoraCriado = pedido_catalogo_intake::criadoEm(pedido.dataHoraCriado);
    linha.idPedido = QString::number(pedido.id);
    linha.integrador = integrador;
    linha.json = QString::fromStdString(pedido.toJson().dump());
    linha.error = erro;
    IntegracoesPedidoErrorRepositoryLocal::enfileirar(linha);
}

void PedidoCatalogoOnlineMenuDigitalService::atualizarUltimoIdPedidoImportado(qint64 id) const {
    // Read again for each update instead of reusing the poll's copy, so settings saved while the
    // pass was running are not overwritten by older ones.
    std::optional<ConfiguracaoCatalogoDto> config = d_.configuracao->get();
    if (!config) throw AppException(QStringLiteral("Catálogo Online não configurado."));
    config->ultimoIdPedidoImportado = id;
    d_.configuracao->saveOrUpdate(*config);
}

// Lets no standard exception out: failures are logged and reported along with the ids concerned.
void PedidoCatalogoOnlineMenuDigitalService::consumirReservaEstoque(const QStringList& ids) const {
    try {
        // Made an array explicitly, so that an empty list is sent as [] and not as null. Ids "a"
        // and "b" give {"ids":["a","b"]}.
        nlohmann::ordered_json lista = nlohmann::ordered_json::array();
        for (const QString& id : ids) lista.push_back(id.toStdString());
        d_.api->put(QStringLiteral("pedidos/consumirEstoque"), nlohmann::ordered_json{{"ids", lista}});
    } catch (const NoContentException&) {
        // The platform answers nothing when it has nothing to say.
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
        ColetaErrosUtil::consumirReservaEstoqueCatalogo(pedido_catalogo_intake::texto(e), ids, QString());
    }
}

void PedidoCatalogoOnlineMenuDigitalService::notificarNovosPedidos(const QList<VendaDto>& vendas) {
    // Leaves before the configuration is read, so an empty list never raises the error for a
    // missing configuration.
    if (vendas.isEmpty()) return;
    const std::optional<ConfiguracaoCatalogoDto> config = d_.configuracao->get();
    if (!config) throw AppException(QStringLiteral("Catálogo Online não configurado."));
    QList<VendaDto> delivery;
    // Table and tab sales are left out of this notification.
    for (const VendaDto& venda : vendas)
        if (venda.tipoVenda == EnumTipoVenda::delivery) delivery << venda;
    if (!config->notificacaoHabilitada || delivery.isEmpty() || !d_.notificacoes) return;
    // An absent callback counts as false, so by itself it does not hold back the notification.
    if ((d_.operadorAtendente && d_.operadorAtendente()) || (d_.emAutoatendimento && d_.emAutoatendimento())) return;
    d_.notificacoes->notificarNovosPedidos(delivery, EnumIntegrador::catalogoOnline);
}

void PedidoCatalogoOnlineMenuDigitalService::cancelarPedido(const VendaDto& venda) {
    const QString id = venda.delivery ? venda.delivery->idCatalogoOnline : QString();
    // Also protects the code below: a non-empty id proves that venda.delivery is set, so it is
    // dereferenced there without a test.
    if (id.isEmpty()) return;
    try {
        // Deletion comes first, so the coupon's use is given back only once the platform has
        // accepted the cancellation.
        d_.api->del(QStringLiteral("pedidos/") + QString::fromLatin1(QUrl::toPercentEncoding(id)));
        if (!venda.delivery->idConfigCupomDesconto.isEmpty())
            d_.cupons->incrementarOuDecrementarQtdVezesUtilizado(venda.delivery->idConfigCupomDesconto, false);
    } catch (const ApiException& e) {
        // Other statuses go to the caller unchanged; only 422 may mean an order from before the
        // migration.
        if (e.statusCode() != 422) throw;
        const std::optional<ConfiguracaoCatalogoDto> config = d_.configuracao->get();
        bool doPedido = false;
        bool daMigracao = false;
        const qint64 numero = id.toLongLong(&doPedido);
        // Without a configuration the flag stays false, so the 0 is never compared.
        const qint64 migracao = config ? config->ultimoIdPedidoMigracao.toLongLong(&daMigracao) : 0;
        // Both texts must be numbers. With 5000 as the last migrated order, 4200 is treated as an
        // old one, while 5001 goes on to the error below.
        if (doPedido && daMigracao && migracao >= numero) {
            const bool antecipada = venda.delivery->pagamento &&
                                    venda.delivery->pagamento->momentoCobranca == EnumDeliveryMomentoCobranca::cobrancaAntecipada;
            // A charge already taken through the digital account needs a refund by hand, so the
            // operator has to be told.
            if (antecipada && d_.contaDigitalHabilitada && d_.contaDigitalHabilitada())
                throw AppException(QStringLiteral(
                    "Este pedido foi feito em uma versão anterior do Catálogo Online. Por isso, o estorno não pode ser "
                    "realizado automaticamente.\n\nPara devolver o valor ao cliente, faça o estorno manualmente na Conta "
                    "Digital."));
            // For other migrated orders the platform's refusal is accepted, and the caller sees a
            // normal cancellation.
            return;
        }
        Logger::saveLogFile(e);
        QString mensagem = e.message();
        // The platform's own explanation is preferred when the answer has one as text; otherwise
        // the exception's message is used.
        if (e.data().is_object() && e.data().contains("message") && e.data().at("message").is_string())
            mensagem = QString::fromStdString(e.data().at("message").get<std::string>());
        throw AppException(mensagem);
    }
}

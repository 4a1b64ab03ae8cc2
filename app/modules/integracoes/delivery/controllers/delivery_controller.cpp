/*
 * Keeps the delivery board's list of orders in step with what is stored, and derives from it the
 * filtered view, the counts per status and the decision to silence the sound alert. Data arrives
 * by two paths: load reads everything through an executor and replaces the rows, while a
 * subscription to saved sales feeds updatePedido, which changes one order. Both paths also refresh
 * the order page when it shows the order concerned. Work that may outlast the board runs on copies
 * of the collaborators, and the coroutines check that the board still exists before they touch it
 * again.
 */
#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"

#include <QPointer>

#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/services/i_venda_sinc_service.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller_trabalho.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/services/exclusao_pedido_delivery.h"
#include "app/modules/integracoes/delivery/services/aviso_sonoro_controller.h"
#include "app/modules/integracoes/delivery/services/integracoes_pedido_error_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/repositories/configuracao_ifood_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/merchant/services/merchant_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/sincronizacao_ifood_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/i_fechamento_caixa_service.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_lista_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/rovix/factories/rovix_factory.h"
#include "app/modules/rovix/services/i_rovix_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "app/shared/utils/logger.h"

namespace delivery_controller {
namespace {

// A row without delivery data counts as neither open nor to be confirmed.
bool abertoOuAConfirmar(const VendaDeliveryListaStore& row) {
    const VendaDeliveryStore* d = row.delivery().get();
    return d && (d->statusAguardandoConfirmacao() || d->statusEmAberto());
}

// Switched on and signed in: the board then reads the merchant and the menu changes waiting.
bool integracaoIFoodAtiva(const ConfiguracaoIFoodDto& config) { return config.iFoodHabilitado && !config.accessToken.isEmpty(); }

// Gives a status a number that reconstruir can compare; a missing status counts as 0, so it never
// wins over a status that was read.
int valorDoStatus(const std::optional<EnumDeliveryPedidoStatus>& status) {
    return status ? EnumDeliveryPedidoStatusHelper::value(*status) : 0;
}

}  // namespace
}  // namespace delivery_controller

// Everything one load reads, carried back to the board in one piece so that nothing is published
// half read. An empty optional means the value was not obtained or does not exist. For nfe the two
// are told apart: an empty outer optional means the read failed, an empty inner one that no
// settings are stored.
struct DeliveryController::Leitura {
    bool dispositivoIFood = false;
    QList<VendaDeliveryListaDto> vendas;
    std::optional<ConfiguracaoCatalogoDto> catalogo;
    std::optional<ConfiguracaoIFoodDto> iFood;
    std::optional<EntregadorConfigDto> entregador;
    // The fiscal settings and the import-error counts are read apart: their failure is logged
    // and leaves what the board showed.
    std::optional<std::optional<NfeConfigDto>> nfe;
    std::optional<Erros> erros;
    // The menu changes waiting, read apart likewise, and only with the integration signed in.
    std::optional<int> itensParaSincronizar;
    QList<DispositivoClienteDto> dispositivos;
    std::optional<RovixDto> rovix;
    // The full sale of the order the order page showed when the load started.
    std::optional<VendaDto> selecionada;
};

// The executor is taken from s_ because the parameter has already been moved from, which requires
// s_ to be initialised before cargas_. The saved-sale callback captures this, so the subscription
// kept in salvas_ must not outlast the board.
DeliveryController::DeliveryController(Servicos servicos, QObject* parent)
    : QObject(parent),
      s_(std::move(servicos)),
      cargas_(s_.executor),
      sincronizacaoIFood_(std::make_shared<SincronizacaoIFoodContext>()) {
    if (s_.vendaSinc) salvas_ = s_.vendaSinc->salvas().listenSaved([this](const VendaDto& venda) { updatePedido(venda); });
}

DeliveryController::~DeliveryController() = default;

// Drops the subscription made in the constructor, so later saves no longer reach updatePedido.
void DeliveryController::dispose() { salvas_.reset(); }

// With no filter every row is returned, even one that has no filter status. With a filter set, a
// row without a status, or with one that has no filter counterpart, is left out.
QList<std::shared_ptr<VendaDeliveryListaStore>> DeliveryController::pedidosFiltrados() const {
    if (filtros_.isEmpty()) return pedidos_;
    QList<std::shared_ptr<VendaDeliveryListaStore>> filtrados;
    for (const auto& row : pedidos_) {
        const std::optional<EnumDeliveryFilterStatus> status = obterStatusFiltro(*row);
        if (status && filtros_.contains(*status)) filtrados << row;
    }
    return filtrados;
}

// Puts an order in at most one filter group. A driver's refusal takes precedence while the order
// is out for delivery, so it is listed as recusadoPeloEntregador and not under saiuParaEntrega.
// Any other case goes through the number shared by both enums, and a number unknown to the filter
// gives an empty result.
std::optional<EnumDeliveryFilterStatus> DeliveryController::obterStatusFiltro(const VendaDeliveryListaStore& row) {
    const VendaDeliveryStore* d = row.delivery().get();
    if (!d || !d->status()) return std::nullopt;
    if (d->statusRovix() == EnumStatusEntregaRovix::recusado && d->statusEmSaiuParaEntrega())
        return EnumDeliveryFilterStatus::recusadoPeloEntregador;
    return EnumDeliveryFilterStatusHelper::getByValue(EnumDeliveryPedidoStatusHelper::value(*d->status()));
}

QMap<EnumDeliveryFilterStatus, int> DeliveryController::qtdByStatus() const {
    QMap<EnumDeliveryFilterStatus, int> quantidades;
    // Each status gets an entry first, so callers also find those with no orders. Rows without a
    // filter status are not counted, so the sum can be below the number of rows.
    for (EnumDeliveryFilterStatus status : EnumDeliveryFilterStatusHelper::values()) quantidades.insert(status, 0);
    for (const auto& row : pedidos_)
        if (const std::optional<EnumDeliveryFilterStatus> status = obterStatusFiltro(*row)) ++quantidades[*status];
    return quantidades;
}

void DeliveryController::setFiltrosStatus(const QSet<EnumDeliveryFilterStatus>& filtros) {
    // Applying the selection already in force emits nothing and so causes no redraw.
    if (filtros_ == filtros) return;
    filtros_ = filtros;
    emit changed();
}

// Settings that exist but have no id, or are marked deleted, do not count as a registered driver.
bool DeliveryController::possuiEntregadorCadastrado() const {
    return entregador_ && entregador_->base && !entregador_->base->id.isEmpty() && !entregador_->base->isDeleted();
}

int DeliveryController::qtdPedidosAbertoCatalogo() const {
    return static_cast<int>(std::count_if(pedidos_.cbegin(), pedidos_.cend(), [](const auto& row) {
        return row->isCatalogoOnline() && delivery_controller::abertoOuAConfirmar(*row);
    }));
}

int DeliveryController::qtdPedidosAbertoIFood() const {
    return static_cast<int>(std::count_if(pedidos_.cbegin(), pedidos_.cend(), [](const auto& row) {
        return row->isIFood() && delivery_controller::abertoOuAConfirmar(*row);
    }));
}

int DeliveryController::qtdPedidosAguardandoConfirmacao() const {
    return static_cast<int>(std::count_if(pedidos_.cbegin(), pedidos_.cend(), [](const auto& row) {
        return row->delivery() && row->delivery()->statusAguardandoConfirmacao();
    }));
}

// Each source needs its own continuous-alert setting and something of its own to attend to: import
// errors, or orders open or awaiting confirmation. One open catalogue order with that setting on
// gives true; the same order with it off gives false, even if the iFood setting is on, because
// that one looks only at iFood rows and errors.
bool DeliveryController::temPedidosParaAvisar() const {
    const bool catalogo = catalogo_ && catalogo_->avisoSonoroContinuo && (erros_.catalogo > 0 || qtdPedidosAbertoCatalogo() > 0);
    const bool iFood = iFood_ && iFood_->avisoSonoroContinuo && (erros_.iFood > 0 || qtdPedidosAbertoIFood() > 0);
    return catalogo || iFood;
}

// Acts only when the answer changes, so it can be called after every change to the rows without
// stopping the alert again each time. It has to run after the rows, errors and settings it depends
// on are updated.
void DeliveryController::avaliarAviso() {
    const bool avisar = temPedidosParaAvisar();
    if (avisar == avisando_) return;
    avisando_ = avisar;
    // The pollers start the alert; the board only ends it once nothing is left to attend to.
    if (!avisar && s_.avisoSonoro) {
        s_.avisoSonoro->stop(EnumIntegrador::catalogoOnline);
        s_.avisoSonoro->stop(EnumIntegrador::iFood);
    }
}

// Takes the collaborators as a parameter and touches no member of the board, which may be gone
// while this runs. The sales, the catalogue, iFood and driver settings and the selected sale are
// read unguarded: an exception there fails the whole load. The reads inside try blocks are logged
// and leave their field as it was initialised.
DeliveryController::Leitura DeliveryController::ler(const Servicos& s, const QString& idSelecionado) {
    Leitura l;
    l.dispositivoIFood = s.isDispositivoIFood && s.isDispositivoIFood();
    l.vendas = s.vendaService->getVendasDeliveryLista();
    l.catalogo = s.configuracaoCatalogo->get();
    l.iFood = s.configuracaoIFood->get();
    if (s.primeiroEntregador) l.entregador = s.primeiroEntregador();
    try {
        l.nfe = s.nfeConfig->get();
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
    // Depends on the iFood settings read above, so it has to stay after them.
    if (s.sincronizacaoIFood && l.iFood && delivery_controller::integracaoIFoodAtiva(*l.iFood)) {
        try {
            l.itensParaSincronizar = s.sincronizacaoIFood->quantidadeItensParaSincronizar();
        } catch (const std::exception& e) {
            Logger::saveLogFile(e);
        }
    }
    try {
        l.erros = lerErros(*s.pedidosComErro);
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
    // The full sale is fetched only when the list just read still contains it. Otherwise the field
    // stays empty, and load closes the order page instead of reporting a missing sale.
    if (!idSelecionado.isEmpty() &&
        std::any_of(l.vendas.cbegin(), l.vendas.cend(), [&](const VendaDeliveryListaDto& v) { return v.base.id == idSelecionado; }))
        l.selecionada = s.vendaService->getById(idSelecionado);
    // Neither the devices nor the driver-app settings are worth losing the board over.
    try {
        if (s.dispositivos) l.dispositivos = s.dispositivos->getAll();
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
    try {
        if (s.rovixService) l.rovix = s.rovixService->get();
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
    return l;
}

QCoro::Task<> DeliveryController::load() {
    // Turns null if the board is destroyed during the await; no member may be used after that
    // point before this is checked.
    QPointer<DeliveryController> self(this);
    // The loading state is shown only while there are no rows, so a reload leaves the orders
    // already listed on screen.
    if (pedidos_.isEmpty() && !isLoading_) {
        isLoading_ = true;
        emit changed();
    }
    const std::shared_ptr<VendaStore> mostrado = s_.pedido ? s_.pedido->pedido() : nullptr;
    // An order already marked deleted is treated as no selection, so the load neither reads it
    // again nor replaces or closes the page showing it.
    const QString selecionado =
        mostrado && !mostrado->dataHoraDeletado().isValid() ? mostrado->base().id : QString();
    // The read holds its own collaborators: the board may close while it runs.
    std::function<Leitura()> consulta = [servicos = s_, selecionado] { return ler(servicos, selecionado); };
    QCoro::Task<UltimaConsulta::Resposta<Leitura>> leitura = cargas_.executar<Leitura>(std::move(consulta));
    UltimaConsulta::Resposta<Leitura> resposta = co_await std::move(leitura);
    // A load started later publishes its own rows, and ends the loading state.
    if (!self || resposta.substituida) co_return;
    isLoading_ = false;
    // The loading state is ended and announced before the exception goes on to the caller; the
    // previous rows and settings stay as they were.
    if (resposta.falha) {
        emit changed();
        std::rethrow_exception(resposta.falha);
    }
    Leitura& l = *resposta.valor;
    isDispositivoIFood_ = l.dispositivoIFood;
    catalogo_ = std::move(l.catalogo);
    iFood_ = std::move(l.iFood);
    if (iFood_ && delivery_controller::integracaoIFoodAtiva(*iFood_)) {
        iFoodConfigurado_ = true;
        aceitarPedidoAutomaticamente_ = iFood_->aceitarPedidoAutomaticamente;
        // Starts a separate background read and returns, so the merchant panel may be filled in
        // after the rows are published.
        lerMerchant(iFood_->merchantId);
        // When the count could not be read, the pending mark keeps its last value instead of being
        // cleared.
        if (l.itensParaSincronizar) setSincronizacaoPendente(*l.itensParaSincronizar > 0);
    }
    entregador_ = std::move(l.entregador);
    if (l.nfe) {
        // The button depends on the certificate alone, while issuing also needs nfcHabilitada.
        // With a certificate and that option unset, the button is shown but podeEmitirNotaFiscal_
        // is false.
        const bool certificado = *l.nfe && (*l.nfe)->certificadoDigital.has_value();
        mostrarBotaoEmitirNotaFiscal_ = certificado;
        podeEmitirNotaFiscal_ = certificado && (*l.nfe)->nfcHabilitada.value_or(false);
    }
    if (l.erros) erros_ = *l.erros;
    dispositivos_ = std::move(l.dispositivos);
    // A row gone since keeps the settings the board last saw, as buscarRovix does.
    if (l.rovix) rovix_ = RovixFactory::fromDto(*l.rovix);
    reconstruir(l.vendas);
    // Comes after the settings, errors and rows are replaced, because the decision reads all
    // three; earlier, it would be judged on the previous ones.
    avaliarAviso();
    emit changed();

    // The order page's order, when it is still the one shown: gone from the board, the page
    // closes; still listed, it shows the copy just read. Not while an action works on it: the
    // copy, read in the middle, would show the order as it was while the action's end went to a
    // store no longer shown, and the next tap would act on the old state again.
    const std::shared_ptr<VendaStore> agora = s_.pedido ? s_.pedido->pedido() : nullptr;
    // The stores are compared by pointer, so if the page was given another copy of the same order
    // during the read, for instance by updatePedido, that copy is kept and the one read here is
    // dropped.
    if (selecionado.isEmpty() || !agora || agora != mostrado || isExecutingAction_) co_return;
    // The rows have been rebuilt by now, so a missing index means the order was absent from the
    // list just read.
    if (indiceDe(selecionado) < 0) {
        s_.pedido->setPedido(nullptr);
        if (s_.voltarParaQuadro) s_.voltarParaQuadro();
        co_return;
    }
    // The order was listed, but its full record was not found a moment later. The board has
    // already been updated when this is thrown; only the page keeps its old copy.
    if (!l.selecionada) throw AppException(QStringLiteral("Pedido não encontrado"));
    s_.pedido->setPedido(VendaStoreFactory::fromDto(l.selecionada));
}

void DeliveryController::setSincronizacaoPendente(bool pendente) {
    if (sincronizacaoIFoodPendente_ == pendente) return;
    sincronizacaoIFoodPendente_ = pendente;
    emit changed();
}

// The worker holds copies of the service and the id and writes into a shared holder, so it needs
// nothing from the board. Details and status are fetched before the holder is filled: if either
// call throws, merchant_ keeps its former value whole.
void DeliveryController::lerMerchant(const QString& merchantId) {
    if (!s_.merchants || merchantId.isEmpty()) return;
    auto lido = std::make_shared<std::optional<MerchantIFoodData>>();
    const std::shared_ptr<IMerchantIFoodService> merchants = s_.merchants;
    OffUiThread::run(
        this,
        [merchants, merchantId, lido] {
            lido->emplace(MerchantIFoodData{merchants->getDetails(merchantId), merchants->listStatus(merchantId)});
        },
        [this, lido](std::exception_ptr falha) {
            // The panel keeps what it showed; the board works without it.
            if (falha) {
                try {
                    std::rethrow_exception(falha);
                } catch (const std::exception& e) {
                    Logger::saveLogFile(e);
                }
                return;
            }
            merchant_ = std::move(*lido);
            emit changed();
        });
}

void DeliveryController::reconstruir(const QList<VendaDeliveryListaDto>& lidas) {
    // The numbers on screen are collected before pedidos_ is replaced, as they are needed to judge
    // the rows read.
    QHash<QString, int> mostrados;
    for (const auto& row : pedidos_)
        mostrados.insert(row->base().id, delivery_controller::valorDoStatus(row->delivery() ? row->delivery()->status() : std::nullopt));
    QList<std::shared_ptr<VendaDeliveryListaStore>> novos;
    novos.reserve(lidas.size());
    for (VendaDeliveryListaDto lida : lidas) {
        // A status already shown is never lowered by a reload that read an older one.
        const auto mostrado = mostrados.constFind(lida.base.id);
        // The comparison uses the stored numbers: a row shown with 7 and read back with 0 keeps 7,
        // while an order that was not listed before takes the status read. The loop variable is a
        // copy so that the status can be changed without altering the input.
        if (mostrado != mostrados.cend() && *mostrado > delivery_controller::valorDoStatus(lida.delivery.status))
            lida.delivery.status = EnumDeliveryPedidoStatusHelper::getByValue(*mostrado);
        novos << VendaDeliveryListaStoreFactory::fromDto(lida);
    }
    pedidos_ = std::move(novos);
    emit pedidosChanged();
}

// The row is taken by value so that it stays alive across the suspension. A missing row, an empty
// id or a sale that is not found reaches the awaiting caller as an exception, so a returned store
// always comes from a stored sale.
QCoro::Task<std::shared_ptr<VendaStore>> DeliveryController::buscarVendaCompleta(std::shared_ptr<VendaDeliveryListaStore> row) {
    if (!row || row->base().id.isEmpty()) throw AppException(QStringLiteral("Pedido sem ID"));
    QCoro::Task<std::optional<VendaDto>> busca = buscarVendaById(row->base().id);
    const std::optional<VendaDto> venda = co_await std::move(busca);
    if (!venda) throw AppException(QStringLiteral("Pedido não encontrado"));
    co_return VendaStoreFactory::fromDto(venda);
}

int DeliveryController::indiceDe(const QString& idVenda) const {
    for (int i = 0; i < pedidos_.size(); ++i)
        if (pedidos_.at(i)->base().id == idVenda) return i;
    return -1;
}

// Builds the list's reduced row from a full sale, so that an order arriving by a save looks like
// one read by load. Customer, delivery and driver are copied only when the sale has them; the
// iFood cancellation marks sit one level deeper and need the delivery too.
std::shared_ptr<VendaDeliveryListaStore> DeliveryController::linhaDe(const VendaStore& venda) const {
    VendaDeliveryListaDto record;
    record.base = venda.base().toBaseDtoFields();
    if (venda.cliente()) record.cliente = venda.cliente()->toDto();
    record.idNotaFiscal = venda.idNotaFiscal();
    record.idDispositivo = venda.idDispositivo();
    if (venda.delivery()) {
        record.delivery = venda.delivery()->toDto();
        if (const std::shared_ptr<VendaDeliveryIFoodStore>& iFood = venda.delivery()->iFood()) {
            record.canceladoPeloIFood = iFood->canceladoPeloIFood();
            record.consumidorSolicitouCancelamento = iFood->consumidorSolicitouCancelamento();
        }
    }
    record.valorTotal = venda.valorTotal();
    record.valorPago = venda.valorPago();
    record.pagoDescricaoDisplay = venda.pagoDescricaoDisplay();
    if (venda.entregador()) record.entregador = venda.entregador()->toDto();
    std::shared_ptr<VendaDeliveryListaStore> row = VendaDeliveryListaStoreFactory::fromDto(record);
    row->setDataHoraDeletado(venda.dataHoraDeletado());
    // updatePedido compares this version with that of an incoming save, so the row has to carry
    // the sale's own.
    row->setVersao(venda.versao());
    return row;
}

// Sales without an id or not for delivery are ignored. An order already listed has its row
// replaced in place, which keeps its position and avoids a duplicate; a new one goes to the top of
// the list.
void DeliveryController::adicionarNovoPedido(const std::shared_ptr<VendaStore>& venda) {
    if (!venda || venda->base().id.isEmpty() || !venda->isDelivery()) return;
    std::shared_ptr<VendaDeliveryListaStore> row = linhaDe(*venda);
    const int indice = indiceDe(venda->base().id);
    if (indice >= 0) {
        pedidos_[indice] = std::move(row);
    } else {
        pedidos_.prepend(std::move(row));
        // Only an order created on this device opens in the order page; one arriving from
        // elsewhere must not replace what the operator is looking at.
        if (s_.pedido && s_.idDispositivo && venda->idDispositivo() == s_.idDispositivo()) s_.pedido->setPedido(venda);
    }
    emit pedidosChanged();
    avaliarAviso();
    emit changed();
}

void DeliveryController::updatePedido(const VendaDto& record) {
    const std::shared_ptr<VendaStore> venda = VendaStoreFactory::fromDto(record);
    const QString id = venda->base().id;
    const std::shared_ptr<VendaStore> mostrado = s_.pedido ? s_.pedido->pedido() : nullptr;
    const bool mostrando = mostrado && mostrado->base().id == id;
    // Handled before the version check, so a cancelled sale leaves the board whatever version its
    // row has. The signals are sent only if a row was removed, but an order page showing the sale
    // receives the cancelled copy either way.
    if (venda->cancelada()) {
        const qsizetype antes = pedidos_.size();
        pedidos_.removeIf([&id](const auto& row) { return row->base().id == id; });
        if (pedidos_.size() != antes) {
            emit pedidosChanged();
            avaliarAviso();
            emit changed();
        }
        if (mostrando) s_.pedido->setPedido(venda);
        return;
    }
    const int indice = indiceDe(id);
    if (indice < 0) {
        adicionarNovoPedido(venda);
        return;
    }
    // A save must have a higher version than the row to be applied: with the row at 5, a save at 5
    // is ignored and one at 6 goes on.
    if (pedidos_.at(indice)->versao() >= venda->versao()) return;
    sincronizarStatusLista(*venda);
    if (mostrando) s_.pedido->setPedido(venda);
}

// Updates the existing row in place, so its position and the pointers others hold to it stay
// valid. Only changed is emitted, since no row enters or leaves the list.
void DeliveryController::sincronizarStatusLista(const VendaStore& venda) {
    const int indice = indiceDe(venda.base().id);
    if (indice < 0) return;
    VendaDeliveryListaStore& row = *pedidos_.at(indice);
    const std::shared_ptr<VendaDeliveryStore>& linha = row.delivery();
    if (linha) {
        // A sale that no longer has delivery data clears the row's status and its time.
        linha->setStatus(venda.delivery() ? venda.delivery()->status() : std::nullopt);
        linha->setStatusDataHora(venda.delivery() ? venda.delivery()->statusDataHora() : QDateTime());
    }
    if (venda.dataHoraDeletado().isValid()) row.setDataHoraDeletado(venda.dataHoraDeletado());
    // Unlike the status, the driver's answer is overwritten only when the sale carries one; a sale
    // without it leaves the row's last known answer.
    if (linha && venda.delivery() && venda.delivery()->statusRovix()) linha->setStatusRovix(venda.delivery()->statusRovix());
    // The card marks the order's waiting payment order: the row follows the sale's own.
    row.setOrdensPagamento(venda.ordensPagamento());
    avaliarAviso();
    emit changed();
}

QCoro::Task<> DeliveryController::deletePedido(std::shared_ptr<VendaStore> venda, std::optional<QString> motivo,
                                              bool canceladoPeloIFood) {
    QPointer<DeliveryController> self(this);
    // The worker gets its own snapshot of the sale, so the store on screen is not touched while
    // the deletion runs.
    auto registro = std::make_shared<VendaDto>(venda->toDto());
    const ExclusaoPedidoDelivery exclusao({s_.fechamentoCaixa, s_.vendaService, s_.vendaRepository});
    std::function<bool()> trabalho = [exclusao, registro, motivo, canceladoPeloIFood] {
        return exclusao.excluir(*registro, motivo, canceladoPeloIFood);
    };
    QCoro::Task<bool> cancelamento = delivery_controller::noTrabalhador(std::move(trabalho));
    const bool excluida = co_await std::move(cancelamento);
    // Thrown before anything on the board changes, so a refused deletion leaves the order listed.
    // It also precedes the check for the board's existence, so the caller learns of the refusal
    // even if the board has closed.
    if (!excluida) throw AppException(QStringLiteral("A nota fiscal não foi cancelada. O pedido não foi excluído."));
    if (!self) co_return;
    if (venda->isIFood() && venda->delivery() && venda->delivery()->iFood()) {
        venda->delivery()->iFood()->setMotivoCancelamento(motivo.value_or(QString()));
        venda->delivery()->iFood()->setCanceladoPeloIFood(canceladoPeloIFood);
        venda->delivery()->iFood()->setConsumidorSolicitouCancelamento();
    }
    // The deletion ran on the snapshot, so the store itself is marked here for whoever still shows
    // it.
    venda->setDataHoraDeletado(BaseDtoTime::now());
    // Must precede the removal: afterwards the row could no longer be found by id, and holders of
    // its pointer would not see the deletion mark.
    sincronizarStatusLista(*venda);
    removerPedido(venda->base().id);
}

void DeliveryController::removerPedido(const QString& idVenda) {
    // If the row has already gone, for example because the cancelled sale came through
    // updatePedido first, nothing is emitted a second time.
    if (pedidos_.removeIf([&idVenda](const auto& row) { return row->base().id == idVenda; }) == 0) return;
    emit pedidosChanged();
    avaliarAviso();
    emit changed();
}

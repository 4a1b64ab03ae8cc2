/*
 * Gathers the three places of one delivery and announces each change through one signal. A first
 * pass reads the settings for the maps key, then geocodes the company and the customer on one
 * worker while the driver is looked up on another. The first driver position found starts the
 * timer that repeats the driver's lookup alone. Workers write only to shared holders; the members
 * are changed after each co_await, once the controller is known to still exist.
 */
#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/controllers/geolocalizacao_controller.h"

#include <QPointer>

#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/services/i_geolocalizacao_service.h"
#include "app/modules/rovix/services/i_rovix_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace geolocalizacao_controller {
namespace {

// The pointer must hold an exception, as rethrowing a null one is undefined. An AppException gives
// its own message, other standard exceptions their what() read as UTF-8.
QString textoDa(const std::exception_ptr& falha) {
    try {
        std::rethrow_exception(falha);
    } catch (const AppException& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

}  // namespace
}  // namespace geolocalizacao_controller

GeolocalizacaoController::GeolocalizacaoController(Servicos servicos, QObject* parent)
    : QObject(parent), s_(std::move(servicos)) {
    polling_.setInterval(kIntervaloMs);
    connect(&polling_, &AppTimer::timeout, this, [this] {
        if (buscandoEntregador_) return;
        // The returned task is dropped on purpose: a QCoro task starts at once and runs to its end
        // without being awaited.
        atualizarLocalizacaoEntregador(entregadorIdAtual_);
    });
}

GeolocalizacaoController::~GeolocalizacaoController() { stopPolling(); }

void GeolocalizacaoController::setError(const QString& mensagem) {
    hasError_ = true;
    // The prefix is removed wherever it stands, so "Falha ao buscar entregador: Exception: x" is
    // kept as "Falha ao buscar entregador: x".
    errorMessage_ = QString(mensagem).remove(QStringLiteral("Exception: "));
    isLoading_ = false;
    emit changed();
}

// The arguments are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first co_await.
QCoro::Task<> GeolocalizacaoController::atualizarLocalizacao(QString entregadorId, EnderecoDto endereco) {
    namespace g = geolocalizacao_controller;
    QPointer<GeolocalizacaoController> self(this);
    auto lido = std::make_shared<std::optional<RovixDto>>();
    std::function<void()> ler = [rovix = s_.rovix, lido] { *lido = rovix->get(); };
    const std::exception_ptr falhaLeitura = co_await OffUiThread::outcomeOf(std::move(ler));
    if (!self) co_return;
    // When the reading fails the settings already held are kept. With none held the key is empty,
    // and the lookups below fail on it without calling the geocoder.
    if (!falhaLeitura) rovix_ = *lido;
    const QString chave = rovix_ ? rovix_->apiKeyGoogleMaps : QString();

    // The company and the customer, together on one worker.
    struct Lugares {
        std::optional<GeolocalizacaoDto> empresa;
        std::optional<GeolocalizacaoDto> cliente;
        std::exception_ptr falhaEmpresa;
        std::exception_ptr falhaCliente;
    };
    auto lugares = std::make_shared<Lugares>();
    const std::optional<EnderecoDto> enderecoEmpresa = s_.enderecoEmpresa ? s_.enderecoEmpresa() : std::nullopt;
    std::function<void()> geocodificar = [geo = s_.geolocalizacao, chave, enderecoEmpresa, endereco, lugares] {
        // The key is checked inside each lookup, so a missing one is recorded as that place's own
        // failure.
        const auto localizar = [&](const EnderecoDto& e) {
            if (chave.trimmed().isEmpty()) throw AppException(QString::fromUtf8(kChaveNaoConfigurada));
            return geo->getGeolocalizacaoPorEndereco(e, chave);
        };
        // No company address is not an error: the lookup is skipped and startPoint_ keeps its
        // value.
        if (enderecoEmpresa && enderecoEmpresa->notIsEmpty()) {
            // Each place has its own try, so a failed company lookup still lets the customer's
            // run.
            try {
                lugares->empresa = localizar(*enderecoEmpresa);
            } catch (...) {
                lugares->falhaEmpresa = std::current_exception();
            }
        }
        try {
            lugares->cliente = localizar(endereco);
        } catch (...) {
            lugares->falhaCliente = std::current_exception();
        }
    };
    // Started before the next co_await, so the driver's lookup runs beside the geocoding instead
    // of after it.
    QCoro::Task<> entregador = atualizarLocalizacaoEntregador(entregadorId);
    const std::exception_ptr falhaLugares = co_await OffUiThread::outcomeOf(std::move(geocodificar));
    co_await std::move(entregador);
    if (!self) co_return;
    // Covers only what escaped the two inner handlers. Each setError replaces the message before
    // it, so when both places fail the customer's text is the one left.
    if (falhaLugares) setError(g::textoDa(falhaLugares));
    if (lugares->empresa) startPoint_ = *lugares->empresa;
    if (lugares->falhaEmpresa) setError(g::textoDa(lugares->falhaEmpresa));
    if (lugares->cliente) endPoint_ = *lugares->cliente;
    if (lugares->falhaCliente) setError(QString::fromUtf8(kClienteNaoEncontrado));
    isLoading_ = false;
    emit changed();
}

QCoro::Task<> GeolocalizacaoController::atualizarLocalizacaoEntregador(QString entregadorId) {
    namespace g = geolocalizacao_controller;
    QPointer<GeolocalizacaoController> self(this);
    // Set before the first suspension, so a timer tick during the lookup sees it and is dropped.
    buscandoEntregador_ = true;
    auto posicao = std::make_shared<GeolocalizacaoDto>(0, 0);
    std::function<void()> buscar = [geo = s_.geolocalizacao, entregadorId, posicao] {
        *posicao = geo->getLocalizacaoEntregador(entregadorId);
    };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(buscar));
    if (!self) co_return;
    buscandoEntregador_ = false;
    // A failure keeps the last known position and leaves the timer as it was: running if an
    // earlier lookup succeeded, otherwise still stopped.
    if (falha) {
        setError(QStringLiteral("Falha ao buscar entregador: ") + g::textoDa(falha));
        co_return;
    }
    entregadorLocation_ = *posicao;
    ultimaAtualizacao_ = Clock::current().now();
    if (!polling_.isActive()) {
        // The timer's ticks carry no argument, so the driver's id is kept before the timer starts.
        entregadorIdAtual_ = entregadorId;
        polling_.start();
    }
    emit changed();
}

void GeolocalizacaoController::stopPolling() { polling_.stop(); }

void GeolocalizacaoController::toggleMostrarInformacoesEntrega() {
    mostrarInformacoes_ = !mostrarInformacoes_;
    emit changed();
}

#include "app/modules/dorvak/controllers/dorvak_controller.h"

#include <QMetaObject>

#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/dorvak/services/dorvak_service.h"
#include "app/modules/dorvak/submodules/config_dorvak/services/config_dorvak_service.h"
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/services/sincronizacao_dorvak_polling.h"
#include "app/shared/components/navigation/navigator.h"

namespace dorvak_controller {
namespace {

bool temToken(const ConfigDorvakStore& store) { return store.token() && !store.token()->trimmed().isEmpty(); }

}  // namespace
}  // namespace dorvak_controller

DorvakController::DorvakController(Dependencias d)
    : d_(std::move(d)), config_(ConfigDorvakStoreFactory::newStore()), configSalva_(ConfigDorvakStoreFactory::newStore()) {}

QString DorvakController::idDispositivo() const { return d_.idDispositivo ? d_.idDispositivo() : QString(); }

void DorvakController::load() {
    setIsLoading(true);
    // The stores are made on the worker that reads; the screen edits them on its own thread.
    const auto copiar = [this] {
        configSalva_ = config_->clone();
        config_->moveToThread(thread());
        configSalva_->moveToThread(thread());
    };
    try {
        if (const std::optional<ConfigDorvakDto> salvo = d_.config->get()) config_ = ConfigDorvakStoreFactory::fromDto(*salvo);
        if (d_.baseCentralizadaAtivada && d_.baseCentralizadaAtivada()) dispositivos_ = d_.dispositivos->getAll();
    } catch (...) {
        copiar();
        setIsLoading(false);
        throw;
    }
    copiar();
    setIsLoading(false);
}

std::optional<QString> DorvakController::tokenSalvo() const {
    return dorvak_controller::temToken(*configSalva_) ? configSalva_->token() : std::nullopt;
}

void DorvakController::habilitar(const std::optional<QString>& token) {
    if (!token || token->trimmed().isEmpty()) return;
    config_->setHabilitado(true);
    config_->setToken(token);
    const bool semPolling = !config_->idDispositivoPolling() || config_->idDispositivoPolling()->isEmpty();
    if (dispositivos_.size() < 2 || (d_.baseCentralizadaAtivada && d_.baseCentralizadaAtivada() && semPolling))
        config_->setIdDispositivoPolling(idDispositivo());
    alterar();
}

void DorvakController::desabilitar() {
    config_->setHabilitado(false);
    config_->setToken(std::nullopt);
    alterar();
}

void DorvakController::escolherDispositivo(const QString& idDispositivo) {
    config_->setIdDispositivoPolling(idDispositivo);
    alterar();
}

void DorvakController::alterar() {
    setFormChanged(true);
    emit changed();
}

bool DorvakController::cargaInicialRequired() const {
    return !dorvak_controller::temToken(*configSalva_) && dorvak_controller::temToken(*config_);
}

bool DorvakController::desvinculacaoRequired() const {
    return dorvak_controller::temToken(*configSalva_) && !dorvak_controller::temToken(*config_);
}

bool DorvakController::startPolling() const {
    const QString este = idDispositivo();
    return config_->habilitado() && dorvak_controller::temToken(*config_) && configSalva_->idDispositivoPolling() != este &&
           config_->idDispositivoPolling() == este;
}

bool DorvakController::stopPolling() const { return !config_->habilitado() || config_->idDispositivoPolling() != idDispositivo(); }

bool DorvakController::salvar(const std::function<void(const QString&)>& mensagem) {
    // Nothing changed: the page closes without writing.
    if (!formChanged()) return true;
    if (cargaInicialRequired()) {
        mensagem(QStringLiteral("Realizando carga inicial..."));
        d_.dorvak->cargaInicial(*config_->token());
    }
    if (desvinculacaoRequired()) {
        mensagem(QStringLiteral("Desvinculando Fenmar"));
        d_.dorvak->desvincular();
    }
    // The poller's timer lives on the user-interface thread; its first pass reads the
    // settings stored below.
    SincronizacaoDorvakPolling* polling = d_.polling.get();
    if (startPolling()) {
        const ConfigDorvakDto registro = config_->toDto();
        QMetaObject::invokeMethod(polling, [polling, registro] { polling->start(registro); });
    }
    if (stopPolling()) QMetaObject::invokeMethod(polling, [polling] { polling->stop(); });
    mensagem(QStringLiteral("Salvando..."));
    ConfigDorvakDto registro = config_->toDto();
    if (!config_->idDispositivoPolling() || config_->idDispositivoPolling()->isEmpty()) registro.idDispositivoPolling = idDispositivo();
    d_.config->saveOrUpdate(registro);
    return true;
}

void DorvakController::afterSave() { Navigator::instance().popRoute(); }

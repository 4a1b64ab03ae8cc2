/*
 * Holds the settings under edit and moves them between the screen and the service. Blocking work
 * runs on the caller's thread, while changes to the state go through naThreadDaTela(), which
 * writes them on the controller's own thread and then announces them with changed(). load() fills
 * the state and checks a stored key; save() takes a copy of it, checks that copy and stores it,
 * throwing an AppException when a condition is not met.
 */
#include "app/modules/rovix/controllers/rovix_controller.h"

#include "app/modules/rovix/factories/rovix_factory.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/stores/loading_scope.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace rovix_controller {

const QString kChaveNecessaria = QStringLiteral(
    "Para habilitar o acompanhamento do entregador em tempo real, é necessário inserir uma chave de API do Google Maps válida.");

}  // namespace rovix_controller

// Starts from a new record, which stays in place when load() finds nothing stored.
RovixController::RovixController(Servicos servicos) : s_(std::move(servicos)), rovix_(RovixFactory::newDto()) {}

// The callers' lambdas capture locals by reference, so the work has to be finished before this
// returns.
void RovixController::naThreadDaTela(const std::function<void()>& work) {
    OffUiThread::runOnThreadOf(this, work);
    // Queued, so listeners run from the event loop of the controller's thread and not inside the
    // write.
    QMetaObject::invokeMethod(this, [this] { emit changed(); }, Qt::QueuedConnection);
}

void RovixController::validarChaveGoogleMaps(const QString& chave) {
    bool valida = false;
    std::optional<QString> erro;
    try {
        valida = s_.rovix->validarChave(chave.trimmed());
        if (!valida) erro = kChaveInvalida;
    } catch (const std::exception& e) {
        erro = kErroValidarChave;
        Logger::saveLogFile(kErroValidarChave + QStringLiteral("\n") + QString::fromUtf8(e.what()));
    }
    // The result and its message are written in one step, so the screen does not see a new result
    // beside an old message. A valid key clears the message.
    naThreadDaTela([&] {
        chaveGoogleMapsValida_ = valida;
        erroChaveApi_ = erro;
    });
}

void RovixController::setRovixHabilitado(bool habilitado) {
    if (!habilitado) {
        const QString cpfCnpj = s_.cpfCnpjEmpresa ? s_.cpfCnpjEmpresa() : QString();
        // Asked before the write: when orders are open, or the question itself throws, the app
        // stays switched on. A null CPF/CNPJ goes as an empty text.
        if (s_.entregadorApi->verificaPedidoEntregadorAbertoByCpfCnpj(cpfCnpj.isNull() ? QStringLiteral("") : cpfCnpj))
            throw AppException(QStringLiteral("Não é possível desabilitar o Rovix enquanto houver pedidos pendentes."));
    }
    naThreadDaTela([&] { rovix_.rovixHabilitado = habilitado; });
}

void RovixController::setEnviarLinkHabilitado(bool habilitado) {
    naThreadDaTela([&] { rovix_.enviarLinkHabilitado = habilitado; });
}

void RovixController::setApiKeyGoogleMaps(const QString& chave) {
    naThreadDaTela([&] { rovix_.apiKeyGoogleMaps = chave; });
}

void RovixController::setIdDispositivoPolling(const QString& idDispositivo) {
    naThreadDaTela([&] { rovix_.idDispositivoPolling = idDispositivo; });
}

void RovixController::carregarEntregadoresVinculados() {
    QList<EntregadorConfigDto> vinculados;
    for (const EntregadorConfigDto& e : s_.entregadores())
        if (!e.appEntregadorIdVinculacao.isNull()) vinculados << e;
    naThreadDaTela([&] { entregadoresVinculados_ = std::move(vinculados); });
}

void RovixController::load() {
    const LoadingScope carregando(*this);
    if (std::optional<RovixDto> lido = s_.rovix->get()) {
        // Copied and not moved, as the key is read from it on the next line.
        naThreadDaTela([&] { rovix_ = *lido; });
        if (!lido->apiKeyGoogleMaps.trimmed().isEmpty()) validarChaveGoogleMaps(lido->apiKeyGoogleMaps);
    }
    // An unset function counts as false; calling an empty std::function would throw.
    const bool catalogo = s_.catalogoOnlineHabilitado && s_.catalogoOnlineHabilitado();
    const bool ativa = s_.baseCentralizadaAtiva && s_.baseCentralizadaAtiva();
    // Without the centralised base the devices are not asked for, and the list is emptied.
    QList<DispositivoClienteDto> dispositivos = ativa ? s_.dispositivos() : QList<DispositivoClienteDto>();
    naThreadDaTela([&] {
        catalogoOnlineHabilitado_ = catalogo;
        baseCentralizadaAtiva_ = ativa;
        dispositivos_ = std::move(dispositivos);
    });
    carregarEntregadoresVinculados();
}

void RovixController::save() {
    using namespace rovix_controller;
    RovixDto config;
    // One copy, taken on the controller's thread, is both checked and stored, so an edit made
    // meanwhile cannot slip in between.
    OffUiThread::runOnThreadOf(this, [&] { config = rovix_; });
    if (config.rovixHabilitado) {
        const bool semChave = config.apiKeyGoogleMaps.trimmed().isEmpty();
        if (!catalogoOnlineHabilitado_ && config.enviarLinkHabilitado)
            throw AppException(QStringLiteral(
                "Para habilitar o acompanhamento do entregador em tempo real, é necessário ativar o Catálogo Online."));
        // A missing key matters only with the link on; a key that is filled in is checked below
        // even with the link off.
        if (semChave && config.enviarLinkHabilitado) throw AppException(kChaveNecessaria);
        if (!semChave) {
            validarChaveGoogleMaps(config.apiKeyGoogleMaps);
            // validarChaveGoogleMaps() reports through this flag instead of throwing. It is false
            // for a refused key and for a failed check alike, so saving stops without a connection
            // too.
            if (!chaveGoogleMapsValida_) throw AppException(kChaveNecessaria);
        }
    }
    s_.rovix->saveOrUpdate(config);
}

void RovixController::afterSave() { Navigator::instance().popRoute(); }

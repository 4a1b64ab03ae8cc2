#include "app/modules/administrativo/catalogo_online/pages/whatsapp/controllers/config_whatsapp_controller.h"

#include <QPointer>

#include "app/shared/api/api_exception.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "app/shared/utils/logger.h"

ConfigWhatsAppController::ConfigWhatsAppController(std::shared_ptr<IConfigWhatsAppService> service, QString nomeEmpresa,
                                                   QObject* parent)
    : IFormController(parent), service_(std::move(service)), nomeEmpresa_(std::move(nomeEmpresa)),
      config_(WhatsappConfigStoreFactory::novo(this)) {
    connect(config_, &WhatsappConfigStore::changed, this, &ConfigWhatsAppController::changed);
}

ConfigWhatsAppController::~ConfigWhatsAppController() { dispose(); }

void ConfigWhatsAppController::load() {
    const std::optional<ConfigWhatsAppDto> guardado = service_->get();
    ConfigWhatsAppDto config = guardado ? *guardado : config_->toDto();
    config.nome = nomeEmpresa_;
    // A stored token that did not open on this installation reads as none. A user registered
    // under a new token here would not be the one the row names, and every visit would register
    // another: the page says so and waits for the user to reconnect.
    tokenIlegivelLido_ = guardado && config.token.isEmpty();
    if (!tokenIlegivelLido_) autenticarUsuario(config);
    lido_ = config;
}

void ConfigWhatsAppController::aplicarCarregado() {
    if (!lido_) return;
    carregado_ = true;
    tokenIlegivel_ = tokenIlegivelLido_;
    setConfig(*std::exchange(lido_, std::nullopt));
}

void ConfigWhatsAppController::autenticarUsuario(ConfigWhatsAppDto& config) {
    const QString id = service_->autenticarUsuario(config);
    if (!id.isEmpty()) config.externalId = id;
    // Stored once now, so later saves update the row the gateway's user belongs to.
    if (!config.base || config.base->dataHoraCriado.isNull()) config = service_->saveOrUpdate(config);
}

void ConfigWhatsAppController::save() {
    if (tokenIlegivel_) throw AppException(QStringLiteral("Conecte o WhatsApp novamente antes de salvar."));
    if (config_->habilitadoNoCatalogo() && !conectado())
        throw AppException(QStringLiteral("Conecte seu WhatsApp antes de salvar."));
    service_->saveOrUpdate(config_->toDto());
}

void ConfigWhatsAppController::afterSave() { Navigator::instance().popRoute(); }

QCoro::Task<> ConfigWhatsAppController::gerarQrCode() {
    // No token to attempt with until the user reconnects.
    if (tokenIlegivel_) co_return;
    QPointer<ConfigWhatsAppController> self(this);
    setStatus(WhatsAppStatusConexaoEnum::desconectado);
    setQrCode(std::nullopt);
    std::shared_ptr<IConfigWhatsAppService> service = service_;
    std::function<void()> primeiraResposta = [self] {
        if (self) self->setIsLoading(false);
    };
    std::function<void(const QByteArray&)> imagem = [self](const QByteArray& png) {
        if (self) self->setQrCode(png);
    };
    WhatsAppStatusConexaoEnum status = WhatsAppStatusConexaoEnum::desconectado;
    try {
        QCoro::Task<WhatsAppStatusConexaoEnum> tentativa =
            service->conectar(std::move(primeiraResposta), std::move(imagem), config_->token());
        status = co_await std::move(tentativa);
    } catch (const OperationCanceledException&) {
        // Replaced by a newer attempt or ended with the page: nothing of it is shown.
        co_return;
    } catch (...) {
        if (self) setStatus(WhatsAppStatusConexaoEnum::erro);
        throw;
    }
    if (!self) co_return;
    setStatus(status);
    if (status != WhatsAppStatusConexaoEnum::conectado) co_return;
    // A linked phone is stored at once, whatever the visit does afterwards.
    auto guardado = std::make_shared<ConfigWhatsAppDto>(config_->toDto());
    std::function<void()> gravar = [service, guardado] { *guardado = service->saveOrUpdate(*guardado); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(gravar));
    if (falha) std::rethrow_exception(falha);
    if (self) config_->base.fromBaseDtoFields(guardado->base);
}

void ConfigWhatsAppController::toggleHabilitado() {
    if (!carregado_ || tokenIlegivel_) return;
    config_->setHabilitado(!config_->habilitadoNoCatalogo());
    setFormChanged(true);
    if (!config_->habilitadoNoCatalogo()) return;
    [](QPointer<ConfigWhatsAppController> self) -> QCoro::Task<> {
        try {
            QCoro::Task<> tentativa = self->gerarQrCode();
            co_await std::move(tentativa);
        } catch (const std::exception& falha) {
            // Nobody waits on an attempt the switch started: its failure shows as the error
            // state and goes to the log.
            Logger::saveLogFile(falha);
        }
    }(QPointer<ConfigWhatsAppController>(this));
}

ConfigWhatsAppDto ConfigWhatsAppController::desconectar(LoadingDialogController& dialogo) {
    ConfigWhatsAppDto config;
    OffUiThread::runOnThreadOf(this, [this, &config] { config = config_->toDto(); });
    dialogo.setMessage(QStringLiteral("Desconectando..."));
    try {
        service_->desconectar(config.externalId);
    } catch (const NotFoundException&) {
        // The gateway no longer knows the old user (removed there, or by an earlier visit whose
        // new user was never stored): it is gone already, which is all this step asks.
    }
    dialogo.setMessage(QStringLiteral("Autenticando usuário..."));
    config.token = Uuid::v1();
    config.externalId = QStringLiteral("");
    autenticarUsuario(config);
    return service_->saveOrUpdate(config);
}

void ConfigWhatsAppController::aplicarDesconexao(const ConfigWhatsAppDto& config) {
    tokenIlegivel_ = false;
    setConfig(config);
    setQrCode(std::nullopt);
    setStatus(WhatsAppStatusConexaoEnum::desconectado);
}

void ConfigWhatsAppController::dispose() {
    if (disposed_) return;
    disposed_ = true;
    service_->dispose();
}

void ConfigWhatsAppController::setConfig(const ConfigWhatsAppDto& config) {
    config_->base.fromBaseDtoFields(config.base);
    config_->setHabilitado(config.habilitadoNoCatalogo);
    config_->setToken(config.token);
    config_->setNome(config.nome);
    config_->setExternalId(config.externalId);
    emit changed();
}

void ConfigWhatsAppController::setStatus(WhatsAppStatusConexaoEnum status) {
    if (status_ == status) return;
    status_ = status;
    emit changed();
}

void ConfigWhatsAppController::setQrCode(std::optional<QByteArray> qrCode) {
    if (qrCode_ == qrCode) return;
    qrCode_ = std::move(qrCode);
    emit changed();
}

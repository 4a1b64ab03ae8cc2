#include "app/modules/administrativo/nfe_config/controllers/nfe_config_controller.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/nfe_config/services/certificado_digital_api_service.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/router/modular.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/utils/logger.h"

namespace nfe_config_controller {

QString ufDe(const std::optional<DadosEmpresaDto>& empresa) {
    if (!empresa || !empresa->endereco.cidade) return QString();
    return empresa->endereco.cidade->siglaEstado.toUpper();
}

}  // namespace nfe_config_controller

NfeConfigController::NfeConfigController(std::shared_ptr<NfeConfigService> service,
                                         std::shared_ptr<NotaFiscalRepositoryLocal> notaFiscal, AppController& app,
                                         std::shared_ptr<DadosEmpresaService> dadosEmpresa,
                                         std::shared_ptr<AppConfigService> appConfig)
    : service_(std::move(service)),
      notaFiscal_(std::move(notaFiscal)),
      app_(app),
      dadosEmpresa_(std::move(dadosEmpresa)),
      appConfig_(std::move(appConfig)) {
    setIsLoading(true);
}

void NfeConfigController::load() {
    setIsLoading(true);
    try {
        carregado_ = service_->get();
        empresa_ = dadosEmpresa_->get();
    } catch (...) {
        setIsLoading(false);
        throw;
    }
    setIsLoading(false);
}

void NfeConfigController::aplicarCarregado() {
    nfeConfigStore_->fromDto(carregado_);
    refreshForm();
    if (nfe_config_controller::ufDe(empresa_) == QLatin1String("GO") && !carregado_) {
        nfeConfigStore_->setInformacoesPosHabilitado(true);
        nfeConfigStore_->setObrigatorioInformarBandeiraCartao(true);
    }
}

void NfeConfigController::validate() const {
    const NfeConfigStore& store = *nfeConfigStore_;
    if (!store.isNfcHabilitada().value_or(false)) return;
    const CertificadoDigitalStore* certificado = store.certificadoDigital();
    if (!certificado || certificado->arquivo().isEmpty())
        throw AppException(QStringLiteral("É necessário selecionar o certificado digital para habilitar a emissão de notas."));
    if (certificado->senha().trimmed().isEmpty())
        throw AppException(QStringLiteral("A senha do certificado digital não foi informada."));
}

void NfeConfigController::save() {
    validate();
    salvo_.reset();
    if (!nfeConfigStore_->isNfcHabilitada().value_or(false) && !service_->get()) return;
    if (!podeEmitirEmContingenciaNoEstado()) nfeConfigStore_->setTipoEmissaoNfce();
    const NfeConfigDto record = nfeConfigStore_->toDto();
    SQFLiteHelper().getDb()->transaction(
        [&](Transaction& txn) { salvo_ = service_->saveOrUpdateInTransaction(record, txn); });
    // With emission off only the switch was written: the application takes the row as stored.
    salvo_ = service_->get();
}

void NfeConfigController::afterSave() {
    if (salvo_) {
        const std::optional<NfeConfigDto>& anterior = app_.nfeConfigDto();
        const QByteArray antes = anterior && anterior->certificadoDigital
                                     ? anterior->certificadoDigital->certificadoDigitalArquivo
                                     : QByteArray();
        nfeConfigStore_->fromDto(salvo_);
        app_.setNfeConfigDto(salvo_);
        const QByteArray depois = salvo_->certificadoDigital ? salvo_->certificadoDigital->certificadoDigitalArquivo
                                                             : QByteArray();
        if (depois != antes || !anterior || !anterior->certificadoDigital) {
            try {
                app_.atualizarInstanciaCertificadoDigital();
            } catch (const std::exception& e) {
                // The settings are stored; the certificate is asked for again when it is used.
                Logger::saveLogFile(e);
            }
        }
    }
    if (proximaEtapaAoSalvar_) {
        proximaEtapa();
    } else {
        Navigator::instance().popRoute();
    }
}

void NfeConfigController::proximaEtapa() {
    const NfeConfigStore& store = *nfeConfigStore_;
    const bool semCertificado = !store.isNfcHabilitada().value_or(false) || !store.certificadoDigital() ||
                                store.certificadoDigital()->arquivo().isEmpty();
    if (BaseCentralizadaState::ativada() && semCertificado && appConfig_) {
        if (std::optional<AppConfigDto> config = appConfig_->get()) {
            config->hideConfigNotaFiscal = true;
            app_.updateConfig(*config);
        }
    }
    // The company page's own names for its flags: the set-up step, not after a restore.
    Modular::instance().pushNamed(QStringLiteral("/dados_empresa"), {{QStringLiteral("isPrimeirosPassos"), true},
                                                                     {QStringLiteral("isBackupRestaurado"), false}});
}

qint64 NfeConfigController::getUltimoNumeroNfce(qint64 serie) const {
    return notaFiscal_->getUltimoNumeroBySerieModelo(serie, EnumModelo::NFCe);
}

qint64 NfeConfigController::getUltimoNumeroNfe(qint64 serie) const {
    return notaFiscal_->getUltimoNumeroBySerieModelo(serie, EnumModelo::NFe);
}

void NfeConfigController::setNfceHabilitada(std::optional<bool> value) {
    const std::optional<bool> atual = nfeConfigStore_->isNfcHabilitada();
    if (!atual) {
        nfeConfigStore_->setIsNfcHabilitada(false);
        return;
    }
    nfeConfigStore_->setIsNfcHabilitada(value.value_or(!*atual));
}

void NfeConfigController::setCertificado(const Certificate& certificate) {
    CertificadoDigitalStore* store = nfeConfigStore_->certificadoDigital();
    if (!store) return;
    store->setSujeito(certificate.subject);
    store->setArquivo(certificate.certificadoDigitalArquivo);
    store->setSenha(certificate.password.isNull() ? QStringLiteral("") : certificate.password);
    const QString vencimento = certificate.expirationTime.trimmed();
    store->setVencimento(vencimento.isEmpty() ? QDateTime() : QDateTime::fromString(vencimento, Qt::ISODateWithMs));
}

bool NfeConfigController::podeEmitirEmContingenciaNoEstado() const {
    return nfe_config_controller::ufDe(empresa_) != QLatin1String("CE");
}

bool NfeConfigController::novoCertificadoDigitalDisponivel() const {
    if (!empresa_) return false;
    const std::optional<CertificadoDigitalApiLatestContract> latest = CertificadoDigitalApiService::of(*empresa_).latest();
    return latest && latest->uuid != nfeConfigStore_->uuidCertificadoDigital;
}

std::optional<CertificadoDigitalApiContract> NfeConfigController::buscarCertificadoDigitalApi() const {
    if (!empresa_) return std::nullopt;
    const CertificadoDigitalApiService api = CertificadoDigitalApiService::of(*empresa_);
    const std::optional<CertificadoDigitalApiLatestContract> latest = api.latest();
    if (!latest) return std::nullopt;
    return api.get(latest->id);
}

void NfeConfigController::aplicarCertificadoDigitalApi(const CertificadoDigitalApiContract& copia) {
    if (CertificadoDigitalStore* store = nfeConfigStore_->certificadoDigital()) {
        store->setArquivo(copia.certificadoDigital);
        store->setSenha(copia.senha);
        store->setSujeito(copia.nome);
        store->setVencimento(copia.vencimento);
    }
    nfeConfigStore_->uuidCertificadoDigital = copia.uuid;
    if (copia.idCsc) nfeConfigStore_->setIdCsc(copia.idCsc);
    if (copia.csc) nfeConfigStore_->setCsc(*copia.csc);
}

/*
 * Loads, edits and saves the digital account settings together with the static PIX settings. load
 * fills config_ and pixConfig_ from clones of the caller's stores or from the services; the screen
 * edits them, save writes both records, and afterSave hands the account store back. The stores
 * belong to the controller's thread, so load and save touch them only inside runOnThreadOf and do
 * the service calls outside it.
 */
#include "app/modules/administrativo/config_conta_digital/controllers/conta_digital_config_controller.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/dados_empresa/exceptions/dados_empresa_incompleto_exception.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "pkg_utils/exceptions/app_exception.h"

ContaDigitalConfigController::ContaDigitalConfigController(std::shared_ptr<IContaDigitalConfigService> service,
                                                           std::shared_ptr<IPixConfigService> pixConfig, AppController& app)
    : service_(std::move(service)), pixConfigService_(std::move(pixConfig)), app_(app) {}

void ContaDigitalConfigController::setArgumentos(std::shared_ptr<ContaDigitalConfigStore> contaDigital,
                                                 std::shared_ptr<PixConfigStore> pixConfig) {
    argumentoContaDigital_ = std::move(contaDigital);
    argumentoPixConfig_ = std::move(pixConfig);
}

void ContaDigitalConfigController::setHabilitado(bool valor) {
    if (!valor) {
        // Each removal replaces the store's list, so the loop walks a copy of its own.
        const QList<EnumCatalogoFormaPagamento> formas = config_->catalogoFormasPagamento();
        // Goes through the store's own method for each form, leaving the list empty before the
        // account is switched off.
        for (const auto forma : formas) config_->habilitarFormaPagamentoCatalogo(false, forma);
    }
    config_->setHabilitado(valor);
    emit changed();
}

// The address is checked first, so missing company data is reported as an incomplete address; past
// that test the company is known to exist and can be read.
void ContaDigitalConfigController::validar() const {
    const std::optional<DadosEmpresaDto>& empresa = app_.dadosEmpresa();
    if (!empresa || empresa->endereco.incompleto())
        throw DadosEmpresaIncompletoException(QStringLiteral("O endereço está incompleto nos dados da empresa."));
    if (empresa->cpfCnpj.trimmed().isEmpty())
        throw DadosEmpresaIncompletoException(QStringLiteral("CPF/CNPJ não preenchido nos dados da empresa."));
}

bool ContaDigitalConfigController::isCadastroCompleto() { return service_->isCadastroCompleto(config_->token()); }

QString ContaDigitalConfigController::registrarAplicativo(const QString& codigo) {
    return service_->registrarAplicativo(codigo);
}

QString ContaDigitalConfigController::getUrlContaDigital(bool concluirCadastro) {
    const QString url = service_->getUrlContaDigital(concluirCadastro, config_->token()).redirectUrl;
    // An empty address in the answer is not an error: the platform's general address is used. A
    // failed call still throws.
    return url.isEmpty() ? app_.contaDigitalPainelUrl() : url;
}

QString ContaDigitalConfigController::painelRegistroUrl() const { return app_.contaDigitalPainelUrl(true); }

void ContaDigitalConfigController::load() {
    setIsLoading(true);
    try {
        // A store passed by the caller takes the place of the stored record, so the service is not
        // asked. The two are independent: one can come from the caller and the other from storage.
        const std::optional<ContaDigitalConfigDto> conta =
            argumentoContaDigital_ ? std::nullopt : service_->get();
        const std::optional<PixConfigDto> pix = argumentoPixConfig_ ? std::nullopt : pixConfigService_->get();
        OffUiThread::runOnThreadOf(this, [&] {
            config_ = argumentoContaDigital_ ? argumentoContaDigital_->clone() : ContaDigitalConfigStoreFactory::fromDto(conta);
            // With no PIX record stored, the values of a newly built store are used.
            pixConfig_ = argumentoPixConfig_ ? argumentoPixConfig_->clone()
                                             : PixConfigStoreFactory::fromDto(pix.value_or(PixConfigStore().toDto()));
            emit changed();
        });
        setFormChanged(false);
    } catch (...) {
        setIsLoading(false);
        // The loading state is cleared before the exception goes on, so a failed load does not
        // leave the screen busy.
        throw;
    }
    setIsLoading(false);
}

void ContaDigitalConfigController::save() {
    ContaDigitalConfigDto conta;
    PixConfigDto pix;
    bool semForma = false;
    // Takes the check and both records in one visit to the stores' thread, so they describe the
    // same moment. The locals are read right after, which relies on the call waiting for the
    // lambda to finish.
    OffUiThread::runOnThreadOf(this, [&] {
        semForma = config_->habilitado() && config_->catalogoFormasPagamento().isEmpty();
        conta = config_->toDto();
        pix = pixConfig_->toDto();
    });
    // Thrown before either service is called, so a refused save writes neither record. An account
    // that is switched off may have no payment method.
    if (semForma)
        throw AppException(QStringLiteral(
            "Para habilitar a Conta Digital, é necessário selecionar ao menos uma forma de pagamento no Catálogo Online."));
    try {
        const ContaDigitalConfigDto contaSalva = service_->saveOrUpdate(conta);
        // Rebuilt from what the service returned, because afterSave passes this store to the
        // caller.
        OffUiThread::runOnThreadOf(this, [&] { config_ = ContaDigitalConfigStoreFactory::fromDto(contaSalva); });
        const PixConfigDto pixSalva = pixConfigService_->saveOrUpdate(pix);
        OffUiThread::runOnThreadOf(this, [&] {
            pixConfig_->fromDto(pixSalva);
            emit changed();
        });
    } catch (...) {
        setFormChanged(false);
        throw;
    }
    setFormChanged(false);
}

void ContaDigitalConfigController::deleteRecord() {
    throw AppException(QStringLiteral("Não é possível excluir a configuração da Conta Digital."));
}

// The shared pointer travels in a QVariant, so the caller receives the store itself and must read
// it back as the same pointer type.
void ContaDigitalConfigController::afterSave() { Navigator::instance().popRoute(QVariant::fromValue(config_)); }

#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/nfe_config/dtos/certificado_digital_api_contract.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/administrativo/nfe_config/stores/nfe_config_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"
#include "pkg_certificate/src/certificate.h"

class AppController;
class AppConfigService;
class NotaFiscalRepositoryLocal;

// The NF-e and NFC-e settings being edited on "Nota fiscal" and on the onboarding step: loads
// the stored row into the store, checks it and saves it in one transaction, copies a chosen
// certificate or the newest cloud copy of the company's certificate into it, and leads the
// onboarding on to the company data.
//
// `load` and `save` are the form frame's: they run off the user-interface thread and touch no
// widget; `aplicarCarregado` and `afterSave` finish them on the user-interface thread.
class NfeConfigController : public IFormController {
    Q_OBJECT
public:
    NfeConfigController(std::shared_ptr<NfeConfigService> service, std::shared_ptr<NotaFiscalRepositoryLocal> notaFiscal,
                        AppController& app, std::shared_ptr<DadosEmpresaService> dadosEmpresa,
                        std::shared_ptr<AppConfigService> appConfig);

    NfeConfigStore& nfeConfigStore() const { return *nfeConfigStore_; }

    // Reads the settings and the company. Off the user-interface thread.
    void load() override;
    // Puts what the last load read into the store, applies the rule of Goiás (card brand asked
    // at the counter for a company that never saved its settings) and refreshes the form.
    void aplicarCarregado();
    // Validates and saves; with emission off on a company that never saved, writes nothing.
    void save() override;
    void deleteRecord() override { throw AppException(QStringLiteral("Não é possível excluir a configuração da nota fiscal.")); }
    bool canDelete() const override { return false; }
    // The stored record reaches the store and the application (whose certificate is loaded
    // again when its file changed), then the screen closes or the onboarding goes on.
    void afterSave() override;
    void setProximaEtapaAoSalvar(bool proximaEtapa) { proximaEtapaAoSalvar_ = proximaEtapa; }
    // The onboarding's next step, the company data, without saving.
    void proximaEtapa();

    // Throws the first rule the store breaks while emission is on.
    void validate() const;

    // Off the user-interface thread: the highest number used in the series (not deleted).
    qint64 getUltimoNumeroNfce(qint64 serie) const;
    qint64 getUltimoNumeroNfe(qint64 serie) const;

    // With no value the switch flips; a switch never set becomes off.
    void setNfceHabilitada(std::optional<bool> value = std::nullopt);
    void setCertificado(const Certificate& certificate);
    bool podeEmitirEmContingenciaNoEstado() const;

    // Off the user-interface thread: whether the cloud holds a copy other than the one in the
    // store, and that copy (none when the cloud has none).
    bool novoCertificadoDigitalDisponivel() const;
    std::optional<CertificadoDigitalApiContract> buscarCertificadoDigitalApi() const;
    // On the user-interface thread: the copy goes into the store (its CSC only when it has one).
    void aplicarCertificadoDigitalApi(const CertificadoDigitalApiContract& copia);

    // The form's refresh of its certificate, Id CSC and CSC texts, called after each load.
    void setCertificateCallback(std::function<void(const NfeConfigStore&)> callback) { callback_ = std::move(callback); }
    void refreshForm() const {
        if (callback_) callback_(*nfeConfigStore_);
    }

private:
    std::shared_ptr<NfeConfigService> service_;
    std::shared_ptr<NotaFiscalRepositoryLocal> notaFiscal_;
    AppController& app_;
    std::shared_ptr<DadosEmpresaService> dadosEmpresa_;
    std::shared_ptr<AppConfigService> appConfig_;
    std::shared_ptr<NfeConfigStore> nfeConfigStore_ = std::make_shared<NfeConfigStore>();
    std::function<void(const NfeConfigStore&)> callback_;
    std::optional<DadosEmpresaDto> empresa_;
    std::optional<NfeConfigDto> carregado_;
    // What the last save stored; none when it wrote nothing.
    std::optional<NfeConfigDto> salvo_;
    bool proximaEtapaAoSalvar_ = false;
};

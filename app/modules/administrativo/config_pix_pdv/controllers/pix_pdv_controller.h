#pragma once

#include <QCoroTask>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_conta_digital/services/i_conta_digital_config_service.h"
#include "app/modules/administrativo/config_conta_digital/stores/conta_digital_config_store.h"
#include "app/modules/administrativo/pix_config/services/i_pix_config_service.h"
#include "app/modules/rovix/services/i_rovix_service.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

class AppController;
class DadosEmpresaDto;

// PIX with automatic confirmation through the digital account at the counter, the kiosk and
// the driver app: the channels, the key and its holder. Each save with it on signs the store
// up with the account and keeps the token that comes back. Once a holder is stored, the holder
// and key are read-only here.
class PixPdvController : public IFormController {
    Q_OBJECT
public:
    static constexpr const char* kInformacoesIndisponiveis =
        "Não foi possível obter os dados sobre as taxas e prazos. Entre em contato com o suporte.";
    static constexpr const char* kPortalIndisponivel =
        "O Pix PDV ainda não pode ser habilitado neste computador: a identificação da empresa no portal do cliente "
        "não está disponível. Entre em contato com o suporte.";

    PixPdvController(std::shared_ptr<IContaDigitalConfigService> service, std::shared_ptr<IPixConfigService> pixConfig,
                     std::shared_ptr<IRovixService> rovix, AppController& app);

    ContaDigitalConfigStore& contaDigitalConfig() const { return *contaDigitalConfig_; }
    const std::shared_ptr<ContaDigitalConfigStore>& contaDigitalConfigPtr() const { return contaDigitalConfig_; }
    std::optional<PixConfigDto>& pixConfig() { return pixConfig_; }
    bool titularCnpj() const { return titularCnpj_; }
    EnumPixPdvTitular tipoTitular() const { return tipoTitular_; }
    bool titularConfigurado() const { return titularConfigurado_; }
    bool titularEditavel() const { return contaDigitalConfig_->habilitadoPixPdv() && !titularConfigurado_; }
    const std::optional<DadosEmpresaDto>& dadosEmpresa() const;
    const QString& informacoes() const { return informacoes_; }
    bool informacoesCarregadas() const { return informacoesCarregadas_; }
    bool carregandoInformacoes() const { return carregandoInformacoes_; }

    // The company as holder fills the holder from the company data; another holder empties it.
    void setTipoTitular(EnumPixPdvTitular tipo);
    // CNPJ or CPF for the holder; the holder's fields are emptied.
    void setTitularCnpj(bool valor);
    bool isRovixHabilitado() const;
    // The sign-up names the company's partner at the maker's customer portal; until the
    // application-wide state holds that id, switching PIX PDV on could only end in a refusal.
    bool portalIdentificado() const;

    void load() override;
    // Checks, signs up while PIX PDV is on, then stores the settings and the static PIX ones.
    void save() override;
    // The checks of a save, in order; nothing is checked while PIX PDV is off.
    void validate() const;
    void deleteRecord() override {}
    bool canDelete() const override { return false; }
    void afterSave() override;

    // The account's fee and term notice, asked once the settings are loaded.
    QCoro::Task<> carregarInformacoes();

signals:
    void changed();

private:
    void preencherTitular(const std::optional<DadosEmpresaDto>& empresa);
    // The sign-up; the answer's token, when it holds one.
    std::optional<QString> cadastrarContaDigital(const ContaDigitalConfigDto& config) const;

    std::shared_ptr<IContaDigitalConfigService> service_;
    std::shared_ptr<IPixConfigService> pixConfigService_;
    std::shared_ptr<IRovixService> rovix_;
    AppController& app_;
    std::shared_ptr<ContaDigitalConfigStore> contaDigitalConfig_ = ContaDigitalConfigStoreFactory::novo();
    std::optional<PixConfigDto> pixConfig_;
    bool titularCnpj_ = true;
    EnumPixPdvTitular tipoTitular_ = EnumPixPdvTitular::outro;
    bool titularConfigurado_ = false;
    QString informacoes_ = QString::fromUtf8(kInformacoesIndisponiveis);
    bool informacoesCarregadas_ = true;
    bool carregandoInformacoes_ = true;
};

#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QCoroTask>

#include "app/modules/administrativo/autorizacao_obter_xml/services/autorizacao_obter_xml_service.h"
#include "app/modules/administrativo/autorizacao_obter_xml/stores/autorizacao_obter_xml_store.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/administrativo/instituicao_financeira/services/instituicao_financeira_service.h"
#include "app/modules/administrativo/instituicao_financeira/stores/instituicao_financeira_store.h"
#include "app/modules/administrativo/nfe_config/dtos/certificado_digital_api_contract.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/administrativo/nfe_config/stores/nfe_config_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"
#include "pkg_certificate/src/certificate.h"

class AppController;
class AppConfigService;
class NotaFiscalRepositoryLocal;

// The NF-e and NFC-e settings being edited on "Nota fiscal" and on the onboarding step: loads
// the stored row into the store, with the financial institutions and the CPF/CNPJ authorised
// to obtain the XML, checks them and saves them in one transaction (with this device's NFC-e
// series while the centralised base is active), copies a chosen certificate or the newest
// cloud copy of the company's certificate into it, and leads the onboarding on to the company
// data.
//
// `load` and `save` are the form frame's: they run off the user-interface thread and touch no
// widget; `aplicarCarregado` and `afterSave` finish them on the user-interface thread.
class NfeConfigController : public IFormController {
    Q_OBJECT
public:
    NfeConfigController(std::shared_ptr<NfeConfigService> service, std::shared_ptr<NotaFiscalRepositoryLocal> notaFiscal,
                        AppController& app, std::shared_ptr<DadosEmpresaService> dadosEmpresa,
                        std::shared_ptr<AppConfigService> appConfig,
                        std::shared_ptr<DispositivoClienteService> dispositivos,
                        std::shared_ptr<InstituicaoFinanceiraService> instituicoes,
                        std::shared_ptr<AutorizacaoObterXmlService> autorizacoes);

    using InstituicaoStores = QList<std::shared_ptr<InstituicaoFinanceiraStore>>;
    using AutorizacaoStores = QList<std::shared_ptr<AutorizacaoObterXmlStore>>;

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

    // Before a save: while the centralised base is active, a series that another device
    // already uses is kept only when the operator confirms it. True when the save may go on.
    QCoro::Task<bool> verificarNumerosSerieNFCe(QWidget* context);
    // Off the user-interface thread: the other devices configured with the store's series,
    // when the save must ask about them (none otherwise).
    QList<DispositivoClienteDto> dispositivosComMesmaSerie() const;
    static QString mensagemSerieEmUtilizacao(const QList<DispositivoClienteDto>& dispositivos);

    const InstituicaoStores& instituicoesFinanceiras() const { return instituicoesFinanceiras_; }
    const InstituicaoStores& instituicoesFinanceirasDeletada() const { return instituicoesFinanceirasDeletada_; }
    void adicionarInstituicaoFinanceira(std::shared_ptr<InstituicaoFinanceiraStore> store);
    void alterarInstituicaoFinanceira(const InstituicaoFinanceiraStore& store);
    void removerInstituicaoFinanceira(const std::shared_ptr<InstituicaoFinanceiraStore>& store);
    // Exactly the institutions with the store's id are the default afterwards.
    void definirInstituicaoFinanceiraPadrao(const InstituicaoFinanceiraStore& store);

    const AutorizacaoStores& instituicoesAutorizadas() const { return instituicoesAutorizadas_; }
    const AutorizacaoStores& instituicoesAutorizadasDeletada() const { return instituicoesAutorizadasDeletada_; }
    void adicionarCpfCnpjAutorizadoObterXml(std::shared_ptr<AutorizacaoObterXmlStore> store);
    void alterarCpfCnpjAutorizadoObterXml(const AutorizacaoObterXmlStore& store);
    void removerCpfCnpjAutorizadoObterXml(const std::shared_ptr<AutorizacaoObterXmlStore>& store);

    // Off the user-interface thread: the highest number used in the series (not deleted).
    qint64 getUltimoNumeroNfce(qint64 serie) const;
    qint64 getUltimoNumeroNfe(qint64 serie) const;

    // The last numbers decide the next document's number: a cashier or an attendant (even one
    // let in by a supervisor) reads them but changes them not.
    bool podeAlterarUltimosNumeros() const;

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

signals:
    void instituicoesFinanceirasChanged();
    void instituicoesAutorizadasChanged();

private:
    void marcarInstituicoesAlteradas();
    void marcarAutorizacoesAlteradas();

    std::shared_ptr<NfeConfigService> service_;
    std::shared_ptr<NotaFiscalRepositoryLocal> notaFiscal_;
    AppController& app_;
    std::shared_ptr<DadosEmpresaService> dadosEmpresa_;
    std::shared_ptr<AppConfigService> appConfig_;
    std::shared_ptr<DispositivoClienteService> dispositivos_;
    std::shared_ptr<InstituicaoFinanceiraService> instituicoes_;
    std::shared_ptr<AutorizacaoObterXmlService> autorizacoes_;
    // A company without stored settings starts from the new-company defaults, which a save keeps.
    std::shared_ptr<NfeConfigStore> nfeConfigStore_ = NfeConfigStoreFactory::novo();
    std::function<void(const NfeConfigStore&)> callback_;
    std::optional<DadosEmpresaDto> empresa_;
    std::optional<NfeConfigDto> carregado_;
    // What the last save stored; none when it wrote nothing.
    std::optional<NfeConfigDto> salvo_;
    bool proximaEtapaAoSalvar_ = false;
    // What the last load read of the lists and of the devices.
    QList<InstituicaoFinanceiraDto> instituicoesCarregadas_;
    QList<AutorizacaoObterXmlDto> autorizacoesCarregadas_;
    QList<qint64> seriesUtilizadas_;
    std::optional<DispositivoClienteDto> dispositivo_;
    InstituicaoStores instituicoesFinanceiras_;
    InstituicaoStores instituicoesFinanceirasDeletada_;
    AutorizacaoStores instituicoesAutorizadas_;
    AutorizacaoStores instituicoesAutorizadasDeletada_;
    bool instituicoesAlteradas_ = false;
    bool autorizacoesAlteradas_ = false;
};

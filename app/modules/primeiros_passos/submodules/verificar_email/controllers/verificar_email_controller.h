#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/base_centralizada/dtos/base_centralizada_dto.h"
#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/app_config/dtos/app_config_dto.h"

class AmbienteServidorCloudController;
class AppController;
class DadosEmpresaService;
class IAppConfigService;
class IBaseCentralizadaService;
class LoadingDialogController;

// The e-mail verification of a new installation. The public API mails a four-digit code and
// also answers with it; the code typed here is compared with that answer on this device and
// never written to the log. The operations with requests may run on a worker thread: what
// the screen shows changes on the controller's own thread.
class VerificarEmailController : public QObject {
    Q_OBJECT
public:
    inline static const QString kLimiteReenvio =
        QStringLiteral("Você ultrapassou o limite permitido de reenvio de e-mails. Aguarde %1 minuto(s).");
    inline static const QString kRequisicaoIncompleta = QStringLiteral("Não foi possível completar a requisição.");

    VerificarEmailController(std::shared_ptr<IAppConfigService> appConfigService,
                             std::shared_ptr<DadosEmpresaService> dadosEmpresaService,
                             std::shared_ptr<IBaseCentralizadaService> baseCentralizadaService,
                             std::shared_ptr<AmbienteServidorCloudController> ambienteServidorCloudController,
                             AppController& appController);

    bool contaAtiva() const { return contaAtiva_; }
    const QString& code() const { return code_; }
    const std::optional<QString>& email() const { return email_; }
    bool codigoIncorreto() const { return codigoIncorreto_; }
    // Four digits typed and equal to the four of the expected code.
    bool codeHasCorrect() const;
    AmbienteServidorCloudController& ambienteServidorCloudController() const { return *ambiente_; }

    // One key of the code keyboard: a digit, or none for backspace. The right fourth digit
    // activates the account; false only for four digits that are wrong.
    bool addValue(const std::optional<QString>& digito);
    void clearCode();
    // Has the code e-mailed, at most three times within an hour.
    bool enviarEmail(bool atualizarCodigo = false);
    void loadEmail(std::optional<DadosEmpresaDto> dadosEmpresa = std::nullopt,
                   std::optional<AppConfigDto> appConfig = std::nullopt);
    // On the first visit the code is e-mailed; then the stored code is the expected one.
    void loadCode();
    void consultaAmbienteServidorCloud();
    // A new address for an account never activated; its own code is mailed to it.
    bool trocarEmail(const QString& novoEmail);
    void contaAtivada();
    // The company's registration on the central server, when it has one.
    std::optional<BaseCentralizadaDto> buscarCargaInicial(LoadingDialogController& dialog);
    void sincronizarCargaInicial(LoadingDialogController& dialog, const BaseCentralizadaDto& record);
    // Leaves for the next set-up step, replacing the whole route stack. On the controller's
    // thread only.
    void concluirVerificacao(const std::optional<BaseCentralizadaDto>& record,
                             const std::optional<DadosEmpresaDto>& dadosEmpresa);

    // The address as the prompt shows it: a local part longer than two characters keeps its
    // first two, the rest of it becomes "*".
    static QString mascararEmail(const QString& email);

signals:
    void changed();

private:
    void setEmail(const std::optional<QString>& email, bool mascarar);
    void setCodigoIncorreto(bool incorreto);
    DadosEmpresaDto dadosEmpresaCadastrados() const;
    AppConfigDto appConfigCadastrado() const;

    std::shared_ptr<IAppConfigService> appConfigService_;
    std::shared_ptr<DadosEmpresaService> dadosEmpresaService_;
    std::shared_ptr<IBaseCentralizadaService> baseCentralizadaService_;
    std::shared_ptr<AmbienteServidorCloudController> ambiente_;
    AppController& app_;
    bool contaAtiva_ = false;
    QString code_;
    std::optional<QString> email_;
    bool codigoIncorreto_ = false;
    QString codigoEsperado_;
};

#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "app/modules/administrativo/catalogo_online/pages/whatsapp/enums/whatsapp_status_conexao_enum.h"
#include "app/modules/administrativo/catalogo_online/pages/whatsapp/services/i_config_whatsapp_service.h"
#include "app/modules/administrativo/catalogo_online/pages/whatsapp/stores/whatsapp_config_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

class LoadingDialogController;

// The state behind one visit of the WhatsApp settings page. `load` and `save` run off the
// user-interface thread (ScaffoldForm); `aplicarCarregado`, the attempts and the disconnection's
// outcome run on it. Every change of what the page shows is told by `changed`. Disposing it
// (the page closing) ends a running attempt, which then settles unshown.
class ConfigWhatsAppController : public IFormController {
    Q_OBJECT
public:
    // `nomeEmpresa`: the company's trade name, empty without company data.
    ConfigWhatsAppController(std::shared_ptr<IConfigWhatsAppService> service, QString nomeEmpresa,
                             QObject* parent = nullptr);
    ~ConfigWhatsAppController() override;

    const WhatsappConfigStore& config() const { return *config_; }
    const std::optional<QByteArray>& qrCode() const { return qrCode_; }
    WhatsAppStatusConexaoEnum status() const { return status_; }
    bool habilitadoNoCatalogo() const { return config_->habilitadoNoCatalogo(); }
    bool conectado() const { return status_ == WhatsAppStatusConexaoEnum::conectado; }
    bool erro() const {
        return status_ == WhatsAppStatusConexaoEnum::erro || status_ == WhatsAppStatusConexaoEnum::noSession;
    }
    // The page shows what `load` read: false until then, and for the whole visit after a load
    // that failed, when nothing on the page may write over the stored record.
    bool carregado() const { return carregado_; }
    // The stored gateway token did not open on this installation (a database restored on
    // another computer): nothing is attempted or saved until the user reconnects explicitly.
    bool tokenIlegivel() const { return tokenIlegivel_; }

    // Off the user-interface thread: reads the record (or keeps the new one of the start, with
    // a new token), takes the company's name, registers the store's user on the gateway and
    // stores a record never stored before. A stored record whose token did not open is kept as
    // read, and nobody is registered.
    void load() override;
    // On the user-interface thread once `load` succeeded: the page shows what it read.
    void aplicarCarregado();
    // Refuses "Conecte seu WhatsApp antes de salvar." while notifications are on without a
    // linked phone, and "Conecte o WhatsApp novamente antes de salvar." while the stored token
    // cannot be read; else stores the settings.
    void save() override;
    void deleteRecord() override {}
    bool canDelete() const override { return false; }
    void afterSave() override;

    // One connection attempt, the QR code shown on the page. A failure sets `erro` and is
    // passed on; an attempt ended by another or by the page closing ends quietly.
    QCoro::Task<> gerarQrCode();
    // Flips the notifications, marks the visit changed and, when on, starts an attempt whose
    // failure is only logged. Nothing before a load was shown, nor while the token is unreadable.
    void toggleHabilitado();
    // Off the user-interface thread under the loading dialog: removes the store's user from
    // the gateway, registers a new one under a new token and stores it; the record as stored.
    // Also how the user reconnects a store whose stored token cannot be read.
    ConfigWhatsAppDto desconectar(LoadingDialogController& dialogo);
    // On the user-interface thread, the disconnection's record: no QR code, disconnected, the
    // new token readable.
    void aplicarDesconexao(const ConfigWhatsAppDto& config);

    void dispose();

signals:
    void changed();

private:
    // Registers the record's user; a record never stored before is stored.
    void autenticarUsuario(ConfigWhatsAppDto& config);
    void setConfig(const ConfigWhatsAppDto& config);
    void setStatus(WhatsAppStatusConexaoEnum status);
    void setQrCode(std::optional<QByteArray> qrCode);

    std::shared_ptr<IConfigWhatsAppService> service_;
    QString nomeEmpresa_;
    WhatsappConfigStore* config_;
    // What `load` read and registered, until the page shows it, and whether its token was unreadable.
    std::optional<ConfigWhatsAppDto> lido_;
    bool tokenIlegivelLido_ = false;
    bool carregado_ = false;
    bool tokenIlegivel_ = false;
    std::optional<QByteArray> qrCode_;
    WhatsAppStatusConexaoEnum status_ = WhatsAppStatusConexaoEnum::desconectado;
    bool disposed_ = false;
};

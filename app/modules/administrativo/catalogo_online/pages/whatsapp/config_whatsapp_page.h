#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/administrativo/catalogo_online/pages/whatsapp/controllers/config_whatsapp_controller.h"

class QBoxLayout;
class QCheckBox;
class QLabel;
class QPushButton;
class ScaffoldForm;
class WhatsAppQrCodeBox;

// "WhatsApp": the catalogue's WhatsApp notifications switched on or off, the state of the
// store's link to the gateway and, while on, the steps and the QR code to link the phone, or
// "DESCONECTAR" once linked. Saved with the app bar's check; leaving after using the switch asks.
// After a failed load it offers nothing; with a stored token this computer cannot read, only
// "CONECTAR NOVAMENTE".
class ConfigWhatsAppPage : public QWidget {
    Q_OBJECT
public:
    // Below this width the QR code stands above the steps.
    static constexpr int kLarguraLadoALado = 560;

    explicit ConfigWhatsAppPage(std::shared_ptr<ConfigWhatsAppController> controller, QWidget* parent = nullptr);
    ~ConfigWhatsAppPage() override;

    ConfigWhatsAppController& controller() const { return *controller_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    // The attempt of the first load, under the loading indicator; a failure is shown.
    QCoro::Task<> conectarAoCarregar();
    QCoro::Task<> atualizar();
    QCoro::Task<> desconectar();
    // A new gateway user for the store under a new token, the old one removed, then a new QR
    // code while notifications are on: after "DESCONECTAR", or to reconnect a store whose
    // stored token cannot be read.
    QCoro::Task<> trocarUsuario();

    std::shared_ptr<ConfigWhatsAppController> controller_;
    ScaffoldForm* scaffold_;
    QCheckBox* habilitar_;
    QWidget* statusBox_;
    QLabel* statusTitulo_;
    QLabel* statusTexto_;
    QWidget* conexao_;
    QWidget* passosEQrCode_;
    QBoxLayout* disposicao_;
    WhatsAppQrCodeBox* qrCode_;
    QPushButton* desconectar_;
    QPushButton* reconectar_;
};

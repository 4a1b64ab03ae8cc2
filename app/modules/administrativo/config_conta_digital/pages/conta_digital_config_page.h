#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/administrativo/config_conta_digital/controllers/conta_digital_config_controller.h"

class QCheckBox;
class QLabel;
class QPushButton;
class ScaffoldForm;

// "Conta Digital": the account switched on for the online catalogue (its first activation
// through the platform's code), a link into the account's platform, and the catalogue's
// methods paid through it. Closes with the saved store as its result.
class ContaDigitalConfigPage : public QWidget {
    Q_OBJECT
public:
    explicit ContaDigitalConfigPage(std::shared_ptr<ContaDigitalConfigController> controller, QWidget* parent = nullptr);

    ContaDigitalConfigController& controller() const { return *controller_; }

private:
    void refresh();
    QCoro::Task<> mudarHabilitado(bool valor);
    QCoro::Task<> mudarPix(bool valor);
    QCoro::Task<> abrirPlataforma(bool concluirCadastro);
    // The company-data question: anything but "OK" opens the company data.
    QCoro::Task<> perguntarDadosEmpresa();
    // The failure's dialog: the company-data question, or the error dialog.
    QCoro::Task<> mostrarFalha(std::exception_ptr falha);

    std::shared_ptr<ContaDigitalConfigController> controller_;
    ScaffoldForm* scaffold_;
    QCheckBox* habilitar_;
    QPushButton* plataforma_;
    QLabel* catalogoTitulo_;
    QCheckBox* cartao_;
    QCheckBox* pix_;
};

#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/administrativo/config_autoatendimento/controllers/config_autoatendimento_controller.h"

class AppController;
class ItemConfigAutoatendimento;
class QCheckBox;
class QLabel;
class QToolButton;
class ScaffoldForm;

// "Autoatendimento": the kiosk switch, the products it offers, its payment methods (the POS
// that charges cards, the digital account's PIX) and its options. While the kiosk is off every
// entry but the switch is grey and inert. Saving an enabled kiosk with nobody logged in first
// asks for a user to be registered.
class ConfigAutoatendimentoPage : public QWidget {
    Q_OBJECT
public:
    ConfigAutoatendimentoPage(std::shared_ptr<ConfigAutoatendimentoController> controller, AppController& app,
                              QWidget* parent = nullptr);

    ConfigAutoatendimentoController& controller() const { return *controller_; }

private:
    void refresh();
    // Runs one of the controller's flows; its failure goes to the error dialog.
    void executar(std::function<QCoro::Task<>()> fluxo);
    QCoro::Task<> desvincularPos();
    QCoro::Task<bool> podeSalvar();

    std::shared_ptr<ConfigAutoatendimentoController> controller_;
    AppController& app_;
    ScaffoldForm* scaffold_;
    QCheckBox* habilitar_;
    QList<QLabel*> titulosSecao_;
    ItemConfigAutoatendimento* produtos_;
    ItemConfigAutoatendimento* cartao_;
    ItemConfigAutoatendimento* pix_;
    ItemConfigAutoatendimento* customizacao_;
    ItemConfigAutoatendimento* numeroAtendimento_;
    QToolButton* desvincular_ = nullptr;
    QCheckBox* opcoesEntrega_;
    QLabel* opcoesEntregaSubtitulo_;
};

#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/administrativo/config_pix_pdv/controllers/pix_pdv_controller.h"

class ChavePixFormFieldWidget;
class InfoWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QVBoxLayout;
class ScaffoldForm;

// "Pix PDV": PIX with automatic confirmation switched on, the channels that offer it, the key
// and its holder, and the account's fee notice. The first save that stores a holder asks to
// confirm the data, which only the support can change afterwards. Closes with the saved store.
class PixPdvPage : public QWidget {
    Q_OBJECT
public:
    explicit PixPdvPage(std::shared_ptr<PixPdvController> controller, QWidget* parent = nullptr);

    PixPdvController& controller() const { return *controller_; }

private:
    void refresh();
    void rebuildChave(const QString& texto);
    void rebuildTitular();
    QCoro::Task<> mudarHabilitado(bool valor);
    QCoro::Task<> mudarCaixa(bool valor);
    QCoro::Task<> mudarRovix(bool valor);
    // The static code's counter switch goes off once confirmed; true without static PIX on
    // the counter.
    QCoro::Task<bool> confirmarDesabilitarPixCaixa();
    QCoro::Task<bool> confirmarDados();
    bool mostrarFalha(std::exception_ptr falha);

    std::shared_ptr<PixPdvController> controller_;
    ScaffoldForm* scaffold_;
    QCheckBox* habilitar_;
    QLabel* portalNota_;
    QCheckBox* caixa_;
    QCheckBox* rovix_;
    QCheckBox* autoatendimento_;
    QComboBox* tipoChave_;
    QVBoxLayout* chaveHost_;
    ChavePixFormFieldWidget* chave_ = nullptr;
    QLabel* chaveNota_;
    QRadioButton* empresa_;
    QRadioButton* outro_;
    QLabel* titularNota_;
    QWidget* titular_;
    QLabel* aviso_;
};

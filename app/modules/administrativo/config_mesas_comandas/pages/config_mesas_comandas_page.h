#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/administrativo/config_mesas_comandas/controllers/config_mesas_comandas_controller.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class ScaffoldForm;
class TextFormFieldWidget;

// "Mesas e comandas": the service switch, tables or tabs, the links to the number lists and to
// the service fees, the consumption limit and, in tab mode, the tab location rule. In the
// first-steps flow it saves with "Continuar" and offers "PULAR".
class ConfigMesasComandasPage : public QWidget {
    Q_OBJECT
public:
    ConfigMesasComandasPage(std::shared_ptr<ConfigMesasComandasController> controller, bool primeirosPassos,
                            QWidget* parent = nullptr);

    ConfigMesasComandasController& controller() const { return *controller_; }
    ScaffoldForm* scaffold() const { return scaffold_; }

    QCoro::Task<> pular();

private:
    void preencher();
    void refresh();

    std::shared_ptr<ConfigMesasComandasController> controller_;
    ScaffoldForm* scaffold_;
    QCheckBox* habilitar_;
    QRadioButton* mesas_;
    QRadioButton* comandas_;
    QPushButton* configurarMesas_;
    QPushButton* configurarComandas_;
    QCheckBox* limitar_;
    TextFormFieldWidget* limite_;
    QWidget* localizacao_;
    QCheckBox* pedirLocalizacao_;
    QLabel* pedirLocalizacaoSubtitulo_;
    QPushButton* configurarMesasLocalizacao_;
};

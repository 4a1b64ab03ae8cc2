#pragma once

#include <QWidget>
#include <memory>

#include "app/modules/administrativo/config_comprovantes/controllers/config_numero_atendimento_controller.h"

class QCheckBox;
class QLabel;
class QToolButton;
class TextFormFieldWidget;

// "Número de atendimento": numbering on or off and the next number, restarted at 1 by
// "Reiniciar". With `onSaved` the caller is handed the settings and saves and closes itself.
class ConfigNumeroAtendimentoPage : public QWidget {
    Q_OBJECT
public:
    ConfigNumeroAtendimentoPage(std::shared_ptr<ConfigNumeroAtendimentoController> controller, bool baseCentralizadaAtivada,
                                OnSavedConfigComprovantes onSaved = {}, QWidget* parent = nullptr);

private:
    void refresh();

    std::shared_ptr<ConfigNumeroAtendimentoController> controller_;
    QCheckBox* habilitar_ = nullptr;
    TextFormFieldWidget* proximo_ = nullptr;
    QToolButton* reiniciar_ = nullptr;
};

#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/rovix/controllers/rovix_controller.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class ScaffoldForm;
class TextFormFieldWidget;

// "Rovix": the driver app switched on or off, the maps key, the customer's live-location
// link, the drivers linked to the app and, with the centralised base active, the device that
// receives the app's updates. Saved as a whole with the frame's "Salvar".
class RovixPage : public QWidget {
    Q_OBJECT
public:
    // The deployment setting of the maker's documentation site, whose "tutorial" page tells
    // how to obtain a maps key.
    static constexpr const char* kDocumentacaoUrlSetting = "OSKEL_DOCUMENTACAO_URL";

    explicit RovixPage(std::shared_ptr<RovixController> controller, QWidget* parent = nullptr);

    ScaffoldForm* scaffold() const { return scaffold_; }

private:
    void refresh();
    void montarDispositivos();
    QCoro::Task<> mudarHabilitado(bool valor);
    QCoro::Task<> listarEntregadores();
    void abrirTutorial();

    std::shared_ptr<RovixController> controller_;
    ScaffoldForm* scaffold_;
    QCheckBox* habilitar_;
    QPushButton* entregadores_;
    TextFormFieldWidget* chave_;
    QLabel* tutorial_;
    QCheckBox* enviarLink_;
    QLabel* textoEnviarLink_;
    QLabel* catalogoDesabilitado_;
    QWidget* sincronizacao_;
    QVBoxLayout* dispositivos_;
    bool mudando_ = false;
};

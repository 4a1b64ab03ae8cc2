#pragma once

#include <QWidget>
#include <memory>

class AmbienteServidorCloudController;
class AmbienteServidorCloudListTile;
class InformarIpFormField;
class ScaffoldForm;

// "Ambiente do servidor": the cloud or the shop's local-network server (always with
// replication to the cloud), with the local server's address and its connection test. Saving
// between the cloud and the local network while sync is on only warns; leaving with changes
// asks first.
class AmbienteServidorCloudPage : public QWidget {
    Q_OBJECT
public:
    // The controller's working copy starts from the application's state.
    explicit AmbienteServidorCloudPage(std::shared_ptr<AmbienteServidorCloudController> controller,
                                       QWidget* parent = nullptr);

    ScaffoldForm* scaffold() const { return scaffold_; }

private:
    void atualizar();

    std::shared_ptr<AmbienteServidorCloudController> controller_;
    ScaffoldForm* scaffold_;
    AmbienteServidorCloudListTile* nuvem_;
    AmbienteServidorCloudListTile* redeLocal_;
    InformarIpFormField* ip_;
};

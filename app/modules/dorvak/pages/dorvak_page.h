#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/dorvak/controllers/dorvak_controller.h"

class DorvakService;
class QCheckBox;
class QLabel;
class QToolButton;
class QVBoxLayout;
class ScaffoldForm;

// "Fenmar": the tax-data service switched on (linking the company first, through the
// authorisation dialog) or off, a link into its platform, and the device that keeps the
// products in step with it. Saving does what the change requires and closes the page.
class DorvakPage : public QWidget {
    Q_OBJECT
public:
    DorvakPage(std::shared_ptr<DorvakController> controller, std::shared_ptr<DorvakService> dorvak, QWidget* parent = nullptr);

    DorvakController& controller() const { return *controller_; }

private:
    void refresh();
    void montarDispositivos();
    QCoro::Task<> mudarHabilitado(bool valor);
    QCoro::Task<bool> confirmarDesvinculacao();

    std::shared_ptr<DorvakController> controller_;
    std::shared_ptr<DorvakService> dorvak_;
    ScaffoldForm* scaffold_;
    QCheckBox* habilitar_;
    QLabel* plataformaTexto_;
    QToolButton* plataforma_;
    QLabel* informacaoTexto_;
    QLabel* informacaoIcone_;
    QVBoxLayout* dispositivos_;
    bool mudando_ = false;
};

/*
 * Lets the operator choose between the cloud and a local-network server, editing the controller's
 * working copy rather than the application's state. A tile click marks the form as changed and
 * writes to the working store, whose registroChanged signal then brings the tiles up to date
 * through atualizar. On saving, confirmSave compares the working copy with the application's state
 * and may stop the save; otherwise the form adapter passes it to the controller. The tiles and the
 * address field therefore never set each other directly.
 */
#include "app/modules/administrativo/base_centralizada/pages/ambiente_servidor_cloud_page.h"

#include <QPointer>
#include <QVBoxLayout>

#include "app/modules/administrativo/base_centralizada/components/ambiente_servidor_cloud_list_tile.h"
#include "app/modules/administrativo/base_centralizada/components/informar_ip_form_field.h"
#include "app/modules/administrativo/base_centralizada/components/troca_ambiente_servidor_dialogs.h"
#include "app/modules/administrativo/base_centralizada/controllers/ambiente_servidor_cloud_controller.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/navigation/navigator.h"

namespace ambiente_servidor_cloud_page {
namespace {

// The page's side of the form frame: the save goes through the environment's controller, and
// the page closes once it is done (also when the operator declined the change).
class FormularioAmbiente : public IFormController {
public:
    // Takes the page only as the widget handed to the controller's save; the controller is shared
    // with the page.
    FormularioAmbiente(std::shared_ptr<AmbienteServidorCloudController> controller, QWidget* page)
        : controller_(std::move(controller)), page_(page) {}
    void load() override {}
    void save() override { controller_->save(page_); }
    // There is nothing to delete: the environment is a setting, and canDelete answers false.
    void deleteRecord() override {}
    bool canDelete() const override { return false; }
    void afterSave() override { Navigator::instance().popRoute(); }

private:
    std::shared_ptr<AmbienteServidorCloudController> controller_;
    // QPointer turns null if the page is destroyed first, so this adapter never holds a dangling
    // page pointer.
    QPointer<QWidget> page_;
};

}  // namespace
}  // namespace ambiente_servidor_cloud_page

AmbienteServidorCloudPage::AmbienteServidorCloudPage(std::shared_ptr<AmbienteServidorCloudController> controller,
                                                     QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("AmbienteServidorCloudPage"));
    // The callbacks below capture c and f as raw pointers. The page holds c through controller_,
    // while f is valid only as long as the shared formulario passed to the ScaffoldForm stays
    // alive.
    AmbienteServidorCloudController* c = controller_.get();
    auto formulario = std::make_shared<ambiente_servidor_cloud_page::FormularioAmbiente>(controller_, this);
    IFormController* f = formulario.get();
    const QColor cor = AppTheme::current().colors().primary;

    nuvem_ = new AmbienteServidorCloudListTile(
        QStringLiteral("Nuvem"), QStringLiteral("Servidor dedicado na nuvem, acessível de qualquer lugar."),
        AppIcons::cloud(28, cor), EnumAmbienteServidorCloud::nuvem, [c, f](EnumAmbienteServidorCloud) {
            c->alterado = true;
            f->setFormChanged(true);
            c->store().setAmbienteServidorCloud(EnumAmbienteServidorCloud::nuvem);
        });
    // Created before the local-network tile because that tile takes it as its inner widget. The
    // callback only marks the change and ignores the text it receives.
    ip_ = new InformarIpFormField(*c, [c, f](const QString&) {
        c->alterado = true;
        f->setFormChanged(true);
    });
    // This tile stands for redeLocal, yet a click stores redeLocalComReplicacao; atualizar maps
    // the stored value back so that the tile still shows as chosen.
    redeLocal_ = new AmbienteServidorCloudListTile(
        QStringLiteral("Rede local"),
        QStringLiteral("Servidor no seu próprio computador, com replicação de dados para a nuvem."),
        AppIcons::desktop(28, cor), EnumAmbienteServidorCloud::redeLocal,
        [c, f](EnumAmbienteServidorCloud) {
            // A choice made here is always the local network with replication; a stored plain
            // local network stays until the cloud is chosen.
            if (c->store().ambienteServidorCloud() == EnumAmbienteServidorCloud::redeLocalComReplicacao) return;
            // Reached only when the choice really changes the store; clicking the tile again with
            // replication already set leaves the form unmarked.
            c->alterado = true;
            f->setFormChanged(true);
            c->store().setAmbienteServidorCloud(EnumAmbienteServidorCloud::redeLocalComReplicacao);
        },
        ip_);

    auto* conteudo = new QWidget;
    auto* layout = new QVBoxLayout(conteudo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(nuvem_);
    layout->addWidget(redeLocal_);

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("AmbienteServidorCloudPage scaffold");
    // Answering false stops the save and leaves the working copy as edited. With sync on, going
    // from nuvem to redeLocalComReplicacao makes redeLocal() differ, so the warning shows; going
    // from redeLocal to redeLocalComReplicacao, or changing only the address, passes. With sync
    // off every change passes.
    options.confirmSave = [this, c]() -> QCoro::Task<bool> {
        // Moving between the cloud and the local network needs sync switched off first.
        if (c->aplicacao().ativada() && c->aplicacao().redeLocal() != c->store().redeLocal()) {
            co_await AvisoSincronizacaoTrocaAmbienteServidorDialog::show(this);
            co_return false;
        }
        co_return true;
    };
    scaffold_ = new ScaffoldForm(QStringLiteral("Ambiente do servidor"), formulario,
                                 {new CenterBox(conteudo, {.behavior = BoxBehavior::card})}, std::move(options));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold_);
    // Tied to this one store object, so a load of the working copy has to update it in place; a
    // replacement store would leave the page following the old one.
    connect(&c->store(), &BaseCentralizadaStore::registroChanged, this, &AmbienteServidorCloudPage::atualizar);
    // The signal reports only later changes, so the first state is shown by this direct call.
    atualizar();
}

void AmbienteServidorCloudPage::atualizar() {
    const BaseCentralizadaStore& store = controller_->store();
    nuvem_->setGroupValue(store.ambienteServidorCloud());
    // Both local variants select the one local tile: redeLocalComReplicacao is shown as redeLocal,
    // which matches the tile's value. With nuvem the value passes through unchanged and the tile
    // stays unselected.
    redeLocal_->setGroupValue(store.redeLocal() ? EnumAmbienteServidorCloud::redeLocal : store.ambienteServidorCloud());
    // Errors show while typing after a failed save, and only while the address is asked for.
    if (!store.redeLocal()) scaffold_->form()->setAutovalidate(false);
}

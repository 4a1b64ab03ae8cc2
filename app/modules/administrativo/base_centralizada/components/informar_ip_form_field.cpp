/*
 * Edits the local server's address directly in the controller's store and lets the operator test
 * it. Typing writes to the store, the test reads the address back from there, and signals from the
 * store and the controller both end in atualizar(), which sets the field's and the button's state.
 * When the environment differs from the one the field was built for, atualizar() hands over to
 * construirCampo(), which replaces the field and its button together.
 */
#include "app/modules/administrativo/base_centralizada/components/informar_ip_form_field.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/base_centralizada/controllers/ambiente_servidor_cloud_controller.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/theme/app_theme.h"

// The controller is kept by reference and must outlive this widget.
InformarIpFormField::InformarIpFormField(AmbienteServidorCloudController& controller,
                                         std::function<void(const QString&)> onChanged, QWidget* parent)
    : QWidget(parent), controller_(controller), onChanged_(std::move(onChanged)), column_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("InformarIpFormField"));
    column_->setContentsMargins(0, 0, 0, 0);
    construirCampo();
    connect(&controller_.store(), &BaseCentralizadaStore::registroChanged, this, &InformarIpFormField::atualizar);
    connect(&controller_, &AmbienteServidorCloudController::testeChanged, this, &InformarIpFormField::atualizar);
}

void InformarIpFormField::construirCampo() {
    BaseCentralizadaStore& store = controller_.store();
    // Recorded before the atualizar() call at the end of this method. With the old value still in
    // place, that call would find a difference and build the field again without end.
    ambienteDoCampo_ = int(store.ambienteServidorCloud());
    // Deferred deletion lets a handler of the old field that is still running finish first. The
    // old test button is a child of the field and goes with it.
    if (field_) field_->deleteLater();
    field_ = new TextFormFieldWidget({
        .label = QStringLiteral("IP do servidor"),
        .required = store.redeLocal(),
        .validator = [this](const QString& text) {
            // The environment is read when validation runs, not when the field is built. On a
            // local network "   " trims to nothing and is refused; elsewhere an empty address
            // passes.
            return controller_.store().redeLocal() && text.trimmed().isEmpty() ? QStringLiteral("Campo obrigatório")
                                                                                : QString();
        },
        .onChanged =
            [this](const QString& text) {
                // The owner's callback runs before the store changes, so during it the store still
                // holds the previous address.
                if (onChanged_) onChanged_(text);
                controller_.store().setIpServidorLocal(text);
            },
        .key = QStringLiteral("TextForm ip servidor"),
    });
    field_->setText(store.ipServidorLocal());
    testar_ = new QPushButton(field_);
    testar_->setObjectName(QStringLiteral("Btn testar conexao"));
    testar_->setFlat(true);
    testar_->setCursor(Qt::PointingHandCursor);
    connect(testar_, &QPushButton::clicked, this, [this] { testarConexao(); });
    field_->trailingRow()->addWidget(testar_);
    column_->addWidget(field_);
    atualizar();
}

void InformarIpFormField::atualizar() {
    BaseCentralizadaStore& store = controller_.store();
    if (int(store.ambienteServidorCloud()) != ambienteDoCampo_) {
        construirCampo();
        return;
    }
    const bool redeLocal = store.redeLocal();
    field_->setRequired(redeLocal);
    // Locked during a test, so the address being tested cannot be edited meanwhile.
    field_->setFieldEnabled(redeLocal && !controller_.testandoIp());
    if (controller_.ipTestado()) {
        testar_->setText(QStringLiteral("Conectado!"));
        testar_->setStyleSheet(QStringLiteral("QPushButton { color: #43A047; font-weight: 600; border: none; padding: 0 8px; }"));
        // Stays enabled after a success; a press in this state is turned away by the first check
        // in testarConexao().
        testar_->setEnabled(true);
    } else {
        testar_->setText(controller_.testandoIp() ? QStringLiteral("Testando...") : QStringLiteral("Testar conexão"));
        testar_->setStyleSheet(QStringLiteral("QPushButton { color: %1; font-weight: 600; border: none; padding: 0 8px; }"
                                              "QPushButton:disabled { color: #9E9E9E; }")
                                   .arg(AppTheme::current().colors().primary.name()));
        testar_->setEnabled(redeLocal && !controller_.testandoIp() && !field_->text().trimmed().isEmpty());
    }
}

QCoro::Task<> InformarIpFormField::testarConexao() {
    // The button's state does not cover every case: it is enabled while it reads "Conectado!", and
    // this method is public.
    if (controller_.testandoIp() || controller_.ipTestado() || !controller_.store().redeLocal()) co_return;
    QPointer<InformarIpFormField> self(this);
    try {
        // The outcome of a success is not handled here, as the label follows from testeChanged. A
        // failure arrives as an exception.
        co_await controller_.testarConexaoIpServidorLocal(controller_.store().ipServidorLocal());
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

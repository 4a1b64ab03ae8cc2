/*
 * Lets the operator rename this device through a form. The page copies the device into the
 * controller, the name field writes back into that copy when the form is saved, and `afterSave`
 * closes the route with the stored result. `SincronizacaoBaseCentralizadaPage::toIdentificacao`
 * waits for that result and puts it on its own controller.
 */
#include "app/modules/administrativo/base_centralizada/pages/identificacao_base_centralizada_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"

IdentificacaoBaseCentralizadaController::IdentificacaoBaseCentralizadaController(
    std::shared_ptr<DispositivoClienteService> service)
    : service_(std::move(service)) {}

// The copy is replaced by what the service returns, so `afterSave` hands back the stored device
// and not merely the typed one.
void IdentificacaoBaseCentralizadaController::save() { editado_ = service_->saveOrUpdate(editado_); }

// The caller tests the answer with `canConvert<DispositivoClienteDto>()`; popping another type
// here would make it drop the edit silently.
void IdentificacaoBaseCentralizadaController::afterSave() {
    Navigator::instance().popRoute(QVariant::fromValue(editado_));
}

IdentificacaoBaseCentralizadaPage::IdentificacaoBaseCentralizadaPage(
    std::shared_ptr<IdentificacaoBaseCentralizadaController> controller, const DispositivoClienteDto& dispositivo,
    const QString& serial, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("IdentificacaoBaseCentralizadaPage"));
    controller_->load(dispositivo);
    controller_->setFormChanged(false);
    IdentificacaoBaseCentralizadaController* c = controller_.get();
    // Typing only marks the form as changed; the name reaches `editado_` in `onSaved`, trimmed, so
    // "  Caixa 1 " becomes "Caixa 1". The lambdas hold a plain pointer and rely on `controller_`
    // for its lifetime.
    auto* nome = new TextFormFieldWidget({
        .label = QStringLiteral("Nome deste dispositivo"),
        .required = true,
        .onSaved = [c](const QString& texto) { c->setNome(texto.trimmed()); },
        .onChanged = [c](const QString&) { c->setFormChanged(true); },
        .key = QStringLiteral("TextForm nome dispositivo"),
    });
    // A device without a name yet opens with an empty field.
    nome->setText(dispositivo.nome.value_or(QString()));
    auto* serialLabel = new QLabel(QStringLiteral("Serial: ") + serial);
    serialLabel->setObjectName(QStringLiteral("Serial dispositivo"));
    serialLabel->setFont(AppTheme::current().font(12));
    serialLabel->setStyleSheet(QStringLiteral("color: #616161;"));
    serialLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* conteudo = new QWidget;
    auto* column = new QVBoxLayout(conteudo);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(nome);
    column->addWidget(serialLabel);
    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("IdentificacaoBaseCentralizadaPage scaffold");
    auto* scaffold = new ScaffoldForm(QStringLiteral("Identificação"), controller_,
                                      {new CenterBox(conteudo, {.behavior = BoxBehavior::card})}, std::move(options));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold);
}

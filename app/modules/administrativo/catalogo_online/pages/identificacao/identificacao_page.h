#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/administrativo/catalogo_online/components/logo_empresa_widget.h"
#include "app/modules/administrativo/catalogo_online/pages/identificacao/identificacao_args_page.h"
#include "app/modules/administrativo/catalogo_online/pages/identificacao/identificacao_controller.h"

class QCheckBox;
class QToolButton;
class ScaffoldForm;

// "Identificação": the cover and logo, the sub-domain, the areas served, the main colours of
// the light and dark themes and the social-network addresses, shared by the online catalogue
// and the digital menu. Saved with the app bar's check under "Salvando identificação...", then
// the page closes answering the saved store; leaving after a change asks first.
class IdentificacaoPage : public QWidget {
    Q_OBJECT
public:
    IdentificacaoPage(std::shared_ptr<IdentificacaoController> controller, IdentificacaoArgsPage args,
                      LogoEmpresaWidget::Opcoes base = {}, QWidget* parent = nullptr);

    IdentificacaoController& controller() const { return *controller_; }

private:
    void refresh();
    QCoro::Task<> escolherCor(bool temaEscuro);
    void marcar() { controller_->setFormChanged(true); }

    std::shared_ptr<IdentificacaoController> controller_;
    bool catalogo_;
    LogoEmpresaWidget* logo_;
    QToolButton* corClara_;
    QToolButton* corEscura_;
    QWidget* linhaEscura_;
    QCheckBox* darkMode_;
    ScaffoldForm* scaffold_;
};

#pragma once

#include <QCoroTask>

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/operadores/submodules/log_autenticacao/controllers/log_autenticacao_controller.h"
#include "app/shared/components/filtros/filtros_widget.h"

class BuscaWidget;
class FiltroPeriodoController;
class QCheckBox;

// The filters of the authorisation log ("Filtros"): the period (today at first), the logged-in
// operator ("Operador"), the authorising one ("Autorizador"), the device ("Dispositivo") and
// the choice to show refused requests. "Filtrar" hands the filter over once the form is valid;
// an operator is picked on the operators' search page, a device on the devices' list.
class MenuFiltroLogAutenticacao : public QWidget {
    Q_OBJECT
public:
    using OnFiltrar = std::function<void(const FiltroRegistrosAutenticacao&)>;

    MenuFiltroLogAutenticacao(std::shared_ptr<LogAutenticacaoController> controller, OnFiltrar onFiltrar,
                              QWidget* parent = nullptr);

    FiltroPeriodoController* periodo() const { return periodo_; }
    FiltrosWidget* painel() const { return painel_; }
    // Beside the list or as a drawer, which `onFechar` shuts (also once the filters are applied).
    void setOrientation(FiltrosWidget::Orientation orientation, std::function<void()> onFechar);

private:
    QCoro::Task<> escolherOperador(bool autorizador);
    QCoro::Task<> escolherDispositivo();
    void filtrar();

    std::shared_ptr<LogAutenticacaoController> controller_;
    OnFiltrar onFiltrar_;
    FiltrosWidget* painel_;
    FiltroPeriodoController* periodo_;
    BuscaWidget* operador_;
    BuscaWidget* autorizador_;
    BuscaWidget* dispositivo_;
    QCheckBox* negadas_;
    FiltroRegistrosAutenticacao filtro_;
};

#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/relatorios/submodules/comissoes/controllers/comissoes_rel_controller.h"

class ExportarButtonWidget;
class FiltroOpcoesChipController;
class FiltroOrdenacaoController;
class FiltroPeriodoController;
class LinhasRelatorioModel;
class ListagemFiltradaWidget;
class OperadorBuscaWidgetController;
class QStackedWidget;
class TaxaServicoBuscaWidgetController;

// The commissions report "Comissões": the filter panel (period, today at first; service fee;
// attendant; which percentage; sort) beside the list on a wide screen, as a drawer on a narrow
// one that opens by itself; the sales and commission card and the export button under the
// list. Nothing is read until "Filtrar".
class ComissoesRelPage : public QWidget {
    Q_OBJECT
public:
    explicit ComissoesRelPage(std::shared_ptr<ComissoesRelController> controller, QWidget* parent = nullptr);

    ComissoesRelController& controller() const { return *controller_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<QWidget*> filtros();
    QCoro::Task<> filtrar();
    QCoro::Task<> exportar(bool pdf);
    void atualizar();

    std::shared_ptr<ComissoesRelController> controller_;
    bool iniciado_ = false;
    FiltroPeriodoController* periodo_ = nullptr;
    TaxaServicoBuscaWidgetController* taxaServico_ = nullptr;
    OperadorBuscaWidgetController* operador_ = nullptr;
    FiltroOpcoesChipController* tipoComissao_ = nullptr;
    FiltroOrdenacaoController* ordenacao_ = nullptr;
    QStackedWidget* vazio_ = nullptr;
    ExportarButtonWidget* exportar_ = nullptr;
    ListagemFiltradaWidget* listagem_ = nullptr;
    LinhasRelatorioModel* model_ = nullptr;
};

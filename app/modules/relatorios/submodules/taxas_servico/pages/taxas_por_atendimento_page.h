#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/relatorios/submodules/taxas_servico/controllers/taxas_por_atendimento_controller.h"

class ExportarButtonWidget;
class FiltroPeriodoController;
class LinhasRelatorioModel;
class ListagemFiltradaWidget;
class QStackedWidget;
class TaxaServicoBuscaWidgetController;

// The service fees report "Taxas de serviço": the filter panel (period, today at first; the
// service fee) beside the list on a wide screen, as a drawer on a narrow one that opens by
// itself; the count and total card and the export button under the list. Nothing is read until
// "Filtrar".
class TaxasPorAtendimentoPage : public QWidget {
    Q_OBJECT
public:
    explicit TaxasPorAtendimentoPage(std::shared_ptr<TaxasPorAtendimentoController> controller, QWidget* parent = nullptr);

    TaxasPorAtendimentoController& controller() const { return *controller_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<QWidget*> filtros();
    QCoro::Task<> filtrar();
    QCoro::Task<> exportar(bool pdf);
    void atualizar();

    std::shared_ptr<TaxasPorAtendimentoController> controller_;
    bool iniciado_ = false;
    FiltroPeriodoController* periodo_ = nullptr;
    TaxaServicoBuscaWidgetController* taxaServico_ = nullptr;
    QStackedWidget* vazio_ = nullptr;
    ExportarButtonWidget* exportar_ = nullptr;
    ListagemFiltradaWidget* listagem_ = nullptr;
    LinhasRelatorioModel* model_ = nullptr;
};

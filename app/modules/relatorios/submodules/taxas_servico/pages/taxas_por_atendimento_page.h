#pragma once

#include <QCoroTask>
#include <memory>

#include "app/modules/relatorios/components/pagina_relatorio_linhas.h"
#include "app/modules/relatorios/submodules/taxas_servico/controllers/taxas_por_atendimento_controller.h"

class FiltroPeriodoController;
class TaxaServicoBuscaWidgetController;

// The service fees report "Taxas de serviço": the filter panel (period, today at first; the
// service fee) beside the list on a wide screen, as a drawer on a narrow one that opens by
// itself; the count and total card and the export button under the list. Nothing is read until
// "Filtrar".
class TaxasPorAtendimentoPage : public PaginaRelatorioLinhas {
    Q_OBJECT
public:
    explicit TaxasPorAtendimentoPage(std::shared_ptr<TaxasPorAtendimentoController> controller, QWidget* parent = nullptr);

    TaxasPorAtendimentoController& controller() const { return *controller_; }

private:
    QList<QWidget*> filtros();
    QCoro::Task<> filtrar();
    void atualizar() override;

    std::shared_ptr<TaxasPorAtendimentoController> controller_;
    FiltroPeriodoController* periodo_ = nullptr;
    TaxaServicoBuscaWidgetController* taxaServico_ = nullptr;
};

#pragma once

#include <QCoroTask>
#include <memory>

#include "app/modules/relatorios/components/pagina_relatorio_linhas.h"
#include "app/modules/relatorios/submodules/comissoes/controllers/comissoes_rel_controller.h"

class FiltroOpcoesChipController;
class FiltroOrdenacaoController;
class FiltroPeriodoController;
class OperadorBuscaWidgetController;
class TaxaServicoBuscaWidgetController;

// The commissions report "Comissões": the filter panel (period, today at first; service fee;
// attendant; which percentage; sort) beside the list on a wide screen, as a drawer on a narrow
// one that opens by itself; the sales and commission card and the export button under the
// list. Nothing is read until "Filtrar".
class ComissoesRelPage : public PaginaRelatorioLinhas {
    Q_OBJECT
public:
    explicit ComissoesRelPage(std::shared_ptr<ComissoesRelController> controller, QWidget* parent = nullptr);

    ComissoesRelController& controller() const { return *controller_; }

private:
    QList<QWidget*> filtros();
    QCoro::Task<> filtrar();
    void atualizar() override;

    std::shared_ptr<ComissoesRelController> controller_;
    FiltroPeriodoController* periodo_ = nullptr;
    TaxaServicoBuscaWidgetController* taxaServico_ = nullptr;
    OperadorBuscaWidgetController* operador_ = nullptr;
    FiltroOpcoesChipController* tipoComissao_ = nullptr;
    FiltroOrdenacaoController* ordenacao_ = nullptr;
};

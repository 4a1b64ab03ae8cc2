#pragma once

#include <QCoroTask>
#include <memory>

#include "app/modules/relatorios/components/pagina_relatorio_linhas.h"
#include "app/modules/relatorios/submodules/devolucao_fornecedor_rel/controllers/devolucao_fornecedor_rel_controller.h"

class FiltroPeriodoController;
class FornecedorBuscaWidgetController;

// The supplier returns report "Devolução para fornecedor": the filter panel (period, the last
// three months at first; supplier) beside the list on a wide screen, as a drawer on a narrow one
// that opens by itself; the count and total card and the export button under the list. Nothing
// is read until "Filtrar".
class DevolucaoFornecedorRelPage : public PaginaRelatorioLinhas {
    Q_OBJECT
public:
    explicit DevolucaoFornecedorRelPage(std::shared_ptr<DevolucaoFornecedorRelController> controller, QWidget* parent = nullptr);

    DevolucaoFornecedorRelController& controller() const { return *controller_; }

private:
    QList<QWidget*> filtros();
    QCoro::Task<> filtrar();
    void atualizar() override;

    std::shared_ptr<DevolucaoFornecedorRelController> controller_;
    FiltroPeriodoController* periodo_ = nullptr;
    FornecedorBuscaWidgetController* fornecedor_ = nullptr;
};

#pragma once

#include <QCoroTask>
#include <QObject>
#include <exception>
#include <memory>
#include <optional>

#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/enums/enum_classificacao_fiscal_entrada_status.h"
#include "app/modules/estoque/submodules/entrada/dtos/entrada_dto.h"
#include "app/modules/estoque/submodules/entrada/dtos/estoque_finalizacao_entrada_dto.h"
#include "app/modules/estoque/submodules/estoque_finalizacao/dtos/gerencia_custo_dto.h"
#include "app/shared/api/dorvak/classificacao_fiscal_contracts.h"

class DorvakService;
class EstoqueFinalizacaoEntradaService;
class QWidget;

// The classification step of a stock entry: asks the tax-data service for the summary of the
// entry's products, once. A run is not repeated while it goes on or after it succeeded; a
// failure is kept for the screen's details and never thrown, and the next `classificar` tries
// again. The entry is finished from here whatever the classification's state.
class ClassificacaoFiscalEntradaController : public QObject {
    Q_OBJECT
public:
    ClassificacaoFiscalEntradaController(std::shared_ptr<DorvakService> dorvak,
                                         std::shared_ptr<EstoqueFinalizacaoEntradaService> finalizacao, QObject* parent = nullptr);

    QCoro::Task<> classificar(EntradaDto entrada);
    // Finishes the entry with the prices decided on the cost page, under "Finalizando entrada...";
    // a failure reaches the caller.
    QCoro::Task<EstoqueFinalizacaoEntradaDto> save(QWidget* context, QList<GerenciaCustoDto> gerenciaCustos, EntradaDto entrada);

    EnumClassificacaoFiscalEntradaStatus status() const { return status_; }
    const std::optional<ClassificacaoFiscalResponseContract>& resultado() const { return resultado_; }
    std::exception_ptr excecao() const { return excecao_; }

signals:
    void changed();

private:
    void setStatus(EnumClassificacaoFiscalEntradaStatus status);

    std::shared_ptr<DorvakService> dorvak_;
    std::shared_ptr<EstoqueFinalizacaoEntradaService> finalizacao_;
    EnumClassificacaoFiscalEntradaStatus status_ = EnumClassificacaoFiscalEntradaStatus::defaultValue;
    std::optional<ClassificacaoFiscalResponseContract> resultado_;
    std::exception_ptr excecao_;
};

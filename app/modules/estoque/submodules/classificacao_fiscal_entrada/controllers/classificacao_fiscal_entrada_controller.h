#pragma once

#include <QCoroTask>
#include <QObject>
#include <exception>
#include <memory>
#include <optional>

#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/enums/enum_classificacao_fiscal_entrada_status.h"
#include "app/modules/estoque/submodules/entrada/dtos/entrada_dto.h"
#include "app/shared/api/dorvak/classificacao_fiscal_contracts.h"

class DorvakService;

// The classification step of a stock entry: asks the tax-data service for the summary of the
// entry's products, once. A run is not repeated while it goes on or after it succeeded; a
// failure is kept for the screen's details and never thrown, and the next `classificar` tries
// again.
class ClassificacaoFiscalEntradaController : public QObject {
    Q_OBJECT
public:
    explicit ClassificacaoFiscalEntradaController(std::shared_ptr<DorvakService> dorvak, QObject* parent = nullptr);

    QCoro::Task<> classificar(EntradaDto entrada);

    EnumClassificacaoFiscalEntradaStatus status() const { return status_; }
    const std::optional<ClassificacaoFiscalResponseContract>& resultado() const { return resultado_; }
    std::exception_ptr excecao() const { return excecao_; }

signals:
    void changed();

private:
    void setStatus(EnumClassificacaoFiscalEntradaStatus status);

    std::shared_ptr<DorvakService> dorvak_;
    EnumClassificacaoFiscalEntradaStatus status_ = EnumClassificacaoFiscalEntradaStatus::defaultValue;
    std::optional<ClassificacaoFiscalResponseContract> resultado_;
    std::exception_ptr excecao_;
};

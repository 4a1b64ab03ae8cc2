#pragma once

#include <memory>

#include "app/modules/pdv/submodules/fechamento_caixa/enums/enum_status_operacoes_filtradas.h"
#include "app/shared/services/base_service.h"

// The service of withdrawals or of deposits: saved and cancelled through the base service,
// read by period. Their rows reach the cloud through the sync triggers, so no hook is added.
template <typename T, typename R>
class MovimentoCaixaService : public BaseService<T, R> {
public:
    explicit MovimentoCaixaService(std::shared_ptr<R> repository) : BaseService<T, R>(std::move(repository)) {}

protected:
    QList<T> byDate(const QDateTime& dataInicial, const QDateTime& dataFinal, const QString& idDispositivo,
                    const QString& idOperador, EnumStatusOperacoesFiltradas status) const {
        return this->repository().getBetweenDate(dataInicial, dataFinal, idDispositivo, idOperador, status);
    }
};

#pragma once

#include <memory>

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/shared/services/base_config_service.h"

// The service of the configured tables or tabs (records T in repository R, exchanged with the
// centralised base through sync service S): a new number goes as POST, a changed one and a
// deleted one (carrying its deletion time) as PUT.
template <typename T, typename R, typename S>
class NumeroConfigService : public BaseConfigService<T, R> {
public:
    NumeroConfigService(std::shared_ptr<R> repository, std::shared_ptr<S> sinc)
        : BaseConfigService<T, R>(std::move(repository)), sinc_(std::move(sinc)) {}

    // The live row of that number, or none.
    std::optional<T> getByNumero(int numero) const { return this->repository().getByNumero(numero); }

protected:
    std::optional<T> onPostBaseCentralizada(const T& record) override { return sincServiceExigido(sinc_).post(record); }
    std::optional<T> onPutBaseCentralizada(const T& record, DatabaseExecutor*) override {
        return sincServiceExigido(sinc_).put(record);
    }
    std::optional<T> onDeleteBaseCentralizada(const T& record) override { return sincServiceExigido(sinc_).put(record); }

private:
    std::shared_ptr<S> sinc_;
};

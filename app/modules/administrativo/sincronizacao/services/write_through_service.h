#pragma once

#include <memory>

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/services/base_service.h"

// An entity service (Base: BaseService or BaseConfigService over T and R) whose writes reach the
// centralised base through the entity's sync service S: a new record is posted, a changed one
// put, and a deleted one put with its deletion time.
template <typename T, typename R, template <typename, typename> class Base = BaseService, typename S = IRecordSincService<T>>
class WriteThroughService : public Base<T, R> {
public:
    // The sync service is needed only while the centralised base is active.
    WriteThroughService(std::shared_ptr<R> repository, std::shared_ptr<S> sinc)
        : Base<T, R>(std::move(repository)), sinc_(std::move(sinc)) {}

protected:
    // Refuses, before anything leaves this installation, a write the centralised base could not
    // take: while it is active and the entity's sync service is missing.
    void exigirEnvioBaseCentralizada() const {
        if (BaseCentralizadaState::ativada()) sincServiceExigido(sinc_);
    }
    // The entity's sync service, for the entity's own calls to the centralised base.
    S& sinc() const { return sincServiceExigido(sinc_); }

    std::optional<T> onPostBaseCentralizada(const T& record) override { return sincServiceExigido(sinc_).post(record); }
    std::optional<T> onPutBaseCentralizada(const T& record, DatabaseExecutor*) override {
        return sincServiceExigido(sinc_).put(record);
    }
    std::optional<T> onDeleteBaseCentralizada(const T& record) override { return sincServiceExigido(sinc_).put(record); }

private:
    std::shared_ptr<S> sinc_;
};

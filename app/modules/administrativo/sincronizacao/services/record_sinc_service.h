#pragma once

#include <type_traits>

#include "app/modules/administrativo/sincronizacao/services/base_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"

// The sync service of an entity whose feature service writes through to the centralised base:
// BaseSincService over record T, contract C and repository R, published under the entity's
// interface I (an IRecordSincService<T>, with the entity's own operations), whose post and put
// answer the record as the central server stored it.
template <typename T, typename C, typename R, typename I = IRecordSincService<T>>
class RecordSincService : public BaseSincService<T, C, R>, public I {
    static_assert(std::is_base_of_v<IRecordSincService<T>, I>, "the interface posts and puts the record");

public:
    using BaseSincService<T, C, R>::BaseSincService;

    T post(const T& record) override { return registroRespondido(BaseSincService<T, C, R>::post(record)); }
    T put(const T& record) override { return registroRespondido(BaseSincService<T, C, R>::put(record)); }

protected:
    // The record a contract read from an answer; every reader fills one or throws.
    static T registroRespondido(const C& contract) {
        if (!contract.record())
            throw AppException(QStringLiteral("A base centralizada não devolveu o registro enviado."));
        return *contract.record();
    }
};

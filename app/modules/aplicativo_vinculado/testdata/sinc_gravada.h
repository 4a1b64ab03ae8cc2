#pragma once

#include <QList>

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "pkg_utils/exceptions/app_exception.h"

// A centralised base's sync service (the entity's interface I) that records what it was sent
// and answers it back, or refuses while `falha` is set.
template <typename T, typename I = IRecordSincService<T>>
class SincGravada : public I {
public:
    T post(const T& record) override { return gravar(posts, record); }
    T put(const T& record) override { return gravar(puts, record); }

    QList<T> posts;
    QList<T> puts;
    bool falha = false;

private:
    T gravar(QList<T>& lista, const T& record) {
        if (falha) throw AppException(QStringLiteral("Servidor indisponível."));
        lista << record;
        return record;
    }
};

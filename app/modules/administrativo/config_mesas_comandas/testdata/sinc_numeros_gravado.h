#pragma once

#include <QStringList>
#include <functional>

#include "app/modules/administrativo/sincronizacao/submodules/mesa_config/services/i_mesa_config_sinc_service.h"
#include "pkg_utils/exceptions/app_exception.h"

// A sync service of the tables-and-tabs settings as a test scripts it: every call is kept as
// "post <n>" / "put <n>" (n names the record, by `nome`), the answer is the record with what
// `responder` changes, and `falha` makes every call fail.
template <typename Interface, typename T>
class SincGravado : public Interface {
public:
    explicit SincGravado(std::function<QString(const T&)> nome) : nome_(std::move(nome)) {}

    T post(const T& record) override { return registrar(QStringLiteral("post "), record); }
    T put(const T& record) override { return registrar(QStringLiteral("put "), record); }

    QStringList chamadas;
    QList<T> enviados;
    bool falha = false;
    std::function<void(T&)> responder;

private:
    T registrar(const QString& verbo, const T& record) {
        chamadas << verbo + nome_(record);
        enviados << record;
        if (falha) throw AppException(QStringLiteral("Servidor indisponível."));
        T resposta = record;
        if (responder) responder(resposta);
        return resposta;
    }

    std::function<QString(const T&)> nome_;
};

// The tables' exchange also answers a table by id: the one a test scripts, else none.
class MesaSincGravado : public SincGravado<IMesaConfigSincService, MesaConfigDto> {
public:
    using SincGravado::SincGravado;
    std::optional<MesaConfigDto> getById(const QString& id) override {
        chamadas << QStringLiteral("getById ") + id;
        return mesaNaNuvem;
    }
    std::optional<MesaConfigDto> mesaNaNuvem;
};


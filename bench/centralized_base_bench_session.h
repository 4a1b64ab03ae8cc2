#pragma once

#include <optional>

#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/utils/encrypt.h"
#include "pkg_utils/http/http_client.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/base_centralizada/fake_centralized_base.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"

// The centralised base's double over loopback TLS serving one company, with the client pointed
// at it for one sync benchmark; the device's state and token are cleared when it goes.
class CentralizedBaseBenchSession {
public:
    explicit CentralizedBaseBenchSession(const QString& cnpj) : cnpj_(cnpj), base_{cloud_, cloud_.baseUrl()} {
        HttpClient::trustCertificateAuthorities(cloud_.certificateAuthorityPem());
        base_.serveCompany(cnpj_, Encrypt::encrypt(cnpj_));
        url_.set(base_.url().toUtf8());
        key_.set(FakeCentralizedBase::kChave);
    }
    ~CentralizedBaseBenchSession() {
        BaseCentralizadaApi::setEstado({});
        BaseCentralizadaApi::setBearerToken(std::nullopt);
    }
    CentralizedBaseBenchSession(const CentralizedBaseBenchSession&) = delete;
    CentralizedBaseBenchSession& operator=(const CentralizedBaseBenchSession&) = delete;

    // Signs this device of the company in, as the client does before its first call.
    void autenticar(const QString& idDispositivo) {
        BaseCentralizadaApi::Estado estado;
        estado.idDispositivo = idDispositivo;
        estado.cpfCnpjEmpresa = cnpj_;
        BaseCentralizadaApi::setEstado(estado);
        BaseCentralizadaApi::gerarToken();
    }

    // Neither the server nor the double keeps the requests from now on: their logs grow with
    // every request, in this process, and are no part of the client's memory.
    void semRegistroDePedidos() {
        cloud_.setRecordRequests(false);
        base_.setRecordRequests(false);
    }

    OskelApiServer& cloud() { return cloud_; }
    FakeCentralizedBase& base() { return base_; }

private:
    QString cnpj_;
    OskelApiServer cloud_;
    FakeCentralizedBase base_;
    ScopedEnvironmentVariable url_{BaseCentralizadaApi::kBaseUrlSetting};
    ScopedEnvironmentVariable key_{BaseCentralizadaApi::kKeySetting};
};

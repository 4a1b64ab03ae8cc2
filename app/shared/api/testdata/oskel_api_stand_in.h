#pragma once

#include "app/shared/api/oskel_api.h"
#include "pkg_utils/http/http_client.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/test_deployment_settings.h"

// The maker's public application API stand-in with this test process pointed at it for as long
// as the object lives: the HTTP client trusts the stand-in's throw-away authority, the
// application's address of the API is the stand-in's and the token secret is set.
class OskelApiStandIn : public OskelApiServer {
public:
    OskelApiStandIn() {
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(certificateAuthorityPem());
        OskelApi::setBaseUrl(apiUrl());
        // A token held from an earlier test would hide the exchange from this one.
        OskelApi::forgetToken();
    }
    ~OskelApiStandIn() {
        OskelApi::setBaseUrl({});
        OskelApi::forgetToken();
    }
};

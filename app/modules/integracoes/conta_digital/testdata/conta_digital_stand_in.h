#pragma once

#include "app/modules/integracoes/conta_digital/api/conta_digital_api.h"
#include "pkg_utils/http/http_client.h"
#include "testing/stand_ins/conta_digital/conta_digital_server.h"

// The digital-account service's stand-in with the client pointed at it, trusting its
// throw-away authority, for as long as the object lives.
class ContaDigitalStandIn : public ContaDigitalServer {
public:
    ContaDigitalStandIn() {
        HttpClient::trustCertificateAuthorities(certificateAuthorityPem());
        ContaDigitalApi::setBaseUrl(url());
    }
    ~ContaDigitalStandIn() { ContaDigitalApi::setBaseUrl({}); }
};

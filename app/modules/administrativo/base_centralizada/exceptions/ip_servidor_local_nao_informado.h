#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// Sync on a local-network server was asked for without the server's address.
class IpServidorLocalNaoInformado : public AppException {
public:
    IpServidorLocalNaoInformado()
        : AppException(QStringLiteral(
              "Para utilizar a sincronização com servidor local é necessário informar o IP do servidor.")) {}
};

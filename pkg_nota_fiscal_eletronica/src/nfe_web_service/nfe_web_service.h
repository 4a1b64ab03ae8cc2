#pragma once

#include <memory>

#include "pkg_nota_fiscal_eletronica/src/nfe_web_service/i_nfe_web_service_configuration.h"
#include "pkg_nota_fiscal_eletronica/src/repositories/nfe_repository.h"

// The SEFAZ client of the fiscal flows: one operation per web service, each sending a message
// its caller built (and signed where the message needs it) to the address the endpoint row gives
// for that service. It never signs and adds no handling of its own: every transport failure
// reaches the caller unchanged.
class NFeWebService {
public:
    NFeWebService(Certificate certificate, std::shared_ptr<const INFeWebServiceConfiguration> configuracao);

    RespostaSefaz transmitir(const QByteArray& enviNFe) const;
    RespostaSefaz consultarRetorno(const QByteArray& consReciNFe) const;
    RespostaSefaz consultar(const QByteArray& consSitNFe) const;
    std::optional<RespostaSefaz> evento(const QByteArray& envEvento) const;
    std::optional<RespostaSefaz> eventoEconf(const QByteArray& envEvento) const;
    RespostaSefaz inutilizar(const QByteArray& inutNFe) const;
    RespostaSefaz manifestarDFe(const QByteArray& envEvento) const;
    RespostaSefaz consultarDFe(const QByteArray& distDFeInt) const;

    const INFeWebServiceConfiguration& configuracao() const { return *configuracao_; }

private:
    std::shared_ptr<const INFeWebServiceConfiguration> configuracao_;
    NFeRepository nfeRepository_;
};

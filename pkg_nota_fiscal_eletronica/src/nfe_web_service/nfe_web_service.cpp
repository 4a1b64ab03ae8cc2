/*
 * Pairs each operation with its address column and forwards the message to the repository,
 * returning the answer as it comes. Addresses are read from the configuration on every call, while
 * the proxy address is read once, at construction.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_web_service/nfe_web_service.h"

namespace {
QString endereco(const std::optional<QString>& coluna) { return coluna.value_or(QString()); }
}  // namespace

// configuracao must not be null, as it is dereferenced here. Members are initialised in the order
// they are declared, so configuracao_ has to stay declared before nfeRepository_; the proxy is
// read through the member because the parameter has already been moved from.
NFeWebService::NFeWebService(Certificate certificate, std::shared_ptr<const INFeWebServiceConfiguration> configuracao)
    : configuracao_(std::move(configuracao)), nfeRepository_(std::move(certificate), configuracao_->proxyApi()) {}

RespostaSefaz NFeWebService::transmitir(const QByteArray& enviNFe) const {
    return nfeRepository_.transmitir(endereco(configuracao_->enderecoNfeAutorizacao()), enviNFe);
}

RespostaSefaz NFeWebService::consultarRetorno(const QByteArray& consReciNFe) const {
    return nfeRepository_.consultarRetorno(endereco(configuracao_->enderecoNfeRetAutorizacao()), consReciNFe);
}

RespostaSefaz NFeWebService::consultar(const QByteArray& consSitNFe) const {
    return nfeRepository_.consultar(endereco(configuracao_->enderecoNfeConsulta()), consSitNFe);
}

std::optional<RespostaSefaz> NFeWebService::evento(const QByteArray& envEvento) const {
    return nfeRepository_.evento(endereco(configuracao_->enderecoNfeRecepcaoEvento()), envEvento);
}

// Shares the repository operation with evento; only the address differs.
std::optional<RespostaSefaz> NFeWebService::eventoEconf(const QByteArray& envEvento) const {
    return nfeRepository_.evento(endereco(configuracao_->enderecoNfeRecepcaoEventoEconf()), envEvento);
}

RespostaSefaz NFeWebService::inutilizar(const QByteArray& inutNFe) const {
    return nfeRepository_.inutilizar(endereco(configuracao_->enderecoNfeInutilizacao()), inutNFe);
}

// Also takes an envEvento, but unlike evento an answer without the expected element throws instead
// of giving nullopt.
RespostaSefaz NFeWebService::manifestarDFe(const QByteArray& envEvento) const {
    return nfeRepository_.manifestarDFe(endereco(configuracao_->enderecoDfeRecepcao()), envEvento);
}

RespostaSefaz NFeWebService::consultarDFe(const QByteArray& distDFeInt) const {
    return nfeRepository_.consultarDFe(endereco(configuracao_->enderecoDfeConsulta()), distDFeInt);
}

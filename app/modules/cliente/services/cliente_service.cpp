#include "app/modules/cliente/services/cliente_service.h"

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

namespace {

QString somenteDigitos(const QString& texto) {
    QString digitos;
    digitos.reserve(texto.size());
    for (const QChar c : texto)
        if (c.isDigit()) digitos += c;
    return digitos;
}

}  // namespace

std::optional<ClienteDto> ClienteService::getById(const QString& id, bool deleted) const {
    if (id.isEmpty()) return std::nullopt;
    return BaseService::getById(id, deleted);
}

ClienteDto ClienteService::saveOrUpdate(const ClienteDto& cliente) {
    ClienteDto registro = cliente;
    // A record made on a screen may come without base fields: it is new, and so are its addresses.
    if (!registro.base) registro.base = BaseDtoFields{};
    for (ClienteEnderecoDto& endereco : registro.clienteEnderecos)
        if (!endereco.base) endereco.base = BaseDtoFields{};
    return BaseService::saveOrUpdate(registro);
}

QList<ClienteDto> ClienteService::getByTelefone(const QString& texto) const {
    const QString digitos = somenteDigitos(texto);
    if (digitos.isEmpty()) return {};
    return repository().getByTelefone(digitos, kLimiteBuscaTelefone);
}

std::optional<ClienteDto> ClienteService::getByCpfCnpj(const QString& documento) const {
    const QString digitos = StringExtension::removerMaskCpfCnpj(documento);
    if (digitos.isEmpty()) return std::nullopt;
    return repository().getByCpfCnpj(digitos);
}

void ClienteService::atualizarCnpjCpfCliente(const QString& documento, const QString& idCliente) {
    const bool cpf = StringExtension::removerMaskCpfCnpj(documento).size() < 14;
    if (!repository().atualizarCpfCnpj(idCliente, documento, cpf))
        throw AppException(QStringLiteral("Cliente não encontrado."));
}

#include "app/modules/cliente/services/cliente_service.h"

#include "app/modules/cliente/repositories/cliente_repository_local.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

std::optional<ClienteDto> ClienteService::getByCpfCnpj(const QString& documento) const {
    const QString digitos = StringExtension::removerMaskCpfCnpj(documento);
    if (digitos.isEmpty()) return std::nullopt;
    return ClienteRepositoryLocal::getByCpfCnpj(*SQFLiteHelper().getDb(), digitos);
}

void ClienteService::atualizarCnpjCpfCliente(const QString& documento, const QString& idCliente) {
    const bool cpf = StringExtension::removerMaskCpfCnpj(documento).size() < 14;
    if (!ClienteRepositoryLocal::atualizarCpfCnpj(*SQFLiteHelper().getDb(), idCliente, documento, cpf))
        throw AppException(QStringLiteral("Cliente não encontrado."));
}

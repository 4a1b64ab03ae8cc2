#include "app/modules/cliente/pages/busca/cliente_busca_controller.h"

#include <QVariant>
#include <algorithm>

#include "app/modules/cliente/services/i_cliente_service.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "pkg_utils/extensions/iterable_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace cliente_busca_controller {

QString chaveDeOrdem(const ClienteSimplesDto& cliente) { return removerAcentos(cliente.nome.trimmed().toLower()); }

bool combina(const ClienteSimplesDto& cliente, const QString& nome, const QString& palavra) {
    const QString minuscula = palavra.toLower();
    if (nome.contains(minuscula)) return true;
    const QString documento = StringExtension::removerMaskCpfCnpj(palavra).toLower();
    if (!documento.isEmpty() && (StringExtension::removerMaskCpfCnpj(cliente.cnpj).toLower().contains(documento) ||
                                 StringExtension::removerMaskCpfCnpj(cliente.cpf).toLower().contains(documento)))
        return true;
    return cliente.fone.toLower().contains(minuscula);
}

}  // namespace cliente_busca_controller

ClienteBuscaController::ClienteBuscaController(std::shared_ptr<IClienteService> service) : service_(std::move(service)) {}

QList<ClienteSimplesDto> ClienteBuscaController::fetch() {
    QList<ClienteSimplesDto> clientes = service_->getAllSimple();
    sort(clientes);
    return clientes;
}

QList<ClienteSimplesDto> ClienteBuscaController::where(const QList<ClienteSimplesDto>& records, const QString& text) const {
    using namespace cliente_busca_controller;
    QStringList palavras = removerAcentos(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    palavras.removeIf([](const QString& palavra) { return palavra.trimmed().isEmpty(); });
    if (palavras.isEmpty()) return records;
    QList<ClienteSimplesDto> achados;
    for (const ClienteSimplesDto& cliente : records) {
        const QString nome = removerAcentos(cliente.nome).toLower();
        if (std::all_of(palavras.cbegin(), palavras.cend(),
                        [&](const QString& palavra) { return combina(cliente, nome, palavra); }))
            achados << cliente;
    }
    return achados;
}

void ClienteBuscaController::sort(QList<ClienteSimplesDto>& records) const {
    IterableExtension::sortByKey(records, cliente_busca_controller::chaveDeOrdem);
}

std::optional<ClienteDto> ClienteBuscaController::buscarClienteCompleto(const ClienteSimplesDto& resumo) const {
    if (!resumo.base) return std::nullopt;
    return service_->getById(resumo.base->id);
}

void ClienteBuscaController::onTap(const ClienteSimplesDto& record) {
    const std::optional<ClienteDto> cliente = buscarClienteCompleto(record);
    if (!cliente) return;
    Modular::instance().pushNamed(route().page(QStringLiteral("atualizar")).to(),
                                  {{QStringLiteral("cliente"), QVariant::fromValue(*cliente)}});
}

void ClienteBuscaController::addItem() { Modular::instance().pushNamed(route().page(QStringLiteral("adicionar")).to()); }

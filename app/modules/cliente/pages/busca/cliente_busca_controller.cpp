/*
 * Loads, sorts and searches the customer summaries and opens the registration pages. Summaries are
 * enough for the list; the full record is fetched by id only when a customer is opened or picked.
 * The search prepares three text columns per customer and matches the typed words against them.
 */
#include "app/modules/cliente/pages/busca/cliente_busca_controller.h"

#include <QVariant>

#include "app/modules/cliente/services/i_cliente_service.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "pkg_utils/extensions/iterable_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace cliente_busca_controller {

// Trimmed so that a name stored with a leading blank does not sort ahead of the rest.
QString chaveDeOrdem(const ClienteSimplesDto& cliente) { return removerAcentos(cliente.nome.trimmed().toLower()); }

}  // namespace cliente_busca_controller

ClienteBuscaController::ClienteBuscaController(std::shared_ptr<IClienteService> service) : service_(std::move(service)) {}

QList<ClienteSimplesDto> ClienteBuscaController::fetch() {
    QList<ClienteSimplesDto> clientes = service_->getAllSimple();
    sort(clientes);
    return clientes;
}

QList<ClienteSimplesDto> ClienteBuscaController::where(const QList<ClienteSimplesDto>& records, const QString& text) const {
    // preparedSearch() here always returns a value, so it is used unchecked. An override that
    // returned none would break this line.
    return preparedSearch()->filter(records, text);
}

std::optional<PreparedSearch<ClienteSimplesDto>> ClienteBuscaController::preparedSearch() const {
    PreparedSearch<ClienteSimplesDto> busca;
    // The order of these columns, name, documents, phone, must match the order of the patterns
    // built in rowsFor.
    busca.keyOf = [](const ClienteSimplesDto& cliente) {
        // Both documents in one column: a word typed matches either. The blank between them
        // is never part of a word's letters and digits.
        return QStringList{removerAcentos(cliente.nome).toLower(),
                           StringExtension::removerMaskCpfCnpj(cliente.cnpj).toLower() + QLatin1Char(' ') +
                               StringExtension::removerMaskCpfCnpj(cliente.cpf).toLower(),
                           cliente.fone.toLower()};
    };
    busca.rowsFor = [](const SearchIndex& index, const QString& text) -> std::optional<QList<qsizetype>> {
        // Every word typed, in any order, in the name, the documents or the phone.
        QList<QStringList> palavras;
        for (const QString& palavra : removerAcentos(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // The split is on the plain space only, so a lone tab can still come through as a
            // word.
            if (palavra.trimmed().isEmpty()) continue;
            const QString minuscula = palavra.toLower();
            // One pattern per column. "123.456" gives "123.456" for the name, "123456" for the
            // documents, whose masks were removed as well, and "123.456" for the phone.
            palavras << QStringList{minuscula, StringExtension::removerMaskCpfCnpj(palavra).toLower(), minuscula};
        }
        // No word typed gives no row list at all, which differs from an empty list, where words
        // were typed and nothing matched.
        if (palavras.isEmpty()) return std::nullopt;
        return index.matchingEvery(palavras);
    };
    return busca;
}

void ClienteBuscaController::sort(QList<ClienteSimplesDto>& records) const {
    IterableExtension::sortByKey(records, cliente_busca_controller::chaveDeOrdem);
}

std::optional<ClienteDto> ClienteBuscaController::buscarClienteCompleto(const ClienteSimplesDto& resumo) const {
    // A summary without a base record has no id to look up.
    if (!resumo.base) return std::nullopt;
    return service_->getById(resumo.base->id);
}

void ClienteBuscaController::onTap(const ClienteSimplesDto& record) {
    const std::optional<ClienteDto> cliente = buscarClienteCompleto(record);
    if (!cliente) return;
    // The key "cliente" and the ClienteDto type must match what the registration route in
    // ClienteModule reads; otherwise the page opens without a customer.
    Modular::instance().pushNamed(route().page(QStringLiteral("atualizar")).to(),
                                  {{QStringLiteral("cliente"), QVariant::fromValue(*cliente)}});
}

void ClienteBuscaController::addItem() { Modular::instance().pushNamed(route().page(QStringLiteral("adicionar")).to()); }

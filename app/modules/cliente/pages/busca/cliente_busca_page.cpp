/*
 * Presents the customer summaries through the generic DefaultList, for browsing or, with
 * `selecionar`, for picking. The controller supplies the records, and item() turns each into a row
 * that can also fetch the full customer.
 */
#include "app/modules/cliente/pages/busca/cliente_busca_page.h"

namespace cliente_busca_page {

DefaultListOptions opcoes() {
    DefaultListOptions options;
    options.searchBarAutoSelected = true;
    options.visibilityFloatActionButton = true;
    return options;
}

// The name's first letter in the badge, the name, and its CPF (else its CNPJ) as stored.
std::function<DefaultListItem<ClienteSimplesDto>(const ClienteSimplesDto&)> item(std::shared_ptr<ClienteBuscaController> controller) {
    return [controller](const ClienteSimplesDto& cliente) {
        const QString nome = cliente.nome.trimmed();
        DefaultListItem<ClienteSimplesDto> linha;
        linha.tile.title = nome;
        // The CNPJ shows only when the CPF is empty; with both filled the CPF wins, and with
        // neither the line is blank.
        linha.tile.subtitle = cliente.cpf.isEmpty() ? cliente.cnpj : cliente.cpf;
        linha.tile.avatar = nome.left(1).toUpper();
        linha.record = cliente;
        linha.key = cliente.base ? cliente.base->id : QString();
        // Turns the row's summary into the full ClienteDto, read at that moment. A customer no
        // longer found gives an invalid QVariant, so the receiver must be ready for no customer.
        linha.onPop = [controller](const ClienteSimplesDto& resumo) {
            const std::optional<ClienteDto> completo = controller->buscarClienteCompleto(resumo);
            return completo ? QVariant::fromValue(*completo) : QVariant();
        };
        return linha;
    };
}

}  // namespace cliente_busca_page

ClienteBuscaPage::ClienteBuscaPage(std::shared_ptr<ClienteBuscaController> controller, bool selecionar, QWidget* parent)
    : DefaultList<ClienteSimplesDto>(controller, cliente_busca_page::item(controller), selecionar, QStringLiteral("Clientes"),
                                     cliente_busca_page::opcoes(), parent) {
    setObjectName(QStringLiteral("ClienteBuscaPage"));
}

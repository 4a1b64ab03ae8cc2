/*
 * Writes the customer's document, name and address to the receipt, skipping the blank ones, and
 * returns the receipt untouched when there is no customer.
 */
#include "app/modules/comprovante/blocos/comprovante_cliente_bloco.h"

ComprovanteClienteBloco::ComprovanteClienteBloco(IComprovante& comprovante, std::optional<VendaClienteDto> cliente)
    : comprovante_(comprovante), cliente_(std::move(cliente)) {}

IComprovante& ComprovanteClienteBloco::build() {
    if (!cliente_) return comprovante_;
    const VendaClienteDto& c = *cliente_;
    bool escreveu = false;
    // The CPF wins when both documents are filled, and the label below follows the same choice.
    const bool temCpf = !c.cpfCliente.trimmed().isEmpty();
    const QString documento = temCpf ? c.cpfCliente : c.cnpjCliente;
    if (!documento.trimmed().isEmpty()) {
        comprovante_.text((temCpf ? QStringLiteral("CPF: ") : QStringLiteral("CNPJ: ")) + documento);
        escreveu = true;
    }
    if (!c.nomeCliente.trimmed().isEmpty()) {
        comprovante_.text(QStringLiteral("Cliente: ") + c.nomeCliente);
        escreveu = true;
    }
    if (c.endereco && c.endereco->notIsEmpty()) {
        comprovante_.text(c.endereco->enderecoCompleto());
        escreveu = true;
    }
    // The rule closes only what was written, so an empty customer leaves no stray line.
    if (escreveu) comprovante_.hr();
    return comprovante_;
}

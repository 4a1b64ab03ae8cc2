/*
 * Writes the sale's title and code, the table and the customer to the receipt, with a rule after
 * the first part and another after the customer when there is one.
 */
#include "app/modules/comprovante/blocos/cabecalho_pedido_atendimento_bloco.h"

// The sale is kept by reference, so it must outlive the block.
CabecalhoPedidoAtendimentoBloco::CabecalhoPedidoAtendimentoBloco(IComprovante& comprovante, const VendaDto& venda)
    : comprovante_(comprovante), venda_(venda) {}

IComprovante& CabecalhoPedidoAtendimentoBloco::build() {
    const TextoOpcoes centro{.alignment = ComprovanteAlignment::center};
    comprovante_.text(venda_.tituloVendaDisplay().toUpper() + QStringLiteral(" - VENDA ") + venda_.codigoVendaDisplay(),
                      centro);
    if (venda_.atendimento && !venda_.atendimento->localizacao.isEmpty())
        comprovante_.text(QStringLiteral("Mesa ") + venda_.atendimento->localizacao, centro);
    comprovante_.hr();
    // A blank name leaves out the whole customer part, including the address and phone.
    if (venda_.cliente && !venda_.cliente->nomeCliente.trimmed().isEmpty()) {
        const VendaClienteDto& cliente = *venda_.cliente;
        comprovante_.text(QStringLiteral("Cliente: ") + cliente.nomeCliente);
        // The address is printed only for delivery to the door; a pickup order, or a sale without
        // delivery data, shows just the name and phone.
        const bool entrega = venda_.delivery && venda_.delivery->tipoEntrega == EnumDeliveryTipoEntrega::entregaNoEndereco;
        if (cliente.endereco && cliente.endereco->notIsEmpty() && entrega)
            comprovante_.text(cliente.endereco->enderecoCompleto());
        if (!cliente.foneCliente.trimmed().isEmpty()) comprovante_.text(QStringLiteral("Fone: ") + cliente.foneCliente);
        comprovante_.hr();
    }
    return comprovante_;
}

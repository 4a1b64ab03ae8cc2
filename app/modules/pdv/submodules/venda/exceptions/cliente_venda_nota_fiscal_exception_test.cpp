/*
 * Builds each exception class twice, with and without a customer on the sale, and checks the text,
 * the carried sale and the two offers. One table drives it all, so a new subclass needs one more
 * row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/modules/pdv/submodules/venda/exceptions/cliente_venda_nota_fiscal_exception.h"

namespace cliente_venda_nota_fiscal_exception_test {

// The customer must exist before its name can be set through it; the name later shows that the
// sale reached the exception intact.
VendaDto vendaComCliente() {
    VendaDto venda;
    venda.cliente = VendaClienteDto{};
    venda.cliente->nomeCliente = QStringLiteral("Maria");
    return venda;
}

// Which fixes the finishing step offers follows from the class and from whether the sale has
// a customer at all.
TEST(ClienteVendaNotaFiscalExceptionTest, OffersTheFixesOfItsClass) {
    // The two expected flags hold for a sale with a customer, where the offers equal the flags the
    // class passes to its base. The answers without a customer are the same for every class and
    // are therefore not in the table.
    struct Case {
        const char* name;
        // Returning the base by value slices the subclass object. That loses nothing here, since
        // the subclasses add no fields and override nothing, and it lets one function type build
        // them all.
        std::function<ClienteVendaNotaFiscalException(VendaDto)> make;
        QString text;
        bool editaComCliente;
        bool buscaComCliente;
    };
    const std::vector<Case> cases = {
        {"719", [](VendaDto v) { return NFeSemAIdentificacaoDoDestinatarioException(v); },
         QStringLiteral("NF-e sem a identificação do destinatário."), true, true},
        {"726", [](VendaDto v) { return NFeSemEnderecoDoDestinatarioException(v); },
         QStringLiteral("NF-e sem a informação de endereço do destinatário."), true, false},
        {"210", [](VendaDto v) { return NFeIEDestinatarioInvalidaException(v); },
         QStringLiteral("IE do destinatário inválida."), true, false},
        {"233", [](VendaDto v) { return NFeIEDestinatarioNaoCadastradaException(v); },
         QStringLiteral("IE do destinatário não cadastrada."), true, false},
        {"10k", [](VendaDto v) { return ClienteIncompletoNotaFiscalAcima10kException(v); },
         QStringLiteral("Cliente incompleto para vendas acima de R$ 10.000,00.\nPor favor "
                        "verifique o nome, CPF/CNPJ e o endereço do cliente selecionado."),
         true, false},
        {"emitente", [](VendaDto v) { return DestinatarioMesmoDoEmitenteNotaFiscalException(v); },
         QStringLiteral("Destinatário da nota fiscal não pode ser o mesmo do emitente.\nPor "
                        "favor selecione outro cliente"),
         false, true},
        {"campo",
         [](VendaDto v) {
             // This class takes its message from outside, so the row passes a text and expects the
             // same one back.
             return ClienteCampoObrigatorioNotaFiscalException(v, QStringLiteral("CEP inválido"));
         },
         QStringLiteral("CEP inválido"), true, true},
        {"sem endereco", [](VendaDto v) { return ClienteSemEnderecoException(v); },
         QStringLiteral("Cliente não tem um endereço cadastrado. Por favor, cadastre um endereço "
                        "para realizar a emissão da NF-e."),
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClienteVendaNotaFiscalException comCliente = c.make(vendaComCliente());
        EXPECT_EQ(comCliente.text(), c.text);
        // The sale goes through several copies and moves on its way in; the name proves that its
        // contents arrived.
        EXPECT_EQ(comCliente.venda().cliente->nomeCliente, QStringLiteral("Maria"));
        EXPECT_EQ(comCliente.ofereceEditarCliente(), c.editaComCliente);
        EXPECT_EQ(comCliente.ofereceBuscarCliente(), c.buscaComCliente);

        // Without a customer there is nothing to edit, and a search is always the way out.
        const ClienteVendaNotaFiscalException semCliente = c.make(VendaDto());
        // Holds even for the rows whose edit flag is true, as the missing customer overrules it.
        EXPECT_FALSE(semCliente.ofereceEditarCliente());
        // Holds also for the rows whose search flag is false, such as "726".
        EXPECT_TRUE(semCliente.ofereceBuscarCliente());
    }
}

}  // namespace cliente_venda_nota_fiscal_exception_test

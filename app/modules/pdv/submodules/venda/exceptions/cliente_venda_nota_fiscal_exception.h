/*
 * Carries a customer-related failure of a sale's fiscal document to the code that shows it. Each
 * subclass only fixes a message and two flags; the base class keeps them with the sale and
 * combines them with whether that sale has a customer. The object holds its own sale and has no
 * setters, so what it offers is settled when it is built.
 */
#pragma once

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "pkg_utils/exceptions/app_exception.h"

// A fiscal document stopped because of its recipient, the sale's customer. The flags tell
// the finishing step which fixes to offer: editing the customer, or choosing another one.
class ClienteVendaNotaFiscalException : public AppException {
public:
    // The sale and the message are taken by value and moved on, so a caller can hand over a
    // temporary without a copy. The two flags are neighbours of the same type, editing first and
    // searching second; swapping them still compiles and offers the wrong fix.
    ClienteVendaNotaFiscalException(VendaDto venda, QString message, bool podeEditarCliente,
                                    bool podeBuscarCliente)
        : AppException(std::move(message)),
          venda_(std::move(venda)),
          podeEditarCliente_(podeEditarCliente),
          podeBuscarCliente_(podeBuscarCliente) {}

    // The reference points into the exception, so a handler that needs the sale after the catch
    // block must copy it.
    const VendaDto& venda() const { return venda_; }
    bool podeEditarCliente() const { return podeEditarCliente_; }
    bool podeBuscarCliente() const { return podeBuscarCliente_; }

    // "BUSCAR CLIENTE" is offered when the sale has no customer or a search may fix it;
    // "EDITAR CLIENTE" only for a customer that is there and may be edited.
    bool ofereceBuscarCliente() const { return !venda_.cliente || podeBuscarCliente_; }
    // The edit flag alone is not enough: with flags (true, false) and no customer, this gives
    // false and ofereceBuscarCliente gives true.
    bool ofereceEditarCliente() const { return venda_.cliente && podeEditarCliente_; }

private:
    VendaDto venda_;
    bool podeEditarCliente_;
    bool podeBuscarCliente_;
};

// Both fixes apply: the present customer can be completed or replaced.
class NFeSemAIdentificacaoDoDestinatarioException : public ClienteVendaNotaFiscalException {
public:
    explicit NFeSemAIdentificacaoDoDestinatarioException(VendaDto venda)
        : ClienteVendaNotaFiscalException(
              std::move(venda), QStringLiteral("NF-e sem a identificação do destinatário."), true,
              true) {}
};

// With a customer on the sale only editing is offered, because the address is missing from that
// customer's data.
class NFeSemEnderecoDoDestinatarioException : public ClienteVendaNotaFiscalException {
public:
    explicit NFeSemEnderecoDoDestinatarioException(VendaDto venda)
        : ClienteVendaNotaFiscalException(
              std::move(venda),
              QStringLiteral("NF-e sem a informação de endereço do destinatário."), true, false) {}
};

// Differs from the unregistered-IE class below in type and message only; both offer editing.
class NFeIEDestinatarioInvalidaException : public ClienteVendaNotaFiscalException {
public:
    explicit NFeIEDestinatarioInvalidaException(VendaDto venda)
        : ClienteVendaNotaFiscalException(
              std::move(venda), QStringLiteral("IE do destinatário inválida."), true, false) {}
};

class NFeIEDestinatarioNaoCadastradaException : public ClienteVendaNotaFiscalException {
public:
    explicit NFeIEDestinatarioNaoCadastradaException(VendaDto venda)
        : ClienteVendaNotaFiscalException(
              std::move(venda), QStringLiteral("IE do destinatário não cadastrada."), true,
              false) {}
};

// The limit appears only in the message. Nothing here compares the sale's total, so the code that
// throws must have done so.
class ClienteIncompletoNotaFiscalAcima10kException : public ClienteVendaNotaFiscalException {
public:
    explicit ClienteIncompletoNotaFiscalAcima10kException(VendaDto venda)
        : ClienteVendaNotaFiscalException(
              std::move(venda),
              QStringLiteral("Cliente incompleto para vendas acima de R$ 10.000,00.\nPor favor "
                             "verifique o nome, CPF/CNPJ e o endereço do cliente selecionado."),
              true, false) {}
};

// The one class that refuses editing: the remedy in its message is to pick another customer, so
// only the search is offered.
class DestinatarioMesmoDoEmitenteNotaFiscalException : public ClienteVendaNotaFiscalException {
public:
    explicit DestinatarioMesmoDoEmitenteNotaFiscalException(VendaDto venda)
        : ClienteVendaNotaFiscalException(
              std::move(venda),
              QStringLiteral("Destinatário da nota fiscal não pode ser o mesmo do emitente.\n"
                             "Por favor selecione outro cliente"),
              false, true) {}
};

// The message is the field rule's own text.
class ClienteCampoObrigatorioNotaFiscalException : public ClienteVendaNotaFiscalException {
public:
    // The caller supplies the text, and both fixes are offered whichever field it concerns.
    ClienteCampoObrigatorioNotaFiscalException(VendaDto venda, QString message)
        : ClienteVendaNotaFiscalException(std::move(venda), std::move(message), true, true) {}
};

// Has the same flags as NFeSemEnderecoDoDestinatarioException, but its message tells the user to
// register an address.
class ClienteSemEnderecoException : public ClienteVendaNotaFiscalException {
public:
    explicit ClienteSemEnderecoException(VendaDto venda)
        : ClienteVendaNotaFiscalException(
              std::move(venda),
              QStringLiteral("Cliente não tem um endereço cadastrado. Por favor, cadastre um "
                             "endereço para realizar a emissão da NF-e."),
              true, false) {}
};

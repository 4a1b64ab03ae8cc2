#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// The logged-in operator lacks a permission. Screens catch each by its class to ask for a
// supervisor's authorisation, so every one is a type of its own.

class OperadorNaoPodeCancelarException : public AppException {
public:
    OperadorNaoPodeCancelarException()
        : AppException(QStringLiteral("Usuário sem permissão para efetuar o cancelamento.")) {}
};

class OperadorNaoPodeCancelarItemException : public AppException {
public:
    OperadorNaoPodeCancelarItemException()
        : AppException(
              QStringLiteral("Usuário sem permissão para efetuar o cancelamento do item.")) {}
};

class OperadorNaoPodeTransferirItensNoAtendimentoException : public AppException {
public:
    OperadorNaoPodeTransferirItensNoAtendimentoException()
        : AppException(QStringLiteral(
              "Usuário sem permissão para realizar a transferência de produtos entre mesas.")) {}
};

class OperadorNaoPodeCadastrarItemComplementoException : public AppException {
public:
    OperadorNaoPodeCadastrarItemComplementoException()
        : AppException(
              QStringLiteral("Usuário sem permissão para adicionar um novo complemento.")) {}
};

class OperadorNaoPodeReimprimirTicket : public AppException {
public:
    OperadorNaoPodeReimprimirTicket()
        : AppException(
              QStringLiteral("Usuário sem permissão para reimprimir o ticket de atendimento.")) {}
};

class OperadorNaoPodeVisualizarTotais : public AppException {
public:
    OperadorNaoPodeVisualizarTotais()
        : AppException(QStringLiteral("Usuário sem permissão para visualizar totais.")) {}
};

// A supervisor account only authorises restricted actions; it never opens a session.
class SupervisorNaoPodeFazerLoginException : public AppException {
public:
    SupervisorNaoPodeFazerLoginException()
        : AppException(QStringLiteral("Esta conta é apenas para autenticação de ações restritas "
                                      "e não pode fazer login no sistema.")) {}
};

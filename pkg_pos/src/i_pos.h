#pragma once

#include <QCoroTask>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "pkg_pos/src/pagamento_pos.h"
#include "pkg_pos/src/transacao_pos.h"

// A device that is itself a card terminal. A charge takes two steps: the terminal is readied
// for the payment, then it takes it and answers its transaction (or nothing). Failures are
// PlatformException with the terminal's code. The terminal prints the merchant's copy itself;
// when that print fails it calls the charge's `aoFalharImpressao`.
class IPOS {
public:
    struct Cobranca {
        PagamentoPOS pagamento;
        std::optional<EnumTipoParcelamentoPos> tipoParcelamento;
        int numeroParcelas = 1;
        int idTransacaoPendente = 0;
        // The sale's kind as the sale stores it.
        int tipoVenda = 0;
        std::function<void(const TransacaoPOS&, std::exception_ptr)> aoFalharImpressao;
    };

    virtual ~IPOS() = default;

    virtual QCoro::Task<> prepararPagamento(const Cobranca& cobranca) = 0;
    virtual QCoro::Task<std::optional<TransacaoPOS>> realizarPagamento(const Cobranca& cobranca) = 0;
    // Asks the terminal to end the running charge.
    virtual QCoro::Task<> abortar() = 0;
    // Puts the terminal back into its usual mode after a charge.
    virtual QCoro::Task<> restaurarModoFuncionamento() = 0;
    virtual QCoro::Task<> imprimirViaLojista(const TransacaoPOS& transacao) = 0;

    // This device's terminal; none on this platform, which has no terminal of its own.
    static std::shared_ptr<IPOS> inicializaPOS() { return nullptr; }
};

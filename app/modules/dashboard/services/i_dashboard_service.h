#pragma once

#include <QString>

// The counts and totals the home screen's cards and alerts show. Every call reads the
// database: run it off the user-interface thread. Database failures reach the caller.
class IDashboardService {
public:
    virtual ~IDashboardService() = default;

    struct TotalVendasHoje {
        int quantidade = 0;
        double valorTotal = 0;
    };
    struct TotalAReceber {
        int numParcelas = 0;
        double valorTotal = 0;
    };

    // Live products whose stock (none counting as 0) is below a minimum above zero.
    virtual int getQtdProdutosComEstoqueMenorMinimo() const = 0;
    // The device's fiscal documents issued in offline contingency, not archived and still
    // waiting for SEFAZ.
    virtual int getQtdNotasContingenciaOffline(const QString& idDispositivo) const = 0;
    // Live products whose NCM is not a live entry of the NCM table.
    virtual int getQtdProdutosNcmInvalido() const = 0;
    // The open instalments and what they are worth now, interest and fine included.
    virtual TotalAReceber getTotalAReceber() const = 0;
    // Today's finished live sales above zero and their net total.
    virtual TotalVendasHoje getTotalVendasHoje() const = 0;
};

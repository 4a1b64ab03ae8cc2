/*
 * Creates, queries and cancels charges through the account's HTTP API. Creation sends requests in
 * parallel groups of at most `kCobrancasPorVez`, and the next group starts only after the current
 * one has succeeded completely. When a group fails, the charges collected so far go through
 * `cancelarCobrancas` and the group's first error is thrown again. Queries and cancellations are
 * single requests made one after another on the calling thread.
 */
#include "app/modules/integracoes/conta_digital/services/conta_digital_service.h"

#include <exception>
#include <future>
#include <vector>

#include "app/modules/integracoes/conta_digital/api/conta_digital_api.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"

QList<ContaDigitalCobrancaDto> ContaDigitalService::criarCobrancas(const QList<ContaDigitalCriarCobrancaDto>& cobrancas,
                                                                  const QString& token) const {
    QList<ContaDigitalCobrancaDto> criadas;
    for (qsizetype inicio = 0; inicio < cobrancas.size(); inicio += kCobrancasPorVez) {
        std::vector<std::future<ContaDigitalCobrancaDto>> grupo;
        // The `min` shortens the last group: if the limit were 4, six charges would go as 0 to 3,
        // then 4 and 5.
        for (qsizetype i = inicio; i < std::min(inicio + kCobrancasPorVez, cobrancas.size()); ++i) {
            // The body is built on the calling thread and, like the token, captured by value, so
            // the task does not touch the caller's list.
            grupo.push_back(std::async(std::launch::async, [corpo = cobrancas[i].toJson(), token] {
                return ContaDigitalCobrancaDto::fromJson(
                    ContaDigitalApi::post(QStringLiteral("/faturas"), token, corpo, true, true));
            }));
        }
        // Every request of the group ends before the group's outcome is known. A charge unlike
        // its request fails the group as a refused one, and is cancelled with the others.
        std::exception_ptr falha;
        for (std::size_t k = 0; k < grupo.size(); ++k) {
            try {
                // `get()` rethrows whatever the task threw. The charge is appended before it is
                // compared, because the cancellation below works from `criadas` and must include a
                // divergent one.
                criadas << grupo[k].get();
                // `k` counts within the group: with `inicio` 4 and `k` 1 the request is
                // `cobrancas[5]`.
                const ContaDigitalCriarCobrancaDto& pedido = cobrancas[inicio + qsizetype(k)];
                if (const QString divergencia = pedido.divergenciaDe(criadas.last()); !divergencia.isEmpty()) {
                    Logger::saveLogFile(QStringLiteral("Conta Digital: fatura %1 recusada, diferente da solicitada para o "
                                                       "pagamento \"%2\": %3.")
                                            .arg(criadas.last().id)
                                            .arg(pedido.codigoExterno, divergencia));
                    throw AppException(kCobrancaDivergente);
                }
            } catch (...) {
                // Only the first failure in request order is kept; catching it here lets the loop
                // collect the remaining charges of the group.
                if (!falha) falha = std::current_exception();
            }
        }
        if (!falha) continue;
        // No charge the operator never saw stays open at the account.
        QList<qint64> numeros;
        // `criadas` also holds the charges of earlier groups, so a late failure undoes the whole
        // call.
        for (const ContaDigitalCobrancaDto& criada : criadas) numeros << criada.id;
        cancelarCobrancas(numeros, token);
        std::rethrow_exception(falha);
    }
    return criadas;
}

ContaDigitalCobrancaStatusDto ContaDigitalService::consultarCobranca(qint64 numero, const QString& token) const {
    return ContaDigitalCobrancaStatusDto::fromJson(
        ContaDigitalApi::get(QStringLiteral("/faturas/%1/status").arg(numero), token,
                             {{QStringLiteral("columns"), QStringLiteral("pagamentos.0.status,pagamentos.0.pix_*,faturado_em")}}));
}

void ContaDigitalService::cancelarCobrancas(const QList<qint64>& numeros, const QString& token,
                                            const Cancelada& cancelada) const {
    // An exception from `remove` ends the loop: with three numbers and a failure on the second,
    // only the first is reported and the third is not tried.
    for (const qint64 numero : numeros) {
        ContaDigitalApi::remove(QStringLiteral("/faturas/") + QString::number(numero), token);
        // The callback is optional; `criarCobrancas` cancels without one.
        if (cancelada) cancelada(numero);
    }
}

/*
 * Filters the totals through a service call run by UltimaConsulta, and keeps the result together
 * with the period and device it was read for. Those stored values, not the arguments of a
 * filtering still running, feed the receipt and the route arguments. Observers are notified once a
 * filtering has settled.
 */
#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/controllers/totais_por_forma_pagamento_rel_controller.h"

#include <QPointer>
#include <QScopeGuard>

#include "app/app_controller.h"
#include "app/modules/comprovante_pdf/receipts/receipt_totais_por_forma_pagamento.h"
#include "app/shared/reports/report.h"
#include "app/shared/utils/pdf_utils.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

// s_ must be declared before consultas_, which is built from the executor already moved into s_.
TotaisPorFormaPagamentoRelController::TotaisPorFormaPagamentoRelController(Servicos servicos, QObject* parent)
    : ObservableStore(parent), s_(std::move(servicos)), consultas_(s_.executarConsulta) {}

QCoro::Task<> TotaisPorFormaPagamentoRelController::filtrar(QDateTime inicio, QDateTime fim,
                                                            std::optional<DispositivoClienteDto> dispositivo) {
    set(loading_, true);
    const QString idDispositivo = dispositivo ? dispositivo->idDispositivo : QString();
    // The query captures copies and the shared service, never this, so it can finish even if the
    // controller is destroyed meanwhile.
    std::function<QList<TotalPorFormaPagamentoRelDto>()> consulta = [service = s_.service, inicio, fim, idDispositivo] {
        return service->get(inicio, fim, idDispositivo);
    };
    QPointer<TotaisPorFormaPagamentoRelController> self(this);
    UltimaConsulta::Resposta<QList<TotalPorFormaPagamentoRelDto>> resposta =
        co_await consultas_.executar(std::move(consulta));
    // A replaced filtering leaves loading_ alone, because the newer one is still running and will
    // clear it; its failure, if it had one, is dropped too.
    if (!self || resposta.substituida) co_return;
    // List, period and device change together or not at all, so they always describe the same
    // filtering.
    if (resposta.valor) {
        totais_ = std::move(*resposta.valor);
        inicio_ = inicio;
        fim_ = fim;
        nomeDispositivo_ = dispositivo ? dispositivo->nome.value_or(QString()) : QString();
    }
    loading_ = false;
    filtrado_ = true;
    notify();
    // Rethrown after notify, so observers have already left the loading state when the caller
    // handles the failure.
    if (resposta.falha) std::rethrow_exception(resposta.falha);
}

double TotaisPorFormaPagamentoRelController::valorTotal() const {
    qint64 centavos = 0;
    for (const TotalPorFormaPagamentoRelDto& t : totais_) centavos += DoubleExtension::toCents(t.valorTotal());
    return double(centavos) / 100;
}

QVariantMap TotaisPorFormaPagamentoRelController::argumentosOperacoes(const TotalPorFormaPagamentoRelDto& grupo) const {
    QVariantMap argumentos{{QStringLiteral("totalPorFormaPagamento"), QVariant::fromValue(grupo)}};
    // An invalid date or empty name is left out of the map, so the receiver tells an open end by
    // the missing key.
    if (inicio_.isValid()) argumentos.insert(QStringLiteral("dataHoraInicial"), inicio_);
    if (fim_.isValid()) argumentos.insert(QStringLiteral("dataHoraFinal"), fim_);
    if (!nomeDispositivo_.isEmpty()) argumentos.insert(QStringLiteral("dispositivo"), nomeDispositivo_);
    return argumentos;
}

ReceiptTotaisPorFormaPagamento TotaisPorFormaPagamentoRelController::comprovante() const {
    const std::optional<DadosEmpresaDto> empresa = s_.appController ? s_.appController->dadosEmpresa() : std::nullopt;
    if (!empresa) throw AppException(QStringLiteral("Dados da empresa não carregados."));
    return ReceiptTotaisPorFormaPagamento(*empresa, inicio_, fim_, nomeDispositivo_, totais_);
}

QCoro::Task<> TotaisPorFormaPagamentoRelController::exportarParaPdf() {
    set(loadingReport_, true);
    QPointer<TotaisPorFormaPagamentoRelController> self(this);
    // Set up before comprovante() is called, since that throws without company data and the flag
    // must be cleared then as well.
    const auto fim = qScopeGuard([self] {
        if (self) self->set(self->loadingReport_, false);
    });
    // Named before it is awaited: GCC 12 frees the captures of a lambda written inside the
    // awaited expression twice.
    auto gerar = [recibo = comprovante()] { return recibo.generate(); };
    const QString arquivo = co_await ReportSharing::escrever(std::move(gerar));
    co_await PdfUtils::exportar(arquivo, QStringLiteral("Totais por forma de pagamento"));
}

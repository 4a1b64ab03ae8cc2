#include "app/shared/reports/stores/report_store.h"

#include <QPointer>
#include <QWidget>

void ReportStore::setLoadingReport(bool value) { set(loadingReport_, value); }

QCoro::Task<> ReportStore::exportar(std::function<QCoro::Task<>(IReport&)> exportacao) {
    QPointer<ReportStore> self(this);
    setLoadingReport(true);
    std::exception_ptr falha;
    try {
        std::unique_ptr<IReport> relatorio = co_await gerarReport();
        co_await exportacao(*relatorio);
    } catch (...) {
        falha = std::current_exception();
    }
    if (self) self->setLoadingReport(false);
    if (falha) std::rethrow_exception(falha);
}

QCoro::Task<> ReportStore::exportarParaPdf() {
    co_await exportar([](IReport& r) { return r.exportarParaPdf(); });
}

QCoro::Task<> ReportStore::exportarParaCsv(QWidget* origem) {
    // Named before it is awaited, as every capturing lambda of a flow (see AsyncResult). The
    // screen may close while the rows are read: the report then gets none rather than a freed one.
    auto exportacao = [origem = QPointer<QWidget>(origem)](IReport& r) { return r.exportarParaCsv(origem); };
    co_await exportar(std::move(exportacao));
}

#pragma once

#include <QCoroTask>
#include <memory>

#include "app/shared/reports/report.h"
#include "app/shared/stores/observable_store.h"

class QWidget;

// The base of a report screen's controller: its exports, with `loadingReport` set while one
// runs (the screen shows "Gerando relatório") and cleared when it ends, failed or not.
class ReportStore : public ObservableStore {
    Q_OBJECT
public:
    using ObservableStore::ObservableStore;

    bool loadingReport() const { return loadingReport_; }
    void setLoadingReport(bool value);

    // The report of the data on screen, started on the user-interface thread; what it reads from
    // the database it awaits from a worker, so the screen goes on showing that it is busy.
    // Failures (such as missing company data) reach the screen.
    virtual QCoro::Task<std::unique_ptr<IReport>> gerarReport() = 0;

    QCoro::Task<> exportarParaPdf();
    QCoro::Task<> exportarParaCsv(QWidget* origem);

private:
    QCoro::Task<> exportar(std::function<QCoro::Task<>(IReport&)> exportacao);

    bool loadingReport_ = false;
};

#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

#include "app/shared/reports/csv/csv_report.h"
#include "app/shared/reports/pdf/report/pdf_report.h"
#include "app/shared/reports/report_column.h"
#include "app/shared/reports/report_filter.h"
#include "pkg_utils/utils/release_off_ui_thread.h"

class QWidget;
struct ShareEnvironment;

// A report a screen exports: as a PDF opened with the system's reader or sent to the cloud, or
// as a CSV saved where the operator chooses or sent to the cloud.
class IReport {
public:
    virtual ~IReport() = default;
    virtual QCoro::Task<> exportarParaPdf() = 0;
    // `origem` is the screen element that asked; null once it has closed.
    virtual QCoro::Task<> exportarParaCsv(QWidget* origem) = 0;
};

// The steps after a report's file is written.
namespace ReportSharing {

// Asks for the target: the cloud (its download link shown; "Não foi possível gerar o link de
// download." when none comes back) or the system's PDF reader.
QCoro::Task<> compartilharPdf(QString arquivo, QString title, ShareEnvironment& environment);
// Asks for the target: the cloud, or a destination on this computer ("Selecione o local de
// destino"), where the file is copied and offered to be opened.
QCoro::Task<> compartilharCsv(QString arquivo, QString title, ShareEnvironment& environment);
// Writes a report's file on a worker thread; its failure is rethrown here.
QCoro::Task<QString> escrever(std::function<QString()> gerar);

}  // namespace ReportSharing

// The definition of one report over records of type T: its title, the shop's name and logo,
// the filter lines applied, the columns, how a record becomes its row of raw values (one per
// column, in column order) and the records, snapshotted as they were on screen.
//
// An export maps the records to rows on its worker, from a copy of the report that shares the
// records: `rowMapper` reads only its record and what it captured by value, never a widget, a
// store or the database.
template <typename T>
class Report : public IReport {
public:
    Report() = default;
    Report(const Report&) = default;
    Report(Report&&) = default;
    Report& operator=(const Report&) = default;
    Report& operator=(Report&&) = default;
    // A year's records take a tenth of a second to free, and the report may hold the last
    // reference to them (the screen listed again while the file was written).
    ~Report() override { releaseOffUiThread(std::move(data)); }

    QString title;
    QString companyName;
    QList<ReportFilter> filters;
    QList<ReportColumn> columns;
    std::function<QVariantList(const T&)> rowMapper;
    // A record listed but left out of every total (a cancelled sale); unset leaves none out.
    std::function<bool(const T&)> foraDosTotais;
    QList<T> data;
    std::optional<QString> footnote;
    QByteArray logo;  // the picture's file bytes
    bool showLogo = false;
    // Where the file goes after it is written; the process's share environment when unset.
    ShareEnvironment* environment = nullptr;

    QList<QVariantList> rows() const {
        QList<QVariantList> linhas;
        linhas.reserve(data.size());
        for (const T& registro : data) linhas << rowMapper(registro);
        return linhas;
    }

    // A flat, portrait PDF table.
    PdfReport pdfReport() const {
        PdfReport pdf;
        pdf.title = title;
        pdf.companyName = companyName;
        pdf.footnote = footnote.value_or(QString());
        pdf.filters = filters;
        pdf.columns = columns;
        pdf.rows = rows();
        pdf.rowsLeftOutOfTotals = linhasForaDosTotais();
        pdf.logo = logo;
        pdf.showLogo = showLogo;
        return pdf;
    }

    CsvReport csvReport() const { return CsvReport{title, columns, rows(), linhasForaDosTotais()}; }

    QCoro::Task<> exportarParaPdf() override {
        // Named before it is awaited: GCC 12 frees the captures of a lambda written inside the
        // awaited expression twice.
        auto gerar = [relatorio = *this] { return relatorio.pdfReport().generate(); };
        const QString arquivo = co_await ReportSharing::escrever(std::move(gerar));
        co_await ReportSharing::compartilharPdf(arquivo, title, ambiente());
    }

    QCoro::Task<> exportarParaCsv(QWidget*) override {
        auto gerar = [relatorio = *this] { return relatorio.csvReport().generate(); };
        const QString arquivo = co_await ReportSharing::escrever(std::move(gerar));
        co_await ReportSharing::compartilharCsv(arquivo, title, ambiente());
    }

private:
    ShareEnvironment& ambiente();
    // The positions of the records `foraDosTotais` leaves out.
    QSet<qsizetype> linhasForaDosTotais() const {
        QSet<qsizetype> fora;
        if (!foraDosTotais) return fora;
        for (qsizetype i = 0; i < data.size(); ++i)
            if (foraDosTotais(data[i])) fora.insert(i);
        return fora;
    }
};

ShareEnvironment& reportProcessEnvironment();

template <typename T>
ShareEnvironment& Report<T>::ambiente() {
    return environment ? *environment : reportProcessEnvironment();
}

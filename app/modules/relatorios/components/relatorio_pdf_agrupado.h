#pragma once

#include <QHash>
#include <QList>
#include <functional>
#include <memory>

#include "app/shared/reports/report.h"

// A report whose PDF is grouped, which a flat report cannot be: the rows of one key under the
// header of their first row, the groups in the order of their first rows; the CSV is the flat
// report's.
template <typename T>
class RelatorioPdfAgrupado : public IReport {
public:
    // Read on the export's worker: each captures by value only.
    struct Agrupamento {
        std::function<QString(const T&)> chave;
        std::function<QList<ReportFilter>(const T&)> cabecalho;
        std::function<QVariantList(const T&)> celulas;
    };

    RelatorioPdfAgrupado(PdfReport pdf, QList<T> linhas, Agrupamento agrupamento, std::unique_ptr<IReport> csv)
        : pdf_(std::move(pdf)), linhas_(std::move(linhas)), agrupamento_(std::move(agrupamento)), csv_(std::move(csv)) {}

    static QList<PdfReportTableGroup> grupos(const QList<T>& linhas, const Agrupamento& agrupamento) {
        QList<PdfReportTableGroup> grupos;
        QHash<QString, qsizetype> posicao;
        for (const T& linha : linhas) {
            const QString chave = agrupamento.chave(linha);
            auto it = posicao.constFind(chave);
            if (it == posicao.cend()) {
                it = posicao.insert(chave, grupos.size());
                grupos << PdfReportTableGroup{agrupamento.cabecalho(linha), {}};
            }
            grupos[*it].items << agrupamento.celulas(linha);
        }
        return grupos;
    }

    QCoro::Task<> exportarParaPdf() override {
        auto gerar = [pdf = pdf_, linhas = linhas_, agrupamento = agrupamento_]() mutable {
            pdf.groups = grupos(linhas, agrupamento);
            return pdf.generate();
        };
        const QString arquivo = co_await ReportSharing::escrever(std::move(gerar));
        co_await ReportSharing::compartilharPdf(arquivo, pdf_.title, reportProcessEnvironment());
    }

    QCoro::Task<> exportarParaCsv(QWidget* origem) override { co_await csv_->exportarParaCsv(origem); }

private:
    PdfReport pdf_;
    QList<T> linhas_;
    Agrupamento agrupamento_;
    std::unique_ptr<IReport> csv_;
};

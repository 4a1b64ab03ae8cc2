#include <gtest/gtest.h>

#include <QFile>

#include "app/shared/reports/report.h"
#include "testing/pdf_command_line_tools.h"
#include "testing/temp_folder.h"
#include "pkg_utils/utils/working_folder.h"

namespace report_test {

Report relatorio() {
    Report r;
    r.titulo = QStringLiteral("Sangrias e Suprimentos");
    r.nomeEmpresa = QStringLiteral("Pão Quente");
    r.filtros = {{QStringLiteral("Período: "), QStringLiteral("a partir de 03/01/2026 00:00")}};
    r.colunas = {ReportColumn{QStringLiteral("Data"), 1, ReportAlignment::center, QStringLiteral("Qtd.: 3")},
                 ReportColumn{QStringLiteral("Operação"), 4, ReportAlignment::centerLeft},
                 ReportColumn{QStringLiteral("Total R$"), 1, ReportAlignment::centerRight, std::nullopt, true,
                              TypeFormat::moneyWithoutSymbol}};
    r.linhas = {{QStringLiteral("03/01/2026 09:00"), QStringLiteral("Sangria (cancelada)\nMotivo: erro; digitado"), -50.0},
                {QStringLiteral("03/01/2026 10:00"), QStringLiteral("Suprimento \"troco\""), 80.0},
                {QVariant(), QStringLiteral("Suprimento"), 1234.5}};
    return r;
}

TEST(ReportTest, TheCsvHasTheTitlesARowPerRecordAndTheTotalsQuotingWhatNeedsIt) {
    const QByteArray csv = relatorio().gerarCsv();
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList linhas = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(linhas, (QStringList{"Data;Operação;Total R$",
                                   "03/01/2026 09:00;\"Sangria (cancelada)\nMotivo: erro; digitado\";-\u00A050,00",
                                   "03/01/2026 10:00;\"Suprimento \"\"troco\"\"\";80,00",
                                   ";Suprimento;1.234,50",
                                   "Qtd.: 3;;1.264,50",
                                   ""}));
}

TEST(ReportTest, ThePdfIsWrittenInTheTemporaryFolderAndReadsBack) {
    TempFolder pasta;
    WorkingFolder::setPath(pasta.path());
    const QString caminho = relatorio().salvarPdf();
    EXPECT_TRUE(caminho.startsWith(pasta.path() + "/temp/Sangrias e Suprimentos_")) << caminho.toStdString();
    const QString texto = pdfTexto(caminho, true);
    for (const char* esperado : {"Sangrias e Suprimentos", "Pão Quente", "Período: a partir de 03/01/2026 00:00",
                                 "Motivo: erro; digitado", "Qtd.: 3", "1.264,50", "50,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

TEST(ReportTest, ALongReportBreaksIntoPagesRepeatingTheColumnTitles) {
    Report r = relatorio();
    r.linhas.clear();
    for (int i = 0; i < 200; ++i) r.linhas << QList<QVariant>{QStringLiteral("linha %1").arg(i), QStringLiteral("x"), 1.0};
    TempFolder pasta;
    WorkingFolder::setPath(pasta.path());
    const QString caminho = r.salvarPdf();
    const PdfInfo info = pdfInfo(caminho);
    EXPECT_GT(info.paginas, 1) << info.saida.toStdString();
    EXPECT_EQ(pdfTexto(caminho, true, info.paginas).count("Operação"), 1);
    EXPECT_TRUE(pdfTexto(caminho, true).contains("linha 199"));
}

}  // namespace report_test

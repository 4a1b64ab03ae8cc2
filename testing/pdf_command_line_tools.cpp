/*
 * Runs poppler's pdftotext, pdfinfo and pdftoppm as child processes and turns what they give into
 * Qt values. Every run goes through executar, which blocks the calling thread and reports success
 * through a flag. Text and document facts come back over the process's output, while a rendered
 * page comes back through a file in a temporary folder.
 */
#include "testing/pdf_command_line_tools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace pdf_command_line_tools_impl {

// Success needs all four conditions: started within 10 s, ended within 120 s, no crash, exit code
// 0. The order matters, since the exit status and code mean something only once the process has
// finished. Standard error follows standard output in the answer, so a failed run still carries
// the tool's message.
QByteArray executar(const QString& programa, const QStringList& argumentos, bool* ok) {
    QProcess processo;
    processo.start(programa, argumentos);
    *ok = processo.waitForStarted(10000) && processo.waitForFinished(120000) &&
          processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0;
    return processo.readAllStandardOutput() + processo.readAllStandardError();
}

}  // namespace pdf_command_line_tools_impl

QString pdfTexto(const QString& pdf, bool layout, int pagina) {
    QStringList argumentos{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (layout) argumentos << QStringLiteral("-layout");
    // Equal first and last pages select a single one: `pagina` 3 gives "-f 3 -l 3". Zero or less
    // adds no range and so takes the whole document.
    if (pagina > 0) argumentos << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l") << QString::number(pagina);
    // The "-" in place of an output file makes pdftotext write to standard output, where executar
    // collects it.
    argumentos << pdf << QStringLiteral("-");
    bool ok = false;
    const QByteArray saida = pdf_command_line_tools_impl::executar(QStringLiteral("pdftotext"), argumentos, &ok);
    return ok ? QString::fromUtf8(saida) : QString();
}

PdfInfo pdfInfo(const QString& pdf) {
    bool ok = false;
    PdfInfo info;
    // Two runs are needed: this one gives the page count, which the second takes as the end of its
    // range to list a size for each page.
    const QByteArray simples = pdf_command_line_tools_impl::executar(QStringLiteral("pdfinfo"), {pdf}, &ok);
    info.saida = QString::fromUtf8(simples);
    const QRegularExpressionMatch paginas = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                                               QRegularExpression::MultilineOption)
                                                .match(info.saida);
    // Here `paginas` stays 0 and `tamanhos` empty, but `saida` already holds the tool's words.
    if (!ok || !paginas.hasMatch()) return info;
    info.paginas = paginas.captured(1).toInt();
    const QString porPagina = QString::fromUtf8(pdf_command_line_tools_impl::executar(
        QStringLiteral("pdfinfo"),
        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QString::number(info.paginas), pdf}, &ok));
    // Matches lines such as "Page    1 size: 595 x 842 pts", giving QSizeF(595, 842). The page
    // number is required, so a plain "Page size:" line does not match.
    const QRegularExpression tamanho(QStringLiteral("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                     QRegularExpression::MultilineOption);
    for (auto it = tamanho.globalMatch(porPagina); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        info.tamanhos.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    return info;
}

QImage pdfPagina(const QString& pdf, int pagina, int dpi, const QRectF& recorte) {
    QTemporaryDir pasta;
    const QString base = pasta.filePath(QStringLiteral("pagina"));
    // With -singlefile pdftoppm adds no page number to the name, so the result is exactly `base`
    // plus ".png", the path loaded below.
    QStringList argumentos{QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                           QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"), QString::number(pagina),
                           QStringLiteral("-singlefile")};
    if (!recorte.isEmpty()) {
        // pdftoppm takes the crop in pixels at the chosen resolution, and a point is 1/72 inch: 36
        // points at 144 dpi become 72 pixels.
        const auto px = [dpi](double pontos) { return QString::number(qRound(pontos * dpi / 72.0)); };
        argumentos << QStringLiteral("-x") << px(recorte.x()) << QStringLiteral("-y") << px(recorte.y())
                   << QStringLiteral("-W") << px(recorte.width()) << QStringLiteral("-H") << px(recorte.height());
    }
    argumentos << pdf << base;
    bool ok = false;
    pdf_command_line_tools_impl::executar(QStringLiteral("pdftoppm"), argumentos, &ok);
    // The image is loaded into memory before `pasta` goes out of scope and deletes the folder.
    return ok ? QImage(base + QStringLiteral(".png")) : QImage();
}

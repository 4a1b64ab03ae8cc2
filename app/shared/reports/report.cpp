#include "app/shared/reports/report.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>

#include "app/shared/plugins/share_plugin.h"
#include "app/shared/time/clock.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_fontes.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_linha.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_quadro.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_texto.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/utils/working_folder.h"

namespace report_pdf {

// Device units per inch of the PDF writer; the layout works in points.
constexpr int kResolucao = 720;
constexpr double kLarguraA4 = 595.28;
constexpr double kAlturaA4 = 841.89;
constexpr double kMargem = 28;

Qt::Alignment alinhamentoDe(ReportAlignment a) {
    switch (a) {
    case ReportAlignment::center: return Qt::AlignHCenter;
    case ReportAlignment::centerRight: return Qt::AlignRight;
    case ReportAlignment::centerLeft: break;
    }
    return Qt::AlignLeft;
}

// One table row: a box per column, sized by the columns' flex.
PdfElementoPtr linhaTabela(const QList<ReportColumn>& colunas, const QStringList& textos, bool negrito) {
    QList<PdfLinha::Filho> filhos;
    for (qsizetype i = 0; i < colunas.size(); ++i) {
        PdfTexto::Estilo estilo{.negrito = negrito, .tamanho = 0, .alinhamento = alinhamentoDe(colunas[i].alinhamento)};
        auto texto = PdfTexto::de(i < textos.size() ? textos[i] : QString(), estilo);
        filhos.append({std::make_shared<PdfQuadro>(texto, PdfQuadro::Opcoes{.padding = {3, 2, 3, 2},
                                                                          .borda = PdfQuadro::Borda::Completa,
                                                                          .centralizarVertical = true}),
                       colunas[i].flex});
    }
    return std::make_shared<PdfLinha>(filhos);
}

QString csvCampo(QString texto) {
    if (!texto.contains(u';') && !texto.contains(u'"') && !texto.contains(u'\n') && !texto.contains(u'\r'))
        return texto;
    texto.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + texto + u'"';
}

}  // namespace report_pdf

QString Report::celula(int coluna, const QVariant& valor) const {
    if (!valor.isValid() || valor.isNull()) return {};
    if (colunas.value(coluna).typeFormat == TypeFormat::moneyWithoutSymbol)
        return DoubleExtension::moneyWithoutSymbol(valor.toDouble());
    return valor.toString();
}

QStringList Report::totais() const {
    QStringList celulas;
    bool algum = false;
    for (qsizetype c = 0; c < colunas.size(); ++c) {
        if (colunas[c].customTotalizador) {
            celulas << *colunas[c].customTotalizador;
            algum = true;
        } else if (colunas[c].totalizar) {
            double soma = 0;
            for (const auto& linha : linhas) soma += linha.value(c).toDouble();
            celulas << celula(int(c), soma);
            algum = true;
        } else {
            celulas << QString();
        }
    }
    return algum ? celulas : QStringList();
}

QByteArray Report::gerarPdf() const {
    using namespace report_pdf;
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    QPdfWriter writer(&destino);
    writer.setResolution(kResolucao);
    writer.setCreator(QStringLiteral("Oskel"));
    writer.setTitle(titulo);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    const PdfContexto contexto{&writer, kResolucao / 72.0, PdfFontes::sans(), 9};
    QPainter pintor;
    if (!pintor.begin(&writer)) throw AppException(QStringLiteral("Não foi possível gerar o relatório."));

    const double largura = kLarguraA4 - 2 * kMargem;
    double y = kMargem;
    const auto desenhar = [&](const PdfElementoPtr& elemento) {
        const double altura = elemento->altura(contexto, largura);
        elemento->desenhar(pintor, contexto, QRectF(kMargem, y, largura, altura));
        y += altura;
    };
    QStringList titulos;
    for (const ReportColumn& coluna : colunas) titulos << coluna.titulo;
    const PdfElementoPtr cabecalhoTabela = linhaTabela(colunas, titulos, true);

    if (imprimirLogo && !logoEmpresa.isEmpty()) {
        const QImage logo = QImage::fromData(logoEmpresa);
        if (!logo.isNull()) {
            const double altura = 40;
            const double larguraLogo = altura * logo.width() / std::max(1, logo.height());
            pintor.drawImage(contexto.unidades(QRectF(kMargem, y, larguraLogo, altura)), logo);
            y += altura + 4;
        }
    }
    desenhar(PdfTexto::de(titulo, {.negrito = true, .tamanho = 14}));
    if (!nomeEmpresa.isEmpty()) desenhar(PdfTexto::de(nomeEmpresa, {.tamanho = 10}));
    y += 4;
    for (const ReportFilter& filtro : filtros)
        desenhar(std::make_shared<PdfTexto>(QList<PdfTrecho>{{filtro.label, true, 0}, {filtro.value, false, 0}}));
    y += 6;
    desenhar(cabecalhoTabela);

    const auto linhaComQuebra = [&](const PdfElementoPtr& elemento) {
        if (y + elemento->altura(contexto, largura) > kAlturaA4 - kMargem) {
            writer.newPage();
            y = kMargem;
            desenhar(cabecalhoTabela);
        }
        desenhar(elemento);
    };
    for (const auto& linha : linhas) {
        QStringList textos;
        for (qsizetype c = 0; c < colunas.size(); ++c) textos << celula(int(c), linha.value(c));
        linhaComQuebra(linhaTabela(colunas, textos, false));
    }
    const QStringList rodape = totais();
    if (!rodape.isEmpty()) linhaComQuebra(linhaTabela(colunas, rodape, true));

    if (!pintor.end() || destino.data().isEmpty())
        throw AppException(QStringLiteral("Não foi possível gerar o relatório."));
    return destino.data();
}

QByteArray Report::gerarCsv() const {
    QStringList saida;
    QStringList campos;
    for (const ReportColumn& coluna : colunas) campos << report_pdf::csvCampo(coluna.titulo);
    saida << campos.join(u';');
    for (const auto& linha : linhas) {
        campos.clear();
        for (qsizetype c = 0; c < colunas.size(); ++c) campos << report_pdf::csvCampo(celula(int(c), linha.value(c)));
        saida << campos.join(u';');
    }
    const QStringList rodape = totais();
    if (!rodape.isEmpty()) {
        campos.clear();
        for (const QString& texto : rodape) campos << report_pdf::csvCampo(texto);
        saida << campos.join(u';');
    }
    return QByteArray("\xEF\xBB\xBF") + saida.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

QString Report::salvar(const QByteArray& conteudo, const QString& extensao) const {
    QDir pasta(WorkingFolder::path());
    pasta.mkpath(QStringLiteral("temp"));
    // The title names the file; characters a file name cannot hold become underscores.
    QString nome = titulo;
    nome.replace(QRegularExpression(QStringLiteral("[^\\w\\- ]"), QRegularExpression::UseUnicodePropertiesOption), QStringLiteral("_"));
    const QString caminho = pasta.filePath(QStringLiteral("temp/%1_%2.%3")
                                               .arg(nome.trimmed().isEmpty() ? QStringLiteral("relatorio") : nome.trimmed(),
                                                    Clock::current().now().toString(QStringLiteral("yyyyMMdd_HHmmss_zzz")),
                                                    extensao));
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
        throw AppException(QStringLiteral("Não foi possível salvar o relatório."));
    return caminho;
}

QString Report::salvarPdf() const { return salvar(gerarPdf(), QStringLiteral("pdf")); }

QString Report::salvarCsv() const { return salvar(gerarCsv(), QStringLiteral("csv")); }

QCoro::Task<> Report::exportarParaPdf() const {
    // Named before the await: GCC 12 mishandles a braced list inside an awaited call.
    QStringList arquivos{salvarPdf()};
    QString nome = titulo;
    co_await SharePlugin::instance().askAndShare(std::move(arquivos), std::move(nome));
}

QCoro::Task<> Report::exportarParaCsv() const {
    // Named before the await: GCC 12 mishandles a braced list inside an awaited call.
    QStringList arquivos{salvarCsv()};
    QString nome = titulo;
    co_await SharePlugin::instance().askAndShare(std::move(arquivos), std::move(nome));
}

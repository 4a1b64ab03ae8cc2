/*
 * Renders a report to an A4 PDF: a header band, the filters, one table or a table per group, the
 * totals and a footnote. Fluxo owns the vertical cursor and the page breaks, and the other pieces
 * draw through it. The pattern throughout is to measure a height, reserve it, read the cursor,
 * draw, and then advance. Tabela sits on top of Fluxo, turns raw values into cells and gathers
 * totals on the way. generatePdfDocument() fixes the order of the parts and closes the last page.
 */
#include "app/shared/reports/pdf/report/pdf_report.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPdfWriter>
#include <vector>

#include "app/shared/reports/pdf/texto_disposto.h"
#include "app/shared/reports/report_file.h"
#include "app/shared/time/clock.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_fontes.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/date_time_extension.h"

namespace pdf_report {

// Device units per inch of the writer; everything below is laid out in points.
constexpr int kResolucao = 720;
// Equals 10, so the 2-point cell padding is 20 device units.
constexpr double kUnidadesPorPonto = kResolucao / 72.0;
// The sides of an upright sheet in points; generatePdfDocument() swaps them for landscape.
constexpr double kLarguraA4 = 595.2756;
constexpr double kAlturaA4 = 841.8898;
constexpr double kMargem = 32;
constexpr double kPadding = 2;
constexpr double kTextoCelula = 8;
const QColor kCinza(224, 224, 224);

// A value that matches no case ends up vertically centred at the left.
Qt::Alignment alinhamentoDe(ReportAlignment a) {
    switch (a) {
    case ReportAlignment::topLeft: return Qt::AlignTop | Qt::AlignLeft;
    case ReportAlignment::topCenter: return Qt::AlignTop | Qt::AlignHCenter;
    case ReportAlignment::topRight: return Qt::AlignTop | Qt::AlignRight;
    case ReportAlignment::centerLeft: return Qt::AlignVCenter | Qt::AlignLeft;
    case ReportAlignment::center: return Qt::AlignCenter;
    case ReportAlignment::centerRight: return Qt::AlignVCenter | Qt::AlignRight;
    case ReportAlignment::bottomLeft: return Qt::AlignBottom | Qt::AlignLeft;
    case ReportAlignment::bottomCenter: return Qt::AlignBottom | Qt::AlignHCenter;
    case ReportAlignment::bottomRight: return Qt::AlignBottom | Qt::AlignRight;
    }
    return Qt::AlignVCenter | Qt::AlignLeft;
}

struct Celula {
    QString texto;
    Qt::Alignment alinhamento;
};

// Lays the elements out top to bottom over as many pages as they need, a page number at the
// foot of each: a row is never split, it moves whole to the next page.
class Fluxo {
public:
    // The writer's resolution must already be set, because the fonts bound here and the footer's
    // line height depend on it.
    Fluxo(QPdfWriter& writer, QPainter& painter, double largura, double altura)
        : writer_(writer), painter_(painter), largura_(largura), altura_(altura) {
        base_ = fonte(12, false);
        celula_[0] = QFont(fonte(kTextoCelula, false), &writer_);
        celula_[1] = QFont(fonte(kTextoCelula, true), &writer_);
        const double linhaRodape = QFontMetricsF(base_, &writer_).height() / kUnidadesPorPonto;
        // The lowest point that content may reach, the same on every page: it leaves room for the
        // bottom margin, the page number's line and a gap of 8 points. On an upright page with a
        // 16-point line that is 841.8898 - 32 - 8 - 16 = 785.8898.
        fimConteudo_ = altura_ - kMargem - 8 - linhaRodape;
    }

    static QRectF unidades(const QRectF& r) {
        return QRectF(r.x() * kUnidadesPorPonto, r.y() * kUnidadesPorPonto, r.width() * kUnidadesPorPonto,
                      r.height() * kUnidadesPorPonto);
    }

    // The font is not bound to the writer yet. The constructor binds the cell fonts once, and the
    // measuring methods below give the writer to QFontMetricsF instead.
    QFont fonte(double pontos, bool negrito) const {
        QFont f(PdfFontes::sans());
        f.setPointSizeF(pontos);
        f.setBold(negrito);
        return f;
    }

    double larguraConteudo() const { return largura_ - 2 * kMargem; }
    double y() const { return y_; }
    // Moves the cursor without a page check. It may pass the end of the content, and the next
    // reservar() then starts a new page.
    void espaco(double pontos) { y_ += pontos; }

    // Height in points of `texto` wrapped inside `largura` points.
    double alturaTexto(const QFont& f, double largura, const QString& texto) const {
        const QFontMetricsF m(f, &writer_);
        // An empty text still counts as one line, so a blank footnote line keeps its height.
        if (texto.isEmpty()) return m.height() / kUnidadesPorPonto;
        // The box is practically endless downwards, so only its width limits the text.
        const QRectF r = m.boundingRect(QRectF(0, 0, largura * kUnidadesPorPonto, 1e9), Qt::TextWordWrap, texto);
        return r.height() / kUnidadesPorPonto;
    }

    double larguraTexto(const QFont& f, const QString& t) const {
        return QFontMetricsF(f, &writer_).horizontalAdvance(t) / kUnidadesPorPonto;
    }

    // Wraps with the same flag as alturaTexto(), so lines break where they were measured. The pen
    // is set each time, since the border and rule methods leave their own in the painter.
    void texto(const QRectF& r, const QFont& f, Qt::Alignment alinhamento, const QString& t) {
        painter_.setFont(f);
        painter_.setPen(Qt::black);
        painter_.drawText(unidades(r), int(alinhamento) | Qt::TextWordWrap, t);
    }

    // A 1-point black border around `r`, over a grey background when asked.
    void quadro(const QRectF& r, bool cinza) {
        if (cinza) painter_.fillRect(unidades(r), kCinza);
        // The pen is centred on the rectangle's edge, so the borders of adjoining cells fall on
        // each other and look like a single line.
        painter_.setPen(QPen(Qt::black, kUnidadesPorPonto));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(unidades(r));
    }

    void traco(const QPointF& de, const QPointF& ate) {
        painter_.setPen(QPen(Qt::black, kUnidadesPorPonto));
        painter_.drawLine(de * kUnidadesPorPonto, ate * kUnidadesPorPonto);
    }

    void imagem(const QRectF& r, const QImage& imagem) { painter_.drawImage(unidades(r), imagem); }

    // Moves to a new page when `altura` points no longer fit on this one.
    void reservar(double altura) {
        // The second test keeps an untouched page: something taller than a page is drawn from the
        // top, since a break would only leave a blank page before it. With content ending at 785
        // and the cursor at 770, a 20-point row would reach 790 and so moves on.
        if (y_ + altura <= fimConteudo_ || y_ <= kMargem) return;
        fecharPagina();
        // The page number has to be drawn before this call, because afterwards the painter writes
        // on the new page.
        writer_.newPage();
        y_ = kMargem;
    }

    void fecharPagina() {
        // The box's height works out to exactly the line height set aside in the constructor.
        // pagina_ is raised here, so each page must be closed once for the numbering to hold.
        const QRectF rodape(kMargem, fimConteudo_ + 8, larguraConteudo(), altura_ - kMargem - fimConteudo_ - 8);
        texto(rodape, base_, Qt::AlignHCenter | Qt::AlignTop, QString::number(++pagina_));
    }

    // One table row: a cell per column, every cell as tall as the row's tallest text. Each
    // cell's text is laid out once, for its height and then for its drawing.
    void linha(const QList<ReportColumn>& colunas, const QList<double>& larguras, const QList<Celula>& celulas,
               bool negrito, bool sombreada) {
        const QFont& f = celula_[negrito ? 1 : 0];
        // Cleared rather than rebuilt, so the vector's storage serves row after row.
        dispostos_.clear();
        double altura = 0;
        for (qsizetype i = 0; i < colunas.size(); ++i) {
            // The padding comes off both sides: a column 50 points wide leaves 46 points, or 460
            // units, for its text.
            dispostos_.emplace_back(celulas[i].texto, f, (larguras[i] - 2 * kPadding) * kUnidadesPorPonto,
                                    celulas[i].alinhamento);
            altura = std::max(altura, dispostos_.back().altura() / kUnidadesPorPonto);
        }
        altura += 2 * kPadding;
        // Comes after the measuring and before any drawing, because it may reset y_, from which
        // the boxes below are placed.
        reservar(altura);
        // The row's grey is laid once under all its cells, not cell by cell.
        if (sombreada) painter_.fillRect(unidades(QRectF(kMargem, y_, larguraConteudo(), altura)), kCinza);
        double x = kMargem;
        for (qsizetype i = 0; i < colunas.size(); ++i) {
            const QRectF caixa(x, y_, larguras[i], altura);
            // The border's black pen writes the text too.
            quadro(caixa, false);
            dispostos_[size_t(i)].desenhar(painter_, unidades(caixa.adjusted(kPadding, kPadding, -kPadding, -kPadding)));
            x += larguras[i];
        }
        y_ += altura;
    }

    // A full-width box with a 1-point border around one line of text.
    void caixa(const QString& t, const QFont& f, Qt::Alignment alinhamento, bool cinza) {
        const double altura = alturaTexto(f, larguraConteudo() - 2 * kPadding, t) + 2 * kPadding;
        reservar(altura);
        const QRectF r(kMargem, y_, larguraConteudo(), altura);
        quadro(r, cinza);
        texto(r.adjusted(kPadding, kPadding, -kPadding, -kPadding), f, alinhamento, t);
        y_ += altura;
    }

private:
    QPdfWriter& writer_;
    QPainter& painter_;
    double largura_;
    double altura_;
    double fimConteudo_ = 0;
    double y_ = kMargem;
    int pagina_ = 0;
    QFont base_;
    QFont celula_[2];  // a cell's text, normal and bold, made for the writer
    std::vector<TextoDisposto> dispostos_;  // the cells of the row being written
};

// The running totals of one table: a column's total exists once it received a value.
using Totais = QMap<int, double>;

class Tabela {
public:
    // Shares the content width out by flex, with anything below 1 counted as 1. On 531.2756
    // points, flexes of 1, 3 and 0 add up to 5 and give about 106.26, 318.77 and 106.26 points.
    Tabela(Fluxo& fluxo, QList<ReportColumn> colunas) : fluxo_(fluxo), colunas_(std::move(colunas)) {
        int soma = 0;
        for (qsizetype i = 0; i < colunas_.size(); ++i) {
            // The index is overwritten with the column's position, because values, cells and
            // totals are all looked up by it later.
            colunas_[i].index = int(i);
            soma += std::max(1, colunas_[i].flex);
        }
        for (const ReportColumn& c : colunas_)
            larguras_ << fluxo_.larguraConteudo() * std::max(1, c.flex) / std::max(1, soma);
    }

    void cabecalho() {
        QList<Celula> celulas;
        for (const ReportColumn& c : colunas_) celulas << Celula{c.title, Qt::AlignCenter};
        fluxo_.linha(colunas_, larguras_, celulas, true, false);
    }

    // The rows, striped from the first; their totalled values go to `parciais` and the grand
    // totals, but for the rows at the positions in `foraDosTotais`.
    void linhas(const QList<QVariantList>& linhas, Totais* parciais, const QSet<qsizetype>& foraDosTotais = {}) {
        QList<Celula> celulas(colunas_.size());
        for (qsizetype n = 0; n < linhas.size(); ++n) {
            const QVariantList& valores = linhas[n];
            const bool somada = !foraDosTotais.contains(n);
            for (const ReportColumn& c : colunas_) {
                // value() yields an invalid QVariant when the row is shorter than the columns,
                // where indexing would be out of range.
                const QVariant raw = valores.value(c.index);
                if (c.totalizar) {
                    const double v = somada ? TypeFormatExtension::numero(raw) : 0;
                    // A row left out adds 0 instead of being skipped. The key therefore exists,
                    // and the totals row still appears when all the rows are left out.
                    totais_[c.index] += v;
                    if (parciais) (*parciais)[c.index] += v;
                }
                celulas[c.index] = Celula{c.texto(raw), alinhamentoDe(c.alignment)};
            }
            // Grey falls on positions 0, 2, 4 and so on, and the count restarts with each call, so
            // each group begins with a shaded row.
            fluxo_.linha(colunas_, larguras_, celulas, false, n % 2 == 0);
        }
    }

    void totais(const Totais& totais) {
        // Empty when there were no rows or no totalled column, and then no row is drawn, not even
        // for a custom text.
        if (totais.isEmpty()) return;
        QList<Celula> celulas;
        for (const ReportColumn& c : colunas_) {
            QString t;
            // A custom text takes precedence over the computed sum.
            if (c.customTotalizador) t = *c.customTotalizador;
            else if (c.totalizar) t = TypeFormatExtension::getFormattedValue(c.typeFormat, totais.value(c.index));
            celulas << Celula{t, alinhamentoDe(c.alignment)};
        }
        fluxo_.linha(colunas_, larguras_, celulas, true, false);
    }

    // These keep growing over every call of linhas(), which is why a single Tabela serves all the
    // groups.
    const Totais& gerais() const { return totais_; }

private:
    Fluxo& fluxo_;
    QList<ReportColumn> colunas_;
    QList<double> larguras_;
    Totais totais_;
};

void cabecalho(Fluxo& fluxo, const PdfReport& r) {
    const double largura = fluxo.larguraConteudo();
    const double topo = fluxo.y();
    const double base = topo + 75;  // the lowest 15 points of the 90-point band stay empty
    const double esquerda = kMargem;
    const double direita = kMargem + largura;
    if (r.showLogo && !r.logo.isEmpty()) {
        const QImage logo = QImage::fromData(r.logo);
        if (logo.isNull()) throw AppException(QStringLiteral("Não foi possível ler o logotipo da empresa."));
        // A box 35 points wide and 75 - 23 = 52 high. The logo is fitted into it in proportion and
        // centred: an image of 200 by 100 pixels becomes 35 by 17.5 points.
        const QRectF caixa(esquerda + 12, topo, 35, base - 23 - topo);
        const QSizeF tamanho = QSizeF(logo.size()).scaled(caixa.size(), Qt::KeepAspectRatio);
        fluxo.imagem(QRectF(caixa.center() - QPointF(tamanho.width() / 2, tamanho.height() / 2), tamanho), logo);
    }
    fluxo.traco(QPointF(direita - 15, topo + 16), QPointF(direita - 15, base));
    fluxo.traco(QPointF(esquerda, base - 15), QPointF(direita, base - 15));
    // Ends the text 20 points before the right edge, which is 5 points clear of the vertical rule
    // at 15.
    const auto aDireita = [&](double fundo, const QFont& f, const QString& t) {
        const double altura = f.pointSizeF() * 2;  // room enough: the text rests on `fundo`
        fluxo.texto(QRectF(esquerda, fundo - altura, largura - 20, altura), f, Qt::AlignRight | Qt::AlignBottom, t);
    };
    aDireita(base - 45, fluxo.fonte(12, false), r.companyName + u' ');
    aDireita(base - 20, fluxo.fonte(16, true), r.title);
    aDireita(base, fluxo.fonte(8, false),
             QStringLiteral("Data de impressão: ") + DateTimeExtension::formatted(Clock::current().now()));
    fluxo.espaco(90);
}

// A bold label followed by its value, wrapped inside `largura`: its height in points.
double alturaRotulada(const Fluxo& fluxo, const ReportFilter& linha, double largura) {
    const QFont negrito = fluxo.fonte(10, true);
    const double larguraRotulo = fluxo.larguraTexto(negrito, linha.label + u' ');
    return std::max(fluxo.alturaTexto(fluxo.fonte(10, false), largura - larguraRotulo, linha.value),
                    fluxo.alturaTexto(negrito, largura, linha.label));
}

void rotulada(Fluxo& fluxo, const ReportFilter& linha, const QRectF& r) {
    const QFont negrito = fluxo.fonte(10, true);
    const double larguraRotulo = fluxo.larguraTexto(negrito, linha.label + u' ');
    fluxo.texto(r, negrito, Qt::AlignLeft | Qt::AlignTop, linha.label);
    fluxo.texto(r.adjusted(larguraRotulo, 0, 0, 0), fluxo.fonte(10, false), Qt::AlignLeft | Qt::AlignTop, linha.value);
}

void filtros(Fluxo& fluxo, const QList<ReportFilter>& filtros) {
    for (const ReportFilter& f : filtros) {
        const double altura = alturaRotulada(fluxo, f, fluxo.larguraConteudo());
        // The cursor is read only after the reservation, which may have moved it to the top of a
        // new page.
        fluxo.reservar(altura);
        rotulada(fluxo, f, QRectF(kMargem, fluxo.y(), fluxo.larguraConteudo(), altura));
        fluxo.espaco(altura);
    }
}

// A group's header lines in one bordered box, kept whole on one page.
void cabecalhoGrupo(Fluxo& fluxo, const QList<ReportFilter>& linhas) {
    const double largura = fluxo.larguraConteudo() - 2 * kPadding;
    QList<double> alturas;
    double total = 2 * kPadding;
    // emplaceBack() returns the element it added, so each height is stored and summed in one step.
    for (const ReportFilter& linha : linhas) total += alturas.emplaceBack(alturaRotulada(fluxo, linha, largura));
    // Only the box is held together: the table's title row makes its own reservation and may land
    // on the next page.
    fluxo.reservar(total);
    fluxo.quadro(QRectF(kMargem, fluxo.y(), fluxo.larguraConteudo(), total), false);
    double y = fluxo.y() + kPadding;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        rotulada(fluxo, linhas[i], QRectF(kMargem + kPadding, y, largura, alturas[i]));
        y += alturas[i];
    }
    fluxo.espaco(total);
}

}  // namespace pdf_report

QByteArray PdfReport::generatePdfDocument() const {
    using namespace pdf_report;
    const bool deitada = orientation == ReportOrientation::landscape;
    const double largura = deitada ? kAlturaA4 : kLarguraA4;
    const double altura = deitada ? kLarguraA4 : kAlturaA4;
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    QPdfWriter writer(&destino);
    writer.setResolution(kResolucao);
    writer.setTitle(title);
    // The writer's margins are zero because Fluxo applies its own 32 points from the corner of the
    // sheet.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     deitada ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer)) throw AppException(QStringLiteral("Não foi possível gerar o relatório."));
    Fluxo fluxo(writer, painter, largura, altura);
    cabecalho(fluxo, *this);
    if (!filters.isEmpty()) filtros(fluxo, filters);
    fluxo.espaco(4);

    Tabela tabela(fluxo, columns);
    if (!groups) {
        tabela.cabecalho();
        tabela.linhas(rows, nullptr, rowsLeftOutOfTotals);
        tabela.totais(tabela.gerais());
    } else {
        for (const PdfReportTableGroup& grupo : *groups) {
            cabecalhoGrupo(fluxo, grupo.header);
            Totais parciais;
            tabela.cabecalho();
            // The partial totals start anew with each group, while the same call also adds to the
            // table's grand totals.
            tabela.linhas(grupo.items, &parciais);
            tabela.totais(parciais);
            fluxo.espaco(10);
        }
        // With several groups, a closing box and a repeated title row introduce the grand totals.
        // Without any totalled value the section is dropped whole.
        if (!tabela.gerais().isEmpty()) {
            fluxo.caixa(QStringLiteral("TOTAIS"), fluxo.fonte(10, true), Qt::AlignCenter, true);
            tabela.cabecalho();
            tabela.totais(tabela.gerais());
        }
    }
    if (!footnote.isEmpty()) {
        const QFont f = fluxo.fonte(10, false);
        const double larguraNota = fluxo.larguraConteudo() - 20;
        // Each line is reserved by itself, so a long footnote can continue on the next page. Empty
        // lines survive the split and keep their place.
        for (const QString& linha : footnote.split(u'\n')) {
            const double h = fluxo.alturaTexto(f, larguraNota, linha);
            fluxo.reservar(h);
            fluxo.texto(QRectF(kMargem, fluxo.y(), larguraNota, h), f, Qt::AlignLeft | Qt::AlignTop, linha);
            fluxo.espaco(h);
        }
        fluxo.espaco(20);
    }
    // reservar() numbers only the pages it leaves, so the last one is numbered here.
    fluxo.fecharPagina();
    // The PDF is finished by end(), so the emptiness check and the returned bytes depend on its
    // coming first.
    if (!painter.end() || destino.data().isEmpty())
        throw AppException(QStringLiteral("Não foi possível gerar o relatório."));
    return destino.data();
}

QString PdfReport::generate() const {
    // Built before gravar() is called, so a failure in the rendering writes no file.
    const QByteArray documento = generatePdfDocument();
    return ReportFile::gravar(title, QStringLiteral("yyyyMMddHHmmss"), QStringLiteral(".pdf"), documento);
}

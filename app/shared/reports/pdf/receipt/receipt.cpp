/*
 * Composes a receipt as a list of blocks and renders them to a single PDF page whose height is the
 * sum of theirs. Receipt::documento() collects the header, the subclass's body and the footer in a
 * ReceiptPagina, and Desenho then measures each block and later draws it from the kept
 * measurement. Block sizes are in points, while the painter and the text layouts work in device
 * units, so values are converted at that border.
 */
#include "app/shared/reports/pdf/receipt/receipt.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "app/shared/reports/pdf/texto_disposto.h"
#include "app/shared/reports/report_file.h"
#include "app/shared/time/clock.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_fontes.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace receipt {

constexpr int kResolucao = 720;
// Device units per point: 720 / 72 = 10, so a 16-point band is 160 units high.
constexpr double kUnidades = kResolucao / 72.0;
const QString kNaoFiscal = QStringLiteral("NÃO É UM DOCUMENTO FISCAL");

QFont fonte(double pontos, bool negrito) {
    QFont f(PdfFontes::sans());
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

QRectF unidades(const QRectF& r) {
    return QRectF(r.x() * kUnidades, r.y() * kUnidades, r.width() * kUnidades, r.height() * kUnidades);
}

// One block laid out for the page's width: its height in points and the texts that draw it.
struct Disposto {
    // In points with the block's insets included, unlike the layouts below, which are measured in
    // device units.
    double altura = 0;
    std::optional<TextoDisposto> texto;  // a text block's text, a row's label
    std::optional<TextoDisposto> valor;  // a row's value, on one line at the right
    std::optional<TextoDisposto> meio;   // the middle cell of a row of columns
    // In points. Kept so that desenhar() ends the neighbouring cell where dispor() assumed it
    // would end.
    double larguraValor = 0;
};

// Lays the blocks out on the writer and draws them from those layouts.
class Desenho {
public:
    explicit Desenho(QPaintDevice* dispositivo) : dispositivo_(dispositivo) {}

    // Measures one block for a page `largura` points wide and keeps its wrapped texts for
    // desenhar(). Widths are multiplied by kUnidades on the way into a layout, and heights are
    // divided by it on the way out.
    Disposto dispor(const ReceiptPagina::Bloco& b, double largura) const {
        using Tipo = ReceiptPagina::Bloco::Tipo;
        Disposto d;
        switch (b.tipo) {
        case Tipo::divisor: d.altura = 16; return d;
        case Tipo::espaco: d.altura = b.tamanho; return d;
        case Tipo::texto:
        case Tipo::linha:
        case Tipo::colunas: break;
        }
        const double util = largura - b.recuo.esquerda - b.recuo.direita;
        const QFont& f = fonte(b.tamanho, b.negrito);
        double h = 0;
        if (b.tipo == Tipo::texto) {
            d.texto.emplace(b.texto, f, util * kUnidades, b.alinhamento);
            h = d.texto->altura();
        } else if (b.tipo == Tipo::colunas) {
            // The right-hand cell is measured first, because its natural width decides what is
            // left for the middle one. With 500 usable points, a first box of 100 and a value 60
            // wide, the middle cell gets 500 - 100 - 60 - 8 = 332 points.
            d.valor.emplace(b.valor, f, util * kUnidades, Qt::AlignRight | Qt::AlignTop);
            d.larguraValor = d.valor->larguraNatural() / kUnidades;
            const double primeira = std::min(b.larguraPrimeira, util);
            // The floor of 1 point keeps the layout width positive when the first box is zero wide
            // or the other cells use up the row.
            d.texto.emplace(b.texto, f, std::max(1.0, primeira) * kUnidades, Qt::AlignLeft | Qt::AlignTop);
            d.meio.emplace(b.meio, f, std::max(1.0, util - primeira - d.larguraValor - 8) * kUnidades,
                           Qt::AlignLeft | Qt::AlignTop);
            h = std::max({d.valor->altura(), d.texto->altura(), d.meio->altura()});
        } else {
            d.valor.emplace(b.valor, f, util * kUnidades, Qt::AlignRight | Qt::AlignTop);
            d.larguraValor = d.valor->larguraNatural() / kUnidades;
            // The label wraps in what the value leaves, less a gap of 8 points, so a long label
            // makes the row grow downwards instead of running into the value.
            d.texto.emplace(b.texto, f, std::max(1.0, util - d.larguraValor - 8) * kUnidades,
                            Qt::AlignLeft | Qt::AlignTop);
            // A row is at least a line high, its value's line.
            h = std::max(d.valor->altura(), d.texto->altura());
        }
        // The vertical insets added here are taken off again in desenhar(). A text 220 units high
        // with insets of 4 and 4 makes a block of 220 / 10 + 8 = 30 points.
        d.altura = h / kUnidades + b.recuo.acima + b.recuo.abaixo;
        return d;
    }

    // `d` must be what dispor() returned for this same block: the type decides which optionals are
    // filled, and they are dereferenced here by that type. `r` is the block's full band in points,
    // insets included.
    void desenhar(QPainter& p, const ReceiptPagina::Bloco& b, const Disposto& d, const QRectF& r) const {
        using Tipo = ReceiptPagina::Bloco::Tipo;
        if (b.tipo == Tipo::divisor) {
            p.drawLine(QPointF(r.left(), r.center().y()) * kUnidades, QPointF(r.right(), r.center().y()) * kUnidades);
            return;
        }
        if (b.tipo == Tipo::espaco) return;
        const QRectF util = r.adjusted(b.recuo.esquerda, b.recuo.acima, -b.recuo.direita, -b.recuo.abaixo);
        if (b.tipo == Tipo::texto) {
            d.texto->desenhar(p, unidades(util));
            return;
        }
        d.valor->desenhar(p, unidades(util));
        if (b.tipo == Tipo::colunas) {
            // The cell edges are worked out again with the formulas of dispor(). A change to one
            // side needs the same change on the other, or the wrapped lines no longer match their
            // cells.
            const double primeira = std::min(b.larguraPrimeira, util.width());
            d.texto->desenhar(p, unidades(QRectF(util.left(), util.top(), std::max(1.0, primeira), util.height())));
            d.meio->desenhar(p, unidades(util.adjusted(primeira, 0, -(d.larguraValor + 8), 0)));
            return;
        }
        d.texto->desenhar(p, unidades(util.adjusted(0, 0, -(d.larguraValor + 8), 0)));
    }

private:
    // The few sizes and weights of a receipt, each made once for the writer.
    const QFont& fonte(double pontos, bool negrito) const {
        const auto chave = std::pair{pontos, negrito};
        auto f = fontes_.find(chave);
        // Binding the font to the writer makes its metrics follow the writer's resolution.
        // References into a std::map survive later inserts, so a font returned earlier stays
        // valid.
        if (f == fontes_.end()) f = fontes_.emplace(chave, QFont(receipt::fonte(pontos, negrito), dispositivo_)).first;
        return f->second;
    }

    QPaintDevice* dispositivo_;
    mutable std::map<std::pair<double, bool>, QFont> fontes_;
};

}  // namespace receipt

void ReceiptPagina::texto(const QString& texto, Qt::Alignment alinhamento, double tamanho, bool negrito, Recuo recuo) {
    // The initialisers follow the order in which Bloco declares its fields, so a field inserted
    // there shifts the values here.
    blocos_.append({Bloco::Tipo::texto, texto, QString(), alinhamento, tamanho, negrito, recuo, QString(), 0});
}

void ReceiptPagina::linha(const QString& rotulo, const QString& valor, double tamanho, bool negrito, Recuo recuo) {
    blocos_.append({Bloco::Tipo::linha, rotulo, valor, Qt::AlignLeft, tamanho, negrito, recuo, QString(), 0});
}

void ReceiptPagina::colunas(const QString& primeira, double larguraPrimeira, const QString& segunda,
                            const QString& terceira, double tamanho, Recuo recuo) {
    // The third text is stored as `valor`, which puts it at the right edge like a row's value, and
    // the second goes to `meio`.
    blocos_.append({Bloco::Tipo::colunas, primeira, terceira, Qt::AlignLeft, tamanho, false, recuo, segunda, larguraPrimeira});
}

void ReceiptPagina::divisor() {
    Bloco b;
    b.tipo = Bloco::Tipo::divisor;
    blocos_.append(b);
}

void ReceiptPagina::espaco(double pontos) {
    Bloco b;
    b.tipo = Bloco::Tipo::espaco;
    b.tamanho = pontos;
    blocos_.append(b);
}

void ReceiptPagina::titulo(const QString& texto) {
    // The parameter hides the method of the same name, hence `this->`.
    this->texto(texto);
    divisor();
}

QByteArray Receipt::documento() const {
    using namespace receipt;
    ReceiptPagina pagina;
    pagina.texto(empresa_.nome, Qt::AlignHCenter, 17);
    pagina.texto(empresa_.registroEEndereco, Qt::AlignHCenter, 17);
    pagina.texto(kNaoFiscal);
    pagina.divisor();
    corpo(pagina);
    pagina.divisor();
    pagina.texto(kNaoFiscal);
    pagina.texto(QStringLiteral("Data/Hora: ") +
                 Clock::current().now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    pagina.espaco(14);
    if (!nota().isEmpty()) pagina.texto(nota());

    // The page is as tall as its blocks: they are laid out on the writer before its page is
    // set, and drawn from those same layouts.
    const double largura = kLargura - 2 * kMargem;
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    QPdfWriter writer(&destino);
    // Has to precede the measuring, since the fonts bound to the writer are measured at its
    // resolution.
    writer.setResolution(kResolucao);
    const Desenho d(&writer);
    std::vector<Disposto> dispostos;
    dispostos.reserve(size_t(pagina.blocos().size()));
    // Starts with the top and bottom margins, 64 points, so blocks of 40 and 16 points give a page
    // 120 points high.
    double total = 2 * kMargem;
    for (const ReceiptPagina::Bloco& b : pagina.blocos()) {
        dispostos.push_back(d.dispor(b, largura));
        total += dispostos.back().altura;
    }
    // Set before the painter begins, because the first page takes its size at that moment.
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(kLargura, total), QPageSize::Point), QPageLayout::Portrait,
                                     QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer)) throw AppException(QStringLiteral("Não foi possível gerar o comprovante."));
    painter.setPen(QPen(Qt::black, kUnidades));
    double y = kMargem;
    // Blocks and layouts are paired by index. Advancing by the measured heights makes the last
    // block end exactly one margin above the page's foot.
    for (qsizetype i = 0; i < pagina.blocos().size(); ++i) {
        const Disposto& disposto = dispostos[size_t(i)];
        d.desenhar(painter, pagina.blocos()[i], disposto, QRectF(kMargem, y, largura, disposto.altura));
        y += disposto.altura;
    }
    // Ending the painter completes the PDF, so the buffer is read only afterwards.
    if (!painter.end() || destino.data().isEmpty())
        throw AppException(QStringLiteral("Não foi possível gerar o comprovante."));
    return destino.data();
}

QString Receipt::nomeNoHorario(const QString& prefixo) {
    return prefixo + Clock::current().now().toString(QStringLiteral("yyyyMMddHH mmss")) + QStringLiteral(".pdf");
}

// The document is complete in memory before the file is touched, so an exception while building it
// leaves an earlier file of that name as it was.
QString Receipt::generate() const {
    const QByteArray bytes = documento();
    return ReportFile::gravarComo(nomeArquivo(), bytes);
}

#include "app/shared/reports/pdf/receipt/receipt.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include "app/shared/reports/report_file.h"
#include "app/shared/time/clock.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_fontes.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace receipt {

constexpr int kResolucao = 720;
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

// Measures and draws the blocks on a device of the writer's resolution.
class Desenho {
public:
    explicit Desenho(QPaintDevice* dispositivo) : dispositivo_(dispositivo) {}

    double altura(const ReceiptPagina::Bloco& b, double largura) const {
        using Tipo = ReceiptPagina::Bloco::Tipo;
        switch (b.tipo) {
        case Tipo::divisor: return 16;
        case Tipo::espaco: return b.tamanho;
        case Tipo::texto:
        case Tipo::linha: break;
        }
        const double util = largura - b.recuo.esquerda - b.recuo.direita;
        const QFontMetricsF m(fonte(b.tamanho, b.negrito), dispositivo_);
        double h = m.height();
        if (b.tipo == Tipo::texto && !b.texto.isEmpty())
            h = m.boundingRect(QRectF(0, 0, util * kUnidades, 1e9), int(b.alinhamento) | Qt::TextWordWrap, b.texto)
                    .height();
        else if (b.tipo == Tipo::linha) {
            const double valor = m.horizontalAdvance(b.valor) / kUnidades + 8;
            h = std::max(h, m.boundingRect(QRectF(0, 0, std::max(1.0, util - valor) * kUnidades, 1e9),
                                           Qt::AlignLeft | Qt::TextWordWrap, b.texto)
                                .height());
        }
        return h / kUnidades + b.recuo.acima + b.recuo.abaixo;
    }

    void desenhar(QPainter& p, const ReceiptPagina::Bloco& b, const QRectF& r) const {
        using Tipo = ReceiptPagina::Bloco::Tipo;
        p.setPen(QPen(Qt::black, kUnidades));
        if (b.tipo == Tipo::divisor) {
            p.drawLine(QPointF(r.left(), r.center().y()) * kUnidades, QPointF(r.right(), r.center().y()) * kUnidades);
            return;
        }
        if (b.tipo == Tipo::espaco) return;
        const QRectF util = r.adjusted(b.recuo.esquerda, b.recuo.acima, -b.recuo.direita, -b.recuo.abaixo);
        const QFont f = fonte(b.tamanho, b.negrito);
        p.setFont(f);
        if (b.tipo == Tipo::texto) {
            p.drawText(unidades(util), int(b.alinhamento) | Qt::TextWordWrap, b.texto);
            return;
        }
        const double valor = QFontMetricsF(f, dispositivo_).horizontalAdvance(b.valor) / kUnidades;
        p.drawText(unidades(util), Qt::AlignRight | Qt::AlignTop, b.valor);
        p.drawText(unidades(util.adjusted(0, 0, -(valor + 8), 0)), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   b.texto);
    }

private:
    QPaintDevice* dispositivo_;
};

}  // namespace receipt

void ReceiptPagina::texto(const QString& texto, Qt::Alignment alinhamento, double tamanho, bool negrito, Recuo recuo) {
    blocos_.append({Bloco::Tipo::texto, texto, QString(), alinhamento, tamanho, negrito, recuo});
}

void ReceiptPagina::linha(const QString& rotulo, const QString& valor, double tamanho, bool negrito, Recuo recuo) {
    blocos_.append({Bloco::Tipo::linha, rotulo, valor, Qt::AlignLeft, tamanho, negrito, recuo});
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

    const double largura = kLargura - 2 * kMargem;
    QList<double> alturas;
    double total = 2 * kMargem;
    {
        QBuffer rascunho;
        rascunho.open(QIODevice::WriteOnly);
        QPdfWriter medida(&rascunho);
        medida.setResolution(kResolucao);
        const Desenho d(&medida);
        for (const ReceiptPagina::Bloco& b : pagina.blocos()) {
            alturas << d.altura(b, largura);
            total += alturas.last();
        }
    }
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    QPdfWriter writer(&destino);
    writer.setResolution(kResolucao);
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(kLargura, total), QPageSize::Point), QPageLayout::Portrait,
                                     QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer)) throw AppException(QStringLiteral("Não foi possível gerar o comprovante."));
    const Desenho d(&writer);
    double y = kMargem;
    for (qsizetype i = 0; i < pagina.blocos().size(); ++i) {
        d.desenhar(painter, pagina.blocos()[i], QRectF(kMargem, y, largura, alturas[i]));
        y += alturas[i];
    }
    if (!painter.end() || destino.data().isEmpty())
        throw AppException(QStringLiteral("Não foi possível gerar o comprovante."));
    return destino.data();
}

QString Receipt::nomeNoHorario(const QString& prefixo) {
    return prefixo + Clock::current().now().toString(QStringLiteral("yyyyMMddHH mmss")) + QStringLiteral(".pdf");
}

QString Receipt::generate() const {
    const QByteArray bytes = documento();
    return ReportFile::gravarComo(nomeArquivo(), bytes);
}

#include "pkg_comprovante_impresso/blocos/comprovante_bar_code_128.h"

#include <QPainter>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include "pkg_comprovante_impresso/blocos/bandas_raster.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

namespace comprovante_bar_code_128_impl {

// The module pattern of one code: true for a bar. Digits of even count encode two a symbol
// (code set C), which zxing's encoder chooses by itself for such a text, as it chooses the
// sets of any other text.
QList<bool> modulos(const QString& parte) {
    ZXing::BitMatrix matriz;
    try {
        matriz = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::Code128).setMargin(0).encode(parte.toStdWString(), 1, 1);
    } catch (const std::exception&) {
        // zxing refuses what Code 128 cannot carry (letters with accents, emoji).
        throw AppException(QStringLiteral("O código de barras não aceita o texto \"%1\".").arg(parte));
    }
    QList<bool> out;
    out.reserve(matriz.width());
    for (int x = 0; x < matriz.width(); ++x) out.append(matriz.get(x, 0));
    return out;
}

// Draws the bars stretched over the full width; each module spans the pixels between its
// rounded edges, so no bar is lost to rounding.
void desenhar(QPainter& p, const QList<bool>& bars, int largura, int y, int altura) {
    const double modulo = double(largura) / bars.size();
    for (qsizetype i = 0; i < bars.size(); ++i) {
        if (!bars[i]) continue;
        const int x0 = qRound(i * modulo);
        const int x1 = qRound((i + 1) * modulo);
        p.fillRect(x0, y, x1 - x0, altura, Qt::black);
    }
}

}  // namespace comprovante_bar_code_128_impl

ComprovanteBarCode128::ComprovanteBarCode128(QString texto, int numeroColunas, ImpressoraConfig impressoraConfig)
    : texto_(std::move(texto)), numeroColunas_(numeroColunas), impressoraConfig_(std::move(impressoraConfig)) {}

QImage ComprovanteBarCode128::barCodeImage() const {
    using namespace comprovante_bar_code_128_impl;
    const QString texto = texto_.trimmed();
    QStringList partes{texto};
    if (numeroColunas_ <= 32 && texto.size() > 24) partes = {texto.left(texto.size() / 2), texto.mid(texto.size() / 2)};
    const int largura = numeroColunas_ < 48 ? 384 : 576;
    const int alturaBarra = partes.size() == 1 ? int(largura / 4.2) : int(largura / 5.2);
    const int altura = partes.size() == 1 ? alturaBarra : 2 * alturaBarra + 24;
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    if (texto.isEmpty()) return imagem;
    QPainter p(&imagem);
    for (qsizetype i = 0; i < partes.size(); ++i)
        desenhar(p, modulos(partes[i].trimmed()), largura, int(i) * (alturaBarra + 24), alturaBarra);
    return imagem;
}

QByteArray ComprovanteBarCode128::builder() const { return BandasRaster::bandas(barCodeImage(), impressoraConfig_); }

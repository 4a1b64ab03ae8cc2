#include "pkg_comprovante_impresso/blocos/comprovante_qr_code.h"

#include <QPainter>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <cmath>

#include "pkg_comprovante_impresso/blocos/bandas_raster.h"

ComprovanteQrCode::ComprovanteQrCode(QString dados, int numeroColunas, ImpressoraConfig impressoraConfig,
                                     double sizeQrCode)
    : dados_(std::move(dados)),
      numeroColunas_(numeroColunas),
      impressoraConfig_(std::move(impressoraConfig)),
      sizeQrCode_(sizeQrCode) {}

QList<QList<bool>> ComprovanteQrCode::modulos(const QString& dados) {
    if (dados.isEmpty()) return {};
    // zxing's 0-8 scale: 3 and 4 are level M.
    const ZXing::BitMatrix matriz = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                        .setEccLevel(4)
                                        .setMargin(0)
                                        .setEncoding(ZXing::CharacterSet::UTF8)
                                        .encode(dados.toStdWString(), 1, 1);
    QList<QList<bool>> out(matriz.height());
    for (int y = 0; y < matriz.height(); ++y)
        for (int x = 0; x < matriz.width(); ++x) out[y].append(matriz.get(x, y));
    return out;
}

QImage ComprovanteQrCode::imagem() const {
    const QList<QList<bool>> codigo = modulos(dados_);
    const int papelMm = numeroColunas_ > 47 ? 80 : 58;
    const int canvas = int(std::floor(papelMm * 5.8));
    const int n = int(codigo.size());
    const int lado = n + 8;
    const int s = std::max(1, std::max(int(std::lround(sizeQrCode_)), lado) / lado);
    const int total = lado * s;
    const int largura = std::max(canvas, total);
    QImage imagem(largura, total + 20, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    const int margem = (largura - total) / 2;
    QPainter p(&imagem);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (codigo[i][j]) p.fillRect(margem + s * (j + 4), s * (i + 4) + 10, s, s, Qt::black);
    return imagem;
}

QByteArray ComprovanteQrCode::builder() const { return BandasRaster::bandas(imagem(), impressoraConfig_); }

#include "pkg_comprovante_impresso/blocos/bandas_raster.h"

namespace BandasRaster {

QByteArray bandas(const QImage& imagem, const ImpressoraConfig& config) {
    const QImage cinza = imagem.convertToFormat(QImage::Format_Grayscale8);
    const int largura = cinza.width();
    const int altura = cinza.height();
    const int quantidade = altura / 24 + 1;
    QByteArray out;
    out.reserve(quantidade * (largura * 3 + 12));
    for (int banda = 0; banda < quantidade; ++banda) {
        out.append("\x1b\x33\x10", 3);
        out.append(config.comandoImagem);
        out.append(config.modoImagem);
        out.append(char(largura & 0xFF));
        out.append(char((largura >> 8) & 0xFF));
        for (int x = 0; x < largura; ++x) {
            for (int k = 0; k < 3; ++k) {
                unsigned char byte = 0;
                for (int bit = 0; bit < 8; ++bit) {
                    const int y = banda * 24 + k * 8 + bit;
                    // A dark pixel (grey below 128) is a dot.
                    if (y < altura && cinza.constScanLine(y)[x] < 128) byte |= (0x80 >> bit);
                }
                out.append(char(byte));
            }
        }
        if (config.novaLinhaAposImagem) out.append(config.comandoNovaLinha);
        out.append("\x1b\x32", 2);
    }
    return out;
}

}  // namespace BandasRaster

/*
 * Turns a text into a square black-on-white picture by scaling its QR matrix in whole pixels and
 * centring it.
 */
#include "app/shared/components/widgets/qr_code_pixmap.h"

#include <QPainter>
#include <algorithm>

#include "pkg_comprovante_impresso/blocos/comprovante_qr_code.h"

QPixmap QrCodePixmap::draw(const QString& text, int side) {
    const QList<QList<bool>> modulos = ComprovanteQrCode::modulos(text);
    const int n = static_cast<int>(modulos.size());
    QPixmap imagem(side, side);
    imagem.fill(Qt::white);
    if (n == 0) return imagem;
    // Four modules of quiet zone on each side, as readers expect.
    const int modulo = std::max(1, side / (n + 8));
    // Whole-pixel modules leave a remainder, split here between both sides: side 200 with n 25
    // gives modulo 6 and margem 25.
    const int margem = (side - modulo * n) / 2;
    QPainter p(&imagem);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (modulos[y][x]) p.fillRect(margem + x * modulo, margem + y * modulo, modulo, modulo, Qt::black);
    return imagem;
}

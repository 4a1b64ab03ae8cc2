#include "app/modules/administrativo/balanca_etiquetadora_config/components/codigo_barra.h"

#include <QPainter>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include "app/modules/administrativo/balanca_etiquetadora_config/stores/config_balanca_etiquetadora_store.h"
#include "app/shared/components/theme/app_theme.h"

namespace codigo_barra {

const QColor kLaranja(0xF5, 0x7C, 0x00);
const QColor kAzul(0x19, 0x76, 0xD2);

// The symbol's modules, quiet zones left out: 95 of them for an EAN-13.
const ZXing::BitMatrix& modulos() {
    static const ZXing::BitMatrix matriz =
        ZXing::MultiFormatWriter(ZXing::BarcodeFormat::EAN13).setMargin(0).encode(std::wstring(L"2000100016046"), 95, 1);
    return matriz;
}

}  // namespace codigo_barra

CodigoBarra::CodigoBarra(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CodigoBarra"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumWidth(200);
    setFixedHeight(150);
}

void CodigoBarra::setPeso(bool peso) {
    if (peso_ == peso) return;
    peso_ = peso;
    update();
}

void CodigoBarra::paintEvent(QPaintEvent*) {
    using namespace codigo_barra;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const ZXing::BitMatrix& matriz = modulos();
    const int n = matriz.width();
    const int legendas = fontMetrics().height() * 2 + 8;
    const int digitos = fontMetrics().height() + 2;
    // The first digit stands left of the bars, as printed on labels, in a quiet zone of 11
    // modules; 7 more close the right side, so a reader finds the symbol.
    const double modulo = width() / double(n + 18);
    const double inicio = 11 * modulo;
    const int topo = 4;
    const int altura = std::max(20, height() - legendas - digitos - topo);
    p.fillRect(rect(), Qt::white);
    for (int x = 0; x < n; ++x)
        if (matriz.get(x, 0))
            p.fillRect(QRectF(inicio + x * modulo, topo, modulo, altura), Qt::black);

    // Digit i (0-based) is printed under its seven modules: 1-6 in the left half, 7-12 in the right.
    const auto xDigito = [&](int i) { return i == 0 ? 0.0 : inicio + (3 + (i - 1) * 7 + (i > 6 ? 5 : 0)) * modulo; };
    const QString codigo = QString::fromLatin1(kCodigo);
    p.setPen(Qt::black);
    p.setFont(AppTheme::current().font(11));
    for (int i = 0; i < codigo.size(); ++i) {
        const double largura = i == 0 ? inicio : 7 * modulo;
        p.drawText(QRectF(xDigito(i), topo + altura, largura, digitos), Qt::AlignCenter, codigo.mid(i, 1));
    }

    // The frames go round the printed digits, never across the bars a reader scans: product
    // code over digits 2 to 7, value over digits 8 to 12.
    const int inicioCodigo = ConfigBalancaEtiquetadoraStore::inicioDigito - 1;
    const int fimCodigo = inicioCodigo + ConfigBalancaEtiquetadoraStore::tamanhoCodigo;
    const auto moldura = [&](int de, int ate, const QColor& cor) {
        const double x0 = xDigito(de) - 1;
        const double x1 = xDigito(ate - 1) + 7 * modulo + 1;
        p.setPen(QPen(cor, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(x0, topo + altura + 1, x1 - x0, digitos));
    };
    moldura(inicioCodigo, fimCodigo, kLaranja);
    moldura(fimCodigo, 12, kAzul);

    const int base = topo + altura + digitos + 4;
    p.setFont(AppTheme::current().font(12, QFont::DemiBold));
    p.setPen(kLaranja);
    p.drawText(QRectF(0, base, width(), legendas / 2), Qt::AlignCenter, QStringLiteral("Código do produto"));
    p.setPen(kAzul);
    p.drawText(QRectF(0, base + legendas / 2, width(), legendas / 2), Qt::AlignCenter,
               peso_ ? QStringLiteral("Peso do produto") : QStringLiteral("Valor do produto"));
}

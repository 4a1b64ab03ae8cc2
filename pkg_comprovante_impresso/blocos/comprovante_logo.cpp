#include "pkg_comprovante_impresso/blocos/comprovante_logo.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "pkg_comprovante_impresso/blocos/bandas_raster.h"
#include "pkg_comprovante_impresso/blocos/fontes_comprovante.h"
#include "pkg_utils/extensions/string_extension.h"

ComprovanteLogo::ComprovanteLogo(QImage imagem, QString legenda, int numeroColunas, ImpressoraConfig impressoraConfig)
    : imagem_(std::move(imagem)),
      legenda_(std::move(legenda)),
      numeroColunas_(numeroColunas),
      impressoraConfig_(std::move(impressoraConfig)) {}

QStringList ComprovanteLogo::linhasDaLegenda(const QString& legenda, int caracteresPorLinha) {
    QStringList linhas;
    if (legenda.isEmpty()) return linhas;
    for (const QString& linha : removerAcentos(legenda).split(u'\n')) {
        if (linha.contains(QStringLiteral("CNPJ: ")) || linha.isEmpty()) {
            linhas.append(linha);
            continue;
        }
        for (qsizetype i = 0; i < linha.size(); i += caracteresPorLinha) linhas.append(linha.mid(i, caracteresPorLinha));
    }
    return linhas;
}

QImage ComprovanteLogo::imagemComLegenda() const {
    const int papelMm = numeroColunas_ > 47 ? 80 : 58;
    const QStringList linhas = linhasDaLegenda(legenda_, papelMm == 80 ? 30 : 20);
    const QImage logo = imagem_.scaled(96, 96, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QFont fonte = FontesComprovante::normal();
    const int alturaLinha = QFontMetrics(fonte).height();
    const int base = int(std::floor(papelMm * 4.99));
    const int larguraLegenda = base + (papelMm == 80 ? int(std::floor(base * 0.2)) : 0);
    const int n = int(linhas.size());
    const int alturaLegenda = n <= 3 ? 2 * n * alturaLinha : 3 * alturaLinha;

    QImage imagem(96 + larguraLegenda, std::max(96, alturaLegenda), QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    p.drawImage(0, 0, logo);
    if (n == 0) return imagem;
    QImage legenda(larguraLegenda, alturaLegenda, QImage::Format_RGB32);
    legenda.fill(Qt::white);
    {
        QPainter pl(&legenda);
        pl.setFont(fonte);
        pl.setPen(Qt::black);
        const QFontMetrics metricas(fonte);
        for (int i = 0; i < std::min(n, 3); ++i) {
            const int y = n <= 3 ? i * alturaLinha + 20 : i * alturaLinha;
            pl.drawText(4, y + metricas.ascent(), linhas[i]);
        }
    }
    p.drawImage(96 + 7, n < 3 ? 20 / n : 10, legenda);
    return imagem;
}

QByteArray ComprovanteLogo::builder() const { return BandasRaster::bandas(imagemComLegenda(), impressoraConfig_); }

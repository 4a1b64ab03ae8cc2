/*
 * Lays a receipt out as a list of strips and paints them only when the picture is asked for. Each
 * operation appends strips that record a height and their texts, rules or picture; imagem() then
 * adds up the heights, allocates the paper once and paints from top to bottom, and getBytes()
 * encodes the result as PNG. The active font is shared state: text() and textLeftAndRight() set it
 * before they measure or add strips, and each strip stores the choice, so later calls do not alter
 * earlier strips.
 */
#include "pkg_comprovante_impresso/comprovante_imagem.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "pkg_comprovante_impresso/blocos/comprovante_bar_code_128.h"
#include "pkg_comprovante_impresso/blocos/comprovante_logo.h"
#include "pkg_comprovante_impresso/blocos/comprovante_qr_code.h"
#include "pkg_comprovante_impresso/blocos/fontes_comprovante.h"
#include "pkg_utils/extensions/string_extension.h"

namespace comprovante_imagem_impl {

constexpr int kInicio = 20;
constexpr int kFim = 380;
// The drawable width is 380 - 20, which leaves a margin of 20 dots on both sides of the 400-dot
// paper.
constexpr int kLimite = 360;

QImage branca(int largura, int altura) {
    // A QImage of zero height would be null and could not be painted, so at least one row is kept.
    // New pixels are uninitialised until the fill.
    QImage imagem(largura, std::max(1, altura), QImage::Format_RGB32);
    imagem.fill(Qt::white);
    return imagem;
}

}  // namespace comprovante_imagem_impl

// The fonts are declared before the line heights in the class, so they are ready when the metrics
// are taken from them. That declaration order must stay.
ComprovanteImagem::ComprovanteImagem(int numeroColunas, ImpressoraConfig impressoraConfig)
    : fonteNormal_(FontesComprovante::normal()),
      fonteGrande_(FontesComprovante::grande()),
      alturaLinha_(QFontMetrics(fonteNormal_).height()),
      alturaLinhaGrande_(QFontMetrics(fonteGrande_).height()),
      numeroColunas_(numeroColunas),
      impressoraConfig_(std::move(impressoraConfig)) {
    initialize();
}

void ComprovanteImagem::initialize() { faixas_.clear(); }

void ComprovanteImagem::clear() { faixas_.clear(); }

int ComprovanteImagem::larguraTexto(const QString& text) const {
    const QFontMetrics metricas(fonteAtual());
    int largura = 0;
    // A character the font lacks has no useful advance, so it counts as half the ascent. text()
    // measures the same way when it cuts; the two sums must stay alike.
    for (const QChar c : text) largura += metricas.inFont(c) ? metricas.horizontalAdvance(c) : metricas.ascent() / 2;
    return largura;
}

void ComprovanteImagem::faixaDeTextos(QList<std::pair<int, QString>> textos) {
    Faixa faixa;
    // Height and font are both taken from the active font here, so the caller has to choose the
    // font first.
    faixa.altura = fonteGrandeAtiva_ ? alturaLinhaGrande_ : alturaLinha_;
    faixa.fonteGrande = fonteGrandeAtiva_;
    faixa.textos = std::move(textos);
    faixas_.append(std::move(faixa));
}

void ComprovanteImagem::strip(const QString& text, int x) { faixaDeTextos({{x, text}}); }

void ComprovanteImagem::text(const QString& text, const TextoOpcoes& opcoes) {
    using namespace comprovante_imagem_impl;
    QString trocado = text;
    trocado.replace(u'(', u'[').replace(u')', u']').replace(u'|', u'-');
    // This must precede the metrics below, which read the active font through fonteAtual(). Either
    // enlargement selects the same big font.
    fonteGrandeAtiva_ = opcoes.dobroAltura || opcoes.dobroLargura;
    const int limite = opcoes.dobroLargura ? kLimite / 2 : kLimite;
    const QFontMetrics metricas(fonteAtual());
    for (const QString& original : trocado.split(u'\n')) {
        QString pedaco = removerAcentos(original);
        while (larguraTexto(pedaco) > limite) {
            int soma = 0;
            qsizetype cabem = 0;
            for (const QChar c : pedaco) {
                const bool temGlifo = metricas.inFont(c);
                soma += temGlifo ? metricas.horizontalAdvance(c) : metricas.ascent() / 2;
                if (soma > kLimite) break;
                ++cabem;
            }
            // A piece whose first character alone is too wide still advances by one.
            cabem = std::max<qsizetype>(1, cabem);
            strip(pedaco.left(cabem), kInicio);
            pedaco = pedaco.mid(cabem);
        }
        const int largura = larguraTexto(pedaco);
        // For a piece 100 dots wide, left gives x = 20, centre 200 - 50 = 150 and right 380 - 100
        // = 280.
        int x = kInicio;
        if (opcoes.alignment == ComprovanteAlignment::center)
            x = int(std::lround(kLargura / 2.0)) - int(std::lround(largura / 2.0));
        else if (opcoes.alignment == ComprovanteAlignment::right)
            x = kFim - largura;
        strip(pedaco, x);
    }
}

void ComprovanteImagem::textLeftAndRight(const QString& left, const QString& right, const TextoOpcoes& opcoes) {
    using namespace comprovante_imagem_impl;
    const qsizetype w = numeroColunas_;
    QString esquerda = left;
    // The left text is first cut by character count, as for text-mode printers: 48 columns with 8
    // on the right leave it 48 - 1 - 8 = 39. Whether the pair fits in dots is checked separately
    // below.
    if (esquerda.size() + right.size() >= w - 1)
        esquerda = right.size() > w - 1 ? QString() : esquerda.left(w - 1 - right.size());
    fonteGrandeAtiva_ = opcoes.dobroAltura;
    // Both texts share one strip only if they fit side by side with a space between them. A right
    // text 80 dots wide then starts at 380 - 80 = 300.
    if (larguraTexto(esquerda + u' ' + right) <= kLimite) {
        const int larguraDireita = larguraTexto(right);
        faixaDeTextos({{kInicio, removerAcentos(esquerda)}, {kFim - larguraDireita, removerAcentos(right)}});
        return;
    }
    // Too wide for one strip: the left text takes its own lines, and the right one follows below,
    // aligned right.
    text(esquerda, {.bold = opcoes.bold, .dobroAltura = opcoes.dobroAltura});
    text(right, {.alignment = ComprovanteAlignment::right, .bold = opcoes.bold, .dobroAltura = opcoes.dobroAltura});
}

void ComprovanteImagem::hr(const QString& character) {
    using namespace comprovante_imagem_impl;
    Faixa faixa;
    // Only "=" gives a double rule, 16 dots high; another character, or an empty string, gives a
    // single one of 8.
    faixa.regras = character.startsWith(u'=') ? 2 : 1;
    faixa.altura = 8 * faixa.regras;
    faixas_.append(std::move(faixa));
}

void ComprovanteImagem::line(int n) {
    Faixa faixa;
    // One blank strip stands for all n lines. With n = 0 it is still one dot high.
    faixa.altura = std::max(1, n * alturaLinha_);
    faixas_.append(std::move(faixa));
}

// The picture carries no cut command; a cut is five blank lines of normal height.
void ComprovanteImagem::cut() { line(5); }

void ComprovanteImagem::qrCode(const QString& dados, double sizeQrCode) {
    const QList<QList<bool>> codigo = ComprovanteQrCode::modulos(dados);
    // Returning here also keeps the module size below from being divided by zero.
    if (codigo.isEmpty()) return;
    const int lado = int(sizeQrCode);
    QImage imagem = comprovante_imagem_impl::branca(kLargura, 300);
    QPainter p(&imagem);
    // Modules may be fractional: 21 across 280 dots are 13.33 each. Positions are multiplied from
    // the index, so rounding does not build up across the code.
    const double modulo = double(lado) / codigo.size();
    const int x0 = (kLargura - lado) / 2;
    for (qsizetype i = 0; i < codigo.size(); ++i)
        for (qsizetype j = 0; j < codigo[i].size(); ++j)
            if (codigo[i][j])
                p.fillRect(QRectF(x0 + j * modulo, i * modulo, modulo, modulo), Qt::black);
    Faixa faixa;
    faixa.altura = imagem.height();
    faixa.imagem = std::move(imagem);
    faixas_.append(std::move(faixa));
}

void ComprovanteImagem::barCode128(const QString& texto) {
    Faixa faixa;
    faixa.imagem = ComprovanteBarCode128(texto, numeroColunas_, impressoraConfig_).barCodeImage();
    faixa.altura = faixa.imagem.height();
    faixas_.append(std::move(faixa));
}

void ComprovanteImagem::addImage(const QByteArray& imagem, const QString& legenda) {
    using namespace comprovante_imagem_impl;
    const QImage decodificada = QImage::fromData(imagem);
    // Undecodable bytes add nothing, as on text-mode printers.
    if (decodificada.isNull()) return;
    QImage logo = decodificada.convertToFormat(QImage::Format_RGB32);
    // The two inversions cancel out in the colours; the scaling between them works on the
    // negative. The logo is stretched to a square whatever its proportions.
    logo.invertPixels();
    logo = logo.scaled(96, 96, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    logo.invertPixels();
    const int papelMm = numeroColunas_ > 47 ? 80 : 58;
    const QStringList linhas = ComprovanteLogo::linhasDaLegenda(legenda, 20);
    const int desenhadas = int(std::min<qsizetype>(3, linhas.size()));
    // 80 mm gives 399 dots and 58 mm gives 289, so the picture is 495 or 385 wide with the logo;
    // imagem() shows at most the first 400.
    const int larguraLegenda = int(std::floor(papelMm * 4.99));
    const int alturaLegenda = desenhadas * alturaLinha_;
    QImage combinada = branca(96 + larguraLegenda, std::max(96, alturaLegenda) + 20);
    QPainter p(&combinada);
    p.drawImage(0, 0, logo);
    if (!linhas.isEmpty()) {
        p.setFont(fonteNormal_);
        p.setPen(Qt::black);
        // The first line starts lower the fewer lines there are: 40 for one, 20 for two, 13 for
        // three. The count includes lines beyond the three drawn, and the check above keeps it
        // from being zero.
        const int y0 = int(40 / linhas.size());
        const QFontMetrics metricas(fonteNormal_);
        for (int i = 0; i < desenhadas; ++i) p.drawText(96 + 14 + 4, y0 + i * alturaLinha_ + metricas.ascent(), linhas[i]);
    }
    Faixa faixa;
    faixa.altura = combinada.height();
    faixa.imagem = std::move(combinada);
    faixas_.append(std::move(faixa));
}

QImage ComprovanteImagem::imagem() const {
    using namespace comprovante_imagem_impl;
    // The top margin is counted here and skipped again by the starting y below; both must change
    // together.
    int altura = alturaLinha_;
    for (const Faixa& faixa : faixas_) altura += faixa.altura;
    QImage papel = branca(kLargura, altura);
    QPainter p(&papel);
    p.setPen(Qt::black);
    const int ascentNormal = QFontMetrics(fonteNormal_).ascent();
    const int ascentGrande = QFontMetrics(fonteGrande_).ascent();
    int y = alturaLinha_;
    for (const Faixa& faixa : faixas_) {
        // Each strip is clipped to itself, as it was when drawn apart.
        p.setClipRect(0, y, kLargura, faixa.altura);
        if (!faixa.imagem.isNull()) p.drawImage(0, y, faixa.imagem);
        for (int k = 0; k < faixa.regras; ++k) p.drawLine(kInicio, y + 8 * k, kFim, y + 8 * k);
        if (!faixa.textos.isEmpty()) {
            p.setFont(faixa.fonteGrande ? fonteGrande_ : fonteNormal_);
            // drawText takes the baseline, not the top, so the ascent of the strip's own font is
            // added.
            const int base = y + (faixa.fonteGrande ? ascentGrande : ascentNormal);
            for (const auto& [x, texto] : faixa.textos) p.drawText(x, base, texto);
        }
        y += faixa.altura;
    }
    p.end();
    return papel;
}

QByteArray ComprovanteImagem::getBytes() {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The picture is painted and encoded anew on each call, so strips added since the last one are
    // included.
    imagem().save(&buffer, "PNG");
    return png;
}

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
constexpr int kLimite = 360;

QImage branca(int largura, int altura) {
    QImage imagem(largura, std::max(1, altura), QImage::Format_RGB32);
    imagem.fill(Qt::white);
    return imagem;
}

}  // namespace comprovante_imagem_impl

ComprovanteImagem::ComprovanteImagem(int numeroColunas, ImpressoraConfig impressoraConfig)
    : fonteNormal_(FontesComprovante::normal()),
      fonteGrande_(FontesComprovante::grande()),
      alturaLinha_(QFontMetrics(fonteNormal_).height()),
      alturaLinhaGrande_(QFontMetrics(fonteGrande_).height()),
      numeroColunas_(numeroColunas),
      impressoraConfig_(std::move(impressoraConfig)) {
    initialize();
}

void ComprovanteImagem::initialize() { imagens_.clear(); }

void ComprovanteImagem::clear() { imagens_.clear(); }

int ComprovanteImagem::larguraTexto(const QString& text) const {
    const QFontMetrics metricas(fonteAtual());
    int largura = 0;
    for (const QChar c : text) largura += metricas.inFont(c) ? metricas.horizontalAdvance(c) : metricas.ascent() / 2;
    return largura;
}

void ComprovanteImagem::strip(const QString& text, int x) {
    const QFontMetrics metricas(fonteAtual());
    QImage imagem = comprovante_imagem_impl::branca(kLargura, fonteGrandeAtiva_ ? alturaLinhaGrande_ : alturaLinha_);
    QPainter p(&imagem);
    p.setFont(fonteAtual());
    p.setPen(Qt::black);
    p.drawText(x, metricas.ascent(), text);
    imagens_.append(imagem);
}

void ComprovanteImagem::text(const QString& text, const TextoOpcoes& opcoes) {
    using namespace comprovante_imagem_impl;
    QString trocado = text;
    trocado.replace(u'(', u'[').replace(u')', u']').replace(u'|', u'-');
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
    if (esquerda.size() + right.size() >= w - 1)
        esquerda = right.size() > w - 1 ? QString() : esquerda.left(w - 1 - right.size());
    fonteGrandeAtiva_ = opcoes.dobroAltura;
    if (larguraTexto(esquerda + u' ' + right) <= kLimite) {
        const QFontMetrics metricas(fonteAtual());
        const int larguraDireita = larguraTexto(right);
        QImage imagem = branca(kLargura, fonteGrandeAtiva_ ? alturaLinhaGrande_ : alturaLinha_);
        QPainter p(&imagem);
        p.setFont(fonteAtual());
        p.setPen(Qt::black);
        p.drawText(kInicio, metricas.ascent(), removerAcentos(esquerda));
        p.drawText(kFim - larguraDireita, metricas.ascent(), removerAcentos(right));
        imagens_.append(imagem);
        return;
    }
    text(esquerda, {.bold = opcoes.bold, .dobroAltura = opcoes.dobroAltura});
    text(right, {.alignment = ComprovanteAlignment::right, .bold = opcoes.bold, .dobroAltura = opcoes.dobroAltura});
}

void ComprovanteImagem::hr(const QString& character) {
    using namespace comprovante_imagem_impl;
    const int regras = character.startsWith(u'=') ? 2 : 1;
    QImage imagem = branca(kLargura, 8 * regras);
    QPainter p(&imagem);
    p.setPen(Qt::black);
    for (int k = 0; k < regras; ++k) p.drawLine(kInicio, 8 * k, kFim, 8 * k);
    imagens_.append(imagem);
}

void ComprovanteImagem::line(int n) { imagens_.append(comprovante_imagem_impl::branca(kLargura, n * alturaLinha_)); }

void ComprovanteImagem::cut() { line(5); }

void ComprovanteImagem::qrCode(const QString& dados, double sizeQrCode) {
    const QList<QList<bool>> codigo = ComprovanteQrCode::modulos(dados);
    if (codigo.isEmpty()) return;
    const int lado = int(sizeQrCode);
    QImage imagem = comprovante_imagem_impl::branca(kLargura, 300);
    QPainter p(&imagem);
    const double modulo = double(lado) / codigo.size();
    const int x0 = (kLargura - lado) / 2;
    for (qsizetype i = 0; i < codigo.size(); ++i)
        for (qsizetype j = 0; j < codigo[i].size(); ++j)
            if (codigo[i][j])
                p.fillRect(QRectF(x0 + j * modulo, i * modulo, modulo, modulo), Qt::black);
    imagens_.append(imagem);
}

void ComprovanteImagem::barCode128(const QString& texto) {
    imagens_.append(ComprovanteBarCode128(texto, numeroColunas_, impressoraConfig_).barCodeImage());
}

void ComprovanteImagem::addImage(const QByteArray& imagem, const QString& legenda) {
    using namespace comprovante_imagem_impl;
    const QImage decodificada = QImage::fromData(imagem);
    // Undecodable bytes add nothing, as on text-mode printers.
    if (decodificada.isNull()) return;
    QImage logo = decodificada.convertToFormat(QImage::Format_RGB32);
    logo.invertPixels();
    logo = logo.scaled(96, 96, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    logo.invertPixels();
    const int papelMm = numeroColunas_ > 47 ? 80 : 58;
    const QStringList linhas = ComprovanteLogo::linhasDaLegenda(legenda, 20);
    const int desenhadas = int(std::min<qsizetype>(3, linhas.size()));
    const int larguraLegenda = int(std::floor(papelMm * 4.99));
    const int alturaLegenda = desenhadas * alturaLinha_;
    QImage combinada = branca(96 + larguraLegenda, std::max(96, alturaLegenda) + 20);
    QPainter p(&combinada);
    p.drawImage(0, 0, logo);
    if (!linhas.isEmpty()) {
        p.setFont(fonteNormal_);
        p.setPen(Qt::black);
        const int y0 = int(40 / linhas.size());
        const QFontMetrics metricas(fonteNormal_);
        for (int i = 0; i < desenhadas; ++i) p.drawText(96 + 14 + 4, y0 + i * alturaLinha_ + metricas.ascent(), linhas[i]);
    }
    imagens_.append(combinada);
}

QImage ComprovanteImagem::imagem() const {
    int altura = alturaLinha_;
    for (const QImage& strip : imagens_) altura += strip.height();
    QImage papel = comprovante_imagem_impl::branca(kLargura, altura);
    QPainter p(&papel);
    int y = alturaLinha_;
    for (const QImage& strip : imagens_) {
        p.drawImage(0, y, strip);
        y += strip.height();
    }
    return papel;
}

QByteArray ComprovanteImagem::getBytes() {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    imagem().save(&buffer, "PNG");
    return png;
}

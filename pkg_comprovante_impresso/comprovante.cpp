/*
 * Turns receipt operations into a growing buffer of printer bytes. The constructor puts the
 * initialising command first and later calls append to the same buffer, so call order is print
 * order. Rules and left/right lines are composed as strings and handed to text(), which strips
 * accents and control characters, wraps, aligns and restores the normal font. Codes and the logo
 * are built by their own block classes, and their bytes are appended whole.
 */
#include "pkg_comprovante_impresso/comprovante.h"

#include <QImage>
#include <cmath>

#include "pkg_comprovante_impresso/blocos/comprovante_bar_code_128.h"
#include "pkg_comprovante_impresso/blocos/comprovante_logo.h"
#include "pkg_comprovante_impresso/blocos/comprovante_qr_code.h"
#include "pkg_utils/extensions/string_extension.h"

namespace comprovante_impl {

// A stored text (a description, a customer's name, a note) may carry ESC, GS or NUL bytes; sent
// as they are, the printer would take them for commands (open the drawer, cut the paper). Each
// C0 control and DEL becomes a space, so widths counted before stay right.
QString semControles(const QString& texto) {
    QString out = texto;
    // A newline is below 0x20 too, so text() splits on it before calling this.
    for (QChar& c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) c = u' ';
    return out;
}

// Lines are measured in characters (code points): a cut never falls inside a character's UTF-8
// bytes or between the halves of a surrogate pair.
QList<uint> caracteres(const QString& texto) { return texto.toUcs4(); }

QString juntar(const QList<uint>& caracteres, qsizetype inicio, qsizetype n = -1) {
    // A negative n means up to the end; otherwise the end is clamped to the list.
    const qsizetype fim = n < 0 ? caracteres.size() : std::min(caracteres.size(), inicio + n);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(caracteres.constData()) + inicio, fim - inicio);
}

}  // namespace comprovante_impl

Comprovante::Comprovante(int numeroColunas, ImpressoraConfig impressoraConfig)
    : numeroColunas_(numeroColunas), impressoraConfig_(std::move(impressoraConfig)) {
    initialize();
}

void Comprovante::initialize() { bytes_.append(impressoraConfig_.comandoInicializar); }

// This drops the initialising command as well, so a new job needs initialize() again.
void Comprovante::clear() { bytes_.clear(); }

void Comprovante::text(const QString& text, const TextoOpcoes& opcoes) {
    using namespace comprovante_impl;
    // Plain text sends no font command here, because each call ends by restoring the normal font.
    if (opcoes.bold || opcoes.dobroAltura || opcoes.dobroLargura)
        bytes_.append(impressoraConfig_.comandoDeFonteAdaptativo(opcoes.bold, opcoes.dobroAltura, opcoes.dobroLargura));
    const int largura = opcoes.dobroLargura ? int(std::lround(numeroColunas_ / 2.0)) : numeroColunas_;
    for (const QString& pedaco : text.split(u'\n')) {
        const QList<uint> linha = caracteres(semControles(removerAcentos(pedaco)));
        qsizetype inicio = 0;
        // Strictly greater, so a text of exactly the width gets no empty line after it. 100
        // characters at 48 columns give 48, 48 and a tail of 4; only the tail is padded for
        // alignment.
        for (; linha.size() - inicio > largura; inicio += largura) {
            bytes_.append(juntar(linha, inicio, largura).toUtf8());
            bytes_.append(impressoraConfig_.comandoNovaLinha);
        }
        const qsizetype n = linha.size() - inicio;
        if (opcoes.alignment == ComprovanteAlignment::center)
            bytes_.append(QByteArray(std::lround((largura - n) / 2.0), ' '));
        else if (opcoes.alignment == ComprovanteAlignment::right)
            bytes_.append(QByteArray(largura - n, ' '));
        bytes_.append(juntar(linha, inicio).toUtf8());
        bytes_.append(impressoraConfig_.comandoNovaLinha);
    }
    bytes_.append(impressoraConfig_.comandoDeFonteAdaptativo());
}

void Comprovante::textLeftAndRight(const QString& left, const QString& right, const TextoOpcoes& opcoes) {
    using namespace comprovante_impl;
    const qsizetype w = numeroColunas_;
    const QList<uint> direita = caracteres(right);
    QList<uint> esquerda = caracteres(left);
    // One space at least must separate the two. With 32 columns and 8 characters on the right, a
    // left text of 30 is cut to 32 - 1 - 8 = 23. A right text over 31 removes the left one, and
    // over 32 it wraps in text().
    if (esquerda.size() + direita.size() >= w - 1)
        esquerda = direita.size() > w - 1 ? QList<uint>() : esquerda.first(w - 1 - direita.size());
    const qsizetype espacos = std::max<qsizetype>(0, w - esquerda.size() - direita.size());
    // Double width is not passed on, since the spaces were counted for full columns.
    text(juntar(esquerda, 0) + QString(espacos, u' ') + right, {.bold = opcoes.bold, .dobroAltura = opcoes.dobroAltura});
}

void Comprovante::hr(const QString& character) {
    using namespace comprovante_impl;
    const QList<uint> primeiro = caracteres(character);
    const QString traco = primeiro.isEmpty() ? QStringLiteral("-") : juntar(primeiro, 0, 1);
    text(traco.repeated(numeroColunas_));
}

void Comprovante::line(int n) {
    for (int i = 0; i < n; ++i) bytes_.append(impressoraConfig_.comandoNovaLinha);
}

void Comprovante::cut() {
    line(5);
    bytes_.append(impressoraConfig_.comandoCorte);
}

void Comprovante::qrCode(const QString& dados, double sizeQrCode) {
    bytes_.append(ComprovanteQrCode(dados, numeroColunas_, impressoraConfig_, sizeQrCode).builder());
}

void Comprovante::barCode128(const QString& texto) {
    // A text the barcode refuses throws before the append, leaving the buffer as it was.
    bytes_.append(ComprovanteBarCode128(texto, numeroColunas_, impressoraConfig_).builder());
}

void Comprovante::addImage(const QByteArray& imagem, const QString& legenda) {
    const QImage decodificada = QImage::fromData(imagem);
    if (decodificada.isNull()) return;
    bytes_.append(ComprovanteLogo(decodificada, removerAcentos(legenda), numeroColunas_, impressoraConfig_).builder());
}

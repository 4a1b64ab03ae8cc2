#include "pkg_comprovante_impresso/comprovante.h"

#include <QImage>
#include <cmath>

#include "pkg_comprovante_impresso/blocos/comprovante_bar_code_128.h"
#include "pkg_comprovante_impresso/blocos/comprovante_logo.h"
#include "pkg_comprovante_impresso/blocos/comprovante_qr_code.h"
#include "pkg_utils/extensions/string_extension.h"

Comprovante::Comprovante(int numeroColunas, ImpressoraConfig impressoraConfig)
    : numeroColunas_(numeroColunas), impressoraConfig_(std::move(impressoraConfig)) {
    initialize();
}

void Comprovante::initialize() { bytes_.append(impressoraConfig_.comandoInicializar); }

void Comprovante::clear() { bytes_.clear(); }

void Comprovante::text(const QString& text, const TextoOpcoes& opcoes) {
    if (opcoes.bold || opcoes.dobroAltura || opcoes.dobroLargura)
        bytes_.append(impressoraConfig_.comandoDeFonteAdaptativo(opcoes.bold, opcoes.dobroAltura, opcoes.dobroLargura));
    const int largura = opcoes.dobroLargura ? int(std::lround(numeroColunas_ / 2.0)) : numeroColunas_;
    for (const QString& pedaco : text.split(u'\n')) {
        QByteArray resto = removerAcentos(pedaco).toUtf8();
        while (resto.size() > largura) {
            bytes_.append(resto.left(largura));
            bytes_.append(impressoraConfig_.comandoNovaLinha);
            resto = resto.mid(largura);
        }
        const qsizetype n = resto.size();
        if (opcoes.alignment == ComprovanteAlignment::center)
            bytes_.append(QByteArray(std::lround((largura - n) / 2.0), ' '));
        else if (opcoes.alignment == ComprovanteAlignment::right)
            bytes_.append(QByteArray(largura - n, ' '));
        bytes_.append(resto);
        bytes_.append(impressoraConfig_.comandoNovaLinha);
    }
    bytes_.append(impressoraConfig_.comandoDeFonteAdaptativo());
}

void Comprovante::textLeftAndRight(const QString& left, const QString& right, const TextoOpcoes& opcoes) {
    const qsizetype w = numeroColunas_;
    QString esquerda = left;
    if (esquerda.size() + right.size() >= w - 1)
        esquerda = right.size() > w - 1 ? QString() : esquerda.left(w - 1 - right.size());
    if (esquerda.size() + right.size() < w) esquerda = esquerda.leftJustified(w - right.size(), u' ');
    text(esquerda + right, {.bold = opcoes.bold, .dobroAltura = opcoes.dobroAltura});
}

void Comprovante::hr(const QString& character) {
    text(QString(numeroColunas_, character.isEmpty() ? u'-' : character.front()));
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
    bytes_.append(ComprovanteBarCode128(texto, numeroColunas_, impressoraConfig_).builder());
}

void Comprovante::addImage(const QByteArray& imagem, const QString& legenda) {
    const QImage decodificada = QImage::fromData(imagem);
    if (decodificada.isNull()) return;
    bytes_.append(ComprovanteLogo(decodificada, removerAcentos(legenda), numeroColunas_, impressoraConfig_).builder());
}

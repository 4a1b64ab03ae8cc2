#pragma once

#include "pkg_comprovante_impresso/i_comprovante.h"

// The builder of text-mode printers: the content as printer commands. Text goes without
// diacritics and without control bytes, as UTF-8, cut after exactly the line's width in
// characters (not at word boundaries); codes and the logo go as bit-image bands.
class Comprovante : public IComprovante {
public:
    Comprovante(int numeroColunas, ImpressoraConfig impressoraConfig);

    void initialize() override;
    void clear() override;
    void text(const QString& text, const TextoOpcoes& opcoes = {}) override;
    void textLeftAndRight(const QString& left, const QString& right, const TextoOpcoes& opcoes = {}) override;
    void hr(const QString& character = QStringLiteral("-")) override;
    void line(int n = 1) override;
    void cut() override;
    void qrCode(const QString& dados, double sizeQrCode = 280.0) override;
    void barCode128(const QString& texto) override;
    void addImage(const QByteArray& imagem, const QString& legenda) override;
    QByteArray getBytes() override { return bytes_; }
    const QByteArray& bytes() const override { return bytes_; }
    const ImpressoraConfig& impressoraConfig() const override { return impressoraConfig_; }
    int numeroColunas() const override { return numeroColunas_; }

private:
    QByteArray bytes_;
    int numeroColunas_;
    ImpressoraConfig impressoraConfig_;
};

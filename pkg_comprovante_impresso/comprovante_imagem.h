#pragma once

#include <QFont>
#include <QImage>
#include <QList>

#include "pkg_comprovante_impresso/i_comprovante.h"

// The builder of payment-terminal printers: the same content drawn into strips of a picture
// 400 dots wide, which getBytes stacks under a one-line top margin into one PNG. Text goes
// without diacritics, round brackets as square ones and "|" as "-" (the terminals' fonts
// lack them); `bold` changes nothing.
class ComprovanteImagem : public IComprovante {
public:
    static constexpr int kLargura = 400;

    ComprovanteImagem(int numeroColunas, ImpressoraConfig impressoraConfig);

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
    QByteArray getBytes() override;
    const QByteArray& bytes() const override { return bytes_; }
    const ImpressoraConfig& impressoraConfig() const override { return impressoraConfig_; }
    int numeroColunas() const override { return numeroColunas_; }

    // The finished picture, before its PNG encoding.
    QImage imagem() const;
    const QList<QImage>& imagens() const { return imagens_; }
    int alturaLinha() const { return alturaLinha_; }

private:
    const QFont& fonteAtual() const { return fonteGrandeAtiva_ ? fonteGrande_ : fonteNormal_; }
    int larguraTexto(const QString& text) const;
    void strip(const QString& text, int x);

    QFont fonteNormal_;
    QFont fonteGrande_;
    int alturaLinha_;
    int alturaLinhaGrande_;
    bool fonteGrandeAtiva_ = false;
    QList<QImage> imagens_;
    QByteArray bytes_;
    int numeroColunas_;
    ImpressoraConfig impressoraConfig_;
};

#pragma once

#include <QFont>
#include <QImage>
#include <QList>

#include "pkg_comprovante_impresso/i_comprovante.h"

// The builder of payment-terminal printers: the same content laid out as strips of a picture
// 400 dots wide, which getBytes draws under a one-line top margin into one PNG. A strip keeps
// what it draws, not pixels: the paper is allocated and painted once, at the end. Text goes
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
    int alturaLinha() const { return alturaLinha_; }

private:
    // One strip of the paper: its height and what is drawn on it (texts at their x on the
    // baseline of the strip's font, a picture at the left, or rules every 8 dots).
    struct Faixa {
        int altura = 0;
        bool fonteGrande = false;
        QList<std::pair<int, QString>> textos;
        QImage imagem;
        int regras = 0;
    };

    const QFont& fonteAtual() const { return fonteGrandeAtiva_ ? fonteGrande_ : fonteNormal_; }
    int larguraTexto(const QString& text) const;
    void strip(const QString& text, int x);
    void faixaDeTextos(QList<std::pair<int, QString>> textos);

    QFont fonteNormal_;
    QFont fonteGrande_;
    int alturaLinha_;
    int alturaLinhaGrande_;
    bool fonteGrandeAtiva_ = false;
    QList<Faixa> faixas_;
    QByteArray bytes_;
    int numeroColunas_;
    ImpressoraConfig impressoraConfig_;
};

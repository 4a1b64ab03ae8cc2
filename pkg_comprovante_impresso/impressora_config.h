#pragma once

#include <QByteArray>
#include <QString>

// The command set of a printer's compatibility mode (the stored value of its mode): the bytes
// the text builder emits and the switches that change how pictures and USB writes go.
class ImpressoraConfig {
public:
    // Modes by value: 1 is "Modo 1", 2 "Modo 2", 3 "Elgin", 4 "POS", 6 "Modo 3"; every other
    // value (0, 7 "Gertec", a value no mode has) gets the default set.
    explicit ImpressoraConfig(int modo = 0);

    QByteArray comandoInicializar;
    QByteArray comandoNovaLinha{"\n"};
    QByteArray comandoCorte;
    QByteArray comandoImagem{"\x1b\x2a", 2};
    char modoImagem = 33;
    // The normal text uses the printer's small font (bit 0 of the character-mode byte).
    bool fonteReduzida = false;
    bool novaLinhaAposImagem = true;
    // The USB transport writes the whole job in one call instead of one call per byte.
    bool envioRapidoUsb = true;

    // ESC ! n: the character mode with these options; with none, back to the normal font.
    QByteArray comandoDeFonteAdaptativo(bool negrito = false, bool dobroAltura = false, bool dobroLargura = false) const;

    // "27,112,0,25,250" -> those bytes (each number trimmed, its low 8 bits kept). A piece that
    // is not a whole number throws FormatException.
    static QByteArray converteComandoAbrirGavetaEmBytes(const QString& comando);
};

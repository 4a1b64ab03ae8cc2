#pragma once

#include <QDateTime>
#include <QString>

// The fields of the PAF-NFC-e registry lines, each exactly its width. Texts lose their
// diacritics and are cut to the width; a number with more digits than its field is refused,
// since a cut amount or key would be a wrong fiscal figure.
namespace PAFNFCeArquivoHelper {

// The record and the field a number is written for, named only for the message of a value
// that does not fit: every numeric field of every line is written with one, and a message
// is almost never made.
class Campo {
public:
    // A name already made by campo().
    Campo(const QString& nome) : nome_(nome) {}
    // The record's type ("P2") and the field's name, in UTF-8.
    Campo(const QString& tipo, const char* nome) : tipo_(tipo), nomeUtf8_(nome) {}
    QString nome() const;

private:
    QString nome_;
    QString tipo_;
    const char* nomeUtf8_ = nullptr;
};

// Without diacritics, control characters (line breaks, tabs) as blanks, cut to `tamanho` on a
// whole character (an emoji, a flag, an emoji with its modifier) and padded on the right with
// blanks.
QString transformaTextoEmLinha(const QString& texto, int tamanho);
// The magnitude rounded to `casasDecimais` (halves away from zero), written as its digits with
// the decimals implied, padded on the left with "0". `campo` names the record and the field for
// the message of a value that does not fit.
QString transformaNumeroEmLinha(double valor, int tamanho, int casasDecimais, const Campo& campo);
// The digits of the text, in their order, padded on the left with "0".
QString transformaNumeroEmLinha(const QString& valor, int tamanho, const Campo& campo);
// "ddMMyyyy" padded on the right with blanks; blanks for no date.
QString transformaDataEmLinha(const QDateTime& data, int tamanho);
// "HHmmss" padded on the right with blanks; blanks for no time.
QString transformaHoraEmLinha(const QDateTime& dataHora, int tamanho);

// The same fields appended to `linha`: a line of many fields is written in place, without a
// text per field (most of a catalogue's lines' cost once).
void acrescentarTexto(QString& linha, const QString& texto, int tamanho);
void acrescentarNumero(QString& linha, double valor, int tamanho, int casasDecimais, const Campo& campo);
void acrescentarNumero(QString& linha, const QString& valor, int tamanho, const Campo& campo);
void acrescentarData(QString& linha, const QDateTime& data, int tamanho);
void acrescentarHora(QString& linha, const QDateTime& dataHora, int tamanho);

// The field's name for the messages: "campo \"<nome>\" do registro <tipo>".
QString campo(const QString& tipo, const QString& nome);

}  // namespace PAFNFCeArquivoHelper

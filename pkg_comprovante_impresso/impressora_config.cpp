/*
 * Fills the printer's command fields from a mode number, starting from common start and cut
 * commands that a mode may then override, and turns font options and the drawer command text into
 * raw bytes.
 */
#include "pkg_comprovante_impresso/impressora_config.h"

#include <QStringList>

#include "pkg_utils/exceptions/app_exception.h"

ImpressoraConfig::ImpressoraConfig(int modo) {
    comandoInicializar = QByteArray("\x1b\x40", 2);
    comandoCorte = QByteArray("\x1b\x6d", 2);
    switch (modo) {
        case 1:
            comandoInicializar = QByteArray("\x0a\x1b\x21\x01", 4);
            // A single zero byte takes the count-and-character constructor; a "\0" literal without
            // a length would give an empty array.
            comandoCorte = QByteArray(1, '\0');
            modoImagem = 51;
            fonteReduzida = true;
            novaLinhaAposImagem = false;
            envioRapidoUsb = false;
            break;
        case 2:
            envioRapidoUsb = false;
            break;
        case 3:
            comandoCorte = QByteArray("\x1d\x56\x01", 3);
            break;
        case 4:
        case 6:
            novaLinhaAposImagem = false;
            break;
        default:
            break;
    }
}

QByteArray ImpressoraConfig::comandoDeFonteAdaptativo(bool negrito, bool dobroAltura, bool dobroLargura) const {
    // Each option owns one bit, so the sum is the mode byte: small font, bold and double height
    // give 1 + 8 + 16 = 25.
    const int n = (fonteReduzida ? 1 : 0) + (negrito ? 8 : 0) + (dobroAltura ? 16 : 0) + (dobroLargura ? 32 : 0);
    const char comando[] = {27, 33, char(n)};
    return QByteArray(comando, 3);
}

QByteArray ImpressoraConfig::converteComandoAbrirGavetaEmBytes(const QString& comando) {
    QByteArray bytes;
    // Empty text still splits into one empty piece, so it throws rather than giving no bytes.
    for (const QString& parte : comando.split(u',')) {
        bool ok = false;
        const int valor = parte.trimmed().toInt(&ok);
        if (!ok) throw FormatException(QStringLiteral("Número inválido: ") + parte);
        bytes.append(char(valor & 0xFF));
    }
    return bytes;
}

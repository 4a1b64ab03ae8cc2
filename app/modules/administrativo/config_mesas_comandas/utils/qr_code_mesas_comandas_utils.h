#pragma once

#include <QImage>
#include <QList>
#include <QString>

// The QR codes that customers scan on a table or with a tab to open the store's digital menu
// there. Each code is a 580 × 580 PNG: a white 40-pixel border around the 500 × 500 symbol
// (level L, the smallest version that holds the address). Written one at a time into the
// application's temporary folder as "Mesa_<n>.png" / "Comanda_<n>.png"; two or more travel as
// one archive "QR Codes.zip".
namespace QRCodeMesasComandasUtils {

inline constexpr int kLadoImagem = 580;
inline constexpr int kMargem = 40;

struct QRCodeContent {
    QString subdominio;
    int numero = 0;
    bool mesa = true;
};

// The address a code encodes: the digital menu's public address (EnderecoLojaOnlineUtils, so
// the sub-domain enters only as one DNS label) + "/#/mesa/<n>" (or comanda). Fails with
// DeploymentSettingException when the digital menu's domain setting is missing: a printed code
// stays on its table for years, so none is drawn against a guessed host.
QString montarUrl(const QRCodeContent& conteudo);

// The framed image of one code. Fails with "QR Code inválido ao gerar para a mesa 12." when
// the address cannot be encoded.
QImage gerarImagem(const QRCodeContent& conteudo);

// Writes the code's PNG (replacing one of that name) and answers its path.
QString gerarQRCode(const QRCodeContent& conteudo);

// Writes every code in order; answers the one PNG, or the archive holding two or more.
QString gerarArquivo(const QList<QRCodeContent>& conteudos);

}  // namespace QRCodeMesasComandasUtils

/*
 * Turns a table or tab into a QR code image that leads to its page in the online shop. The steps
 * build on each other: the address is composed, encoded as a symbol, centred on a white square and
 * saved as a PNG. For several codes the PNGs are packed into one zip. Failures in the steps here
 * are thrown as AppException with a message for the operator.
 */
#include "app/modules/administrativo/config_mesas_comandas/utils/qr_code_mesas_comandas_utils.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include "app/shared/utils/endereco_loja_online_utils.h"
#include "app/shared/utils/zip_utils.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/custom_temporary_directory.h"

namespace QRCodeMesasComandasUtils {

namespace {

// The margin is taken off both sides, so drawing the symbol at (kMargem, kMargem) centres it.
constexpr int kLadoSimbolo = kLadoImagem - 2 * kMargem;

// Used in file names as it stands, and in lower case in addresses and messages.
QString palavra(const QRCodeContent& conteudo) { return conteudo.mesa ? QStringLiteral("Mesa") : QStringLiteral("Comanda"); }

// Draws black modules on a transparent square. The writer's own margin is 0 because `gerarImagem`
// adds the white border, and the requested 1 by 1 size yields one matrix cell per module.
QImage simbolo(const QRCodeContent& conteudo, const QString& url) {
    ZXing::BitMatrix matriz;
    try {
        // zxing's 0-8 scale: 1 and 2 are level L.
        matriz = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                     .setEccLevel(2)
                     .setMargin(0)
                     .setEncoding(ZXing::CharacterSet::UTF8)
                     .encode(url.toStdWString(), 1, 1);
    } catch (const std::exception&) {
        // An encoding failure becomes an empty matrix, so the width check below handles both
        // cases.
        matriz = ZXing::BitMatrix();
    }
    if (matriz.width() <= 0)
        throw AppException(QStringLiteral("QR Code inválido ao gerar para a ") + palavra(conteudo).toLower() +
                           QLatin1Char(' ') + QString::number(conteudo.numero) + QLatin1Char('.'));
    QImage imagem(kLadoSimbolo, kLadoSimbolo, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it must be filled before drawing.
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    const int n = matriz.width();
    // Each module spans from its own start to the next one's, so none leaves a gap.
    const auto borda = [n](int i) { return i * kLadoSimbolo / n; };
    // Integer division spreads the remainder: with a side of 100 and 29 modules the edges fall at
    // 0, 3, 6 and 10, giving widths of 3, 3 and 4.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (matriz.get(x, y)) p.fillRect(borda(x), borda(y), borda(x + 1) - borda(x), borda(y + 1) - borda(y), Qt::black);
    return imagem;
}

}  // namespace

// Table 12 gives the shop's address followed by "/#/mesa/12". A blank subdomain is refused, as
// there would be no shop to point to.
QString montarUrl(const QRCodeContent& conteudo) {
    if (conteudo.subdominio.trimmed().isEmpty())
        throw AppException(QStringLiteral("Informe o subdomínio do Menu Digital para gerar os QR Codes."));
    return EnderecoLojaOnlineUtils::endereco(conteudo.subdominio, false) + QStringLiteral("/#/") +
           palavra(conteudo).toLower() + QLatin1Char('/') + QString::number(conteudo.numero);
}

// The white fill supplies both the quiet zone around the symbol and the light modules, which are
// transparent in it.
QImage gerarImagem(const QRCodeContent& conteudo) {
    const QImage codigo = simbolo(conteudo, montarUrl(conteudo));
    QImage imagem(kLadoImagem, kLadoImagem, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    p.drawImage(kMargem, kMargem, codigo);
    return imagem;
}

// Answers the path of the PNG, named by kind and number, such as "Mesa_12.png".
QString gerarQRCode(const QRCodeContent& conteudo) {
    const QImage imagem = gerarImagem(conteudo);
    const QString caminho = QDir(getCustomTemporaryDirectory())
                                .filePath(palavra(conteudo) + QLatin1Char('_') + QString::number(conteudo.numero) +
                                          QStringLiteral(".png"));
    // Clears an earlier file of the same name; the result is ignored because there is usually
    // none.
    QFile::remove(caminho);
    if (!imagem.save(caminho, "PNG")) throw AppException(QStringLiteral("Não foi possível gerar o QR Code."));
    return caminho;
}

// One code is answered as its PNG, any other count as a zip. An exception stops the loop and
// leaves the PNGs already written in place.
QString gerarArquivo(const QList<QRCodeContent>& conteudos) {
    QStringList arquivos;
    for (const QRCodeContent& conteudo : conteudos) arquivos << gerarQRCode(conteudo);
    if (arquivos.size() == 1) return arquivos.first();
    return ZipUtils::create(QStringLiteral("QR Codes"), arquivos);
}

}  // namespace QRCodeMesasComandasUtils

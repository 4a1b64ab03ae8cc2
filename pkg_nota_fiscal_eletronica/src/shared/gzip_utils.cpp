#include "pkg_nota_fiscal_eletronica/src/shared/gzip_utils.h"

#include "pkg_utils/exceptions/app_exception.h"

#include <QStringDecoder>
#include <zlib.h>

namespace GZipUtils {

QByteArray unzip(const QByteArray& bytes, qsizetype limite) {
    z_stream stream{};
    // 16 + MAX_WBITS: gzip header and trailer only.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        throw FormatException(QStringLiteral("Não foi possível descompactar o documento."));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    QByteArray out;
    char buffer[16384];
    int status = Z_OK;
    bool tooLarge = false;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_OK || status == Z_STREAM_END)
            out.append(buffer, static_cast<qsizetype>(sizeof buffer - stream.avail_out));
        else if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break; // truncated input
        // Checked while inflating: a few hundred kilobytes can expand to gigabytes.
        if (out.size() > limite) {
            tooLarge = true;
            break;
        }
    }
    inflateEnd(&stream);
    if (tooLarge)
        throw FormatException(
            (limite < kMaxUnzippedSize ? QStringLiteral("Os documentos descompactados da resposta passam de %1 MiB e não foram lidos.")
                                       : QStringLiteral("O documento descompactado passa de %1 MiB e não foi lido."))
                .arg(kMaxUnzippedSize / (1024 * 1024)));
    if (status != Z_STREAM_END)
        throw FormatException(QStringLiteral("Não foi possível descompactar o documento."));
    // Stateless: a sequence cut short at the end is an error, not a start kept for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    [[maybe_unused]] const QString text = decoder(out);
    if (decoder.hasError())
        throw FormatException(QStringLiteral("O documento descompactado não está em UTF-8."));
    return out;
}

} // namespace GZipUtils

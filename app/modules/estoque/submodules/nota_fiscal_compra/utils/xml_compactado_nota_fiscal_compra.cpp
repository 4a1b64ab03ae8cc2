/*
 * Turns an invoice's XML into zip bytes and back, and writes it to a file for sharing. The zip
 * helpers work on files, so each operation makes its own temporary folder, writes its input there
 * and reads the result back into memory. The folder's owner is a local of the operation, so the
 * folder is removed on return or on failure, except for the shared file, whose folder is told to
 * stay.
 */
#include "app/modules/estoque/submodules/nota_fiscal_compra/utils/xml_compactado_nota_fiscal_compra.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/shared/utils/zip_utils.h"
#include "pkg_nota_fiscal_eletronica/src/shared/gzip_utils.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "pkg_utils/utils/safe_file_name.h"

namespace xml_compactado_nota_fiscal_compra {

// The X's are replaced by characters that make the name unique. The folder lives as long as the
// returned pointer, so callers must hold it until they have read their files.
std::unique_ptr<QTemporaryDir> pastaExclusiva() {
    // QTemporaryDir creates the folder itself, failing rather than taking one that exists.
    auto pasta = std::make_unique<QTemporaryDir>(
        QDir(getCustomTemporaryDirectory()).filePath(QStringLiteral("nota_fiscal_compra_XXXXXX")));
    if (!pasta->isValid())
        throw AppException(QStringLiteral("Não foi possível criar a pasta temporária da nota fiscal de compra: ") +
                           pasta->errorString());
    return pasta;
}

// The one source of file names here, so the entry, the archive and the shared file agree for the
// same key.
QString nomeArquivo(const QString& chaveAcesso) {
    return SafeFileName::ofChaveAcesso(chaveAcesso, QStringLiteral("nota_fiscal_compra"));
}

void gravar(const QString& caminho, const QByteArray& bytes) {
    // Writes are buffered, so a full disk may show only at the flush; checking it reports the
    // failure here and not silently at closing.
    QFile arquivo(caminho);
    // NewOnly: the folder is ours and fresh, so a file already there is not ours to write.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly) || arquivo.write(bytes) != bytes.size() ||
        !arquivo.flush())
        throw AppException(QStringLiteral("Não foi possível gravar o XML da nota fiscal de compra: ") +
                           arquivo.errorString());
}

QByteArray ler(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw AppException(QStringLiteral("Não foi possível ler o XML da nota fiscal de compra: ") + arquivo.errorString());
    return arquivo.readAll();
}

}  // namespace xml_compactado_nota_fiscal_compra

namespace XmlCompactadoNotaFiscalCompra {

QByteArray compactar(const QString& chaveAcesso, const QByteArray& xml) {
    using namespace xml_compactado_nota_fiscal_compra;
    const std::unique_ptr<QTemporaryDir> pasta = pastaExclusiva();
    const QString nome = nomeArquivo(chaveAcesso);
    const QString arquivoXml = pasta->filePath(nome + QStringLiteral(".xml"));
    gravar(arquivoXml, xml);
    // The bytes are read before pasta is destroyed, which deletes the archive.
    return ler(ZipUtils::create(pasta->path(), nome, {arquivoXml}));
}

std::optional<QByteArray> descompactar(const QString& chaveAcesso, const QByteArray& zip) {
    using namespace xml_compactado_nota_fiscal_compra;
    const std::unique_ptr<QTemporaryDir> pasta = pastaExclusiva();
    const QString arquivoZip = pasta->filePath(nomeArquivo(chaveAcesso) + QStringLiteral(".zip"));
    gravar(arquivoZip, zip);
    // Apart from the archive, so no entry's name can land on it.
    const QString destino = pasta->filePath(QStringLiteral("extraido"));
    if (!QDir().mkdir(destino))
        throw AppException(QStringLiteral("Não foi possível criar a pasta temporária da nota fiscal de compra."));
    // The limit bounds what may be inflated, whatever the size of the archive itself.
    const QStringList extraidos = ZipUtils::extract(arquivoZip, destino, GZipUtils::kMaxUnzippedSize);
    if (extraidos.isEmpty()) return std::nullopt;
    return ler(extraidos.first());
}

QString gravarParaCompartilhar(const QString& chaveAcesso, const QByteArray& xml) {
    using namespace xml_compactado_nota_fiscal_compra;
    const std::unique_ptr<QTemporaryDir> pasta = pastaExclusiva();
    // Without this the folder would vanish on return and the answered path would lead nowhere.
    pasta->setAutoRemove(false);
    const QString arquivoXml = pasta->filePath(nomeArquivo(chaveAcesso) + QStringLiteral(".xml"));
    gravar(arquivoXml, xml);
    return arquivoXml;
}

}  // namespace XmlCompactadoNotaFiscalCompra

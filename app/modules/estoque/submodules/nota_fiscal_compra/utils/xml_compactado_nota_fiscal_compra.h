#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The stored form of a purchase invoice's XML: a zip archive of one entry, "<chave>.xml".
// Every file it takes on the way lies in a folder made for that one call inside the
// application's temporary folder, and goes with it, so a planted file or link there never
// receives what is written and two readings of one invoice never share a file.
namespace XmlCompactadoNotaFiscalCompra {

// The archive holding `xml` unchanged. A key that is not 44 letters or digits never names a
// file: the entry is then "nota_fiscal_compra.xml".
QByteArray compactar(const QString& chaveAcesso, const QByteArray& xml);

// The bytes of the archive's first file, exactly as stored; none when it holds no file.
// Fails, writing nothing outside its own folder, for an archive that is not one or whose file
// would inflate past the largest fiscal document read.
std::optional<QByteArray> descompactar(const QString& chaveAcesso, const QByteArray& zip);

// Writes `xml` unchanged to "<chave>.xml" (named as the archive's entry) in a folder made for
// this one file, which stays for the share that takes it; answers the file's path.
QString gravarParaCompartilhar(const QString& chaveAcesso, const QByteArray& xml);

}  // namespace XmlCompactadoNotaFiscalCompra

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QIODevice;

// Zip archives in the application's temporary folder (exports, shared logs, backups).
namespace ZipUtils {

// Makes "<temporary folder>/<name>.zip" (replacing one of that name) holding the files, each
// Deflate-compressed under its own base name, in the given order. The name is reduced to a
// plain file name first. Returns the archive's path.
QString create(const QString& name, const QStringList& files);
// The same inside `pasta`, a folder the caller made for itself.
QString create(const QString& pasta, const QString& name, const QStringList& files);

// Makes "<temporary folder>/<name>.zip" with every file of the folders at any depth, each
// entry named after its folder's own name followed by its path inside it.
QString createWithDirectory(const QStringList& folders, const QString& name);

// One entry of an archive made from memory: a folder (its name without the closing "/") or a
// file of those bytes, or, when `arquivo` is given (open for reading, seekable), of the
// `tamanho` bytes at `inicio` in it (so an archive of many entries need not hold them all in
// memory, and the file they wait in need have no name left on the disk).
struct EntradaZip {
    QString nome;
    QByteArray conteudo;
    bool pasta = false;
    std::shared_ptr<QIODevice> arquivo = nullptr;
    qint64 inicio = 0;
    qint64 tamanho = 0;
};

// Makes the archive at `caminho` (replacing a file there) of the entries in their order, names
// in UTF-8, files Deflate-compressed, each entry stamped with `modificado` and a folder's or a
// plain file's mode. The bytes are read when the archive is written, one entry after another,
// before this returns; a failure leaves no archive. A name given twice is a failure: no entry
// replaces another.
void createFromMemory(const QString& caminho, const QList<EntradaZip>& entradas, const QDateTime& modificado);

// What an extraction must leave free on the disk of the temporary folder (the working
// folder's disk, where the databases live).
inline constexpr qint64 kEspacoLivreMinimo = qint64(1) << 30;

// Writes the archive's file entries into the temporary folder under their relative paths and
// returns them in archive order. Entries that would land outside the temporary folder
// (".." parts, absolute paths, drive letters) are skipped. An archive whose declared sizes
// would leave less than kEspacoLivreMinimo free is refused before anything is written; an
// entry that inflates past its declared size, or any other failure, removes every file this
// extraction wrote.
QStringList extract(const QString& archive);
// The same with the disk's free bytes asked of `bytesLivres`.
QStringList extract(const QString& archive, const std::function<qint64()>& bytesLivres);
// The same into `pasta`, a folder the caller made for itself; entries that declare or
// inflate past `limite` bytes, one alone or all together, fail the extraction as one past its
// declared size does.
QStringList extract(const QString& archive, const QString& pasta, qint64 limite);

}  // namespace ZipUtils

#pragma once

#include <QString>

// Makes a database file from outside (a restored or downloaded backup) safe to open as ours.
// The file is read with trusted_schema off, so nothing in its schema runs functions with side
// effects; it must pass integrity_check; the copy written to targetPath carries none of the
// file's triggers and views (ours are re-created before use). The source is never modified.
// Throws AppException kMensagemArquivoInvalido when the file fails.
namespace SqliteUntrustedCopy {

inline const QString kMensagemArquivoInvalido = QStringLiteral(
    "O arquivo de backup está corrompido ou não é um banco de dados válido.");

void prepare(const QString& sourcePath, const QString& targetPath);

}  // namespace SqliteUntrustedCopy

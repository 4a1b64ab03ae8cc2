#pragma once

#include <QByteArray>
#include <QString>

// Where the reports and receipts are written: the application's temporary folder.
namespace ReportFile {

// The file name of a report: the title in lower case with its blanks as "_", then the moment
// by `padraoHora` (the injectable clock) and the extension. Separators of a title become "_",
// so the name always stays inside the temporary folder.
QString nome(const QString& title, const QString& padraoHora, const QString& extensao);

// Writes `conteudo` as that name in the temporary folder, replacing a file of that name: its path.
QString gravar(const QString& title, const QString& padraoHora, const QString& extensao, const QByteArray& conteudo);

// Writes `conteudo` as `nome` (made a plain name inside the temporary folder) replacing one: its path.
QString gravarComo(const QString& nome, const QByteArray& conteudo);

}  // namespace ReportFile
